// The page on every screen a school has: tablets in both orientations and
// phones, touch screens with two device pixels per CSS pixel, get the
// flowing layout: every control on the screen's width, readable text and
// finger-sized targets, taps, a finger on the sliders, a run, a pinch that
// zooms the frame, the ruler drawn with a finger. A desktop with a mouse
// keeps the window's layout; its frame view keeps the moving object in
// sight to the end of a run, and the comparison frame hides with the frame
// under the info page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openPage, status } from './browser.mjs';

const kScreens = [
  { name: 'tablet, landscape', width: 1024, height: 768 },
  { name: 'tablet, portrait', width: 820, height: 1180 },
  { name: 'phone, portrait', width: 390, height: 844 },
  { name: 'phone, landscape', width: 844, height: 390 },
];
const kSmallestText = 12;
const kSmallestTarget = 40;
// The info page's text on a phone: as a book's, not a footnote's.
const kSmallestInfoText = 14;
// Its sources, by language: the info page's text is theirs, word for word,
// every part below the other.
const kInfoSources = { de: ['info.txt', 'info-rotation.txt'], en: ['info-en.txt', 'info-rotation-en.txt'] };
const infoSourceWords = (language) => kInfoSources[language]
  .map((file) => readFileSync(new URL(`../../assets/sources/${file}`, import.meta.url), 'utf8'))
  .join(' ').split(/\s+/).filter(Boolean).join(' ');

const kRestMs = 150;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a user meets on the page, measured in the page: controls cut off at
// the sides, text below the size, targets below the size, and whether the
// page scrolls sideways. The info page is left first.
function measureLayout(smallestText, smallestTarget) {
  const visible = (element) => element.getClientRects().length > 0 &&
      getComputedStyle(element).visibility !== 'hidden' && !element.closest('[hidden]');
  const name = (element) => `#${element.id || element.closest('[id]')?.id} ${element.tagName.toLowerCase()}` +
      ` "${(element.textContent || element.getAttribute('aria-label') || '').trim().slice(0, 30)}"`;
  const controls = [...document.querySelectorAll('button, select, input:not([type=file]), label')]
    .filter(visible);
  const cutOff = controls.filter((element) => {
    const box = element.getBoundingClientRect();
    return box.left < -0.5 || box.right > window.innerWidth + 0.5;
  }).map(name);
  // A target is the control itself, or for a check box or radio button the
  // label around it.
  const targets = controls.filter((element) => element.tagName !== 'LABEL' &&
      !(element instanceof HTMLInputElement && ['checkbox', 'radio'].includes(element.type)))
    .concat(controls.filter((element) => element.tagName === 'LABEL' &&
      element.querySelector('input[type=checkbox], input[type=radio]')));
  const small = targets.filter((element) => {
    const box = element.getBoundingClientRect();
    return box.height < smallestTarget || box.width < smallestTarget;
  }).map((element) => `${name(element)} ${Math.round(element.getBoundingClientRect().width)} x ` +
      `${Math.round(element.getBoundingClientRect().height)}`);
  const texts = [];
  const walker = document.createTreeWalker(document.getElementById('work'), NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || !visible(element) || element.closest('#infoPanel')) continue;
    const size = parseFloat(getComputedStyle(element).fontSize) * (element.currentCSSZoom ?? 1);
    if (size < smallestText) texts.push(`${name(element)} ${size.toFixed(1)} px`);
  }
  return {
    flowing: document.documentElement.classList.contains('flow'),
    sideways: document.documentElement.scrollWidth - window.innerWidth,
    cutOff, small, texts,
    frameWidth: document.getElementById('frame').getBoundingClientRect().width,
    innerWidth: window.innerWidth,
  };
}

async function centreOf(page, selector) {
  return page.$eval(selector, (element) => {
    element.scrollIntoView({ block: 'center' });
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}

async function tap(page, selector) {
  const { x, y } = await centreOf(page, selector);
  await page.touchscreen.tap(x, y);
}

// The client position of a frame pixel's centre.
async function framePoint(page, column, row) {
  return page.$eval('#frame', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + ((x + 0.5) / canvas.width) * box.width,
      y: box.top + ((y + 0.5) / canvas.height) * box.height };
  }, column, row);
}

