// "Lauf exportieren …" on the page, as a teacher uses it from file:// with
// no network: the GIF is the window's (relcam-render --run writes it with
// the window's export) frame for frame, palette and delays, its frames are
// relcam-render's frames; the ZIP holds the numbered PNG frames; a save
// dialog, where the browser has one, gets the file; cancel leaves nothing
// and the page stays usable meanwhile; a camera too close to a solid is
// refused in the window's words.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import omggif from 'omggif';
import {
  clickButton, downloadedFile, kPageUrl, launchBrowser, openPage, setSettings, withoutSaveDialog,
} from './browser.mjs';
import { frameDifference, nativeFrame, nativeRunGif } from './native.mjs';

const kWidth = 1500;
const kHeight = 300;

// A GIF as its reader sees it: the global palette (0xRRGGBB entries), each
// frame's delay in centiseconds and its pixels as RGBA.
function readGif(bytes) {
  const reader = new omggif.GifReader(bytes);
  const { palette_offset: offset, palette_size: size } = reader.frameInfo(0);
  const palette = [];
  for (let entry = 0; entry < size; ++entry) {
    const at = offset + entry * 3;
    palette.push((bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2]);
  }
  const frames = [];
  for (let index = 0; index < reader.numFrames(); ++index) {
    const info = reader.frameInfo(index);
    const rgba = new Uint8Array(reader.width * reader.height * 4);
    reader.decodeAndBlitFrameRGBA(index, rgba);
    frames.push({ delay: info.delay, globalPalette: info.palette_offset === offset, rgba });
  }
  return { width: reader.width, height: reader.height, loops: reader.loopCount(), palette, frames };
}

// Downloads land in `folder`; resolves to the bytes of the file `name` once
// it is complete.
async function allowDownloads(page, folder) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
}
async function downloaded(folder, name) {
  return readFileSync(await downloadedFile(folder, name));
}

async function exportRun(page, format) {
  await clickButton(page, 'Lauf exportieren …');
  await clickButton(page, format === 'gif' ? 'GIF-Animation' : 'PNG-Bilder (ZIP)');
}

// A save dialog that records what it was asked, what was written and
// whether the writer was closed or aborted.
const withSaveDialog = (page) => page.evaluateOnNewDocument(() => {
  window.savedFile = { asked: null, parts: [], closed: false, aborted: false };
  window.showSaveFilePicker = async (options) => {
    window.savedFile.asked = { name: options.suggestedName,
      extensions: Object.values(options.types[0].accept).flat() };
    return {
      createWritable: async () => ({
        write: async (blob) => window.savedFile.parts.push(
          Array.from(new Uint8Array(await blob.arrayBuffer()))),
        close: async () => { window.savedFile.closed = true; },
        abort: async () => { window.savedFile.aborted = true; },
      }),
    };
  };
});

