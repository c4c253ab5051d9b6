// The page's frames equal relcam-render's for the same state, pixel for
// pixel: the same imaging code, compiled to WebAssembly (where long double
// is IEEE quad in software, not x86's 80-bit extended).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  chooseOption, clickButton, compareCanvas, launchBrowser, openPage, setSlider, settle,
} from './browser.mjs';
import { nativeFrame, renderToolHasViews } from './native.mjs';

const kObjects = [
  { name: 'bike', caption: 'Velnors Bike' },
  { name: 'car', caption: 'Auto' },
  { name: 'rods-vertical', caption: 'Stäbe (vert.)' },
  { name: 'ufo', caption: 'Ufo' },
  { name: 'rods-horizontal', caption: 'Stäbe (hori.)' },
];
const kViewCaptions = {
  camera: 'Kamerabild (Lichtlaufzeit und Kontraktion)',
  contraction: 'Nur Lorentz-Kontraktion (gemessen)',
  'light-travel': 'Nur Lichtlaufzeit (ohne Kontraktion)',
};

// speed in hundredths of c, as the slider holds it.
const kCases = [];
for (const object of kObjects) {
  for (const shift of [1, 250, 500, 1000]) {
    kCases.push({ object: object.name, speed: 80, distance: 40, shift, view: 'camera' });
  }
}
for (const speed of [10, 80, 99]) {
  for (const distance of [0, 40, 500]) {
    for (const shift of [130, 720]) {
      kCases.push({ object: 'bike', speed, distance, shift, view: 'camera' });
    }
  }
}
// Exact rounding ties: 0.60 with no distance.
kCases.push({ object: 'rods-vertical', speed: 60, distance: 0, shift: 300, view: 'camera' });
for (const view of ['contraction', 'light-travel']) {
  kCases.push({ object: 'bike', speed: 80, distance: 40, shift: 500, view });
  kCases.push({ object: 'ufo', speed: 99, distance: 0, shift: 900, view });
}

const caseName = (c) => `${c.object} v/c ${(c.speed / 100).toFixed(2)} d ${c.distance} shift ${c.shift} ${c.view}`;

describe('frames equal relcam-render', () => {
  let browser;
  let page;
  let hasViews;
  before(async () => {
    hasViews = renderToolHasViews();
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

  test('the comparison frame is the same instant in the second view', async (t) => {
    if (!hasViews) {
      t.skip('relcam-render has no --view yet');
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
    await page.click('#compare');
    await settle(page);
  });

  for (const c of kCases) {
    test(caseName(c), async (t) => {
      if (c.view !== 'camera' && !hasViews) {
        t.skip('relcam-render has no --view yet');
        return;
      }
      const object = kObjects.find((o) => o.name === c.object);
      await chooseOption(page, object.caption);
      await setSlider(page, 'Geschwindigkeit', c.speed);
      await setSlider(page, 'Abstand zur Kamera', c.distance);
      await page.select('#view', c.view);
      await setSlider(page, 'Objekt manuell verschieben', c.shift);
      await clickButton(page, 'Bild berechnen');
      await settle(page);
      const difference = await compareCanvas(page, nativeFrame(c));
      assert.equal(difference, null, `${caseName(c)}: ${difference}`);
      // The readouts describe the instant shown.
      const shownShift = await page.$eval('#readShift', (element) => element.value);
      assert.equal(shownShift, String(c.shift));
      assert.equal(await page.$eval('#view', (select) => select.options[select.selectedIndex].text),
        kViewCaptions[c.view]);
    });
  }
});
