// The page makes no request of any kind beyond loading its own file: not
// for the module, not for the pictures, not while it runs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { clickButton, kPageUrl, launchBrowser, openPage, settle } from './browser.mjs';

test('no request beyond the page file, at start and during a run', async () => {
  const browser = await launchBrowser();
  try {
    const requests = [];
    const watch = async (page) => {
      // Both the page's own requests and the DevTools network record.
      page.on('request', (request) => requests.push(request.url()));
      const session = await page.createCDPSession();
      await session.send('Network.enable');
      session.on('Network.requestWillBeSent', (event) => requests.push(event.request.url));
    };
    const page = await openPage(browser, { beforeLoad: watch });
    await clickButton(page, 'Simulation');
    await clickButton(page, 'Start');
    await new Promise((resolve) => setTimeout(resolve, 500));
    await page.click('#compare');
    await page.select('#view', 'contraction');
    await clickButton(page, 'Reset');
    await settle(page);
    const resources = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.deepEqual(resources, []);
    assert.ok(requests.length > 0, 'the page load itself is seen');
    // The page shows its own pictures through blob: addresses of memory it
    // holds, which no request can leave.
    assert.deepEqual(requests.filter((url) => url !== kPageUrl && !url.startsWith('blob:')), []);
  } finally {
    await browser.close();
  }
});
