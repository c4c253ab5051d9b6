// The run as a plot, the window's run plot on a canvas: a panel at the
// screen's lower right, opened by "Lauf als Kurve". Its numbers are the
// module's (core.runPlot, lesson/RunPlot.h); this script only scales them.
// The frame shown is marked, and a press or drag at a camera time shows
// the run's frame there.
import {
  fitCanvas, kFaint, kGrid, kInset, kLeading, kMeasured, kSeen, kText, kTrailing, niceStep,
} from './chart.mjs';
import { numberText, tr } from './language.mjs';

const $ = (id) => document.getElementById(id);

const kLength = kText;
const kOtherView = kFaint;
const kContracted = kMeasured;
const kLimit = kSeen;
const kLeftMargin = 64;
const kRightMargin = 12;
const kTopMargin = 44;
const kBottomMargin = 40;
const kFontPixels = 14;
const kLines = 6;
const kPadding = 0.05;

const decimal = (value) => numberText(value.toFixed(1));

export class RunPlot {
  constructor(page) {
    this.page = page;
    this.core = page.core;
    this.panel = $('runPlotPanel');
    this.canvas = $('runPlot');
    this.values = null;
    this.dragging = false;
    $('runPlotCheck').addEventListener('change', () => this.show($('runPlotCheck').checked));
    $('runPlotClose').addEventListener('click', () => {
      $('runPlotCheck').checked = false;
      this.show(false);
    });
    const shown = page.frameDetailsShown;
    page.frameDetailsShown = () => {
      shown();
      if (!this.panel.hidden) this.refresh();
    };
    window.addEventListener('resize', () => this.place());
    this.canvas.addEventListener('pointerdown', (event) => {
      this.canvas.setPointerCapture(event.pointerId);
      this.dragging = true;
      this.dragTo(event);
    });
    this.canvas.addEventListener('pointermove', (event) => { if (this.dragging) this.dragTo(event); });
    this.canvas.addEventListener('pointerup', () => { this.dragging = false; });
  }

  show(shown) {
    this.panel.hidden = !shown;
    if (shown) this.place();
  }

  place() {
    if (this.panel.hidden) return;
    fitCanvas(this.canvas);
    this.refresh();
  }

  refresh() {
    this.values = this.core.runPlot().slice();
    this.paint();
  }

  area() {
    const { width, height } = this.canvas.getBoundingClientRect();
    return { left: kLeftMargin, top: kTopMargin, right: width - kRightMargin, bottom: height - kBottomMargin,
      width, height };
  }

  at(time, pixels) {
    const R = this.core.RunPlot;
    const v = this.values;
    const a = this.area();
    const span = v[R.highest] - v[R.lowest];
    const low = v[R.lowest] - kPadding * span;
    const high = v[R.highest] + kPadding * span;
    const first = v[R.firstTime];
    const last = Math.max(v[R.lastTime], first + 1);
    return [a.left + (time - first) / (last - first) * (a.right - a.left),
      a.bottom - (pixels - low) / (high - low) * (a.bottom - a.top)];
  }

  dragTo(event) {
    const R = this.core.RunPlot;
    const a = this.area();
    const x = event.clientX - this.canvas.getBoundingClientRect().left;
    const first = this.values[R.firstTime];
    const last = Math.max(this.values[R.lastTime], first + 1);
    this.page.act({ kind: 'runPlot', time: first + (x - a.left) / (a.right - a.left) * (last - first) });
  }

