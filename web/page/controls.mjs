// The controls the module's description defines (objects, step widths,
// views, the sliders' ranges), and their events, each forwarded to the page
// as one action.
import { objectChoiceRect, place, stepButtonRect } from './layout.mjs';
import { speedText, tempoText } from './language.mjs';

const $ = (id) => document.getElementById(id);

// `objects`: the catalogue's entries ({name, caption, title}) in order.
export function buildChoices(controls, objects) {
  objects.forEach((object, index) => {
    const label = document.createElement('label');
    label.className = 'choice placed';
    place(label, objectChoiceRect(index));
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'object';
    radio.value = String(index);
    radio.checked = index === 0;
    const caption = document.createElement('span');
    caption.dataset.object = String(index);
    label.append(radio, caption);
    $('objects').append(label);
  });
  // The solids: unchecked while a picture is the object.
  controls.solids.forEach((name, index) => {
    const label = document.createElement('label');
    label.className = 'choice';
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'solid';
    radio.value = String(index);
    const caption = document.createElement('span');
    caption.dataset.solid = name;
    label.append(radio, caption);
    $('solidChoices').append(label);
  });
  controls.stepWidths.forEach((width, index) => {
    const label = document.createElement('label');
    label.className = 'choice placed';
    place(label, stepButtonRect(index));
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'step';
    radio.value = String(width);
    radio.checked = width === controls.defaultStepWidth;
    label.append(radio, String(width));
    $('steps').append(label);
  });
  for (const slowdown of controls.slowdowns) {
    $('tempo').append(new Option(tempoText(slowdown), String(slowdown), false,
      slowdown === controls.defaultSlowdown));
  }
  for (const id of ['view', 'comparisonKind']) {
    for (const name of controls.views) $(id).append(new Option(name, name));
  }
  $('comparisonKind').selectedIndex = Math.min(1, controls.views.length - 1);
  const range = (id, minimum, maximum, initial) => {
    Object.assign($(id), { min: String(minimum), max: String(maximum), value: String(initial) });
  };
  range('speed', controls.speedMinimum, controls.speedMaximum, controls.speedInitial);
  range('distance', controls.distanceMinimum, controls.distanceMaximum, controls.distanceInitial);
  range('shift', controls.shiftMinimum, controls.shiftMaximum, controls.shiftInitial);
  $('speedText').value = speedText(controls.speedInitial / controls.speedPositionsPerLightSpeed);
  $('distanceText').value = String(controls.distanceInitial);
}

// Scroll positions closer than this (CSS pixels) are the same: a view may
// round a fractional position it is given.
const kSameScrollPx = 1;

// `follower` scrolls with `leader`. Its own scroll event comes only at the
// next display frame, when the leader may have moved on (a zoom, a drag):
// the position it was given is not handed back, or it would undo the move.
function followScrolling(leader, follower) {
  leader.addEventListener('scroll', () => {
    const given = leader.givenScroll;
    leader.givenScroll = undefined;
    if (given !== undefined && Math.abs(leader.scrollLeft - given) < kSameScrollPx) return;
    if (Math.abs(follower.scrollLeft - leader.scrollLeft) < kSameScrollPx) return;
    follower.givenScroll = leader.scrollLeft;
    follower.scrollLeft = leader.scrollLeft;
  });
}

export function wireControls(page) {
  const act = (action) => () => page.act(action);
  $('start').addEventListener('click', act({ kind: 'start' }));
  $('pause').addEventListener('click', act({ kind: 'pause' }));
  $('continue').addEventListener('click', act({ kind: 'continue' }));
  $('reset').addEventListener('click', act({ kind: 'reset' }));
  $('compute').addEventListener('click', act({ kind: 'compute' }));
  $('stepBack').addEventListener('click', act({ kind: 'stepBack' }));
  $('stepForward').addEventListener('click', act({ kind: 'stepForward' }));
  $('tempo').addEventListener('change', () => page.act({ kind: 'tempo', slowdown: Number($('tempo').value) }));
  $('zoomOut').addEventListener('click', () => page.zoom(page.zoomIndex - 1));
  $('zoomReset').addEventListener('click', () => page.zoom(0));
  $('zoomIn').addEventListener('click', () => page.zoom(page.zoomIndex + 1));
  $('info').addEventListener('click', () => page.showInfo(true));
  $('simulation').addEventListener('click', () => page.showInfo(false));
  $('speed').addEventListener('input', act({ kind: 'speed' }));
  $('distance').addEventListener('input', act({ kind: 'distance' }));
  $('shift').addEventListener('input', act({ kind: 'shift' }));
  // A typed value is taken on Return or when the box is left.
  for (const box of document.querySelectorAll('[data-typed]')) {
    box.addEventListener('change', () => page.act({ kind: 'typed', field: box.dataset.typed, text: box.value }));
  }
  for (const radio of document.querySelectorAll('input[name=object]')) {
    radio.addEventListener('change', () => {
      if (radio.checked) page.act({ kind: 'object', index: Number(radio.value) });
    });
  }
  for (const radio of document.querySelectorAll('input[name=solid]')) {
    radio.addEventListener('change', () => {
      if (radio.checked) page.act({ kind: 'solid', index: Number(radio.value) });
    });
  }
  for (const radio of document.querySelectorAll('input[name=step]')) {
    radio.addEventListener('change', () => {
      if (radio.checked) page.act({ kind: 'step', width: Number(radio.value) });
    });
  }
  $('view').addEventListener('change', () => page.act({ kind: 'view', index: $('view').selectedIndex }));
  const comparison = () => page.act({
    kind: 'comparison', shown: $('compare').checked, view: $('comparisonKind').selectedIndex,
  });
  $('compare').addEventListener('change', comparison);
  $('sampling').addEventListener('change', () => page.act({ kind: 'sampling', gapFree: $('sampling').checked }));
  $('projection').addEventListener('change', () => page.act(
    { kind: 'setting', name: 'projection', value: $('projection').checked ? 1 : 0 }));
  $('comparisonKind').addEventListener('change', comparison);

  followScrolling($('frameView'), $('comparisonView'));
  followScrolling($('comparisonView'), $('frameView'));

  for (const button of document.querySelectorAll('[data-language]')) {
    button.addEventListener('click', () => page.setLanguage(button.dataset.language));
  }
  window.addEventListener('resize', () => page.fitToWindow());
}
