// Reading the frames back, on either frame and in its own view: what the
// point under the mouse or a finger shows (the object's column there and
// when its light left), a ruler dragged between two points (its length in
// the frame and at rest on the object, and their ratio), and the camera's
// foot point, frame column 1150, marked by a triangle. The marks lie over
// each canvas, never in the frame's pixels: the ruler on an SVG layer in
// frame pixels, the triangle at a fixed size at the column's place;
// the module reads the points with the state of the frame each canvas
// shows (imaging/FrameReading.h), again with the other details of each
// frame shown (page.mjs), so the readings follow a run under a resting
// pointer or ruler.
import { fixedText, tr } from './language.mjs';

const $ = (id) => document.getElementById(id);
const kSvg = 'http://www.w3.org/2000/svg';

// A press that moves less than this (CSS pixels) is a click: it clears
// the ruler instead of drawing one.
const kDragThreshold = 4;
// The ruler's ends: circles of this radius in frame pixels.
const kRulerEndRadius = 2.5;
// Shown where a reading has no value.
export const kNoValue = '—';
const kLengthDecimals = 1;
const kRatioDecimals = 2;
const kAngleDecimals = 1;
const kTimeDecimals = 1;
const kDopplerDecimals = 2;

function svgElement(name, attributes) {
  const element = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

// Sets an output's text only when it changes: an unchanged value costs no
// style or layout work at the next frame.
export function showValue(output, text) {
  if (output.value !== text) output.value = text;
}

// Whole degrees, halves away from zero as the window rounds them.
const wholeDegrees = (value) => Math.sign(value) * Math.round(Math.abs(value)) + 0;

// Which face of the die, or where on the globe, a reading shows; null for
// a picture, the posts and the background, whose column says it.
function surfaceText(values, Reading) {
  const face = values[Reading.dieFace];
  if (!Number.isNaN(face)) return tr(kPageTexts.dieFace, face);
  const latitude = values[Reading.latitude];
  if (Number.isNaN(latitude)) return null;
  return tr(kPageTexts.globePosition, wholeDegrees(latitude), wholeDegrees(values[Reading.longitude]));
}

class FrameMarks {
  constructor(stack, { frameWidth, frameHeight, cameraColumn }) {
    this.surface = stack.dataset.surface;
    this.stack = stack;
    this.canvas = stack.querySelector('canvas');
    // The layer is there only while it shows a ruler: over a canvas that
    // changes with every frame, an empty layer of the frame's size would
    // be composited with it at every frame too.
    const svg = stack.querySelector('svg.marks');
    this.svg = svg;
    svg.toggleAttribute('hidden', true);
    svg.setAttribute('viewBox', `0 0 ${frameWidth} ${frameHeight}`);
    svg.setAttribute('preserveAspectRatio', 'none');
    // The triangle keeps its size at every magnification; its tip lies
    // over the centre of the camera's column.
    stack.style.setProperty('--foot-column', String((cameraColumn + 0.5) / frameWidth));
    this.ruler = svgElement('g', {});
    this.halo = svgElement('line', { class: 'rulerHalo' });
    this.line = svgElement('line', { class: 'rulerLine' });
    this.ends = [0, 1].map(() => svgElement('circle', { class: 'rulerEnd', r: kRulerEndRadius }));
    this.ruler.append(this.halo, this.line, ...this.ends);
    svg.append(this.ruler);
    this.width = frameWidth;
    this.height = frameHeight;
  }

  // The frame pixel under a client position, clamped to the frame.
  pointAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const clamp = (value, size) => Math.max(0, Math.min(size - 1, value));
    // Pixel centres lie at whole numbers: pixel x covers x - 1/2 .. x + 1/2.
    return {
      column: clamp(Math.round(((clientX - box.left) / box.width) * this.width - 0.5), this.width),
      row: clamp(Math.round(((clientY - box.top) / box.height) * this.height - 0.5), this.height),
    };
  }

  showRuler(from, to) {
    for (const line of [this.halo, this.line]) {
      line.setAttribute('x1', from.column);
      line.setAttribute('y1', from.row);
      line.setAttribute('x2', to.column);
      line.setAttribute('y2', to.row);
    }
    [from, to].forEach((point, index) => {
      this.ends[index].setAttribute('cx', point.column);
      this.ends[index].setAttribute('cy', point.row);
    });
    this.svg.toggleAttribute('hidden', false);
  }

  hideRuler() {
    this.svg.toggleAttribute('hidden', true);
  }
}

export class FrameReading {
  // `core`: the module's binding; `controls`: the description's controls.
  constructor(core, controls) {
    this.core = core;
    this.marks = [...document.querySelectorAll('.frameStack')]
      .map((stack) => new FrameMarks(stack, controls));
    // {marks, point}: the point under the mouse or a finger.
    this.hover = null;
    // {marks, from, to}: the ruler shown.
    this.ruler = null;
    // The press that may become a ruler: {marks, pointerId, from, x, y, dragging}.
    this.press = null;
    for (const marks of this.marks) this.wire(marks);
    this.reword();
  }

