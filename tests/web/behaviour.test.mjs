// The page behaves like the window: runs, Pause / Weiter, Start during a
// run, Reset, the hand-set shift, the object choice, the info page, the
// keyboard, own pictures and refused files.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, beforeEach, describe, test } from 'node:test';
import {
  canvasDigest, chooseOption, clickButton, compareCanvas, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';
import { readBmp } from './picture-files.mjs';

// A run at 60 frames a second covers this in well under a second.
const kRunMoment = 400;
// A quiet page (paused or idle) runs no script of its own; the browser's
// own housekeeping (a memory purge, a GC) may take a few per cent now and
// then. A polling loop would show in both figures.
const kIdleCpuFraction = 0.05;
const kIdleScriptSeconds = 0.001;
const kParkingShift = 1800;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function visible(page, id) {
  return page.$eval(`#${id}`, (element) => !element.hidden);
}

async function runEnded(page) {
  await page.waitForFunction(() => !window.relcam.runActive(), { timeout: 20_000 });
}

// The page's main thread over `ms`: the fraction of the time spent in
// tasks, and the seconds of script, measured after a short calm so that
// what a change left behind (the last paint) does not count.
const kCalmMs = 500;
async function mainThreadUse(page, ms) {
  await sleep(kCalmMs);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const sample = async () => Object.fromEntries((await session.send('Performance.getMetrics'))
    .metrics.map(({ name, value }) => [name, value]));
  const before = await sample();
  const start = performance.now();
  await sleep(ms);
  const after = await sample();
  await session.detach();
  return {
    busy: (after.TaskDuration - before.TaskDuration) / ((performance.now() - start) / 1000),
    script: after.ScriptDuration - before.ScriptDuration,
  };
}

async function assertQuietCpu(page) {
  const use = await mainThreadUse(page, 1000);
  assert.ok(use.script < kIdleScriptSeconds, `the quiet page ran ${use.script * 1000} ms of script`);
  assert.ok(use.busy < kIdleCpuFraction, `the quiet page uses ${use.busy * 100} % CPU`);
  return use;
}

// The quiet page shows exactly the frame its last computed state describes.
async function assertQuietFrame(page) {
  assert.ok(await page.evaluate(() => window.relcam.frameIsExpected()), 'the frame is that of its record');
  assert.ok(await page.evaluate(() => window.relcam.canvasShowsFrame()), 'the canvas shows the frame');
}

describe('page behaviour', () => {
  let browser;
  let page;
  let folder;
  before(async () => {
    browser = await launchBrowser();
    folder = mkdtempSync(join(tmpdir(), 'relcam-files-'));
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });
  beforeEach(async () => {
    await page?.close();
    page = await openPage(browser);
  });

  test('the info page is on top at start; Simulation, Info and Space switch it', async () => {
    assert.equal(await visible(page, 'infoPanel'), true);
    assert.equal(await page.title(), 'Wie sehen relativistische Bewegungen aus?');
    await clickButton(page, 'Simulation');
    assert.equal(await visible(page, 'infoPanel'), false);
    await clickButton(page, 'Info');
    assert.equal(await visible(page, 'infoPanel'), true);
    await page.keyboard.press('Space');
    assert.equal(await visible(page, 'infoPanel'), false);
    assert.equal((await status(page)).running, 0, 'Space on the info page starts nothing');
  });

  test('the info page\'s button turns to its second part and back, in each language; Info opens the first',
    async () => {
      const picture = (stem) => readBmp(readFileSync(new URL(`../../assets/${stem}.bmp`, import.meta.url)));
      const first = await canvasDigest(page, 'infoPicture');
      await clickButton(page, '3D-Körper ▸');
      assert.equal(await compareCanvas(page, picture('info-rotation'), 'infoPicture'), null);
      await clickButton(page, 'English');
      assert.equal(await compareCanvas(page, picture('info-rotation-en'), 'infoPicture'), null);
      await clickButton(page, '◂ Back');
      await clickButton(page, 'Deutsch');
      assert.equal(await canvasDigest(page, 'infoPicture'), first);
      await clickButton(page, '3D-Körper ▸');
      await clickButton(page, 'Simulation');
      await clickButton(page, 'Info');
      assert.equal(await canvasDigest(page, 'infoPicture'), first);
      assert.equal(await page.$eval('#infoPart', (button) => button.textContent), '3D-Körper ▸');
    });

  test('a run animates; Pause freezes it and the page idles; Weiter continues', async (t) => {
    await clickButton(page, 'Simulation');
    // Steps of 1 pixel: the run lasts 1000 frames, longer than this test.
    await chooseOption(page, '1');
    const startFrame = await canvasDigest(page);
    await clickButton(page, 'Start');
    await sleep(kRunMoment);
    const running = await status(page);
    assert.equal(running.stepWidth, 1);
    assert.equal(running.running, 1);
    assert.ok(running.lastShift > 0);
    assert.notEqual(await canvasDigest(page), startFrame);
    const run = await mainThreadUse(page, 1000);
    t.diagnostic(`main thread during a paced run: ${(run.busy * 100).toFixed(1)} % of one core`);

    await clickButton(page, 'Pause');
    await settle(page);
    assert.equal(await visible(page, 'continue'), true);
    assert.equal(await visible(page, 'pause'), false);
    const paused = await status(page);
    const frozen = await canvasDigest(page);
    const pausedUse = await assertQuietCpu(page);
    t.diagnostic(`main thread while paused: ${(pausedUse.busy * 100).toFixed(2)} %`);
    assert.equal((await status(page)).lastShift, paused.lastShift);
    assert.equal(await canvasDigest(page), frozen);

    await clickButton(page, 'Weiter');
    await sleep(kRunMoment);
    const resumed = await status(page);
    assert.ok(resumed.lastShift > paused.lastShift, `shift ${resumed.lastShift} after Weiter, ${paused.lastShift} paused; ${JSON.stringify(resumed)}`);
    assert.equal(await visible(page, 'pause'), true);
  });

  test('a run ends with the first shift beyond 1000, then idles', async () => {
    await clickButton(page, 'Simulation');
    await chooseOption(page, '20');
    await clickButton(page, 'Start');
    await runEnded(page);
    const ended = await status(page);
    assert.equal(ended.lastShift, 1020);
    assert.equal(ended.running, 0);
    await assertQuietFrame(page);
    await assertQuietCpu(page);
  });

  test('Start during a run restarts it from shift 0', async () => {
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Start');
    await page.waitForFunction(() => window.relcam.status()[window.relcam.Status.lastShift] >= 300);
    await clickButton(page, 'Start');
    await settle(page);
    const restarted = await status(page);
    assert.equal(restarted.running, 1);
    assert.ok(restarted.objectShift < 100, `shift ${restarted.objectShift} after the restart`);
    assert.equal(await page.$eval('#shift', (slider) => slider.value), '0');
  });

  test('Reset during a run ends it and shows the start frame', async () => {
    await clickButton(page, 'Simulation');
    const startFrame = await canvasDigest(page);
    await clickButton(page, 'Start');
    await sleep(kRunMoment);
    await clickButton(page, 'Reset');
    await runEnded(page);
    const reset = await status(page);
    assert.equal(reset.objectShift, kParkingShift);
    assert.equal(reset.lastShift, 0);
    assert.equal(await canvasDigest(page), startFrame);
    assert.equal(await visible(page, 'pause'), true);
    await assertQuietFrame(page);
  });

  test('"Bild berechnen" during a run shows the hand-set shift and the run goes on from there', async () => {
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Start');
    await sleep(kRunMoment / 2);
    await clickButton(page, 'Pause');
    await settle(page);
    await setSlider(page, 'Objekt manuell verschieben', 700);
    await clickButton(page, 'Bild berechnen');
    await settle(page);
    // The run, released from its pause, goes on in steps of 10 from 700.
    const computed = await status(page);
    assert.ok(computed.lastShift >= 700 && computed.lastShift < 800, `shift ${computed.lastShift}`);
    assert.equal(computed.lastShift % 10, 0);
    assert.equal(computed.paused, 0, 'computing by hand releases the pause');
    await page.waitForFunction(() => window.relcam.status()[window.relcam.Status.lastShift] > 800);
    assert.equal((await status(page)).running, 1);
  });

  test('a speed set during a pause shows at once: beside its slider, in the frame shown and its readouts', async () => {
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Start');
    await sleep(kRunMoment / 2);
    await clickButton(page, 'Pause');
    await settle(page);
    const before = await status(page);
    await setSlider(page, 'Geschwindigkeit', 60);
    await settle(page);
    const paused = await status(page);
    assert.equal(paused.settingSpeedRatio, 0.6);
    assert.equal(paused.lastSpeedRatio, 0.6, 'the frame shown is computed again at the new speed');
    assert.equal(paused.lastShift, before.lastShift, 'at the same shift');
    assert.equal(paused.lastCameraTime, paused.lastExpectedCameraTime);
    assert.equal(await page.$eval('#speedText', (display) => display.value), '0,6');
    assert.equal(await page.$eval('#readSpeed', (display) => display.value), '0,6');
    assert.ok(await page.evaluate(() => window.relcam.frameIsExpected()));
    await clickButton(page, 'Weiter');
    await page.waitForFunction((shift) => window.relcam.statusObject().lastShift > shift, {}, paused.lastShift);
    assert.equal((await status(page)).lastSpeedRatio, 0.6);
    // A playing run's readouts follow its frames within a moment.
    await page.waitForFunction(() => document.getElementById('readSpeed').value === '0,6',
      { timeout: 1000 });
    assert.equal(await page.$eval('#readGamma', (display) => display.value), '1,250');
  });

  test('choosing an object during a run resets with the new object', async () => {
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Start');
    await sleep(kRunMoment);
    await chooseOption(page, 'Ufo');
    await runEnded(page);
    const reset = await status(page);
    assert.equal(reset.lastShift, 0);
    assert.equal(reset.objectShift, kParkingShift);
    assert.equal(await page.evaluate(() => window.relcam.objectIndex()), 3);
    await assertQuietFrame(page);
  });

  test('keyboard: Space starts, pauses and continues; R resets; Ctrl+plus/minus/0 zoom', async () => {
    await clickButton(page, 'Simulation');
    await page.keyboard.press('Space');
    await sleep(kRunMoment / 2);
    assert.equal((await status(page)).running, 1);
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal((await status(page)).paused, 1);
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal((await status(page)).paused, 0);
    await page.keyboard.press('KeyR');
    await runEnded(page);
    assert.equal((await status(page)).lastShift, 0);

    const frameWidth = () => page.$eval('#frame', (canvas) => canvas.style.width);
    const zoom = async (key) => {
      await page.keyboard.down('Control');
      await page.keyboard.press(key);
      await page.keyboard.up('Control');
    };
    await zoom('Equal');
    assert.equal(await frameWidth(), '2250px');
    await zoom('Equal');
    await zoom('Equal');
    await zoom('Equal');
    assert.equal(await frameWidth(), '4500px', 'zoom stops at 3x');
    await zoom('Minus');
    assert.equal(await frameWidth(), '3000px');
    await zoom('Digit0');
    assert.equal(await frameWidth(), '1500px');
  });

  test('the arrow keys move a focused slider, not the page', async () => {
    await clickButton(page, 'Simulation');
    await page.focus('#speed');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.$eval('#speed', (slider) => slider.value), '79');
    assert.equal(await page.$eval('#speedText', (display) => display.value), '0,79');
  });

  test('the comparison shows the same instant under the frame and scrolls with it', async () => {
    await clickButton(page, 'Simulation');
    await page.click('#compare');
    await settle(page);
    assert.equal(await visible(page, 'comparisonView'), true);
    const shown = await status(page);
    assert.equal(shown.comparisonView, 1);
    await page.$eval('#frameView', (view) => { view.scrollLeft = 250; });
    await page.waitForFunction(() => document.getElementById('comparisonView').scrollLeft === 250);
    await page.$eval('#comparisonView', (view) => { view.scrollLeft = 20; });
    await page.waitForFunction(() => document.getElementById('frameView').scrollLeft === 20);
    await page.click('#compare');
    await settle(page);
    assert.equal(await visible(page, 'comparisonView'), false);
    assert.equal((await status(page)).comparisonView, -1);
  });

  test('"Bild speichern" downloads the frame as PNG, both frames stacked with the comparison', async () => {
    await clickButton(page, 'Simulation');
    const downloads = mkdtempSync(join(folder, 'downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const saved = join(downloads, 'relcam-bild.png');
    const save = async () => {
      rmSync(saved, { force: true });
      await clickButton(page, 'Bild speichern');
      const deadline = Date.now() + 10_000;
      while (!existsSync(saved) || readFileSync(saved).length < 24) {
        assert.ok(Date.now() < deadline, 'no file was saved');
        await sleep(50);
      }
      await sleep(100);
      const png = readFileSync(saved);
      assert.equal(png.subarray(1, 4).toString(), 'PNG');
      return [png.readUInt32BE(16), png.readUInt32BE(20)];
    };
    assert.deepEqual(await save(), [1500, 300]);
    await page.click('#compare');
    await settle(page);
    assert.deepEqual(await save(), [1500, 600]);
  });

  test('an own picture is scaled to fit, centred on white, and chosen like an object', async () => {
    await clickButton(page, 'Simulation');
    // 820 x 300, half opaque red, half transparent: scaled by 1/2 to 410 x 150.
    const file = join(folder, 'streifen.svg');
    writeFileSync(file, '<svg xmlns="http://www.w3.org/2000/svg" width="820" height="300">' +
      '<rect x="0" y="0" width="410" height="300" fill="#ff0000"/></svg>');
    const input = await page.$('#ownFile');
    await input.uploadFile(file);
    await page.waitForFunction(() => window.relcam.objectIndex() === -1);
    const pixel = (x, y) => page.evaluate((px, py) => Array.from(document.getElementById('restObject')
      .getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3)), x, y);
    assert.deepEqual(await pixel(100, 150), [255, 0, 0], 'the red half');
    assert.deepEqual(await pixel(300, 150), [255, 255, 255], 'the transparent half turns white');
    assert.deepEqual(await pixel(100, 20), [255, 255, 255], 'white above the centred picture');
    // The rest view shows that picture (an image of it).
    await page.waitForFunction(() => {
      const image = document.getElementById('restPicture');
      if (!image.complete || image.naturalWidth === 0) return false;
      const shown = new OffscreenCanvas(image.naturalWidth, image.naturalHeight).getContext('2d');
      shown.drawImage(image, 0, 0);
      const picture = document.getElementById('restObject');
      const expected = picture.getContext('2d').getImageData(0, 0, picture.width, picture.height).data;
      const actual = shown.getImageData(0, 0, picture.width, picture.height).data;
      return actual.every((value, index) => value === expected[index]);
    }, { timeout: 5000 });
    assert.equal(await visible(page, 'message'), false);
    assert.equal(await page.$$eval('input[name=object]:checked', (radios) => radios.length), 0);
    await assertQuietFrame(page);
  });

  const kRefused = [
    { name: 'notiz.png', content: 'kein Bild', reason: /kein Bild im Format PNG, JPEG, BMP, GIF oder SVG/ },
    { name: 'leer.gif', content: '', reason: /kein Bild im Format/ },
    {
      name: 'riesig.svg', reason: /10000 × 6000 Pixel, höchstens 50 Megapixel/,
      content: '<svg xmlns="http://www.w3.org/2000/svg" width="10000" height="6000"></svg>',
    },
    // A drawing with HTML inside is refused before the browser draws it (the
    // window draws no HTML, and the browser would not let it be read back),
    // in the page's language, not with the browser's raw exception.
    {
      name: 'html.svg', reason: /^(?!.*Failed).*Filter und eingebettetes HTML werden nicht gezeichnet/,
      content: '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><foreignObject width="40" height="30"><div xmlns="http://www.w3.org/1999/xhtml">x</div></foreignObject></svg>',
    },
  ];
  for (const refused of kRefused) {
    test(`a refused file changes nothing: ${refused.name}`, async () => {
      await clickButton(page, 'Simulation');
      const before = await canvasDigest(page);
      const file = join(folder, refused.name);
      writeFileSync(file, refused.content);
      const input = await page.$('#ownFile');
      await input.uploadFile(file);
      await page.waitForFunction(() => !document.getElementById('message').hidden);
      const message = await page.$eval('#message', (element) => element.textContent);
      assert.ok(message.includes(`„${refused.name}“`), message);
      assert.match(message, refused.reason);
      assert.equal(await page.evaluate(() => window.relcam.objectIndex()), 0);
      assert.equal(await canvasDigest(page), before);
    });
  }
});
