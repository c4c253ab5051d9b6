// The solid objects in the page's module: their frames equal
// relcam-render's (--object die|globe|poles) pixel for pixel, in every
// view and both samplings; a camera closer than a solid's depth gets the
// background alone; the readings name what the ray meets;
// choosing a picture goes back to pictures. Under node, driven through
// page/core.mjs.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startCore } from './core.mjs';
import { frameDifference, nativeFrame } from './native.mjs';

// speed in hundredths of c, as the slider holds it. Typical frames, the
// camera at a solid's least distance at 0.99 c (the heaviest), a slow one,
// each view, "Lückenlos".
const kCases = [
  { object: 'die', speed: 80, distance: 200, shift: 300, view: 'camera' },
  { object: 'die', speed: 99, distance: 81, shift: 300, view: 'camera', sampling: 'area' },
  { object: 'die', speed: 10, distance: 200, shift: 700, view: 'camera' },
  { object: 'die', speed: 90, distance: 150, shift: 600, view: 'contraction' },
  { object: 'die', speed: 90, distance: 150, shift: 600, view: 'light-travel', sampling: 'area' },
  { object: 'globe', speed: 80, distance: 200, shift: 300, view: 'camera' },
  { object: 'globe', speed: 99, distance: 141, shift: 300, view: 'camera' },
  { object: 'globe', speed: 60, distance: 300, shift: 600, view: 'light-travel', sampling: 'area' },
  { object: 'globe', speed: 95, distance: 500, shift: 900, view: 'contraction' },
  { object: 'poles', speed: 80, distance: 40, shift: 500, view: 'camera' },
  { object: 'poles', speed: 99, distance: 21, shift: 300, view: 'camera', sampling: 'area' },
  { object: 'poles', speed: 50, distance: 100, shift: 800, view: 'contraction' },
];

const caseName = (c) => `${c.object} v/c ${(c.speed / 100).toFixed(2)} d ${c.distance} shift ${c.shift} ` +
  `${c.view}${c.sampling ? ` ${c.sampling}` : ''}`;

