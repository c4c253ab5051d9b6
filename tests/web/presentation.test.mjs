// Presentation mode on the page, as in the window: on every screen size a
// school's projector or screen has, both frames whole across the width,
// readouts of at least 24 points, every control inside the screen with its
// caption whole; the rest view in the height the frames leave; its
// controls act through the page's and show them back, the object, the
// solid and the magnification among them; the pointer's and the ruler's
// readings show; the play button plays a run; Esc leaves, and the page is
// as it was.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { clickButton, launchBrowser, openPage, setSlider, settle, status } from './browser.mjs';
import { PngColour, png } from './picture-files.mjs';

// 24 points in CSS pixels.
const kSmallestReadoutPixels = 32;
// Both frames, the readouts, the readings and the bar leave 16 : 9 screens
// the least height per frame: three quarters of the width at the least.
const kSmallestFrameShare = 0.75;
const kFrameAspect = 5;

const kScreens = [
  { name: 'projector', width: 1024, height: 768, english: false, deviceScaleFactor: 1 },
  { name: 'projector', width: 1024, height: 768, english: true, deviceScaleFactor: 1 },
  { name: 'projector, HiDPI', width: 1024, height: 768, english: false, deviceScaleFactor: 2 },
  { name: '720p', width: 1280, height: 720, english: true, deviceScaleFactor: 1 },
  { name: 'laptop', width: 1366, height: 768, english: false, deviceScaleFactor: 1 },
  { name: 'laptop', width: 1366, height: 768, english: true, deviceScaleFactor: 1 },
  { name: 'full HD', width: 1920, height: 1080, english: false, deviceScaleFactor: 1 },
  { name: 'full HD', width: 1920, height: 1080, english: true, deviceScaleFactor: 1 },
  { name: '4K', width: 3840, height: 2160, english: false, deviceScaleFactor: 1 },
];

// What the page's user sees of it; after presentation mode the same again.
function pageSnapshot() {
  const box = (element) => [...Object.values(element.getBoundingClientRect().toJSON())]
    .map((value) => Math.round(value * 10) / 10).join(' ');
  const controls = [...document.querySelectorAll('#work :is(button, input, select, canvas, output)')];
  return {
    classes: document.documentElement.className,
    shown: controls.map((element) => `${element.id || element.name} ${box(element)}`),
    values: controls.map((element) => `${element.id || element.name} ${element.value} ${element.checked}`),
    scroll: ['frameView', 'comparisonView'].map((id) => document.getElementById(id).scrollLeft),
    fullScreen: document.fullscreenElement !== null,
  };
}

// Presentation mode as laid out: controls outside the screen, the frames'
// boxes, readout type, and controls of the page's own still visible.
function measurePresentation() {
  const inside = (box) => box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5 &&
      box.bottom <= innerHeight + 0.5;
  const visible = (element) => element.getClientRects().length > 0;
  const presentation = document.getElementById('presentation');
  const outside = [...presentation.querySelectorAll('button, select, input, label, span')]
    .filter((element) => visible(element) && !inside(element.getBoundingClientRect()))
    .map((element) => element.id || element.textContent);
  // A caption cut by its box: its text wider than the box shows.
  const cut = [...presentation.querySelectorAll('button, label, span')]
    .filter((element) => visible(element) && element.scrollWidth > element.clientWidth + 1)
    .map((element) => element.id || element.textContent);
  const frame = (id) => {
    const canvas = document.getElementById(id);
    const box = canvas.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height, bottom: box.bottom,
      inside: inside(box), rendering: getComputedStyle(canvas).imageRendering };
  };
  return {
    outside,
    cut,
    frame: frame('frame'),
    comparison: frame('comparison'),
    presentationTop: presentation.getBoundingClientRect().top,
    captions: ['frameCaption', 'comparisonCaption'].map((id) => {
      const caption = document.getElementById(id);
      return visible(caption) && inside(caption.getBoundingClientRect()) ? caption.textContent : null;
    }),
    views: ['view', 'comparisonKind'].map((id) => {
      const choice = document.getElementById(id);
      return choice.options[choice.selectedIndex].text;
    }),
    readoutPixels: Math.min(...[...document.querySelectorAll('#presentReadouts > *')]
      .map((element) => parseFloat(getComputedStyle(element).fontSize))),
    readouts: ['Speed', 'Gamma', 'Time', 'Shift']
      .map((name) => document.getElementById(`present${name}`).textContent),
    pageReadouts: ['readSpeed', 'readGamma', 'readTime', 'readShift']
      .map((id) => document.getElementById(id).value),
    pageControlsShown: [...document.querySelectorAll('#work :is(button, input, select)')]
      .filter(visible).map((element) => element.id),
    focus: document.activeElement.id,
  };
}

