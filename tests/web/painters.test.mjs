// The page's painter workers: a solid's frame shared in bands of rows by
// two to four workers, put together by the lead on the canvases, is the
// module's frame pixel for pixel, gap-free and with the comparison; a run
// shows every frame. The worker count runs under node.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseOption, clickButton, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';
import { painterCount } from '../../web/page/frame-painter.mjs';

describe('the painters', () => {
  test('two painters at least, one per core beside the page, four at most', () => {
    assert.deepEqual([1, 2, 3, 4, 5, 16].map(painterCount), [2, 2, 2, 3, 4, 4]);
  });
});

// The globe, gap-free, with the comparison: both canvases show the module's
// frames, with 2 painters and with 4 (bands of rows at both sides of the
// camera row, transferred in two runs).
describe('a solid\'s frame painted in bands', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());

  for (const cores of [2, 5]) {
    test(`by ${painterCount(cores)} painters is the module's frame, in a run too`, async () => {
      const page = await openPage(browser, {
        width: 1920,
        height: 1080,
        beforeLoad: (opened) => opened.evaluateOnNewDocument((count) => {
          Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => count });
        }, cores),
      });
      await clickButton(page, 'Simulation');
      await chooseOption(page, 'Globus');
      await setSlider(page, 'Abstand zur Kamera', 160);
      await setSlider(page, 'Objekt manuell verschieben', 300);
      await page.click('#compare');
      await chooseOption(page, 'Lückenlos');
      await clickButton(page, 'Bild berechnen');
      await settle(page);
      const shows = () => page.evaluate(async () => window.relcam.frameIsExpected() &&
        await window.relcam.canvasShowsFrame() && await window.relcam.canvasShowsFrame('comparison'));
      assert.ok(await shows());
      // Steps of 20 pixels: 51 frames, each painted before the next.
      await chooseOption(page, '20');
      await clickButton(page, 'Start');
      await page.waitForFunction(() => !window.relcam.runActive(), { timeout: 60_000 });
      assert.equal((await status(page)).lastShift, 1020);
      assert.ok(await shows());
      assert.deepEqual(page.relcamErrors, []);
      await page.close();
    });
  }
});
