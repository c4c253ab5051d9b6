// Every control bound to a lesson setting on the page, and in presentation
// mode: a change made on one reaches the module's lesson model and shows
// on the other; a change the model makes (as a key does) shows on both.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { clickButton, launchBrowser, openPage, settle } from './browser.mjs';

// How a control shows a setting and how a user changes it, by element id
// or radio group name.
const slider = (id) => ({ id, kind: 'slider' });
const choice = (id) => ({ id, kind: 'choice' });
const check = (id) => ({ id, kind: 'check' });
const radios = (name) => ({ id: name, kind: 'radios' });

// [setting, a value other than its start, the page's control, the bar's].
const kRows = [
  ['speed', 57, slider('speed'), slider('presentSpeedSlider')],
  ['distance', 321, slider('distance'), slider('presentDistanceSlider')],
  ['stepWidth', 1, radios('step'), choice('presentStep')],
  ['tempo', 3, choice('tempo'), choice('presentTempo')],
  ['view', 2, choice('view'), choice('presentView')],
  ['comparison', 1, check('compare'), check('presentCompare')],
  ['comparisonView', 2, choice('comparisonKind'), choice('presentComparisonKind')],
  ['sampling', 1, check('sampling'), check('presentSampling')],
  ['solid', 1, radios('solid')],
  ['object', 3, radios('object')],
];

// The value a control shows, in the setting's own numbers.
function shown(control) {
  const { stepWidths } = window.relcam.controls;
  if (control.kind === 'radios') {
    const checked = document.querySelector(`input[name=${control.id}]:checked`);
    if (!checked) return -1;
    return control.id === 'step' ? stepWidths.indexOf(Number(checked.value)) : Number(checked.value);
  }
  const element = document.getElementById(control.id);
  if (control.kind === 'check') return element.checked ? 1 : 0;
  if (control.kind === 'choice') return element.selectedIndex;
  return Number(element.value);
}

// A user's change of the control to `value`, with the event it fires.
function change(control, value) {
  const { stepWidths } = window.relcam.controls;
  if (control.kind === 'radios') {
    const wanted = control.id === 'step' ? String(stepWidths[value]) : String(value);
    document.querySelector(`input[name=${control.id}][value="${wanted}"]`).click();
    return;
  }
  const element = document.getElementById(control.id);
  if (control.kind === 'check') {
    if (element.checked !== (value === 1)) element.click();
    return;
  }
  if (control.kind === 'choice') element.selectedIndex = value;
  else element.value = String(value);
  element.dispatchEvent(new Event(control.kind === 'slider' ? 'input' : 'change', { bubbles: true }));
}

