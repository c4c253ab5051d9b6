// The page's frames equal relcam-render's for the same state, pixel for
// pixel: the same imaging code, compiled to WebAssembly (where long double
// is IEEE quad in software, not x86's 80-bit extended). The module runs
// under node here, driven through the page's own binding (page/core.mjs);
// frames.test.mjs checks that the browser's canvas shows what it computes.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { startCore } from './core.mjs';
import { frameDifference as difference, nativeFrame, renderToolHasViews } from './native.mjs';

// speed in hundredths of c, as the slider holds it.
const kCases = [];
for (const object of ['bike', 'car', 'rods-vertical', 'ufo', 'rods-horizontal']) {
  for (const shift of [1, 250, 500, 1000]) {
    kCases.push({ object, speed: 80, distance: 40, shift, view: 'camera' });
  }
}
for (const speed of [10, 80, 99]) {
  for (const distance of [0, 40, 500]) {
    for (const shift of [130, 720]) {
      kCases.push({ object: 'bike', speed, distance, shift, view: 'camera' });
    }
  }
}
// Exact rounding ties: 0.60 with no distance.
kCases.push({ object: 'rods-vertical', speed: 60, distance: 0, shift: 300, view: 'camera' });
for (const view of ['contraction', 'light-travel']) {
  kCases.push({ object: 'bike', speed: 80, distance: 40, shift: 500, view });
  kCases.push({ object: 'ufo', speed: 99, distance: 0, shift: 900, view });
}

// "Lückenlos": area sampling, in each view, with a tie-prone state and a
// squeezed receding object.
kCases.push({ object: 'bike', speed: 80, distance: 40, shift: 250, view: 'camera', sampling: 'area' });
kCases.push({ object: 'rods-vertical', speed: 60, distance: 0, shift: 300, view: 'camera', sampling: 'area' });
kCases.push({ object: 'car', speed: 99, distance: 500, shift: 1000, view: 'camera', sampling: 'area' });
kCases.push({ object: 'ufo', speed: 99, distance: 0, shift: 900, view: 'light-travel', sampling: 'area' });
kCases.push({ object: 'bike', speed: 80, distance: 40, shift: 500, view: 'contraction', sampling: 'area' });

const caseName = (c) => `${c.object} v/c ${(c.speed / 100).toFixed(2)} d ${c.distance} shift ${c.shift} ` +
  `${c.view}${c.sampling ? ` ${c.sampling}` : ''}`;

describe('the module\'s frames equal relcam-render\'s', () => {
  let core;
  let hooks;
  let hasViews;
  before(async () => {
    hasViews = renderToolHasViews();
    ({ core, hooks } = await startCore());
  });

  test('start frame', () => {
    const reference = nativeFrame({ object: 'bike', speed: 80, distance: 40, shift: 0, view: 'camera' });
    assert.equal(difference(core.surface('frame'), reference), null);
    // The comparison sees a frame of another instant.
    const later = nativeFrame({ object: 'bike', speed: 80, distance: 40, shift: 500, view: 'camera' });
    assert.match(difference(core.surface('frame'), later), /pixels differ/);
  });

  for (const c of kCases) {
    test(caseName(c), (t) => {
      if (c.view !== 'camera' && !hasViews) {
        t.skip('relcam-render has no --view');
        return;
      }
      const { objects } = core.description.content;
      core.set('object', objects.findIndex((object) => object.name === c.object));
      core.set('speed', c.speed);
      core.set('distance', c.distance);
      core.set('view', core.description.controls.views.indexOf(c.view));
      core.set('sampling', c.sampling === 'area' ? 1 : 0);
      hooks.shift = c.shift;
      core.compute();
      const shown = difference(core.surface('frame'), nativeFrame(c));
      assert.equal(shown, null, `${caseName(c)}: ${shown}`);
      // The record behind the readouts describes the instant shown.
      const status = core.statusObject();
      assert.deepEqual([status.lastShift, status.lastSpeedRatio, status.lastCameraDistance,
        status.lastSampling], [c.shift, c.speed / 100, c.distance, c.sampling === 'area' ? 1 : 0]);
      assert.ok(core.frameIsExpected());
    });
  }

  test('"Lückenlos" samples the comparison frame too, and switches at once', () => {
    const c = { object: 'bike', speed: 80, distance: 40, shift: 500, view: 'contraction', sampling: 'area' };
    const { views } = core.description.controls;
    core.set('object', 0);
    core.set('speed', c.speed);
    core.set('distance', c.distance);
    core.set('view', views.indexOf('camera'));
    core.setComparison(views.indexOf(c.view));
    core.set('sampling', 0);
    hooks.shift = c.shift;
    core.compute();
    core.set('sampling', 1);
    try {
      assert.equal(difference(core.surface('comparison'), nativeFrame(c)), null);
      assert.equal(difference(core.surface('frame'), nativeFrame({ ...c, view: 'camera' })), null);
      assert.equal(core.statusObject().lastSampling, 1);
    } finally {
      core.setComparison(-1);
    }
  });
});
