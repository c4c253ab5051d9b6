// The binding reads back the frame each surface shows, in that frame's own
// view: the values are checked against the geometry of the views written
// out here (frame column x = 1150 - X, row offset y = row - 150), not
// against the module's own formulas.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { startCore } from './core.mjs';

const kCameraColumn = 1150;
const kCameraRow = 150;
const kSpeed = 80;  // v/c = 0.8: gamma = 5/3, beta * gamma = 4/3
const kBeta = 0.8;
const kGamma = 5 / 3;
const kDistance = 40;
const kTolerance = 1e-6;

function near(actual, expected, what) {
  assert.ok(Math.abs(actual - expected) < kTolerance, `${what}: ${actual}, expected ${expected}`);
}

describe('reading the frames back', () => {
  let core;
  let hooks;
  let views;
  // Every field of the reading as {name: value}, NaN kept.
  const read = (values) => Object.fromEntries(Object.entries(core.Reading)
    .map(([name, index]) => [name, values[index]]));
  const showAt = (shift, { view = 'camera', comparison = null } = {}) => {
    core.set('view', views.indexOf(view));
    core.setComparison(comparison ? views.indexOf(comparison) : -1);
    hooks.shift = shift;
    core.compute();
  };

  before(async () => {
    ({ core, hooks } = await startCore());
    views = core.description.controls.views;
    core.set('speed', kSpeed);
    core.set('distance', kDistance);
  });

  test('a point: the column seen and when its light left, in each frame\'s view', () => {
    // The start frame, t = 0. Contraction view: X = i / gamma, no light delay.
    // Camera view at X = 100 on the camera row: the light left at -sqrt(X^2 + d^2).
    showAt(0, { view: 'camera', comparison: 'contraction' });
    const x = kCameraColumn - 100;
    const contraction = read(core.readPoint('comparison', x, kCameraRow));
    near(contraction.columnIndex, 100 * kGamma, 'contraction: column index');
    near(contraction.emissionTime, 0, 'contraction: emission time');
    near(contraction.rowOffset, 0, 'row offset');
    const camera = read(core.readPoint('frame', x, kCameraRow + 30));
    near(camera.emissionTime, -Math.hypot(100, 30, kDistance), 'camera: emission time');
    near(camera.rowOffset, 30, 'camera: row offset');
    // Camera view: X = sqrt(g^2 w^2 + y^2 + d^2) * g * b + g^2 w with w = i / g at t = 0.
    const w = camera.columnIndex / kGamma;
    near(Math.hypot(kGamma * w, 30, kDistance) * kGamma * kBeta + kGamma ** 2 * w, 100,
      'camera: the column index maps back to the point');
  });

  test('the background, row 0 and a comparison that is off read as missing', () => {
    showAt(0, { comparison: 'light-travel' });
    // Ahead of the object's front at t = 0 (which the camera sees at
    // X = d beta gamma > 0), and frame row 0, which the object never reaches.
    assert.ok(Number.isNaN(read(core.readPoint('frame', kCameraColumn + 100, kCameraRow)).columnIndex));
    assert.ok(Number.isNaN(read(core.readPoint('comparison', kCameraColumn - 400, 0)).columnIndex));
    assert.ok(!Number.isNaN(read(core.readPoint('comparison', kCameraColumn - 400, 1)).columnIndex));
    showAt(0);
    assert.ok(Object.values(read(core.readPoint('comparison', kCameraColumn - 100, kCameraRow)))
      .every(Number.isNaN));
    assert.ok(Number.isNaN(core.columnAbreast('comparison')));
  });

  test('a ruler: length in the frame, at rest and their ratio', () => {
    // Contraction view at t = 0: lengths along the motion shrink by gamma,
    // across it they stay.
    showAt(0, { view: 'contraction' });
    const along = read(core.readRuler('frame', { column: 1000, row: kCameraRow },
      { column: 1050, row: kCameraRow }));
    near(along.frameLength, 50, 'frame length');
    near(along.restLength, 50 * kGamma, 'rest length along');
    near(along.ratio, 1 / kGamma, 'ratio along');
    const across = read(core.readRuler('frame', { column: 1050, row: 100 }, { column: 1050, row: 200 }));
    near(across.restLength, 100, 'rest length across');
    near(across.ratio, 1, 'ratio across');
    // One end on the background: a frame length, nothing at rest.
    const half = read(core.readRuler('frame', { column: 0, row: kCameraRow },
      { column: 1050, row: kCameraRow }));
    near(half.frameLength, 1050, 'frame length to the background');
    assert.ok(Number.isNaN(half.restLength) && Number.isNaN(half.ratio));
    // Both ends on one point: no ratio.
    const none = read(core.readRuler('frame', { column: 1050, row: 120 }, { column: 1050, row: 120 }));
    assert.equal(none.restLength, 0);
    assert.ok(Number.isNaN(none.ratio));
  });

  test('the column abreast of the camera and whether the object appears past it', () => {
    // With the contraction, the shift is the column abreast (up to the
    // rounding of t = round(shift / (beta gamma))); without it, t * beta.
    showAt(500, { view: 'camera', comparison: 'light-travel' });
    const t = Math.round(500 / (kBeta * kGamma));
    near(core.columnAbreast('frame'), kGamma * kBeta * t, 'camera view');
    near(core.columnAbreast('comparison'), kBeta * t, 'light-travel view');
    // The trailing edge (column 410 1/2) appears at the foot point when
    // i = gamma beta (t - d) reaches it.
    showAt(1000);
    assert.equal(core.appearsPastCamera('frame'), true);
    showAt(400);
    assert.equal(core.appearsPastCamera('frame'), false);
    core.set('speed', 99);
    core.set('distance', 500);
    showAt(1020);
    assert.equal(core.appearsPastCamera('frame'), false, 'v/c 0.99, d 500: the end of the run comes first');
    core.set('speed', kSpeed);
    core.set('distance', kDistance);
  });
});
