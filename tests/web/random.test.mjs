// Seeded random interaction with the page: actions over all controls,
// idle, running and paused, with the invariants checked after each. The
// seeds are fixed, so every run tries the same sessions; a failure prints
// the line that replays it:
//   RELCAM_SEED=<seed> RELCAM_ACTIONS=<n> node --test tests/web/random.test.mjs
// RELCAM_SEED=random tries one new seed (printed in the test's output).
// The seeds play at the same time, each in a browser of its own: a session
// spends most of its time waiting (the idle moments, the frames of a run),
// which the others fill.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { launchBrowser, openPage } from './browser.mjs';
import { randomSession } from './random-session.mjs';

const kSeeds = [1, 20260101, 3141592653, 2718281828];
const kDefaultActions = 500;
// After one action in this many the user watches for up to this long, so
// that runs also reach their natural end.
const kIdleOneIn = 5;
const kLongestIdleMs = 100;

function seedsToRun() {
  const asked = process.env.RELCAM_SEED;
  if (asked === undefined) return kSeeds;
  if (asked === 'random') return [Math.floor(Math.random() * 2 ** 32)];
  return [Number(asked)];
}

describe('random interaction keeps the state consistent', { concurrency: true }, () => {
  const actionCount = Number(process.env.RELCAM_ACTIONS ?? kDefaultActions);
  for (const seed of seedsToRun()) {
    test(`seed ${seed}, ${actionCount} actions`, { timeout: 600_000 }, async (t) => {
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
  }
});
