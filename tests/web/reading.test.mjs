// The reading aids on the page: "Lückenlos", the foot point's triangle, the
// views' captions with the comparison, what the pointer points at, the
// ruler (mouse), the column abreast of the camera and the note on a run
// that ends before the object appears to pass the camera. The values
// themselves are checked under node (core-reading.test.mjs); here, that
// the page shows the module's readings of the frame under the pointer.
import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, test } from 'node:test';
import {
  canvasDigest, chooseOption, clickButton, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';

const kNoValue = '—';
const kRunNote = 'Der Lauf endet, bevor das Objekt an der Kamera vorbeigezogen zu sein scheint: ' +
  'Bei dieser Geschwindigkeit und diesem Abstand kommt das Licht seines Endes erst später an.';

// The client position of a frame pixel's centre on a canvas.
async function clientPoint(page, canvasId, column, row) {
  return page.$eval(`#${canvasId}`, (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + ((x + 0.5) / canvas.width) * box.width,
      y: box.top + ((y + 0.5) / canvas.height) * box.height };
  }, column, row);
}

async function readings(page) {
  return page.evaluate(() => Object.fromEntries(['readAbreast', 'readColumn', 'readEmission', 'readRuler']
    .map((id) => [id, document.getElementById(id).value])));
}

// What the page should show for a point, from the module's own reading.
async function expectedAt(page, surface, column, row) {
  return page.evaluate((name, x, y) => window.relcam.readPointTexts(name, x, y), surface, column, row);
}

async function runEnded(page) {
  await page.waitForFunction(() => !window.relcam.runActive(), { timeout: 20_000 });
}

