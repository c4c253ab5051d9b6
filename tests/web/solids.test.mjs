// The solid objects on the page, as a user meets them: the choice " Körper
// (3D) ", the canvas showing relcam-render's frame of the solid, the rest
// view, the note on a camera too close, the pointer naming the die's face
// in either language, runs and steps by key, and back to a picture. The
// frames' table and the readings' values are checked under node
// (core-solids.test.mjs).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseOption, clickButton, compareCanvas, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';
import { nativeFrame } from './native.mjs';

const kTooClose = { de: 'Abstand zu klein: mindestens 81 Pixel', en: 'Distance too small: at least 81 pixels' };

const noteText = (page) => page.$eval('#solidNote', (note) => (note.hidden ? null : note.textContent));
const checkedSolid = (page) => page.evaluate(() =>
  document.querySelector('input[name=solid]:checked')?.parentElement.textContent.trim() ?? null);
const frameConsistent = (page) => page.evaluate(async () =>
  window.relcam.frameIsExpected() && window.relcam.canvasShowsFrame());

async function pressKey(page, key) {
  await page.keyboard.press(key);
  await settle(page);
}

describe('the solids on the page', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser, { width: 1920, height: 1080 });
    await clickButton(page, 'Simulation');
  });
  after(async () => browser?.close());

  test('the die: the note below its least distance, then relcam-render\'s frame, the rest view', async () => {
    const restBefore = await page.$eval('#restPicture', (image) => image.src);
    await chooseOption(page, 'Würfel');
    await settle(page);
    assert.equal(await checkedSolid(page), 'Würfel');
    assert.equal(await page.$$eval('input[name=object]:checked', (inputs) => inputs.length), 0);
    // Choosing a solid sets the far distance the slider now reaches; 40
    // lies inside the die's depth.
    assert.equal((await status(page)).settingCameraDistance, 5000);
    assert.equal(await page.$eval('#distance', (slider) => [slider.value, slider.max].join()), '5000,10000');
    await setSlider(page, 'Abstand zur Kamera', 40);
    assert.equal(await noteText(page), kTooClose.de);
    assert.ok(await frameConsistent(page));
    const c = { object: 'die', speed: 90, distance: 200, shift: 600, view: 'camera' };
    await setSlider(page, 'Abstand zur Kamera', c.distance);
    assert.equal(await noteText(page), null);
    await setSlider(page, 'Geschwindigkeit', c.speed);
    await setSlider(page, 'Objekt manuell verschieben', c.shift);
    await clickButton(page, 'Bild berechnen');
    await settle(page);
    assert.equal(await compareCanvas(page, nativeFrame(c)), null);
    await page.waitForFunction((before) => document.getElementById('restPicture').src !== before, {}, restBefore);
  });

  test('pointing at the die names its face, in German and in English; the note follows the language', async () => {
    const { cameraRow } = await page.evaluate(() => window.relcam.controls);
    // The first column of the camera's row that shows a face.
    const column = await page.evaluate((row) => {
      for (let x = 0; x < window.relcam.controls.frameWidth; ++x) {
        if (window.relcam.readPointTexts('frame', x, row).column.startsWith('Seite')) return x;
      }
      return -1;
    }, cameraRow);
    assert.ok(column >= 0, 'no face on the camera\'s row');
    const point = await page.$eval('#frame', (canvas, x, y) => {
      const box = canvas.getBoundingClientRect();
      return { x: box.left + ((x + 0.5) / canvas.width) * box.width,
        y: box.top + ((y + 0.5) / canvas.height) * box.height };
    }, column, cameraRow);
    await page.mouse.move(point.x, point.y);
    const shown = () => page.$eval('#readColumn', (output) => output.value);
    assert.match(await shown(), /^Seite [1-6]$/);
    await clickButton(page, 'English');
    assert.match(await shown(), /^face [1-6]$/);
    await clickButton(page, 'Deutsch');
    // Too close, the frame shown is the background at once: no face there.
    await setSlider(page, 'Abstand zur Kamera', 60);
    assert.equal(await shown(), '—');
    await clickButton(page, 'English');
    assert.equal(await noteText(page), kTooClose.en);
    assert.equal(await checkedSolid(page), 'Die');
    await clickButton(page, 'Deutsch');
    assert.equal(await noteText(page), kTooClose.de);
    await page.mouse.move(1, 1);
  });

  test('runs and steps by key as for pictures', async () => {
    await chooseOption(page, 'Globus');
    await setSlider(page, 'Abstand zur Kamera', 300);
    await pressKey(page, 'PageDown');
    assert.equal((await status(page)).paused, 1);
    assert.ok(await frameConsistent(page));
    const first = (await status(page)).lastShift;
    await pressKey(page, 'PageDown');
    assert.ok((await status(page)).lastShift > first);
    assert.ok(await frameConsistent(page));
    await pressKey(page, ' ');
    await page.waitForFunction(() => window.relcam.paintCount() > 0 && window.relcam.status()[window.relcam.Status.paused] === 0);
    await pressKey(page, ' ');
    assert.equal((await status(page)).paused, 1);
    assert.ok(await frameConsistent(page));
    await pressKey(page, 'r');
    await page.waitForFunction(() => !window.relcam.runActive());
    assert.equal((await status(page)).solid, 1);
  });

  test('choosing a picture goes back to pictures and to their distance', async () => {
    await setSlider(page, 'Abstand zur Kamera', 40);
    await chooseOption(page, 'Pfosten');
    assert.equal(await noteText(page), null, 'the posts reach 20 pixels in front of the plane');
    await setSlider(page, 'Abstand zur Kamera', 20);
    assert.match(await noteText(page), /mindestens 21 Pixel/);
    await chooseOption(page, 'Auto');
    await settle(page);
    assert.equal(await checkedSolid(page), null);
    assert.equal(await noteText(page), null);
    assert.equal((await status(page)).solid, -1);
    assert.equal(await compareCanvas(page,
      nativeFrame({ object: 'car', speed: 90, distance: 40, shift: 0, view: 'camera' })), null);
    assert.equal(await page.$eval('#distance', (slider) => [slider.value, slider.max].join()), '40,500');
    assert.deepEqual(page.relcamErrors, []);
  });
});