  wire(marks) {
    const { stack } = marks;
    stack.addEventListener('pointerdown', (event) => {
      if (!event.isPrimary || event.button !== 0) return;
      const from = marks.pointAt(event.clientX, event.clientY);
      this.press = { marks, pointerId: event.pointerId, from, x: event.clientX, y: event.clientY,
        dragging: false };
      stack.setPointerCapture(event.pointerId);
      this.pointAtHover(marks, from);
    });
    stack.addEventListener('pointermove', (event) => {
      const { press } = this;
      const point = marks.pointAt(event.clientX, event.clientY);
      if (press?.pointerId === event.pointerId) {
        if (!press.dragging &&
            Math.hypot(event.clientX - press.x, event.clientY - press.y) >= kDragThreshold) {
          press.dragging = true;
        }
        if (press.dragging) this.setRuler({ marks, from: press.from, to: point });
      }
      if (event.pointerType === 'mouse' || press?.pointerId === event.pointerId) {
        this.pointAtHover(marks, point);
      }
    });
    const release = (event, completed) => {
      const { press } = this;
      if (press?.pointerId !== event.pointerId) return;
      this.press = null;
      // A click or a tap clears the ruler; a cancelled press (the browser
      // took the gesture) leaves it as it was.
      if (completed && !press.dragging) this.clearRuler();
      if (event.pointerType !== 'mouse') this.pointAtHover(null);
    };
    stack.addEventListener('pointerup', (event) => release(event, true));
    stack.addEventListener('pointercancel', (event) => release(event, false));
    stack.addEventListener('pointerleave', (event) => {
      if (event.pointerType === 'mouse' && !this.press) this.pointAtHover(null);
    });
  }

  // A press in progress is dropped, with the ruler it was drawing and the
  // point under the finger (a second finger makes it a pinch).
  cancelPress() {
    if (!this.press) return;
    if (this.press.dragging) this.clearRuler();
    this.press = null;
    this.pointAtHover(null);
  }

  pointAtHover(marks, point) {
    this.hover = marks ? { marks, point } : null;
    this.showHover();
  }

  setRuler(ruler) {
    for (const marks of this.marks) if (marks !== ruler.marks) marks.hideRuler();
    this.ruler = ruler;
    ruler.marks.showRuler(ruler.from, ruler.to);
    this.showRuler();
  }

  clearRuler() {
    this.ruler?.marks.hideRuler();
    this.ruler = null;
    this.showRuler();
  }

  // A frame hidden (the comparison switched off) keeps no reading.
  frameHidden(surface) {
    if (this.hover?.marks.surface === surface) this.pointAtHover(null);
    if (this.ruler?.marks.surface === surface) this.clearRuler();
    if (this.press?.marks.surface === surface) this.press = null;
  }

  // The readouts of the frame point {column, row} of `surface`: the
  // object's column there (whole, 1 .. the object's width), on a solid the
  // die's face or the globe's latitude and longitude instead, and when the
  // light left it; both missing on the background.
  pointTexts(surface, { column, row }) {
    const { Reading } = this.core;
    const values = this.core.readPoint(surface, column, row);
    const index = values[Reading.columnIndex];
    if (Number.isNaN(index)) return { column: kNoValue, emission: kNoValue };
    // With the Doppler factor of the light arriving there, in the camera
    // view on the object.
    const emission = fixedText(values[Reading.emissionTime], kTimeDecimals);
    const doppler = values[Reading.dopplerFactor];
    return {
      column: surfaceText(values, Reading) ??
        String(Math.max(1, Math.min(this.core.description.controls.objectWidth, Math.round(index)))),
      emission: Number.isNaN(doppler) ? emission : `${emission} · D ${fixedText(doppler, kDopplerDecimals)}`,
    };
  }

  showHover() {
    const texts = this.hover ? this.pointTexts(this.hover.marks.surface, this.hover.point)
      : { column: kNoValue, emission: kNoValue };
    showValue($('readColumn'), texts.column);
    showValue($('readEmission'), texts.emission);
  }

  showRuler() {
    let text = kNoValue;
    if (this.ruler) {
      const { Reading } = this.core;
      const { marks, from, to } = this.ruler;
      const values = this.core.readRuler(marks.surface, from, to);
      const part = (value, decimals) => (Number.isNaN(value) ? kNoValue : fixedText(value, decimals));
      const angle = values[Reading.angle];
      text = Number.isNaN(angle)
        ? tr(kPageTexts.readRulerValue, part(values[Reading.frameLength], kLengthDecimals),
          part(values[Reading.restLength], kLengthDecimals), part(values[Reading.ratio], kRatioDecimals))
        : tr(kPageTexts.readRulerAngleValue, fixedText(angle, kAngleDecimals),
          part(values[Reading.restLength], kLengthDecimals));
    }
    showValue($('readRuler'), text);
  }

  // The frames changed (a new frame, a view, the language): the readings
  // of what now lies under the pointer and the ruler.
  refresh() {
    if (this.hover) this.showHover();
    if (this.ruler) this.showRuler();
  }

  // After a change of language: every reading in its words and numbers.
  reword() {
    this.showHover();
    this.showRuler();
  }
}