  paint() {
    if (this.panel.hidden || !this.values) return;
    const R = this.core.RunPlot;
    const v = this.values;
    const context = this.canvas.getContext('2d');
    const a = this.area();
    context.setTransform(devicePixelRatio, 0, 0, devicePixelRatio, 0, 0);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, a.width, a.height);
    context.font = `${kFontPixels}px "Liberation Sans", Arial, sans-serif`;
    this.paintAxes(context, a);
    context.save();
    context.beginPath();
    context.rect(a.left, a.top, a.right - a.left, a.bottom - a.top);
    context.clip();
    this.paintReferences(context, a);
    this.paintCurves(context);
    this.paintInstant(context, a);
    context.restore();
    context.fillStyle = kLength;
    const texts = kPageTexts.runPlot;
    const solid = this.core.status()[this.core.Status.solid] >= 0;
    context.fillText(tr(solid ? texts.solid : texts.title), kInset, 16);
    context.fillText(tr(v[R.limitsHold] === 1 ? texts.onPath : texts.limitsNote), kInset, 36);
  }

  paintAxes(context, a) {
    const R = this.core.RunPlot;
    const v = this.values;
    const span = v[R.highest] - v[R.lowest];
    const valueStep = niceStep(span * (1 + 2 * kPadding) / kLines);
    context.lineWidth = 1;
    context.textAlign = 'right';
    for (let value = Math.ceil((v[R.lowest] - kPadding * span) / valueStep) * valueStep;
      value <= v[R.highest] + kPadding * span; value += valueStep) {
      const [, y] = this.at(v[R.firstTime], value);
      context.strokeStyle = kGrid;
      context.beginPath(); context.moveTo(a.left, y); context.lineTo(a.right, y); context.stroke();
      context.fillStyle = kLength;
      context.fillText(numberText(Math.round(value)), a.left - kInset, y + 5);
    }
    context.textAlign = 'center';
    const timeStep = niceStep((v[R.lastTime] - v[R.firstTime]) / kLines + 1);
    for (let t = Math.ceil(v[R.firstTime] / timeStep) * timeStep; t <= v[R.lastTime]; t += timeStep) {
      const [x] = this.at(t, v[R.lowest]);
      context.strokeStyle = kGrid;
      context.beginPath(); context.moveTo(x, a.top); context.lineTo(x, a.bottom); context.stroke();
      context.fillText(numberText(Math.round(t)), x, a.bottom + 16);
    }
    context.strokeStyle = kLength;
    context.strokeRect(a.left, a.top, a.right - a.left, a.bottom - a.top);
    context.textAlign = 'right';
    context.fillText(tr(kPageTexts.runPlot.axes), a.right, a.height - 6);
    context.textAlign = 'left';
  }

  paintReferences(context, a) {
    const R = this.core.RunPlot;
    const v = this.values;
    const texts = kPageTexts.runPlot;
    const gamma = v[R.restLength] / v[R.contractedLength];
    const lines = [
      [v[R.restLength], kLength, tr(texts.rest, numberText(Math.round(v[R.restLength])))],
      [v[R.contractedLength], kContracted,
        tr(texts.contracted, decimal(v[R.contractedLength]), numberText(gamma.toFixed(3)))],
    ];
    if (v[R.limitsHold] === 1) {
      lines.push([v[R.approachLength], kLimit, tr(texts.approaching, decimal(v[R.approachLength]))]);
      lines.push([v[R.recedeLength], kLimit, tr(texts.receding, decimal(v[R.recedeLength]))]);
    }
    context.textAlign = 'right';
    for (const [pixels, colour, text] of lines) {
      const [, y] = this.at(v[R.firstTime], pixels);
      context.strokeStyle = colour;
      context.setLineDash([6, 4]);
      context.lineWidth = 1.5;
      context.beginPath(); context.moveTo(a.left, y); context.lineTo(a.right, y); context.stroke();
      context.setLineDash([]);
      context.fillStyle = colour;
      context.fillText(text, a.right - kInset, y - 3);
    }
    context.textAlign = 'left';
  }

  curve(context, view, value, colour, width, dashed = false) {
    const R = this.core.RunPlot;
    const v = this.values;
    const frames = v[R.frames];
    const { valuesPerRow } = this.core.description.runPlot;
    const first = R.rows + view * frames * valuesPerRow;
    context.strokeStyle = colour;
    context.lineWidth = width;
    context.setLineDash(dashed ? [6, 4] : []);
    context.beginPath();
    for (let frame = 0; frame < frames; ++frame) {
      const row = first + frame * valuesPerRow;
      context.lineTo(...this.at(v[row], v[row + value]));
    }
    context.stroke();
    context.setLineDash([]);
  }

  shownView() {
    return this.core.status()[this.core.Status.lastView];
  }

  paintCurves(context) {
    const shown = this.shownView();
    this.core.description.controls.views.forEach((name, view) => {
      if (view !== shown) this.curve(context, view, 1, kOtherView, 1.5);
    });
    this.curve(context, shown, 2, kLeading, 1.5, true);
    this.curve(context, shown, 3, kTrailing, 1.5, true);
    this.curve(context, shown, 1, kLength, 3);
  }

  paintInstant(context, a) {
    const time = this.core.status()[this.core.Status.lastCameraTime];
    const [x] = this.at(time, 0);
    context.strokeStyle = kContracted;
    context.lineWidth = 1.5;
    context.beginPath(); context.moveTo(x, a.top); context.lineTo(x, a.bottom); context.stroke();
    context.fillStyle = kContracted;
    context.fillText(tr(kPageTexts.runPlot.instant, numberText(time)), x + 4, a.top + kFontPixels);
  }
}
