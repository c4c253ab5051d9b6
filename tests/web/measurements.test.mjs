// The page's measurement table is the module's: for the settings set in
// the page it is what relcam-render --table writes for the same run, line
// for line, the numbers equal but for the last bits (the module's long
// double is not the native 80-bit one); a solid gets none.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { startCore } from './core.mjs';
import { kRenderTool } from './native.mjs';

function nativeTable({ speed, distance, step, view }) {
  const folder = mkdtempSync(join(tmpdir(), 'relcam-table-'));
  try {
    const out = join(folder, 'run.csv');
    execFileSync(kRenderTool, ['--object', 'bike', '--speed', (speed / 100).toFixed(2),
      '--distance', String(distance), '--run', String(step), '--view', view, '--table', out]);
    return readFileSync(out, 'utf8');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

describe('the measurement table', () => {
  let core;
  before(async () => { ({ core } = await startCore()); });

  for (const state of [
    { speed: 80, distance: 40, step: 10, view: 'camera' },
    { speed: 95, distance: 0, step: 20, view: 'light-travel' },
    { speed: 30, distance: 500, step: 5, view: 'contraction' },
  ]) {
    test(`${state.speed / 100} c, distance ${state.distance}, step ${state.step}, ${state.view}`, () => {
      const { controls } = core.description;
      core.set('object', 0);
      core.set('speed', state.speed);
      core.set('distance', state.distance);
      core.set('stepWidth', controls.stepWidths.indexOf(state.step));
      core.set('view', controls.views.indexOf(state.view));
      const lines = (text) => text.trimEnd().split('\n').map((line) => line.split(','));
      const [header, ...rows] = lines(core.measurements());
      const [nativeHeader, ...nativeRows] = lines(nativeTable(state));
      assert.deepEqual(header, nativeHeader);
      assert.equal(rows.length, nativeRows.length);
      rows.forEach((row, index) => row.forEach((field, column) => {
        const [value, expected] = [Number(field), Number(nativeRows[index][column])];
        assert.ok(Math.abs(value - expected) <= 1e-12 * Math.max(1, Math.abs(expected)),
          `line ${index + 2}, ${header[column]}: ${field}, native ${nativeRows[index][column]}`);
      }));
    });
  }

  test('a solid has no columns to follow', () => {
    core.set('solid', 0);
    assert.equal(core.measurements(), null);
    core.set('object', 0);
    assert.match(core.measurements(), /^shift,camera_time,/);
  });
});
