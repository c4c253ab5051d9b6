// "Arbeitsblatt …" on the page, as a teacher uses it from file:// with no
// network: the page's PDF is the window's sheet (the picture worksheet, or
// for a solid the rotation worksheet) for the same settings and language
// (relcam-render --sheet writes it with the window's code): two A4
// landscape pages holding the same text in the same order, and the same
// pictures, pixel for pixel, which are relcam-render's frames; a save
// dialog, where the browser has one, gets the file; settings the window
// refuses are refused in its words.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  clickButton, downloadedFile, launchBrowser, openPage, setSettings, withoutSaveDialog,
} from './browser.mjs';
import { frameDifference, kRenderTool, nativeFrame } from './native.mjs';
import { bmp } from './picture-files.mjs';

const kFileName = 'relcam-arbeitsblatt.pdf';
const kObjectWidth = 410;
const kObjectHeight = 300;

// An own picture: a dark bar with a light stripe along the camera's row
// (row 150), which the sheet names by its file name.
function ownPicture(file) {
  const bar = (x, y) => x >= 40 && x < 370 && y >= 100 && y < 200;
  const stripe = (y) => Math.abs(y - 150) < 4;
  writeFileSync(file, bmp({ width: kObjectWidth, height: kObjectHeight, rgb: (x, y) => {
    if (!bar(x, y)) return [255, 255, 255];
    return stripe(y) ? [240, 200, 40] : [30, 60, 120];
  } }));
}

// The text of a PDF in the order it is drawn, white space as single spaces.
function pdfText(file) {
  return execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ').trim();
}

// Page count and size in points.
function pdfPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return { pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]), size: /^Page size:\s+(.*)$/m.exec(info)[1] };
}

// Every picture of a PDF as its PPM bytes, in the order drawn.
function pdfPictures(file, folder) {
  const stem = join(folder, 'picture');
  execFileSync('pdfimages', [file, stem]);
  return readdirSync(folder).filter((name) => name.startsWith('picture')).sort()
    .map((name) => readFileSync(join(folder, name)));
}

