// The guided lessons on the page, as in the window: begun from the info
// page (desktop and tablet), their prompt leads from the question through
// the run to the explanation, in presentation mode above its bar, in either
// language; leaving keeps the settings; the teachers' page lists its
// sections and the keys. RELCAM_SHOTS=<folder> keeps a screenshot of each
// lesson at its question and after its run.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openPage, settle } from './browser.mjs';

const kShots = process.env.RELCAM_SHOTS;

async function shoot(page, name) {
  if (kShots) await page.screenshot({ path: join(kShots, `${name}.png`) });
}

function prompt() {
  const box = document.getElementById('lessonPrompt');
  const rect = box.getBoundingClientRect();
  return {
    hidden: box.hidden,
    title: document.getElementById('lessonTitle').textContent,
    step: document.getElementById('lessonStep').textContent,
    text: document.getElementById('lessonText').textContent,
    run: document.getElementById('lessonRun').hidden ? null : document.getElementById('lessonRun').textContent,
    next: !document.getElementById('lessonNext').hidden,
    inside: rect.left >= 0 && rect.top >= 0 && rect.right <= innerWidth && rect.bottom <= innerHeight,
    bottom: rect.bottom,
  };
}

async function runToTheEnd(page) {
  await page.click('#lessonRun');
  await page.waitForFunction(() => window.relcam.runActive());
  await page.waitForFunction(() => !window.relcam.runActive(), { timeout: 60_000 });
  await settle(page);
}

describe('guided lessons', () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });

  for (const screen of [{ name: 'desktop', width: 1920, height: 1080, touch: false },
    { name: 'tablet', width: 1024, height: 768, touch: true }]) {
    test(`every lesson asks, runs and explains (${screen.name})`, async () => {
      const page = await openPage(browser, screen);
      const lessons = await page.evaluate(() => [...document.querySelectorAll('#lessonButtons button')]
        .map((button) => button.textContent));
      assert.equal(lessons.length, 4);
      assert.equal(lessons[0], '1 Was die Kamera sieht');
      for (let index = 0; index < lessons.length; ++index) {
        if (index > 0) await page.click('#info');
        await page.click(`#lessonButtons button[data-lesson="${index}"]`);
        await settle(page);
        const asked = await page.evaluate(prompt);
        assert.equal(await page.evaluate(() => document.getElementById('infoPanel').hidden), true);
        assert.equal(asked.hidden, false);
        assert.equal(asked.title, lessons[index]);
        assert.match(asked.step, /^Vorhersage/);
        assert.match(asked.text, /\?$/);
        assert.equal(asked.run, 'Lauf starten');
        assert.ok(asked.inside);
        await shoot(page, `page-${screen.name}-lesson${index + 1}-prompt`);
        await runToTheEnd(page);
        const explained = await page.evaluate(prompt);
        assert.match(explained.step, /^Erklärung/);
        assert.equal(explained.run, 'Noch einmal');
        assert.equal(explained.next, index + 1 < lessons.length);
        assert.ok(explained.inside);
        await shoot(page, `page-${screen.name}-lesson${index + 1}-after`);
      }
      // The die's lesson set its distance; leaving keeps it.
      const distance = await page.evaluate(() => window.relcam.setting('distance'));
      assert.ok(distance > 81);
      await page.click('#lessonLeave');
      assert.equal(await page.evaluate(() => document.getElementById('lessonPrompt').hidden), true);
      assert.equal(await page.evaluate(() => window.relcam.setting('distance')), distance);
      assert.deepEqual(page.relcamErrors, []);
      await page.close();
    });
  }

  test('the prompt stays above presentation mode\'s bar, in English', async () => {
    const page = await openPage(browser, { width: 1024, height: 768, query: '?lang=en' });
    await page.click('#lessonButtons button[data-lesson="1"]');
    await settle(page);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => window.relcam.presenting());
    const shown = await page.evaluate(prompt);
    assert.equal(shown.title, '2 Measured or seen?');
    assert.match(shown.step, /^Prediction/);
    const barTop = await page.evaluate(() => document.getElementById('presentation').getBoundingClientRect().top);
    assert.ok(shown.bottom <= barTop, `${shown.bottom} > ${barTop}`);
    await runToTheEnd(page);
    assert.match((await page.evaluate(prompt)).text, /^Measuring means/);
    await shoot(page, 'page-presentation-lesson2-after');
    assert.deepEqual(page.relcamErrors, []);
    await page.close();
  });

  test('on a phone the page\'s last controls scroll clear of the prompt', async () => {
    const page = await openPage(browser, { width: 390, height: 844, touch: true });
    await page.click('#lessonButtons button[data-lesson="0"]');
    await settle(page);
    const covered = async () => page.evaluate(() => {
      window.scrollTo(0, document.documentElement.scrollHeight);
      const box = document.getElementById('lessonPrompt').getBoundingClientRect();
      return [...document.querySelectorAll('button, input, select')]
        .filter((control) => !control.closest('#lessonPrompt, #teacherPage, [hidden]'))
        .filter((control) => {
          const rect = control.getBoundingClientRect();
          return rect.width > 0 && rect.bottom > box.top && rect.top < box.bottom &&
            rect.right > box.left && rect.left < box.right;
        })
        .map((control) => control.id || control.textContent);
    });
    assert.deepEqual(await covered(), []);
    await page.click('#lessonLeave');
    assert.equal(await page.evaluate(() => document.body.style.paddingBottom), '');
    assert.deepEqual(page.relcamErrors, []);
    await page.close();
  });

  test('the teachers\' page lists its sections and the keys', async () => {
    const page = await openPage(browser, { width: 1024, height: 768, touch: true });
    await page.click('#teachersOpen');
    const text = await page.evaluate(() => (document.getElementById('teacherPage').hidden
      ? '' : document.getElementById('teacherText').innerText));
    for (const expected of ['Lernziele', 'Ein Ablauf für 45 Minuten', 'Fehlvorstellungen',
      'Empfohlene Einstellungen', 'relcam.html', 'Tasten', 'Start, Pause, Weiter']) {
      assert.ok(text.includes(expected), expected);
    }
    await shoot(page, 'page-tablet-teachers');
    await page.click('#teachersClose');
    assert.equal(await page.evaluate(() => document.getElementById('teacherPage').hidden), true);
    await page.close();
  });
});
