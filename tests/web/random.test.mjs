// Seeded random interaction with the page: thousands of actions over all
// controls, idle, running and paused, with the invariants checked after
// each. A failure prints the seed to replay it:
//   RELCAM_SEED=<seed> RELCAM_ACTIONS=<n> node --test tests/web/random.test.mjs
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchBrowser, openPage } from './browser.mjs';
import { randomSession } from './random-session.mjs';

const kDefaultActions = 2000;
// After one action in this many the user watches for up to this long, so
// that runs also reach their natural end.
const kIdleOneIn = 5;
const kLongestIdleMs = 100;

test('random interaction keeps the state consistent', { timeout: 600_000 }, async (t) => {
  const seed = Number(process.env.RELCAM_SEED ?? Math.floor(Math.random() * 2 ** 32));
  const actionCount = Number(process.env.RELCAM_ACTIONS ?? kDefaultActions);
  t.diagnostic(`seed ${seed}, ${actionCount} actions`);
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser);
    const result = await page.evaluate(randomSession,
      { seed, actionCount, longestIdleMs: kLongestIdleMs, idleOneIn: kIdleOneIn });
    t.diagnostic(`actions issued idle ${result.counts.idle}, running ${result.counts.running}, paused ${result.counts.paused}`);
    const replay = `replay: RELCAM_SEED=${seed} RELCAM_ACTIONS=${actionCount} node --test tests/web/random.test.mjs`;
    assert.equal(result.failure, null,
      `${result.failure}\n${replay}\nthe last actions, [the state each was issued in]:\n  ${result.log.join('\n  ')}`);
    assert.deepEqual(page.relcamErrors, [], replay);
  } finally {
    await browser.close();
  }
});