// A binary PPM's pixels as RGBA with opaque alpha.
function ppmRgba(bytes) {
  const header = bytes.subarray(0, 32).toString('latin1').split(/\s+/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const rgb = bytes.subarray(bytes.length - width * height * 3);
  const rgba = new Uint8Array(width * height * 4);
  for (let pixel = 0; pixel < width * height; ++pixel) {
    rgba.set(rgb.subarray(pixel * 3, pixel * 3 + 3), pixel * 4);
    rgba[pixel * 4 + 3] = 255;
  }
  return rgba;
}

// The window's sheet for `sheet`'s settings.
function windowSheet({ object, speed, distance, view, sampling, language }, file) {
  const args = ['--object', object, '--speed', (speed / 100).toFixed(2), '--distance',
    String(distance), '--sheet', '--out', file, '--view', view, '--sampling', sampling,
    '--lang', language];
  execFileSync(kRenderTool, args);
}

describe('the worksheet on the page', () => {
  let browser;
  let folder;
  before(async () => {
    browser = await launchBrowser();
    folder = mkdtempSync(join(tmpdir(), 'relcam-sheets-'));
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  // The bike at 0.8 c, 40 pixels from the camera, in German: all three
  // instants; the vertical rods beside the camera, contraction only,
  // gap-free, in English: one instant the run cannot show.
  const kSheets = [
    { object: 'bike', speed: 80, distance: 40, view: 'camera', sampling: 'points',
      language: 'de', settings: { speed: 80, distance: 40 }, pictures: 7 },
    { object: 'rods-vertical', speed: 50, distance: 120, view: 'contraction', sampling: 'area',
      language: 'en', settings: { object: 2, speed: 50, distance: 120, view: 1, sampling: 1 },
      pictures: 5 },
    // A solid's sheet is the rotation worksheet: the die at 0.8 c from 200
    // pixels in German, the globe through light travel alone in English.
    { object: 'die', speed: 80, distance: 200, view: 'camera', sampling: 'points',
      language: 'de', settings: { solid: 0, distance: 200, speed: 80 }, pictures: 7 },
    { object: 'globe', speed: 60, distance: 300, view: 'light-travel', sampling: 'points',
      language: 'en', settings: { solid: 1, distance: 300, speed: 60, view: 2 }, pictures: 7 },
    // An own picture, titled by its file name.
    { own: 'Güterzug 1.bmp', speed: 70, distance: 0, view: 'camera', sampling: 'points',
      language: 'de', settings: { speed: 70, distance: 0 }, pictures: 7 },
  ];
  for (const sheet of kSheets) {
    test(`the ${sheet.object ?? sheet.own} sheet in ${sheet.language} is the window's`, async () => {
      const page = await openPage(browser, { width: 1600, height: 900,
        query: `?lang=${sheet.language}`,
        beforeLoad: withoutSaveDialog });
      const downloads = mkdtempSync(join(folder, 'sheet-'));
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await clickButton(page, 'Simulation');
      if (sheet.own) {
        sheet.object = join(downloads, sheet.own);
        ownPicture(sheet.object);
        await (await page.$('#ownFile')).uploadFile(sheet.object);
        await page.waitForFunction(() => window.relcam.objectIndex() === -1, { timeout: 60000 });
      }
      await setSettings(page, sheet.settings);
      await clickButton(page, sheet.language === 'de' ? 'Arbeitsblatt …' : 'Worksheet …');
      const pagePdf = await downloadedFile(downloads, kFileName);
      const windowPdf = join(downloads, 'window.pdf');
      windowSheet(sheet, windowPdf);

      assert.deepEqual(pdfPages(pagePdf), pdfPages(windowPdf));
      assert.equal(pdfPages(pagePdf).pages, 2);
      const text = pdfText(pagePdf);
      assert.equal(text, pdfText(windowPdf));

      const pictures = pdfPictures(pagePdf, mkdtempSync(join(downloads, 'page-')));
      const expected = pdfPictures(windowPdf, mkdtempSync(join(downloads, 'window-')));
      assert.equal(pictures.length, sheet.pictures, 'the rest picture and the pairs shown');
      assert.equal(pictures.length, expected.length);
      pictures.forEach((picture, index) =>
        assert.ok(picture.equals(expected[index]), `picture ${index} differs from the window's`));
      // The first shown instant's upper picture is relcam-render's frame
      // at its shift.
      const shift = Number(/(?:Verschiebung|Shift) (\d+) (?:Pixel|pixels),/.exec(text)[1]);
      assert.equal(frameDifference(ppmRgba(pictures[1]), nativeFrame({ ...sheet, shift })), null);
      assert.deepEqual(page.relcamErrors, []);
      await page.close();
    });
  }

  test('where the browser has a save dialog, the sheet is written through it', async () => {
    const page = await openPage(browser, { width: 1600, height: 900,
      beforeLoad: (tab) => tab.evaluateOnNewDocument(() => {
        // What the dialog was asked, the file's first bytes, whether it
        // was closed.
        window.savedFile = { asked: null, bytes: [], closed: false };
        window.showSaveFilePicker = async (options) => {
          window.savedFile.asked = { name: options.suggestedName,
            extensions: Object.values(options.types[0].accept).flat() };
          return {
            createWritable: async () => ({
              write: async (blob) => {
                window.savedFile.bytes = Array.from(new Uint8Array(await blob.arrayBuffer()).subarray(0, 8));
              },
              close: async () => { window.savedFile.closed = true; },
              abort: async () => {},
            }),
          };
        };
      }) });
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Arbeitsblatt …');
    await page.waitForFunction(() => window.savedFile.closed, { timeout: 60000 });
    const saved = await page.evaluate(() => window.savedFile);
    assert.deepEqual(saved.asked, { name: kFileName, extensions: ['.pdf'] });
    assert.equal(Buffer.from(saved.bytes.slice(0, 5)).toString('latin1'), '%PDF-');
    await page.close();
  });

  test('a camera closer to the die than its least distance is refused in the window\'s words', async () => {
    const page = await openPage(browser, { width: 1600, height: 900, beforeLoad: withoutSaveDialog });
    await clickButton(page, 'Simulation');
    // Choosing the die moves the camera far away; 40 lies inside its depth.
    await setSettings(page, { solid: 0, distance: 40 });
    await clickButton(page, 'Arbeitsblatt …');
    await page.waitForFunction(() => !document.getElementById('message').hidden);
    assert.equal(await page.$eval('#message', (message) => message.textContent),
      `„${kFileName}“ konnte nicht geschrieben werden: die Einstellungen sind ungültig.`);
    assert.equal(await page.$eval('#worksheet', (button) => button.disabled), false);
    await page.close();
  });
});