describe('reading aids', () => {
  let browser;
  let page;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());
  beforeEach(async () => {
    await page?.close();
    page = await openPage(browser, { width: 1920, height: 1080 });
    await clickButton(page, 'Simulation');
  });

  test('"Lückenlos" is off at start and switches both frames at once, during a pause too', async () => {
    assert.equal(await page.$eval('#sampling', (box) => box.checked), false);
    assert.equal((await status(page)).lastSampling, 0);
    await page.click('#compare');
    const points = [await canvasDigest(page), await canvasDigest(page, 'comparison')];
    await chooseOption(page, 'Lückenlos');
    const area = await status(page);
    assert.deepEqual([area.sampling, area.lastSampling], [1, 1]);
    assert.notEqual(await canvasDigest(page), points[0]);
    assert.notEqual(await canvasDigest(page, 'comparison'), points[1]);
    assert.ok(await page.evaluate(async () => window.relcam.frameIsExpected() &&
        await window.relcam.canvasShowsFrame() && await window.relcam.canvasShowsFrame('comparison')));
    await chooseOption(page, 'Lückenlos');
    assert.deepEqual([await canvasDigest(page), await canvasDigest(page, 'comparison')], points);
  });

  test('the foot point\'s triangle lies over frame column 1150, outside the frame\'s pixels', async () => {
    const { cameraColumn, frameWidth } = await page.evaluate(() => window.relcam.controls);
    for (const canvasId of ['frame', 'comparison']) {
      if (canvasId === 'comparison') await page.click('#compare');
      const column = await page.$eval(`#${canvasId}`, (canvas, width) => {
        const triangle = canvas.parentElement.querySelector('.footPoint').getBoundingClientRect();
        const box = canvas.getBoundingClientRect();
        return ((triangle.left + triangle.width / 2 - box.left) / box.width) * width - 0.5;
      }, frameWidth);
      assert.ok(Math.abs(column - cameraColumn) < 1, `${canvasId}: the triangle points at column ${column}`);
    }
    assert.ok(await page.evaluate(async () => await window.relcam.canvasShowsFrame() &&
        window.relcam.canvasShowsFrame('comparison')));
    const legend = await page.$eval('#legend', (list) => list.textContent);
    assert.match(legend, /Dreieck: Fußpunkt der Kamera, der Punkt der Bildebene direkt vor ihr\./);
    assert.match(legend, /Ring \(nur bei Bildern, nicht bei Körpern\): Hier sieht die Kamera zur Zeit t = 0 die vorderste Spalte des Bildes\./);
  });

  test('with the comparison each frame names its view, in the page\'s language', async () => {
    const captions = () => page.evaluate(() => ['frameCaption', 'comparisonCaption'].map((id) => {
      const caption = document.getElementById(id);
      return caption.hidden ? null : caption.textContent;
    }));
    assert.deepEqual(await captions(), [null, null]);
    await page.click('#compare');
    assert.deepEqual(await captions(),
      ['Kamerabild (Lichtlaufzeit und Kontraktion)', 'Nur Lorentz-Kontraktion (gemessen)']);
    await page.select('#comparisonKind', 'light-travel');
    await page.select('#view', 'contraction');
    assert.deepEqual(await captions(),
      ['Nur Lorentz-Kontraktion (gemessen)', 'Nur Lichtlaufzeit (ohne Kontraktion)']);
    await clickButton(page, 'English');
    assert.deepEqual(await captions(),
      ['Lorentz contraction only (measured)', 'Light travel time only (no contraction)']);
    await page.click('#compare');
    assert.deepEqual(await captions(), [null, null]);
  });

  test('the pointer reads either frame in its own view and follows a run; leaving clears', async () => {
    await page.click('#compare');
    assert.deepEqual(await readings(page), { readAbreast: 'Spalte 0', readColumn: kNoValue,
      readEmission: kNoValue, readRuler: kNoValue });
    for (const [surface, canvasId] of [['frame', 'frame'], ['comparison', 'comparison']]) {
      const at = await clientPoint(page, canvasId, 1050, 120);
      await page.mouse.move(at.x, at.y);
      const shown = await readings(page);
      const expected = await expectedAt(page, surface, 1050, 120);
      assert.deepEqual([shown.readColumn, shown.readEmission], [expected.column, expected.emission], surface);
      assert.notEqual(shown.readColumn, kNoValue, surface);
    }
    // The contraction view shows every point at the camera time: t = 0.
    assert.equal((await readings(page)).readEmission, '0,0');
    // A run moves the object under the resting pointer.
    await chooseOption(page, '20');
    await clickButton(page, 'Start');
    await page.waitForFunction(() => window.relcam.statusObject().lastShift >= 200);
    await clickButton(page, 'Pause');
    await settle(page);
    const paused = await readings(page);
    assert.deepEqual([paused.readColumn, paused.readEmission],
      Object.values(await expectedAt(page, 'comparison', 1050, 120)));
    const { lastShift } = await status(page);
    // The camera view: the shift is abreast, until the object has passed in the lab.
    assert.equal(paused.readAbreast, lastShift <= 410 ? `Spalte ${lastShift}` : 'keine: im Labor schon vorbei',
      'the camera view: the shift is abreast');
    await page.mouse.move(5, 5);
    const left = await readings(page);
    assert.deepEqual([left.readColumn, left.readEmission], [kNoValue, kNoValue]);
  });

  test('dragging measures a distance; Esc and a click clear the ruler', async () => {
    const ruler = () => page.evaluate(() => ({
      text: document.getElementById('readRuler').value,
      shown: [...document.querySelectorAll('.frameStack svg.marks')]
        .map((marks) => (getComputedStyle(marks).display === 'none' ? 'hidden' : 'visible')),
    }));
    const drag = async (canvasId, [fromColumn, fromRow], [toColumn, toRow]) => {
      const from = await clientPoint(page, canvasId, fromColumn, fromRow);
      const to = await clientPoint(page, canvasId, toColumn, toRow);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 4 });
      await page.mouse.up();
    };
    await page.select('#view', 'contraction');
    // At t = 0 the contraction view squeezes 50 frame pixels from 83.3 at rest.
    await drag('frame', [1000, 150], [1050, 150]);
    assert.deepEqual(await ruler(), { text: '50,0 / 83,3 = 0,60', shown: ['visible', 'hidden'] });
    await page.keyboard.press('Escape');
    assert.deepEqual(await ruler(), { text: kNoValue, shown: ['hidden', 'hidden'] });
    // One end on the background, on the comparison frame, then a click.
    await page.click('#compare');
    await drag('comparison', [1300, 150], [1300, 250]);
    assert.deepEqual(await ruler(), { text: '100,0 / — = —', shown: ['hidden', 'visible'] });
    const somewhere = await clientPoint(page, 'frame', 700, 100);
    await page.mouse.click(somewhere.x, somewhere.y);
    assert.deepEqual(await ruler(), { text: kNoValue, shown: ['hidden', 'hidden'] });
    // A ruler on the comparison goes with it.
    await drag('comparison', [1000, 150], [1050, 150]);
    await page.click('#compare');
    assert.equal((await ruler()).text, kNoValue);
  });

  test('a run that ends before the object appears to pass the camera says so until the next start', async () => {
    await chooseOption(page, '20');
    // v/c 0.8, d 40: the object has appeared to pass long before the end.
    await clickButton(page, 'Start');
    await runEnded(page);
    assert.equal(await page.$eval('#runNote', (note) => note.hidden), true);
    // v/c 0.99, d 500: its end would appear only some 3,500 pixels later.
    await setSlider(page, 'Geschwindigkeit', 99);
    await setSlider(page, 'Abstand zur Kamera', 500);
    await clickButton(page, 'Start');
    await runEnded(page);
    const note = () => page.$eval('#runNote', (element) => (element.hidden ? null : element.textContent));
    assert.equal(await note(), kRunNote);
    await clickButton(page, 'English');
    assert.match(await note(), /^The run ends before the object appears to have passed the camera/);
    await clickButton(page, 'Reset');
    assert.equal(await note(), null);
    await clickButton(page, 'Start');
    await runEnded(page);
    assert.notEqual(await note(), null);
    await clickButton(page, 'Start');
    assert.equal(await note(), null);
  });
});
