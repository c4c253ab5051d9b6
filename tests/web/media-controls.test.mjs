// The page's media controls as in the window: the keys of the one key
// table, as Chromium delivers them to the focused control, in each state
// of the page; ◀ and ▶ from each state of a run; the Tempo during a run;
// the zoom buttons; the focus ring; Esc, Ctrl+S and F11 (presentation mode
// itself: presentation.test.mjs).
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, beforeEach, describe, test } from 'node:test';
import { clickButton, chooseOption, launchBrowser, openPage, settle, status } from './browser.mjs';
import { PngColour, png } from './picture-files.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The table's keys that steer the run, as puppeteer names the physical key
// that gives them on a US layout. A run key added to the table without a
// line here fails the first test.
const kRunKeyPresses = { Space: 'Space', PgDown: 'PageDown', '.': 'Period', PgUp: 'PageUp', ',': 'Comma', R: 'KeyR' };
const kRunActions = new Set(['play', 'step-forward', 'step-back', 'reset']);

// What each run action does in each state ({info page, running, paused,
// frames moved}; null: the move is not measurable, as the run goes on
// until the key arrives). A key on the info page acts as while idle, and
// only Space leaves the info page, as in the window.
const kIdle = { info: false, running: false, paused: false, moved: 0 };
const kOutcomes = {
  play: {
    info: { ...kIdle },
    idle: { info: false, running: true, paused: false, moved: null },
    running: { info: false, running: true, paused: true, moved: null },
    paused: { info: false, running: true, paused: false, moved: null },
  },
  'step-forward': {
    info: { info: true, running: true, paused: true, moved: 1 },
    idle: { info: false, running: true, paused: true, moved: 1 },
    running: { info: false, running: true, paused: true, moved: null },
    paused: { info: false, running: true, paused: true, moved: 1 },
  },
  'step-back': {
    info: { ...kIdle, info: true },
    idle: { ...kIdle },
    running: { info: false, running: true, paused: true, moved: null },
    paused: { info: false, running: true, paused: true, moved: -1 },
  },
  reset: {
    info: { ...kIdle, info: true },
    idle: { ...kIdle },
    running: { ...kIdle },
    paused: { ...kIdle },
  },
};

// A button, a slider and the Tempo choice: each has its own use of some of
// these keys (a button clicks itself on Space, a slider and a choice move
// on Page Up and Down), which the table's keys must not leave to them.
const kFocusedControls = ['#reset', '#distance', '#tempo'];
const kSlowRunStep = 1;
// A paused run is paused from this frame on, so that ◀ has frames behind.
const kPausedFrom = 5;

const runIdle = () => !window.relcam.runActive();

// The frame shown is the one the readouts name: the canvas holds the
// module's frame, the frame is that of its record, the readouts and the
// rest view show the record's shift.
async function assertFrameAsNamed(page, what) {
  const shown = await page.evaluate(async () => {
    const named = {
      expected: window.relcam.frameIsExpected(),
      readShift: document.getElementById('readShift').value,
      readTime: document.getElementById('readTime').value,
      // How far the rest view's object is moved to the right.
      restLeft: new DOMMatrix(getComputedStyle(document.getElementById('restPicture')).transform).m41,
      status: window.relcam.statusObject(),
    };
    return {
      ...named,
      canvas: await window.relcam.canvasShowsFrame(),
      comparison: document.getElementById('comparisonView').hidden ||
          await window.relcam.canvasShowsFrame('comparison'),
    };
  });
  assert.ok(shown.canvas, `${what}: the canvas shows the module's frame`);
  assert.ok(shown.comparison, `${what}: the comparison canvas shows the module's comparison frame`);
  assert.ok(shown.expected, `${what}: the frame is that of its record`);
  assert.equal(shown.readShift, String(shown.status.lastShift), `${what}: shift readout`);
  assert.equal(shown.readTime, String(shown.status.lastCameraTime), `${what}: camera time readout`);
  assert.equal(shown.restLeft, shown.status.lastShift, `${what}: rest view`);
  return shown.status;
}