// Touch points through the browser's input, as a finger gives them.
async function touch(session, type, points) {
  await session.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 5, radiusY: 5, force: 1 })),
  });
}

for (const screen of kScreens) {
  describe(`${screen.name}, ${screen.width} x ${screen.height}, touch`, () => {
    let browser;
    let page;
    let session;
    before(async () => {
      browser = await launchBrowser();
      page = await openPage(browser, { width: screen.width, height: screen.height, touch: true,
        deviceScaleFactor: 2 });
      session = await page.createCDPSession();
    });
    after(async () => browser?.close());

    test('a tap leaves the info page; every control fits the width, reads and takes a finger', async () => {
      await tap(page, '#simulation');
      assert.equal(await page.$eval('#infoPanel', (panel) => panel.hidden), true);
      const layout = await page.evaluate(measureLayout, kSmallestText, kSmallestTarget);
      assert.equal(layout.flowing, true);
      assert.equal(layout.sideways, 0, 'the page scrolls sideways');
      assert.deepEqual(layout.cutOff, [], 'controls cut off at the sides');
      assert.deepEqual(layout.texts, [], `texts below ${kSmallestText} px`);
      assert.deepEqual(layout.small, [], `targets below ${kSmallestTarget} px`);
      assert.ok(Math.abs(layout.frameWidth - layout.innerWidth) < 1,
        `the frame is ${layout.frameWidth} px wide on a ${layout.innerWidth} px screen`);
    });

    test('a finger moves the speed slider', async () => {
      const track = await page.$eval('#speed', (slider) => {
        slider.scrollIntoView({ block: 'center' });
        const box = slider.getBoundingClientRect();
        const position = (value) => box.left + 20 + ((value - slider.min) / (slider.max - slider.min)) *
            (box.width - 40);
        return { from: position(Number(slider.value)), to: position(Number(slider.min)), y: box.top + box.height / 2 };
      });
      await touch(session, 'touchStart', [[track.from, track.y]]);
      for (let step = 1; step <= 5; ++step) {
        await touch(session, 'touchMove', [[track.from + ((track.to - track.from) * step) / 5, track.y]]);
      }
      // The finger rests before it lifts, as on a chosen value; lifted in
      // motion it would start a fling, and the next tap only stops that.
      await sleep(kRestMs);
      await touch(session, 'touchMove', [[track.to, track.y]]);
      await sleep(kRestMs);
      await touch(session, 'touchEnd', []);
      const { settingSpeedRatio } = await status(page);
      assert.ok(settingSpeedRatio < 0.2, `v/c is ${settingSpeedRatio}`);
      assert.equal(await page.$eval('#speedText', (output) => output.value),
        String(settingSpeedRatio).replace('.', ','));
    });

    test('a tap on Start plays a run; Pause stops it', async () => {
      await tap(page, '#start');
      await page.waitForFunction(() => window.relcam.statusObject().lastShift >= 100);
      assert.equal((await status(page)).running, 1);
      await tap(page, '#pause');
      await page.waitForFunction(() => window.relcam.statusObject().paused === 1);
      const paused = await status(page);
      await sleep(200);
      assert.equal((await status(page)).lastShift, paused.lastShift);
      await tap(page, '#reset');
      await page.waitForFunction(() => !window.relcam.runActive());
    });

    test('the frames stay on top while the controls scroll, their captions above them', async () => {
      await tap(page, '#compare');
      const shown = await page.evaluate(async () => {
        window.scrollTo(0, document.documentElement.scrollHeight);
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        return {
          sticky: document.documentElement.classList.contains('stickyFrames'),
          scrolled: window.scrollY,
          framesTop: box('frames').top,
          captionsAbove: [['frameCaption', 'frame'], ['comparisonCaption', 'comparison']]
            .map(([caption, canvas]) => box(caption).bottom <= box(canvas).top + 0.5),
        };
      });
      assert.deepEqual(shown.captionsAbove, [true, true]);
      if (shown.sticky) {
        assert.ok(shown.scrolled > 0);
        assert.ok(Math.abs(shown.framesTop) < 0.5, `the frames at ${shown.framesTop}`);
      }
      await tap(page, '#compare');
      await page.evaluate(() => window.scrollTo(0, 0));
    });

    test('a finger draws the ruler, a tap clears it; two fingers zoom the frame', async () => {
      await page.$eval('#frameView', (view) => view.scrollIntoView({ block: 'start' }));
      const from = await framePoint(page, 400, 100);
      const to = await framePoint(page, 900, 200);
      await touch(session, 'touchStart', [[from.x, from.y]]);
      await touch(session, 'touchMove', [[(from.x + to.x) / 2, (from.y + to.y) / 2]]);
      await touch(session, 'touchMove', [[to.x, to.y]]);
      await touch(session, 'touchEnd', []);
      assert.match(await page.$eval('#readRuler', (output) => output.value), /^\d+,\d \/ /);
      await touch(session, 'touchStart', [[to.x, to.y]]);
      await touch(session, 'touchEnd', []);
      assert.equal(await page.$eval('#readRuler', (output) => output.value), '—');

      const centre = await framePoint(page, 750, 150);
      const zoomText = () => page.$eval('#zoomText', (output) => output.value);
      const pinch = async (fromSpread, toSpread) => {
        const fingers = (spread) => [[centre.x - spread, centre.y], [centre.x + spread, centre.y]];
        await touch(session, 'touchStart', fingers(fromSpread));
        for (let step = 1; step <= 4; ++step) {
          await touch(session, 'touchMove', fingers(fromSpread + ((toSpread - fromSpread) * step) / 4));
        }
        await touch(session, 'touchEnd', []);
      };
      const widthBefore = await page.$eval('#frame', (canvas) => canvas.getBoundingClientRect().width);
      await pinch(20, 40);
      assert.equal(await zoomText(), '2×');
      const widthAfter = await page.$eval('#frame', (canvas) => canvas.getBoundingClientRect().width);
      assert.ok(Math.abs(widthAfter - 2 * widthBefore) < 1, `the frame is ${widthAfter} px wide`);
      assert.equal(await page.$eval('#readRuler', (output) => output.value), '—', 'a pinch draws no ruler');
      await pinch(60, 20);
      assert.equal(await zoomText(), '1×');
      assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, 'the page itself is not zoomed');
    });
  });
}