describe('the module\'s solid objects', () => {
  let core;
  let hooks;
  let views;
  let solids;
  // Sets a state as the controls would; the choice of an object resets
  // the run, so the hand shift comes after it.
  const show = ({ object, speed, distance, shift, view, sampling }) => {
    if (solids.includes(object)) core.set('solid', solids.indexOf(object));
    else core.set('object', core.description.content.objects.findIndex(({ name }) => name === object));
    core.set('speed', speed);
    core.set('distance', distance);
    core.set('view', views.indexOf(view));
    core.set('sampling', sampling === 'area' ? 1 : 0);
    hooks.shift = shift;
    core.compute();
  };
  before(async () => {
    ({ core, hooks } = await startCore());
    ({ views, solids } = core.description.controls);
  });
  after(() => {
    core.set('view', 0);
    core.set('sampling', 0);
  });

  for (const c of kCases) {
    test(`frame: ${caseName(c)}`, () => {
      show(c);
      assert.equal(frameDifference(core.surface('frame'), nativeFrame(c)), null);
      const status = core.statusObject();
      assert.equal(status.solid, solids.indexOf(c.object));
      assert.deepEqual([status.lastShift, status.lastSpeedRatio, status.lastCameraDistance, status.lastView],
        [c.shift, c.speed / 100, c.distance, views.indexOf(c.view)]);
      assert.ok(core.frameIsExpected());
    });
  }

  test('too close: the least distances, and frames of the background alone, with no ring', () => {
    // The background is white; a solid's frame carries no marker ring.
    for (const [object, least] of [['die', 81], ['globe', 141], ['poles', 21]]) {
      const state = { object, speed: 99, distance: least - 1, shift: 300, view: 'camera' };
      show(state);
      assert.equal(core.statusObject().solidMinimumDistance, least, object);
      assert.ok(core.surface('frame').every((level) => level === 255), object);
      assert.ok(core.frameIsExpected());
      // Nothing is seen, so nothing is read.
      const reading = core.readPoint('frame', core.description.controls.cameraColumn - 100, 150);
      assert.ok(Number.isNaN(reading[core.Reading.columnIndex]));
    }
  });

  // The faces met along the camera's row.
  const facesOnRow = () => {
    const faces = new Set();
    for (let column = 0; column < core.description.controls.frameWidth; ++column) {
      const face = core.readPoint('frame', column, core.description.controls.cameraRow)[core.Reading.dieFace];
      if (!Number.isNaN(face)) faces.add(face);
    }
    return [...faces].sort();
  };

  test('readings name the die\'s face: receding at 0.99 c the camera sees its trailing face (4)', () => {
    show({ object: 'die', speed: 99, distance: 200, shift: 900, view: 'camera' });
    assert.deepEqual(facesOnRow(), [1, 4]);
    // Slow and centred in front of the camera (its column 205 abreast),
    // the front alone faces it.
    show({ object: 'die', speed: 10, distance: 200, shift: 205, view: 'contraction' });
    assert.deepEqual(facesOnRow(), [1]);
    const { Reading } = core;
    const row = core.description.controls.cameraRow;
    const column = core.description.controls.cameraColumn - 40;
    const point = core.readPoint('frame', column, row);
    assert.ok(point[Reading.columnIndex] >= 0.5 && point[Reading.columnIndex] <= 410.5);
    assert.ok(Number.isNaN(point[Reading.latitude]));
  });

  test('readings place the globe: the camera\'s row is its equator, longitude grows toward the trailing side', () => {
    show({ object: 'globe', speed: 80, distance: 200, shift: 600, view: 'camera' });
    const { Reading } = core;
    const { cameraRow } = core.description.controls;
    const seen = [];
    for (let column = 0; column < core.description.controls.frameWidth; column += 10) {
      const point = core.readPoint('frame', column, cameraRow);
      if (!Number.isNaN(point[Reading.latitude])) {
        seen.push({ latitude: point[Reading.latitude], longitude: point[Reading.longitude],
          index: point[Reading.columnIndex] });
      }
    }
    assert.ok(seen.length > 10);
    for (const { latitude } of seen) assert.ok(Math.abs(latitude) < 1e-9, `latitude ${latitude}`);
    const byIndex = [...seen].sort((a, b) => a.index - b.index);
    assert.ok(byIndex[0].longitude < byIndex[byIndex.length - 1].longitude);
  });

  test('the ruler\'s rest length is the distance of the two surface points, depth included', () => {
    show({ object: 'die', speed: 99, distance: 200, shift: 900, view: 'camera' });
    const { Reading } = core;
    const { cameraRow, frameWidth } = core.description.controls;
    // The ends of the row's stretch on the die: one on the front, one on
    // the trailing face (depth 160 between them at most).
    const onDie = [];
    for (let column = 0; column < frameWidth; ++column) {
      const point = core.readPoint('frame', column, cameraRow);
      if (!Number.isNaN(point[Reading.dieFace])) onDie.push({ column, face: point[Reading.dieFace],
        index: point[Reading.columnIndex] });
    }
    const front = onDie.find(({ face }) => face === 1);
    const back = onDie.find(({ face }) => face === 4);
    const ruler = core.readRuler('frame', { column: front.column, row: cameraRow },
      { column: back.column, row: cameraRow });
    const across = Math.abs(back.index - front.index);
    assert.equal(ruler[Reading.frameLength], Math.abs(back.column - front.column));
    // On the trailing face z runs from the front's 80 to -80.
    assert.ok(ruler[Reading.restLength] > across && ruler[Reading.restLength] <= Math.hypot(across, 160),
      `rest length ${ruler[Reading.restLength]} across ${across}`);
    assert.equal(ruler[Reading.ratio], ruler[Reading.frameLength] / ruler[Reading.restLength]);
  });

  test('the rest view shows the die at rest, from straight in front, without the camera\'s ring', () => {
    const { objectWidth, objectHeight, cameraRow } = core.description.controls;
    show({ object: 'die', speed: 80, distance: 200, shift: 0, view: 'camera' });
    const picture = core.surface('object');
    let [left, right, top, bottom] = [objectWidth, -1, objectHeight, -1];
    for (let row = 0; row < objectHeight; ++row) {
      for (let column = 0; column < objectWidth; ++column) {
        const at = (row * objectWidth + column) * 4;
        // White is the background, black the pips; the camera's ring is
        // no part of the picture.
        const grey = picture[at] === picture[at + 1] && picture[at + 1] === picture[at + 2];
        if (grey && (picture[at] === 255 || picture[at] === 0)) continue;
        [left, right] = [Math.min(left, column), Math.max(right, column)];
        [top, bottom] = [Math.min(top, row), Math.max(bottom, row)];
      }
    }
    // Edge 160 centred on column index 205.5, picture column 410 - i,
    // rows 150 - 80 .. 150 + 80: the front face alone, no side face and no
    // perspective (the camera is far away).
    const [centre, half] = [205.5, 80];
    assert.ok(Math.abs(left - (objectWidth - (centre + half) - 0.5)) <= 1, `left edge ${left}`);
    assert.ok(Math.abs(right - (objectWidth - (centre - half) - 0.5)) <= 1, `right edge ${right}`);
    assert.ok(Math.abs(top - (cameraRow - half)) <= 1 && Math.abs(bottom - (cameraRow + half)) <= 1,
      `rows ${top}..${bottom}`);
  });

  test('choosing a picture goes back to pictures', () => {
    const state = { object: 'bike', speed: 80, distance: 40, shift: 500, view: 'camera' };
    show({ ...state, object: 'globe' });
    show(state);
    assert.equal(core.statusObject().solid, -1);
    assert.equal(core.statusObject().solidMinimumDistance, 0);
    assert.equal(frameDifference(core.surface('frame'), nativeFrame(state)), null);
    assert.ok(core.frameIsExpected());
    const point = core.readPoint('frame', core.description.controls.cameraColumn - 100, 150);
    assert.ok(Number.isNaN(point[core.Reading.dieFace]) && Number.isNaN(point[core.Reading.latitude]));
  });
});