describe('media controls', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => browser?.close());
  beforeEach(async () => {
    await page?.close();
    page = await openPage(browser);
  });

  // Brings the page into `state` with a long run (steps of one pixel).
  async function enter(state) {
    if (await page.evaluate(() => window.relcam.runActive())) {
      await page.evaluate(() => document.getElementById('reset').click());
      await page.waitForFunction(runIdle);
    }
    const infoShown = await page.$eval('#infoPanel', (panel) => !panel.hidden);
    if (infoShown !== (state === 'info')) await clickButton(page, infoShown ? 'Simulation' : 'Info');
    if (state === 'running' || state === 'paused') {
      await clickButton(page, 'Start');
      await page.waitForFunction((shift) =>
        window.relcam.statusObject().lastShift >= shift, {}, kPausedFrom * kSlowRunStep);
      if (state === 'paused') {
        await clickButton(page, 'Pause');
        await settle(page);
      }
    }
  }

  test('the table\'s run keys act whatever has the focus, in every state', async () => {
    await clickButton(page, 'Simulation');
    await chooseOption(page, String(kSlowRunStep));
    const keys = await page.evaluate(() => window.relcam.keys);
    const runKeys = keys.filter(({ action }) => kRunActions.has(action));
    for (const { key, action } of keys) {
      if (kRunActions.has(action)) assert.ok(kRunKeyPresses[key], `no physical key for ${key} (${action})`);
    }
    assert.deepEqual(new Set(runKeys.map(({ action }) => action)), kRunActions);
    for (const control of kFocusedControls) {
      for (const { key, action } of runKeys) {
        for (const [state, expected] of Object.entries(kOutcomes[action])) {
          const what = `${key} on ${control}, ${state}`;
          await enter(state);
          await page.focus(control);
          const valueBefore = await page.$eval(control, (element) => element.value);
          const shiftBefore = (await status(page)).lastShift;
          await page.keyboard.press(kRunKeyPresses[key]);
          await settle(page);
          // Time for a button's own click on the key's release, were it let through.
          await sleep(30);
          await settle(page);
          const after = await status(page);
          // Frames moved from the frame shown before; an idle page shows
          // the start frame, a run's first frame is one step on.
          const runBefore = state === 'running' || state === 'paused';
          const seen = {
            info: await page.$eval('#infoPanel', (panel) => !panel.hidden),
            running: await page.evaluate(() => window.relcam.runActive()),
            paused: after.paused === 1 && after.running === 1,
            moved: expected.moved === null ? null : after.running ?
              (after.lastShift - (runBefore ? shiftBefore : 0)) / kSlowRunStep : 0,
          };
          assert.deepEqual(seen, expected, what);
          assert.equal(await page.$eval(control, (element) => element.value), valueBefore,
            `${what}: the focused control keeps its value`);
          if (seen.paused || !seen.running) await assertFrameAsNamed(page, what);
        }
      }
    }
  });

  test('Return and Enter click the focused button or check box; a text field keeps its keys', async () => {
    await clickButton(page, 'Simulation');
    await page.focus('#info');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#infoPanel', (panel) => panel.hidden), false, 'Enter on "Info"');
    await page.focus('#simulation');
    await page.keyboard.press('Enter');
    await page.focus('#compare');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await page.$eval('#compare', (box) => box.checked), true, 'Enter on the check box');
    assert.equal((await status(page)).comparisonView, 1);

    await page.evaluate(() => {
      const field = document.createElement('input');
      field.id = 'note';
      document.getElementById('extras').append(field);
    });
    await page.focus('#note');
    await page.keyboard.type(' R.,');
    await page.keyboard.press('PageDown');
    assert.equal(await page.$eval('#note', (field) => field.value), ' R.,');
    assert.equal((await status(page)).running, 0, 'typing in a text field runs nothing');
  });

  test('◀ and ▶ step a paused run from its first frame to its last and stop there', async () => {
    await clickButton(page, 'Simulation');
    await chooseOption(page, '20');
    await page.click('#compare');
    await settle(page);
    const stepForward = async () => {
      await page.click('#stepForward');
      await settle(page);
    };
    const stepBack = async () => {
      await page.click('#stepBack');
      await settle(page);
    };
    await stepBack();
    assert.equal((await status(page)).running, 0, '◀ while idle does nothing');
    await stepForward();
    let shown = await assertFrameAsNamed(page, 'the first frame');
    assert.deepEqual([shown.running, shown.paused, shown.lastShift], [1, 1, 20]);
    await stepBack();
    assert.equal((await assertFrameAsNamed(page, '◀ at the first frame')).lastShift, 20);
    for (let expected = 40; expected <= 1020; expected += 20) {
      await stepForward();
      shown = await assertFrameAsNamed(page, `▶ to ${expected}`);
      assert.deepEqual([shown.running, shown.paused, shown.lastShift], [1, 1, expected]);
    }
    await stepForward();
    shown = await assertFrameAsNamed(page, '▶ at the last frame');
    assert.deepEqual([shown.running, shown.paused, shown.lastShift], [1, 1, 1020]);
    assert.equal(await page.$eval('#continue', (button) => button.hidden), false, '"Weiter" is offered');
    await stepBack();
    shown = await assertFrameAsNamed(page, '◀ from the last frame');
    assert.deepEqual([shown.running, shown.paused, shown.lastShift], [1, 1, 1000]);
    // A run whose end is near goes on to its end from where it was stepped to.
    await clickButton(page, 'Weiter');
    await page.waitForFunction(runIdle);
    assert.equal((await assertFrameAsNamed(page, 'the run\'s end')).lastShift, 1020);
  });

  test('▶ or ◀ during a run pauses it at the frame shown', async () => {
    await clickButton(page, 'Simulation');
    await chooseOption(page, String(kSlowRunStep));
    for (const button of ['#stepForward', '#stepBack']) {
      await enter('running');
      await page.click(button);
      await settle(page);
      const shown = await assertFrameAsNamed(page, `${button} during a run`);
      assert.deepEqual([shown.running, shown.paused], [1, 1], button);
      await sleep(100);
      assert.equal((await status(page)).lastShift, shown.lastShift, `${button}: the run stays paused`);
    }
  });

  // Frame periods from the times the page shows new frames, polled at each
  // display refresh inside the page: the page has no clock of its own to
  // inject. Only ratios between the periods are checked: a busy machine
  // delays frames at every Tempo alike, so only a Tempo without effect or
  // the wrong way round fails.
  test('the Tempo slows a running run down and back, from the next frame', async () => {
    await clickButton(page, 'Simulation');
    await chooseOption(page, String(kSlowRunStep));
    const meanPeriod = (frames) => page.evaluate((count) => new Promise((resolve) => {
      const times = [];
      let seen = window.relcam.paintCount();
      const poll = () => {
        if (window.relcam.paintCount() !== seen) {
          seen = window.relcam.paintCount();
          times.push(performance.now());
        }
        if (times.length > count) resolve((times[count] - times[0]) / count);
        else requestAnimationFrame(poll);
      };
      requestAnimationFrame(poll);
    }), frames);
    const setTempo = async (slowdown) => {
      await page.select('#tempo', String(slowdown));
      await settle(page);
      assert.equal((await status(page)).slowdown, slowdown);
    };
    await clickButton(page, 'Start');
    const normal = await meanPeriod(20);
    await setTempo(8);
    await meanPeriod(1);
    const slow = await meanPeriod(6);
    await setTempo(1);
    await meanPeriod(1);
    const again = await meanPeriod(20);
    assert.ok(slow >= 4 * normal, `⅛×: ${slow} ms a frame, 1×: ${normal} ms`);
    assert.ok(slow >= 4 * again, `back to 1×: ${again} ms a frame, ⅛×: ${slow} ms`);
    assert.equal((await status(page)).running, 1);
  });

  test('the zoom buttons and keys step through the zoom factors', async () => {
    await clickButton(page, 'Simulation');
    const frameWidth = () => page.$eval('#frame', (canvas) => canvas.style.width);
    const zoomText = () => page.$eval('#zoomText', (output) => output.value);
    await page.click('#zoomIn');
    assert.deepEqual([await frameWidth(), await zoomText()], ['2250px', '1,5×']);
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Equal');
    await page.keyboard.up('Shift');
    await page.keyboard.press('NumpadAdd');
    await page.keyboard.press('NumpadAdd');
    await page.keyboard.up('Control');
    assert.equal(await frameWidth(), '4500px', 'Ctrl++ (Shift and "=", and the keypad\'s plus), up to 3×');
    await page.click('#zoomOut');
    assert.equal(await frameWidth(), '3000px');
    await page.click('#zoomReset');
    assert.deepEqual([await frameWidth(), await zoomText()], ['1500px', '1×']);
    await page.click('#zoomOut');
    assert.equal(await frameWidth(), '1500px', 'not below 1×');
  });

  // Every control Tab reaches shows where the keyboard is: a ring of at
  // least 2 CSS pixels in a colour of its own.
  test('Tab moves a clear focus ring through every control', async () => {
    await clickButton(page, 'Simulation');
    const reached = new Set();
    for (let press = 0; press < 60; ++press) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => {
        const element = document.activeElement;
        const style = getComputedStyle(element);
        return {
          name: element.id || element.dataset.language || `${element.name}=${element.value}`,
          body: element === document.body,
          ring: style.outlineStyle === 'solid' && Number.parseFloat(style.outlineWidth) >= 2,
          colour: style.outlineColor,
        };
      });
      if (focused.body) continue;
      assert.ok(focused.ring, `${focused.name} shows no focus ring`);
      assert.equal(focused.colour, 'rgb(255, 204, 0)', focused.name);
      reached.add(focused.name);
    }
    for (const control of ['start', 'stepBack', 'stepForward', 'speed', 'compute', 'compare',
      'zoomOut', 'zoomReset', 'zoomIn', 'tempo', 'en']) {
      assert.ok(reached.has(control), `Tab does not reach ${control}`);
    }
  });

  test('Esc drops an own picture being loaded; a file taken afterwards is read', async () => {
    await clickButton(page, 'Simulation');
    const folder = mkdtempSync(join(tmpdir(), 'relcam-escape-'));
    try {
      // Large enough that decoding and fitting it outlast the key's way
      // to the page many times over.
      const large = join(folder, 'gross.png');
      writeFileSync(large, png({ width: 3000, height: 3000, colour: PngColour.grey, sample: () => [128] }));
      const empty = join(folder, 'leer.gif');
      writeFileSync(empty, '');
      const input = await page.$('#ownFile');
      await input.uploadFile(large);
      await page.keyboard.press('Escape');
      // Files are read one after the other: the refusal of this one shows
      // once the dropped one is done with.
      await input.uploadFile(empty);
      await page.waitForFunction(() => !document.getElementById('message').hidden);
      assert.match(await page.$eval('#message', (message) => message.textContent), /„leer\.gif“/);
      assert.equal(await page.evaluate(() => window.relcam.objectIndex()), 0, 'the dropped picture is not chosen');
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('Ctrl+S saves the frame, F11 switches presentation mode and the full screen on and off', async () => {
    await clickButton(page, 'Simulation');
    await page.evaluate(() => {
      window.saveClicks = 0;
      document.getElementById('save').addEventListener('click', () => { window.saveClicks += 1; });
    });
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Control');
    assert.equal(await page.evaluate(() => window.saveClicks), 1);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    assert.equal(await page.evaluate(() => window.relcam.presenting()), true);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.equal(await page.evaluate(() => window.relcam.presenting()), false);
  });
});