// The entries of a ZIP archive, read from its central directory: name ->
// stored bytes, in the archive's order (PNG frames are stored as they are).
function zipEntries(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const kEndOfDirectory = 0x06054b50;
  let end = bytes.length - 22;
  while (view.getUint32(end, true) !== kEndOfDirectory) --end;
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const entries = new Map();
  for (let entry = 0; entry < count; ++entry) {
    const method = view.getUint16(at + 10, true);
    const size = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const name = bytes.subarray(at + 46, at + 46 + nameLength).toString('latin1');
    const local = view.getUint32(at + 42, true);
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    assert.equal(method, 0, `${name} is stored`);
    entries.set(name, bytes.subarray(start, start + size));
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  return entries;
}

// The frame as a GIF of `palette` shows it: each colour its nearest entry
// (squared RGB distance, the lower index on a tie), as the window maps a
// frame's colours; RGB rows as relcam-render's.
function mappedFrame(reference, palette) {
  const nearest = new Map();
  const rgb = Buffer.from(reference.rgb);
  for (let at = 0; at < rgb.length; at += 3) {
    const colour = (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
    if (!nearest.has(colour)) {
      let best = 0;
      let bestDistance = Infinity;
      palette.forEach((entry, index) => {
        const distance = (((entry >> 16) & 255) - rgb[at]) ** 2 +
          (((entry >> 8) & 255) - rgb[at + 1]) ** 2 + ((entry & 255) - rgb[at + 2]) ** 2;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = index;
        }
      });
      nearest.set(colour, palette[best]);
    }
    const entry = nearest.get(colour);
    rgb[at] = (entry >> 16) & 255;
    rgb[at + 1] = (entry >> 8) & 255;
    rgb[at + 2] = entry & 255;
  }
  return { ...reference, rgb };
}

describe('the run export on the page', () => {
  let browser;
  let folder;
  before(async () => {
    browser = await launchBrowser();
    folder = mkdtempSync(join(tmpdir(), 'relcam-downloads-'));
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  async function freshPage(options = {}) {
    const page = await openPage(browser, { width: 1600, height: 900, ...options });
    await clickButton(page, 'Simulation');
    return page;
  }

  // Picture and solid, point and area sampling, plane and sky view: the
  // page's GIF is the window's, frame for frame (pixels, palette, delays,
  // loop).
  const kRuns = [
    { object: 'bike', speed: 80, distance: 40, step: 20, view: 'camera', settings: { stepWidth: 4 } },
    { object: 'die', speed: 60, distance: 200, step: 20, view: 'light-travel',
      settings: { solid: 0, distance: 200, speed: 60, stepWidth: 4, view: 2 } },
    { object: 'globe', speed: 60, distance: 300, step: 20, view: 'camera', projection: 'sky',
      settings: { solid: 1, distance: 300, speed: 60, stepWidth: 4, projection: 1 } },
  ];
  for (const run of kRuns) {
    test(`the GIF of the ${run.object}'s run is the window's`, async () => {
      const page = await freshPage({ beforeLoad: withoutSaveDialog });
      const downloads = mkdtempSync(join(folder, run.object));
      await allowDownloads(page, downloads);
      await setSettings(page, run.settings);
      await exportRun(page, 'gif');
      const gif = readGif(await downloaded(downloads, 'relcam-lauf.gif'));
      const expected = readGif(nativeRunGif(run));
      assert.deepEqual([gif.width, gif.height, gif.loops], [kWidth, kHeight, 0]);
      assert.deepEqual(gif.palette, expected.palette);
      assert.equal(gif.frames.length, expected.frames.length);
      gif.frames.forEach((frame, index) => {
        assert.ok(frame.globalPalette, `frame ${index} uses the global palette`);
        assert.equal(frame.delay, expected.frames[index].delay, `frame ${index}'s delay`);
        assert.ok(Buffer.from(frame.rgba).equals(Buffer.from(expected.frames[index].rgba)),
          `frame ${index} differs from the window's`);
      });
      assert.deepEqual(page.relcamErrors, []);
      await page.close();
    });
  }

  test('the bike\'s GIF frames are relcam-render\'s; Tempo ⅛× holds each 13 cs', async () => {
    const page = await freshPage({ beforeLoad: withoutSaveDialog });
    const downloads = mkdtempSync(join(folder, 'tempo'));
    await allowDownloads(page, downloads);
    // Step 20, Tempo ⅛×.
    await setSettings(page, { stepWidth: 4, tempo: 3 });
    await exportRun(page, 'gif');
    const gif = readGif(await downloaded(downloads, 'relcam-lauf.gif'));
    assert.equal(gif.frames.length, 51);
    assert.ok(gif.frames.every(({ delay }) => delay === 13));
    // The bike has more colours than a GIF holds: each pixel is the
    // palette's nearest entry to relcam-render's.
    for (const index of [0, 25, 50]) {
      const reference = nativeFrame({ object: 'bike', speed: 80, distance: 40,
        shift: 20 * (index + 1), view: 'camera' });
      assert.equal(frameDifference(gif.frames[index].rgba, mappedFrame(reference, gif.palette)),
        null, `frame ${index}`);
    }
    await page.close();
  });

  test('the ZIP through the save dialog: numbered PNG frames of relcam-render\'s pixels, no request', async () => {
    const requests = [];
    const page = await freshPage({
      beforeLoad: async (tab) => {
        const session = await tab.createCDPSession();
        await session.send('Network.enable');
        session.on('Network.requestWillBeSent', (event) => requests.push(event.request.url));
        await withSaveDialog(tab);
      },
    });
    await setSettings(page, { stepWidth: 4, speed: 90, distance: 100 });
    await exportRun(page, 'zip');
    await page.waitForFunction(() => window.savedFile.closed, { timeout: 120000 });
    const saved = await page.evaluate(() => window.savedFile);
    assert.deepEqual(saved.asked, { name: 'relcam-lauf.zip', extensions: ['.zip'] });
    const entries = zipEntries(Buffer.from(saved.parts.flat()));
    assert.deepEqual([...entries.keys()],
      Array.from({ length: 51 }, (unused, index) => `frame-${String(index + 1).padStart(4, '0')}.png`));
    for (const [name, shift] of [['frame-0001.png', 20], ['frame-0030.png', 600]]) {
      const reference = nativeFrame({ object: 'bike', speed: 90, distance: 100, shift, view: 'camera' });
      const rgba = await page.evaluate(async (png) => {
        const bitmap = await createImageBitmap(new Blob([new Uint8Array(png)], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data);
      }, Array.from(entries.get(name)));
      assert.equal(frameDifference(rgba, reference), null, name);
    }
    // The worker, its module and its libraries come from the page's own text.
    assert.deepEqual(requests.filter((url) => url !== kPageUrl && !url.startsWith('blob:')), []);
    await page.close();
  });

  test('a run plays while an export is written; cancel ends it and writes nothing', async () => {
    const page = await freshPage({ beforeLoad: withSaveDialog });
    // The globe, gap-free, step 1: 1001 anti-aliased traced frames.
    await setSettings(page, { solid: 1, distance: 300, stepWidth: 0, sampling: 1 });
    await exportRun(page, 'gif');
    await page.waitForFunction(() => document.getElementById('exportBar').value > 0,
      { timeout: 120000 });
    const painted = await page.evaluate(() => window.relcam.paintCount());
    await clickButton(page, 'Start');
    await page.waitForFunction((before) => window.relcam.paintCount() > before + 10, {}, painted);
    assert.equal(await page.$eval('#runExport', (button) => button.disabled), true);
    // Esc cancels as "Abbrechen" does.
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#exportPanel', (panel) => panel.hidden), true);
    assert.equal(await page.$eval('#runExport', (button) => button.disabled), false);
    await clickButton(page, 'Reset');
    await page.waitForFunction(() => window.savedFile.aborted);
    assert.deepEqual(await page.evaluate(() => [window.savedFile.parts.length, window.savedFile.closed]),
      [0, false]);
    assert.deepEqual(page.relcamErrors, []);
    await page.close();
  });

  test('a camera closer to the die than its least distance is refused, in either language', async () => {
    const page = await freshPage({ beforeLoad: withoutSaveDialog });
    // Choosing the die moves the camera far away; 40 lies inside its depth.
    await setSettings(page, { solid: 0, distance: 40 });
    await exportRun(page, 'gif');
    await page.waitForFunction(() => !document.getElementById('message').hidden);
    assert.equal(await page.$eval('#message', (message) => message.textContent),
      '„relcam-lauf.gif“ konnte nicht geschrieben werden: die Einstellungen sind ungültig.');
    await page.click('[data-language=en]');
    assert.equal(await page.$eval('#message', (message) => message.textContent),
      '“relcam-lauf.gif” could not be written: the settings are not valid.');
    assert.equal(await page.$eval('#runExport', (button) => button.textContent), 'Export run …');
    await page.close();
  });
});
