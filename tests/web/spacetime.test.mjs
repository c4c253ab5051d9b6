// The page's spacetime diagram and run plot are the module's
// (lesson/SpacetimeDiagram.h, lesson/RunPlot.h): under node the diagram's
// crossings and the plot's curves are relcam-render's table of the same
// frames, which tests/tools checks against the frames; in Chromium the
// panels open (the diagram under the frame view's columns) and a drag
// moves the instant.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { clickButton, launchBrowser, openPage, settle } from './browser.mjs';
import { startCore } from './core.mjs';
import { kRenderTool } from './native.mjs';

function nativeRow({ speed, distance, shift, view }) {
  const folder = mkdtempSync(join(tmpdir(), 'relcam-spacetime-'));
  try {
    const out = join(folder, 'frame.csv');
    execFileSync(kRenderTool, ['--object', 'bike', '--speed', (speed / 100).toFixed(2), '--distance',
      String(distance), '--shift', String(shift), '--view', view, '--table', out]);
    const [header, row] = readFileSync(out, 'utf8').trimEnd().split('\n').map((line) => line.split(','));
    return Object.fromEntries(header.map((name, index) => [name, Number(row[index])]));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const near = (actual, expected, what) =>
  assert.ok(Math.abs(actual - expected) <= 1e-9 * Math.max(1, Math.abs(expected)), `${what}: ${actual}, ${expected}`);

describe('the spacetime diagram under node', () => {
  let core;
  let hooks;
  before(async () => { ({ core, hooks } = await startCore()); });

  for (const state of [
    { speed: 80, distance: 40, shift: 300, view: 'camera' },
    { speed: 50, distance: 0, shift: 100, view: 'contraction' },
    { speed: 95, distance: 200, shift: 800, view: 'light-travel' },
  ]) {
    test(`${state.speed / 100} c, distance ${state.distance}, shift ${state.shift}, ${state.view}`, () => {
      const { views } = core.description.controls;
      core.set('speed', state.speed);
      core.set('distance', state.distance);
      core.set('view', views.indexOf(state.view));
      hooks.shift = state.shift;
      core.compute();
      const S = core.Spacetime;
      const values = core.spacetime();
      const row = nativeRow(state);
      assert.equal(values[S.shown], 1);
      assert.equal(values[S.instant], row.camera_time);
      // The view's interval: the cone's crossings, in the contraction view
      // the measurement's.
      const [leading, trailing] = state.view === 'contraction'
        ? [S.leadingMeasuredX, S.trailingMeasuredX] : [S.leadingSeenX, S.trailingSeenX];
      near(values[leading], row.leading_x, 'leading X');
      near(values[trailing], row.trailing_x, 'trailing X');
      near(values[leading + 1], row.leading_emitted, 'leading emission');
      const [left, right] = state.view === 'contraction'
        ? [S.measuredLeftColumn, S.measuredRightColumn] : [S.seenLeftColumn, S.seenRightColumn];
      assert.equal(values[left], 1150 - Math.round(row.trailing_x));
      assert.equal(values[right], 1150 - Math.round(row.leading_x));
      near(core.spacetimeColumn(values[trailing], values[trailing + 1]), 410, 'column under the trailing end');
      assert.ok(Number.isNaN(core.spacetimeColumn(values[trailing] + 10, values[trailing + 1])));
    });
  }

  test('the run plot: each view\'s curves are the table of the run, a press shows its frame', () => {
    const { views, stepWidths } = core.description.controls;
    core.set('speed', 80);
    core.set('distance', 40);
    core.set('stepWidth', stepWidths.indexOf(20));
    const R = core.RunPlot;
    const plot = core.runPlot().slice();
    assert.equal(plot[R.frames], 51);
    near(plot[R.contractedLength], 409 * 0.6, 'contracted length');
    assert.equal(plot[R.limitsHold], 0);
    const { valuesPerRow } = core.description.runPlot;
    for (const view of views) {
      const first = R.rows + views.indexOf(view) * plot[R.frames] * valuesPerRow;
      for (const [frame, shift] of [[0, 20], [24, 500], [50, 1020]]) {
        const row = nativeRow({ speed: 80, distance: 40, shift, view });
        const at = first + frame * valuesPerRow;
        assert.equal(plot[at], row.camera_time);
        near(plot[at + 1], row.length, `${view} length at ${shift}`);
        near(plot[at + 2], row.leading_x, `${view} leading X at ${shift}`);
        near(plot[at + 3], row.trailing_x, `${view} trailing X at ${shift}`);
      }
    }
    core.dragRunPlot(plot[R.rows + 24 * valuesPerRow] + 3);
    assert.equal(core.status()[core.Status.lastCameraTime], plot[R.rows + 24 * valuesPerRow]);
  });

  test('the Doppler factor of a point on the object in the camera view', () => {
    const { views } = core.description.controls;
    core.set('speed', 80);
    core.set('distance', 40);
    core.set('view', views.indexOf('camera'));
    hooks.shift = 300;
    core.compute();
    const S = core.Spacetime;
    const spacetime = core.spacetime();
    const x = Math.round(spacetime[S.leadingSeenX]) + 3;  // just inside the leading end
    const values = core.readPoint('frame', 1150 - x, 150);
    near(values[core.Reading.dopplerFactor], 1 / ((5 / 3) * (1 - 0.8 * x / Math.hypot(x, 40))), 'D');
    core.set('view', views.indexOf('contraction'));
    assert.ok(Number.isNaN(core.readPoint('frame', 1150 - x, 150)[core.Reading.dopplerFactor]));
    core.set('view', views.indexOf('camera'));
  });

  test('dragging to a lab time shows the shift of that camera time', () => {
    core.set('speed', 80);
    hooks.shift = 0;
    core.compute();
    core.dragSpacetime(450);  // beta * gamma = 4/3: shift 600
    const values = core.spacetime();
    assert.equal(values[core.Spacetime.instant], 450);
  });
});

describe('the spacetime diagram on the page', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launchBrowser();
    page = await openPage(browser, { width: 1366, height: 768 });
    await clickButton(page, 'Simulation');
  });
  after(async () => browser?.close());

  test('closed at start, opened under the frame view\'s columns, dragged up to a later instant', async () => {
    assert.equal(await page.$eval('#spacetimePanel', (panel) => panel.hidden), true);
    await page.click('#spacetimeCheck');
    await settle(page);
    const [panel, view] = await page.evaluate(() => ['spacetimePanel', 'frameView'].map((id) => {
      const { left, width } = document.getElementById(id).getBoundingClientRect();
      return { left, width };
    }));
    assert.ok(Math.abs(panel.left - view.left) <= 1 && Math.abs(panel.width - view.width) <= 1,
      `${JSON.stringify(panel)} under ${JSON.stringify(view)}`);
    const box = await page.$eval('#spacetime', (canvas) => {
      const { left, top, width, height } = canvas.getBoundingClientRect();
      return { left, top, width, height };
    });
    const x = box.left + box.width / 2;
    const y = box.top + box.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x, y - 30, { steps: 3 });
    await page.mouse.up();
    await settle(page);
    assert.ok(Number(await page.$eval('#shiftText', (box) => box.value)) > 0, 'a later shift');
    await page.click('#spacetimeClose');
    assert.equal(await page.$eval('#spacetimeCheck', (check) => check.checked), false);
    assert.deepEqual(page.relcamErrors, []);
  });

  test('the run plot opens at the lower right, and a press shows that frame', async () => {
    await page.click('#runPlotCheck');
    await settle(page);
    const box = await page.$eval('#runPlot', (canvas) => {
      const { left, top, width, height } = canvas.getBoundingClientRect();
      return { left, top, width, height };
    });
    assert.ok(box.width > 300 && box.height > 200, JSON.stringify(box));
    await page.mouse.click(box.left + 64, box.top + box.height / 2);  // the plot's left edge
    await settle(page);
    assert.equal(await page.$eval('#shiftText', (text) => text.value), '10', 'the run\'s first frame');
    assert.deepEqual(page.relcamErrors, []);
  });
});
