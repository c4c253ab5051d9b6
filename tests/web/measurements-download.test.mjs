// "Messwerte (CSV)" on the page as a user meets it: a download of the
// run's table named relcam-messwerte.csv (its numbers are checked under
// node, measurements.test.mjs), and for a solid the page's message instead.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { chooseOption, clickButton, launchBrowser, openPage, settle } from './browser.mjs';

// Clicks the button and returns what the page handed to the browser's
// download: {name, type, text}, or null when nothing was downloaded.
async function download(page, caption) {
  await page.evaluate(() => {
    window.downloaded = null;
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.downloadedBlob = blob;
      return createObjectURL(blob);
    };
    HTMLAnchorElement.prototype.click = function click() {
      window.downloaded = { name: this.download };
    };
  });
  await clickButton(page, caption);
  return page.evaluate(async () => (window.downloaded
    ? { ...window.downloaded, type: window.downloadedBlob.type, text: await window.downloadedBlob.text() }
    : null));
}

describe('the measurements on the page', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser, { width: 1366, height: 768 });
    await clickButton(page, 'Simulation');
  });
  after(async () => browser?.close());

  test('a picture: the run\'s table, one line per frame', async () => {
    await chooseOption(page, '20');
    await settle(page);
    const file = await download(page, 'Messwerte (CSV)');
    assert.equal(file.name, 'relcam-messwerte.csv');
    assert.equal(file.type, 'text/csv');
    const lines = file.text.trimEnd().split('\n');
    assert.equal(lines[0], 'shift,camera_time,leading_x,trailing_x,length,ratio,leading_emitted,trailing_emitted');
    assert.equal(lines.length, 1 + 51, 'shifts 20, 40, ... 1020');
    assert.match(lines[1], /^20,15,/);
  });

  test('a solid: the message, no download', async () => {
    await chooseOption(page, 'Würfel');
    await settle(page);
    assert.equal(await download(page, 'Messwerte (CSV)'), null);
    const message = await page.$eval('#message', (element) => (element.hidden ? null : element.textContent));
    assert.match(message, /Spalten 1 und 410/);
  });
});
