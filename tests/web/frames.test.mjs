// The browser's canvases show the module's frames exactly: the start frame,
// and a hand-set instant in one view with the comparison frame of a second
// view under it, each equal to relcam-render's pixel for pixel. The table
// of states is checked without a browser (core-frames.test.mjs).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseOption, clickButton, compareCanvas, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';
import { nativeFrame, renderToolHasViews } from './native.mjs';

describe('the canvases show relcam-render\'s frames', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser);
    await clickButton(page, 'Simulation');
  });
  after(async () => browser?.close());

  test('start frame', async () => {
    const reference = nativeFrame({ object: 'bike', speed: 80, distance: 40, shift: 0, view: 'camera' });
    assert.equal(await compareCanvas(page, reference), null);
    // The comparison sees a frame of another instant.
    const later = nativeFrame({ object: 'bike', speed: 80, distance: 40, shift: 500, view: 'camera' });
    assert.match(await compareCanvas(page, later), /pixels differ/);
  });

  test('a hand-set instant, with the comparison frame in the second view', async (t) => {
    if (!renderToolHasViews()) {
      t.skip('relcam-render has no --view');
      return;
    }
    const c = { object: 'car', speed: 90, distance: 40, shift: 600, view: 'light-travel' };
    await chooseOption(page, 'Auto');
    await setSlider(page, 'Geschwindigkeit', c.speed);
    await setSlider(page, 'Abstand zur Kamera', c.distance);
    await page.select('#view', 'camera');
    await page.select('#comparisonKind', c.view);
    await page.click('#compare');
    await setSlider(page, 'Objekt manuell verschieben', c.shift);
    await clickButton(page, 'Bild berechnen');
    await settle(page);
    assert.equal(await compareCanvas(page, nativeFrame({ ...c, view: 'camera' })), null);
    assert.equal(await compareCanvas(page, nativeFrame(c), 'comparison'), null);
    // The readouts describe the instant shown.
    assert.equal(await page.$eval('#readShift', (element) => element.value), String(c.shift));
    assert.equal(await page.$eval('#readSpeed', (element) => element.value), '0,9');
    assert.equal((await status(page)).lastShift, c.shift);
  });

  test('the sky view, with one ray a pixel and gap-free', async () => {
    const c = { object: 'globe', speed: 60, distance: 300, shift: 400, view: 'camera', projection: 'sky' };
    await page.click('#compare');
    await chooseOption(page, 'Globus');
    await setSlider(page, 'Geschwindigkeit', c.speed);
    await setSlider(page, 'Abstand zur Kamera', c.distance);
    await setSlider(page, 'Objekt manuell verschieben', c.shift);
    await clickButton(page, 'Bild berechnen');
    await page.click('#projection');
    await settle(page);
    assert.equal((await status(page)).lastProjection, 1);
    assert.equal(await compareCanvas(page, nativeFrame(c)), null);
    await page.click('#sampling');
    await settle(page);
    assert.equal(await compareCanvas(page, nativeFrame({ ...c, sampling: 'area' })), null);
  });

  test('the sky view at distance 0 shows the plane, and the note under the distance bar says so', async () => {
    const note = () => page.$eval('#solidNote', (shown) => (shown.hidden ? null : shown.textContent));
    const c = { object: 'car', speed: 60, distance: 0, shift: 400, view: 'camera' };
    await chooseOption(page, 'Auto');
    await page.click('#sampling');
    await setSlider(page, 'Geschwindigkeit', c.speed);
    await setSlider(page, 'Abstand zur Kamera', c.distance);
    await setSlider(page, 'Objekt manuell verschieben', c.shift);
    await clickButton(page, 'Bild berechnen');
    await settle(page);
    const shown = await status(page);
    assert.equal(shown.lastProjection, 1);
    assert.deepEqual([shown.lastShift, shown.lastCameraDistance, shown.lastSampling], [c.shift, 0, 0]);
    assert.equal(await note(), 'Abstand 0: keine Himmelsansicht');
    assert.equal(await compareCanvas(page, nativeFrame(c)), null);
    await clickButton(page, 'English');
    assert.equal(await note(), 'Distance 0: no sky view');
    await clickButton(page, 'Deutsch');
    await setSlider(page, 'Abstand zur Kamera', 1);
    assert.equal(await note(), null);
    await setSlider(page, 'Abstand zur Kamera', 0);
    assert.equal(await note(), 'Abstand 0: keine Himmelsansicht');
    await page.click('#projection');
    await settle(page);
    assert.equal(await note(), null);
  });
});
