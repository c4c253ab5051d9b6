// The SVG drawing limits on the page, case by case from the table both
// editions check (tests/fixtures/svg-limits.json: a drawing and the
// verdict): each file chosen in the page's file input is taken or refused
// with the window's reason, and no drawing keeps the page busy (the
// 10 x 10 x … six deep <use> case asks for a million elements).
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage } from './browser.mjs';

const kCases = JSON.parse(readFileSync(new URL('../fixtures/svg-limits.json', import.meta.url)));

// The window's reason for each verdict, in German (the page's texts).
const kReasons = {
  bytes: (svg) => `die Zeichnung ist zu umfangreich (${Buffer.byteLength(svg)} Bytes, höchstens 1048576)`,
  damaged: () => 'das Bild ist beschädigt oder unvollständig',
  depth: () => 'die Zeichnung ist zu umfangreich (mehr als 64 Ebenen ineinander)',
  elements: () => 'die Zeichnung ist zu umfangreich (mehr als 10000 gezeichnete Elemente)',
  useNesting: () => 'die Zeichnung ist zu umfangreich (Wiederholungen (<use>) mehr als 8 Ebenen ineinander)',
  fileReference: () => 'die Zeichnung ist zu umfangreich (sie verweist auf eine andere Datei; ' +
    'nur eingebettete Bilder werden gezeichnet)',
  filter: () => 'die Zeichnung ist zu umfangreich (Filter und eingebettetes HTML werden nicht gezeichnet)',
  embeddedFormat: () => 'die Zeichnung ist zu umfangreich (sie bettet eine Zeichnung oder ein ' +
    'anderes Format ein; eingebettet werden nur PNG, JPEG, BMP und GIF)',
  embeddedPixels: () => 'die Zeichnung ist zu umfangreich (eingebettete Bilder mit zusammen mehr ' +
    'als 8 Megapixeln)',
  metadata: () => 'das Entpacken wäre zu aufwendig (Text und Farbprofil ergäben mehr als 8 MB)',
};

describe('SVG drawing limits', () => {
  let browser;
  let page;
  let folder;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'relcam-svg-'));
    browser = await launchBrowser();
    page = await openPage(browser);
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  test('every drawing of the table gets its verdict', async () => {
    const wrong = [];
    for (const { name, svg, verdict } of kCases) {
      await page.evaluate(() => {
        document.querySelector('input[name=object][value="0"]').click();
        document.getElementById('message').click();
      });
      const file = join(folder, `${name}.svg`);
      writeFileSync(file, svg);
      await (await page.$('#ownFile')).uploadFile(file);
      await page.waitForFunction(() => window.relcam.objectIndex() === -1 ||
          !document.getElementById('message').hidden);
      const message = await page.$eval('#message', (element) =>
        (element.hidden ? null : element.textContent));
      const expected = verdict === 'ok' ? null
        : `Das Bild „${name}.svg“ lässt sich nicht verwenden: ${kReasons[verdict](svg)}.`;
      if (message !== expected) wrong.push(`${name}: expected ${verdict}, shown ${message ?? 'taken'}`);
    }
    assert.deepEqual(wrong, []);
    assert.deepEqual(page.relcamErrors, []);
  });
});