describe('a phone shows the info page as text', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());

  test('390 x 844, touch: the sources\' words in readable type, scrolling only down', async () => {
    const page = await openPage(browser, { width: 390, height: 844, touch: true, deviceScaleFactor: 2 });
    const shown = (minimum) => page.evaluate((smallest) => {
      const panel = document.getElementById('infoPanel');
      const text = document.getElementById('infoText');
      const small = [];
      const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const size = parseFloat(getComputedStyle(node.parentElement).fontSize);
        if (node.textContent.trim() && node.parentElement.getClientRects().length > 0 && size < smallest) {
          small.push(`${node.textContent.trim().slice(0, 30)}: ${size} px`);
        }
      }
      return {
        words: [...text.children].map((part) => part.innerText).join(' ').split(/\s+/).filter(Boolean).join(' '),
        pictureShown: document.getElementById('infoPicture').getClientRects().length > 0,
        small,
        sideways: Math.max(document.documentElement.scrollWidth - innerWidth, panel.scrollWidth - panel.clientWidth),
        downwards: panel.scrollHeight > panel.clientHeight,
        top: panel.scrollTop,
      };
    }, minimum);
    try {
      for (const language of ['de', 'en']) {
        if (language === 'en') await page.click('[data-language=en]');
        const info = await shown(kSmallestInfoText);
        assert.equal(info.words, infoSourceWords(language), `${language}: the text of the sources`);
        assert.equal(info.pictureShown, false);
        assert.deepEqual(info.small, [], `${language}: text below ${kSmallestInfoText} px`);
        assert.equal(info.sideways, 0, `${language}: the info page scrolls sideways`);
        assert.ok(info.downwards, `${language}: a phone scrolls the text`);
        assert.equal(info.top, 0, `${language}: the info page opens at its top`);
      }
    } finally {
      await page.close();
    }
  });
});