describe('presentation mode', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());

  for (const screen of kScreens) {
    test(`${screen.name}, ${screen.width} x ${screen.height}${screen.english ? ', English' : ''}`, async () => {
      const page = await openPage(browser, { width: screen.width, height: screen.height,
        deviceScaleFactor: screen.deviceScaleFactor, languages: screen.english ? 'en-US,en' : undefined });
      try {
        await page.click('#simulation');
        await page.click('#compare');
        // A scrolled frame view, which presentation mode leaves as it was.
        await page.$eval('#frameView', (view) => { view.scrollLeft = 200; });
        await page.waitForFunction(() => document.getElementById('comparisonView').scrollLeft ===
          document.getElementById('frameView').scrollLeft);
        const before = await page.evaluate(pageSnapshot);
        await clickButton(page, screen.english ? 'Presentation' : 'Präsentation');
        const shown = await page.evaluate(measurePresentation);
        assert.deepEqual(shown.outside, [], 'controls outside the screen');
        assert.deepEqual(shown.cut, [], 'captions cut');
        for (const frame of [shown.frame, shown.comparison]) {
          assert.ok(frame.inside, `a frame reaches beyond the screen: ${JSON.stringify(frame)}`);
          assert.ok(Math.abs(frame.width - kFrameAspect * frame.height) < 1, `a frame is ${frame.width} x ${frame.height}`);
          assert.ok(frame.width >= kSmallestFrameShare * screen.width, `a frame is ${frame.width} px wide`);
          // Centred, smooth when shrunk on the device's pixels, crisp when enlarged.
          assert.ok(Math.abs(2 * frame.left + frame.width - screen.width) < 1);
          const shrunk = frame.width * screen.deviceScaleFactor < 1500;
          assert.equal(frame.rendering === 'auto', shrunk, `image-rendering ${frame.rendering}`);
        }
        assert.ok(shown.comparison.top >= shown.frame.bottom - 0.5, 'the comparison lies under the frame');
        assert.ok(shown.comparison.bottom <= shown.presentationTop + 0.5, 'the bar covers the comparison');
        assert.deepEqual(shown.captions, shown.views);
        assert.ok(shown.readoutPixels >= kSmallestReadoutPixels, `readouts of ${shown.readoutPixels} px`);
        assert.deepEqual(shown.readouts, shown.pageReadouts);
        assert.deepEqual(shown.pageControlsShown, [], 'the page\'s own controls stay hidden');
        assert.equal(shown.focus, 'presentPlay');

        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.fullscreenElement === null);
        assert.equal(await page.evaluate(() => window.relcam.presenting()), false);
        assert.deepEqual(await page.evaluate(pageSnapshot), before);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'present');
        assert.deepEqual(page.relcamErrors, []);
      } finally {
        await page.close();
      }
    });
  }

  test('the bar acts through the page\'s controls and shows them back; its play button plays a run', async () => {
    const page = await openPage(browser, { width: 1280, height: 720 });
    try {
      // From the info page: it makes way for the frames.
      await page.keyboard.press('F11');
      assert.equal(await page.evaluate(() => window.relcam.presenting()), true);
      assert.equal(await page.$eval('#infoPanel', (panel) => panel.hidden), true);
      const pick = (id, index) => page.$eval(`#${id}`, (choice, chosen) => {
        choice.selectedIndex = chosen;
        choice.dispatchEvent(new Event('change', { bubbles: true }));
      }, index);
      await page.$eval('#presentSpeedSlider', (slider) => {
        slider.value = '50';
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await pick('presentView', 1);
      await pick('presentStep', 4);
      await pick('presentTempo', 1);
      await page.click('#presentCompare');
      await page.click('#presentSampling');
      await pick('presentComparisonKind', 2);
      const pageControls = () => page.evaluate(() => ({
        speed: document.getElementById('speed').value,
        speedText: document.getElementById('speedText').value,
        view: document.getElementById('view').selectedIndex,
        step: document.querySelector('input[name=step]:checked').value,
        tempo: document.getElementById('tempo').selectedIndex,
        compare: document.getElementById('compare').checked,
        comparisonKind: document.getElementById('comparisonKind').selectedIndex,
        sampling: document.getElementById('sampling').checked,
      }));
      const barControls = () => page.evaluate(() => ({
        speed: document.getElementById('presentSpeedSlider').value,
        speedText: document.getElementById('presentSpeedText').textContent,
        view: document.getElementById('presentView').selectedIndex,
        step: document.getElementById('presentStep').value,
        tempo: document.getElementById('presentTempo').selectedIndex,
        compare: document.getElementById('presentCompare').checked,
        comparisonKind: document.getElementById('presentComparisonKind').selectedIndex,
        sampling: document.getElementById('presentSampling').checked,
      }));
      assert.deepEqual(await pageControls(), { speed: '50', speedText: '0,5', view: 1, step: '20', tempo: 1,
        compare: true, comparisonKind: 2, sampling: true });
      const settings = await status(page);
      assert.deepEqual([settings.settingSpeedRatio, settings.view, settings.comparisonView], [0.5, 1, 2]);
      // The comparison, switched on, takes its place under the frame.
      const frames = await page.evaluate(measurePresentation);
      assert.ok(frames.comparison.top >= frames.frame.bottom - 0.5 && frames.comparison.inside);
      assert.deepEqual(frames.captions, frames.views);

      // And back: a change of the page's control shows in the bar.
      await setSlider(page, 'Geschwindigkeit', 90);
      await page.$eval('#tempo', (choice) => {
        choice.selectedIndex = 0;
        choice.dispatchEvent(new Event('change', { bubbles: true }));
      });
      assert.deepEqual(await barControls(), { ...(await pageControls()), step: '20' });
      assert.equal((await barControls()).speedText, '0,9');

      // Start, Pause, Weiter and the end of the run, on one button; the
      // readouts follow the frames.
      const play = () => page.$eval('#presentPlay', (button) => button.textContent);
      assert.equal(await play(), 'Start');
      await page.click('#presentPlay');
      assert.equal(await play(), 'Pause');
      await page.waitForFunction(() => window.relcam.statusObject().lastShift >= 200);
      await page.click('#presentPlay');
      await settle(page);
      assert.equal(await play(), 'Weiter');
      const paused = await status(page);
      assert.equal(paused.paused, 1);
      await page.click('#presentForward');
      await settle(page);
      assert.equal((await status(page)).lastShift, paused.lastShift + 20);
      const readouts = await page.evaluate(measurePresentation);
      assert.deepEqual(readouts.readouts, readouts.pageReadouts);
      assert.equal(readouts.readouts[3], String(paused.lastShift + 20));
      await page.click('#presentPlay');
      await page.waitForFunction(() => !window.relcam.runActive());
      assert.equal(await play(), 'Start');
      assert.ok((await status(page)).lastShift > 1000);
      assert.equal((await page.evaluate(measurePresentation)).readouts[3], String((await status(page)).lastShift));
      await page.click('#presentReset');
      await page.waitForFunction(() => window.relcam.statusObject().lastShift === 0);

      await page.click('#leavePresentation');
      assert.equal(await page.evaluate(() => window.relcam.presenting()), false);
      assert.equal(await page.$eval('#start', (button) => button.getClientRects().length > 0), true);
      assert.deepEqual(page.relcamErrors, []);
    } finally {
      await page.close();
    }
  });

  test('the rest view fills the height under one frame; readings, the object, the solid and the ' +
       'magnification act through the page', async () => {
    const page = await openPage(browser, { width: 1024, height: 768 });
    try {
      await page.click('#simulation');
      await clickButton(page, 'Präsentation');
      const boxes = () => page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        return { frame: box('frameView'), canvas: box('frame'), rest: box('restView'), bar: box('presentation') };
      });
      const shown = await boxes();
      assert.ok(shown.rest.height >= shown.frame.height / 2, `rest view ${JSON.stringify(shown.rest)}`);
      assert.ok(shown.rest.top >= shown.frame.bottom && shown.rest.bottom <= shown.bar.top);
      assert.ok(shown.bar.top - shown.rest.bottom < shown.frame.height, 'a band of grey as tall as the frame');

      // A ruler dragged over the frame, and the pointer on the object.
      const point = (column, row) => page.$eval('#frame', (canvas, [x, y]) => {
        const box = canvas.getBoundingClientRect();
        return { x: box.left + ((x + 0.5) / canvas.width) * box.width, y: box.top + ((y + 0.5) / canvas.height) * box.height };
      }, [column, row]);
      const from = await point(100, 150);
      const to = await point(700, 150);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move((from.x + to.x) / 2, to.y);
      await page.mouse.move(to.x, to.y);
      await page.mouse.up();
      await settle(page);
      const readings = () => page.evaluate(() => ['Abreast', 'Column', 'Emission', 'Ruler'].map((name) => [
        document.getElementById(`present${name}`).textContent, document.getElementById(`read${name}`).value]));
      for (const [bar, own] of await readings()) assert.equal(bar, own);
      assert.notEqual((await readings())[3][0], '—');
      assert.notEqual((await readings())[1][0], '—');

      const pick = (id, index) => page.$eval(`#${id}`, (choice, chosen) => {
        choice.selectedIndex = chosen;
        choice.dispatchEvent(new Event('change', { bubbles: true }));
      }, index);
      await pick('presentObject', 1);
      await settle(page);
      assert.equal(await page.$eval('input[name=object][value="1"]', (radio) => radio.checked), true);
      await pick('presentSolid', 0);
      await settle(page);
      assert.equal((await status(page)).solid, 0);
      assert.equal(await page.$eval('#presentObject', (choice) => choice.selectedIndex), -1);
      // Too close for the solid: the page's note says why, in the bar.
      await page.$eval('#presentDistanceSlider', (slider) => {
        slider.value = '0';
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await settle(page);
      const note = await page.evaluate(() => ({
        shown: !document.getElementById('presentNote').hidden,
        text: document.getElementById('presentNote').textContent,
        page: document.getElementById('solidNote').textContent,
      }));
      assert.ok(note.shown && note.text === note.page && note.text.length > 0, JSON.stringify(note));
      assert.deepEqual((await page.evaluate(measurePresentation)).outside, []);

      // Magnified: taller, the screen's width, the camera's column in view.
      await page.click('#presentZoomIn');
      await settle(page);
      const magnified = await boxes();
      assert.ok(magnified.frame.height > 1.4 * shown.frame.height);
      assert.equal(magnified.frame.width, 1024);
      assert.ok(magnified.canvas.width > 1.4 * 1024);
      const foot = await point(1150, 150);
      assert.ok(foot.x > 0 && foot.x < 1024, `the camera's column at ${foot.x}`);
      assert.equal(await page.$eval('#presentZoomText', (text) => text.textContent),
        await page.$eval('#zoomText', (text) => text.value));
      assert.deepEqual((await page.evaluate(measurePresentation)).outside, []);
      // The keys magnify the presentation's frames as the bar does.
      await page.keyboard.down('Control');
      await page.keyboard.press('+');
      await page.keyboard.up('Control');
      await settle(page);
      assert.ok((await boxes()).frame.height > magnified.frame.height + 1, 'Ctrl++ magnifies');
      assert.deepEqual(page.relcamErrors, []);
    } finally {
      await page.close();
    }
  });

  test('a guided lesson\'s prompt covers no frame: the lesson comparing two views at 1024 x 768', async () => {
    const page = await openPage(browser, { width: 1024, height: 768 });
    // Lesson 2 shows the camera view above the measured one.
    await page.$$eval('#lessonButtons button', (buttons) => buttons[1].click());
    await settle(page);
    await clickButton(page, 'Präsentation');
    await settle(page);
    const boxes = await page.evaluate(() => ['lessonPrompt', 'frameView', 'comparisonView'].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return { top: box.top, bottom: box.bottom, hidden: document.getElementById(id).hidden };
    }));
    const [prompt, ...frames] = boxes;
    assert.equal(prompt.hidden, false);
    for (const frame of frames) {
      assert.equal(frame.hidden, false);
      assert.ok(frame.bottom <= prompt.top, `frame ${frame.top}–${frame.bottom}, prompt from ${prompt.top}`);
    }
    await page.close();
  });

  test('Esc cancels a load first, then leaves presentation mode, then removes the ruler', async () => {
    const page = await openPage(browser, { width: 1920, height: 1080 });
    const folder = mkdtempSync(join(tmpdir(), 'relcam-presentation-'));
    try {
      await page.click('#simulation');
      const point = (column) => page.$eval('#frame', (canvas, x) => {
        const box = canvas.getBoundingClientRect();
        return { x: box.left + ((x + 0.5) / canvas.width) * box.width, y: box.top + box.height / 2 };
      }, column);
      const from = await point(1000);
      const to = await point(1100);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 4 });
      await page.mouse.up();
      const ruler = () => page.$eval('#readRuler', (output) => output.value);
      const drawn = await ruler();
      assert.notEqual(drawn, '—');
      await page.keyboard.press('F11');
      // Large enough that decoding and fitting it outlast the key's way
      // to the page many times over.
      const large = join(folder, 'gross.png');
      writeFileSync(large, png({ width: 3000, height: 3000, colour: PngColour.grey, sample: () => [128] }));
      await (await page.$('#ownFile')).uploadFile(large);
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => window.relcam.presenting()), true, 'Esc cancelled the load');
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => window.relcam.presenting()), false);
      assert.equal(await ruler(), drawn);
      await page.keyboard.press('Escape');
      assert.equal(await ruler(), '—');
      assert.equal(await page.evaluate(() => window.relcam.objectIndex()), 0, 'the cancelled picture is not chosen');
    } finally {
      await page.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