describe('the page\'s controls bound to the lesson', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser);
    await clickButton(page, 'Simulation');
    // Presentation mode's bar shows the settings while it is on.
    await clickButton(page, 'Präsentation');
  });
  after(async () => browser?.close());

  for (const [name, value, ...controls] of kRows) {
    test(`${name}: every control moves it and follows it`, async () => {
      const start = await page.evaluate((setting) => window.relcam.setting(setting), name);
      for (const from of controls) {
        await page.evaluate(change, from, value);
        await settle(page);
        assert.equal(await page.evaluate((setting) => window.relcam.setting(setting), name), value,
          `${name} set on ${from.id}`);
        for (const other of controls) {
          assert.equal(await page.evaluate(shown, other), value, `${name} set on ${from.id}, shown on ${other.id}`);
        }
        // Back by the model, as a key or a lesson sets it.
        const back = name === 'solid' || name === 'object' ? ['object', 0] : [name, start];
        await page.evaluate((setting, to) => window.relcam.setSetting(setting, to), ...back);
        await settle(page);
        const now = await page.evaluate((setting) => window.relcam.setting(setting), name);
        for (const other of controls) {
          assert.equal(await page.evaluate(shown, other), now, `${name} back, shown on ${other.id}`);
        }
      }
    });
  }

  test('the rest view shows the object the model holds, however it was chosen', async () => {
    const restShown = () => page.$eval('#restPicture', (image) => image.src);
    for (const [setting, value] of [['solid', 0], ['object', 2], ['object', 0]]) {
      const before = await restShown();
      await page.evaluate((name, to) => window.relcam.setSetting(name, to), setting, value);
      await page.waitForFunction((was) => document.getElementById('restPicture').src !== was, {}, before);
    }
  });

  test('speed, distance and the hand-set shift can be typed; a refused value marks its box', async () => {
    const type = async (id, text) => {
      await page.evaluate((box, value) => {
        const element = document.getElementById(box);
        element.value = value;
        element.dispatchEvent(new Event('change', { bubbles: true }));
      }, id, text);
      await settle(page);
      return page.evaluate((box) => {
        const element = document.getElementById(box);
        return { value: element.value, refused: element.classList.contains('refused'), reason: element.title };
      }, id);
    };
    assert.deepEqual(await type('speedText', ',57'), { value: '0,57', refused: false, reason: '' });
    assert.equal(await page.evaluate(() => window.relcam.setting('speed')), 57);
    assert.equal(await page.$eval('#presentSpeedSlider', (slider) => slider.value), '57');
    const refused = await type('speedText', '0,575');
    assert.equal(refused.refused, true);
    assert.equal(refused.reason, 'Höchstens zwei Nachkommastellen, von 0,1 bis 0,99');
    assert.equal(await page.evaluate(() => window.relcam.setting('speed')), 57);
    assert.equal((await type('distanceText', '321')).refused, false);
    assert.equal(await page.evaluate(() => window.relcam.setting('distance')), 321);
    assert.equal((await type('distanceText', '600')).reason, 'Außerhalb des Bereichs: von 0 bis 500');
    // A solid's camera may stand farther, on the page's bar and in presentation mode's.
    await page.evaluate(() => window.relcam.setSetting('solid', 0));
    await settle(page);
    assert.equal((await type('distanceText', '7000')).refused, false);
    assert.equal(await page.$eval('#presentDistanceSlider', (slider) => [slider.value, slider.max].join()), '7000,10000');
    assert.equal((await type('distanceText', '12000')).reason, 'Außerhalb des Bereichs: von 0 bis 10000');
    await page.evaluate(() => window.relcam.setSetting('object', 0));
    await settle(page);
    assert.equal(await page.evaluate(() => window.relcam.setting('distance')), 321);
    assert.equal((await type('shiftText', '259')).value, '259');
    assert.equal(await page.$eval('#shift', (slider) => slider.value), '259');
    await type('distanceText', '40');
  });

  test('the comparison frame hides with the frame under the info page', async () => {
    await clickButton(page, 'Präsentation beenden (Esc)');
    await page.evaluate(() => window.relcam.setSetting('comparison', 1));
    await settle(page);
    const shown = () => page.$eval('#comparisonView',
      (view) => !view.hidden && getComputedStyle(view).visibility !== 'hidden');
    assert.equal(await shown(), true);
    await clickButton(page, 'Info');
    assert.equal(await shown(), false);
    await clickButton(page, 'Simulation');
    assert.equal(await shown(), true);
    await page.evaluate(() => window.relcam.setSetting('comparison', 0));
    await clickButton(page, 'Präsentation');
  });

  test('a setting changed while idle shows in the frame and the readouts at once', async () => {
    await page.evaluate(change, slider('presentSpeedSlider'), 30);
    await settle(page);
    const status = await page.evaluate(() => window.relcam.statusObject());
    assert.equal(status.lastSpeedRatio, 0.3);
    assert.equal(await page.$eval('#presentSpeed', (value) => value.textContent), '0,3');
    assert.equal(await page.$eval('#readSpeed', (value) => value.value), '0,3');
    assert.ok(await page.evaluate(() => window.relcam.frameIsExpected()));
  });
});