describe('a desktop with a mouse keeps the window\'s layout', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => browser?.close());

  // A window too narrow for the window's layout flows like a phone.
  for (const [width, height, flowing] of [[1920, 1080, false], [1024, 768, false], [600, 800, true]]) {
    test(`${width} x ${height}`, async () => {
      const page = await openPage(browser, { width, height });
      const shown = await page.evaluate(() => {
        const work = document.getElementById('work').getBoundingClientRect();
        const scale = work.width / document.getElementById('work').offsetWidth;
        const start = document.getElementById('start').getBoundingClientRect();
        const layout = window.relcam.layout;
        return {
          flowing: document.documentElement.classList.contains('flow'),
          start: [(start.left - work.left) / scale, (start.top - work.top) / scale],
          expected: [layout.kPanel5[0] + layout.kButton1[0], layout.kPanel5[1] + layout.kButton1[1]],
          readingHidden: getComputedStyle(document.getElementById('reading')).visibility === 'hidden',
          // The info page: its picture in the window's layout, its text where the page flows.
          info: ['infoPicture', 'infoText'].map((id) => document.getElementById(id).getClientRects().length > 0),
        };
      });
      assert.equal(shown.flowing, flowing);
      assert.deepEqual(shown.info, [!flowing, flowing]);
      if (!shown.flowing) {
        // Inside the panel's border of 1 px.
        shown.start.forEach((value, index) => assert.ok(Math.abs(value - 1 - shown.expected[index]) < 0.5,
          `"Start" at ${shown.start}, the window has it at ${shown.expected}`));
        assert.ok(shown.readingHidden, 'the readings stay behind the info page');
        // Every control of the fixed layout's rows within its row.
        const overflowing = await page.$$eval('#work .panel', (panels) => panels
          .filter((panel) => panel.scrollWidth > panel.clientWidth).map((panel) => panel.id));
        assert.deepEqual(overflowing, []);
      }
      await page.close();
    });
  }

  // The frame view shows 1200 of the 1500 columns: the receding object
  // would leave it at the run's end, where it has reached column 1500.
  for (const [width, height] of [[1920, 1080], [1280, 720]]) {
    test(`${width} x ${height}: the object stays in sight to the run's end`, async () => {
      const page = await openPage(browser, { width, height });
      try {
        await page.click('#simulation');
        await page.click('#compare');
        await page.click('#start');
        await page.waitForFunction(() => !window.relcam.runActive());
        await page.waitForFunction(() => {
          const view = document.getElementById('frameView');
          return document.getElementById('comparisonView').scrollLeft === view.scrollLeft;
        });
        const shown = await page.evaluate(() => {
          const view = document.getElementById('frameView');
          const canvas = document.getElementById('frame');
          const scale = canvas.offsetWidth / canvas.width;
          const { objectLeftColumn, objectRightColumn, lastShift } = window.relcam.statusObject();
          return { from: view.scrollLeft / scale, to: (view.scrollLeft + view.clientWidth) / scale,
            columns: view.clientWidth / scale, objectLeftColumn, objectRightColumn, lastShift };
        });
        assert.ok(shown.lastShift > 1000);
        assert.ok(shown.columns < 1500, `${shown.columns} columns shown`);
        assert.ok(shown.objectRightColumn > 1300, 'the object has receded to the right');
        assert.ok(shown.objectLeftColumn >= shown.from - 1 && shown.objectRightColumn + 1 <= shown.to + 1,
          `the object at ${shown.objectLeftColumn}..${shown.objectRightColumn}, the view ${shown.from}..${shown.to}`);
        // Under the info page neither frame shows.
        await page.click('#info');
        assert.deepEqual(await page.evaluate(() => ['frameView', 'comparisonView'].map((id) => {
          const view = document.getElementById(id);
          const box = view.getBoundingClientRect();
          const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
          return !view.contains(top) || getComputedStyle(view).visibility === 'hidden';
        })), [true, true]);
        assert.deepEqual(page.relcamErrors, []);
      } finally {
        await page.close();
      }
    });
  }
});
