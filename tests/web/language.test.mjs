// The page speaks German and English: it follows the browser's languages
// or ?lang=, and its switch changes every text and number at once while
// the run, the settings and the pictures stay exactly as they were.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  canvasDigest, chooseOption, clickButton, launchBrowser, openPage, setSlider, settle, status,
} from './browser.mjs';

// The page's choice between them is a pure function, tested with its table
// of cases in language-choice.test.mjs; here the page calls it with the
// browser's languages and the address.
const kChoices = [
  { languages: 'fr-FR,en-GB,de', query: '', expected: 'en' },
  { languages: 'en-US,en', query: '?lang=de', expected: 'de' },
];

// What a reader gets of the page: every element's own text, tooltip,
// aria-label and displayed value, the document's title and language.
function pageTexts(page) {
  return page.evaluate(() => {
    const texts = { title: document.title, lang: document.documentElement.lang };
    document.querySelectorAll('body *:not(script)').forEach((element, index) => {
      const key = `${index} ${element.id || element.tagName}`;
      const own = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE)
        .map((node) => node.textContent).join('').trim();
      if (own) texts[`${key} text`] = own;
      if (element.title) texts[`${key} title`] = element.title;
      if (element.getAttribute('aria-label')) texts[`${key} aria-label`] = element.getAttribute('aria-label');
      if (element.tagName === 'OUTPUT') texts[`${key} value`] = element.value;
    });
    return texts;
  });
}

// Everything a change of language must leave alone.
async function pageState(page) {
  return {
    status: await status(page),
    frame: await canvasDigest(page, 'frame'),
    comparison: await canvasDigest(page, 'comparison'),
    object: await canvasDigest(page, 'restObject'),
    controls: await page.evaluate(() => ({
      sliders: ['speed', 'distance', 'shift'].map((id) => document.getElementById(id).value),
      checked: [...document.querySelectorAll('input:checked')].map((input) => `${input.name} ${input.value}`),
      selects: ['view', 'comparisonKind'].map((id) => document.getElementById(id).selectedIndex),
      hidden: ['infoPanel', 'pause', 'continue', 'comparisonView', 'message']
        .map((id) => document.getElementById(id).hidden),
      zoom: document.getElementById('frame').style.width,
      scroll: document.getElementById('frameView').scrollLeft,
      object: window.relcam.objectIndex(),
    })),
  };
}

// Texts that read the same in German and English.
const kSameInBoth = new Set(['Start', 'Pause', 'Reset', 'Info', 'Simulation', 'Orvandel, 2020', 'Zoom',
  'Deutsch', 'English', 'Tempo', '◀', '▶', '−', '+', '—']);

describe('page languages', () => {
  let folder;
  let browser;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'relcam-language-'));
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('the browser\'s languages and ?lang= choose the language', async () => {
    for (const { languages, query, expected } of kChoices) {
      const page = await openPage(browser, { languages, query });
      const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        language: window.relcam.language(),
        pressed: document.querySelector('[data-language][aria-pressed=true]').dataset.language,
      }));
      assert.deepEqual(shown, { lang: expected, language: expected, pressed: expected },
        `browser ${languages}, address ${query || '(none)'}`);
      await page.close();
    }
  });

  test('an English browser gets English texts, numbers and info page', async () => {
    const page = await openPage(browser, { languages: 'en-US,en' });
    const german = await openPage(browser);
    assert.equal(await page.title(), 'What does relativistic motion look like?');
    assert.notEqual(await canvasDigest(page, 'infoPicture'), await canvasDigest(german, 'infoPicture'),
      'the English info page is not the German one');
    await german.close();
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Compute frame');
    await chooseOption(page, 'Car');
    await setSlider(page, 'Camera distance', 120);
    const shown = await page.evaluate(() => Object.fromEntries(
      ['speedText', 'readSpeed', 'readGamma', 'zoomText', 'distanceText']
        .map((id) => [id, document.getElementById(id).value])));
    assert.deepEqual(shown,
      { speedText: '0.8', readSpeed: '0.8', readGamma: '1.667', zoomText: '1×', distanceText: '120' });
    await page.keyboard.down('Control');
    await page.keyboard.press('Equal');
    await page.keyboard.up('Control');
    assert.equal(await page.$eval('#zoomText', (output) => output.value), '1.5×');
    assert.deepEqual(page.relcamErrors, []);
    await page.close();
  });

  test('switching during a paused run changes texts and numbers only; switching back restores every text',
    async () => {
      const page = await openPage(browser);
      try {
        await clickButton(page, 'Simulation');
        await setSlider(page, 'Geschwindigkeit', 60);
        await chooseOption(page, 'Ufo');
        await chooseOption(page, '1');
        await page.click('#compare');
        await page.keyboard.down('Control');
        await page.keyboard.press('Equal');
        await page.keyboard.up('Control');
        await clickButton(page, 'Start');
        await page.waitForFunction(() => window.relcam.status()[window.relcam.Status.lastShift] >= 100);
        await clickButton(page, 'Pause');
        await settle(page);
        // A refused file leaves its message up; it follows the language too.
        const empty = join(folder, 'leer.gif');
        writeFileSync(empty, '');
        await (await page.$('#ownFile')).uploadFile(empty);
        await page.waitForFunction(() => !document.getElementById('message').hidden);

        const germanTexts = await pageTexts(page);
        const state = await pageState(page);
        const germanInfo = await canvasDigest(page, 'infoPicture');
        assert.equal(state.status.paused, 1);
        assert.equal(germanTexts['lang'], 'de');

        await clickButton(page, 'English');
        const englishTexts = await pageTexts(page);
        assert.deepEqual(await pageState(page), state, 'the switch changes nothing but texts');
        assert.notEqual(await canvasDigest(page, 'infoPicture'), germanInfo);
        const value = (id) => page.$eval(`#${id}`, (element) => element.value ?? element.textContent);
        assert.equal(await value('speedText'), '0.6');
        assert.equal(await value('readSpeed'), '0.6');
        assert.equal(await value('readGamma'), '1.250');
        assert.equal(await value('zoomText'), '1.5×');
        assert.equal(await page.$eval('#message', (message) => message.textContent),
          'The picture “leer.gif” cannot be used: it is not a PNG, JPEG, BMP, GIF or SVG picture.');
        assert.equal(await page.$eval('#continue', (button) => button.textContent), 'Continue');
        // Every text that reads differently in English has changed.
        assert.deepEqual(Object.keys(englishTexts), Object.keys(germanTexts));
        const unchanged = Object.keys(germanTexts).filter((key) => germanTexts[key] === englishTexts[key] &&
            !kSameInBoth.has(germanTexts[key]) && !/^[\d½¼⅛×]+$/.test(germanTexts[key]));
        assert.deepEqual(unchanged.map((key) => `${key}: ${germanTexts[key]}`), []);

        await clickButton(page, 'Deutsch');
        assert.deepEqual(await pageTexts(page), germanTexts);
        assert.deepEqual(await pageState(page), state);
        assert.equal(await canvasDigest(page, 'infoPicture'), germanInfo);

        // The run goes on from where it was paused.
        await clickButton(page, 'Weiter');
        await page.waitForFunction((paused) => window.relcam.status()[window.relcam.Status.lastShift] > paused,
          {}, state.status.lastShift);
        assert.deepEqual(page.relcamErrors, []);
      } finally {
        await page.close();
      }
    });
});
