// The spacetime diagram of the camera's row, the window's diagram on a
// canvas: a panel along the bottom of the screen, under the frame view's
// columns (under the presentation's frame while presenting), opened by
// "Raumzeit-Diagramm". Every number comes from the module (core.spacetime,
// lesson/SpacetimeDiagram.h): this script only maps lab position X to the
// frame's columns (column 1150 - X) and lab time t to the canvas's height.
// Dragging up shows a later instant, the pointer names the event under it,
// and a frame point on the camera's row marks where its light left.
import { fitCanvas, kGrid, kInset, kMeasured, kSeen, kText, niceStep } from './chart.mjs';
import { numberText, tr } from './language.mjs';

const $ = (id) => document.getElementById(id);

const kCone = kSeen;
const kSimultaneity = kMeasured;
const kTube = 'rgb(215, 215, 215)';
const kWorldLine = 'rgb(60, 60, 60)';
// CSS pixels: the text line above the diagram, the strip under it with the
// frame's camera row, the axis text under that.
const kTopMargin = 22;
const kStripHeight = 44;
const kBottomMargin = 18;
const kTimeLines = 6;
const kPositionGrid = 100;
const kEventRadius = 4;
// A frame point this close to the camera's row (frame pixels) is read on it.
const kCameraRowReach = 3;

const whole = (value) => numberText(Math.round(value));

export class SpacetimeDiagram {
  // `page`: the RelcamPage whose frame view and module the diagram follows.
  constructor(page) {
    this.page = page;
    this.core = page.core;
    const { cameraColumn, frameWidth, cameraRow } = page.controls;
    this.cameraColumn = cameraColumn;
    this.frameWidth = frameWidth;
    this.cameraRow = cameraRow;
    this.panel = $('spacetimePanel');
    this.canvas = $('spacetime');
    this.values = null;
    this.pointer = null;
    this.marked = null;
    this.drag = null;
    $('spacetimeCheck').addEventListener('change', () => this.show($('spacetimeCheck').checked));
    $('spacetimeClose').addEventListener('click', () => {
      $('spacetimeCheck').checked = false;
      this.show(false);
    });
    const shown = page.frameDetailsShown;
    page.frameDetailsShown = () => {
      shown();
      if (!this.panel.hidden) this.refresh();
    };
    $('frameView').addEventListener('scroll', () => this.paint());
    // The frame view's place changes with the window, the zoom, the
    // layout and presentation mode.
    new ResizeObserver(() => this.place()).observe($('frameView'));
    new MutationObserver(() => this.place())
      .observe(document.documentElement, { attributes: true, attributeFilter: ['class'] });
    const frameStack = $('frameView').querySelector('.frameStack');
    frameStack.addEventListener('pointermove', (event) => this.framePointer(event));
    frameStack.addEventListener('pointerleave', () => this.markEmission(null));
    this.canvas.addEventListener('pointerdown', (event) => this.pressed(event));
    this.canvas.addEventListener('pointermove', (event) => this.moved(event));
    this.canvas.addEventListener('pointerup', () => { this.drag = null; });
    this.canvas.addEventListener('pointerleave', () => { this.pointer = null; this.paint(); });
  }

  show(shown) {
    this.panel.hidden = !shown;
    if (shown) this.place();
  }

  // Under the frame view and as wide; refreshed.
  place() {
    if (this.panel.hidden) return;
    const view = $('frameView').getBoundingClientRect();
    const presenting = document.documentElement.classList.contains('presenting');
    this.panel.style.left = `${Math.max(0, view.left)}px`;
    this.panel.style.width = `${Math.min(view.width, window.innerWidth)}px`;
    this.panel.style.top = presenting ? `${view.bottom}px` : '';
    fitCanvas(this.canvas);
    this.refresh();
  }

  refresh() {
    this.values = this.core.spacetime().slice();
    this.paint();
  }

  // The frame columns the frame view shows, from the canvas's place in it.
  columns() {
    const view = $('frameView').getBoundingClientRect();
    const frame = $('frame').getBoundingClientRect();
    const perColumn = frame.width / this.frameWidth;
    return { first: (view.left - frame.left) / perColumn, last: (view.right - frame.left) / perColumn };
  }

  // ---- the mapping ----
  size() { return this.canvas.getBoundingClientRect(); }
  plot() {
    const { width, height } = this.size();
    return { top: kTopMargin, bottom: height - kStripHeight - kBottomMargin, width };
  }
  xAt(position) {
    const { first, last } = this.columns();
    return ((this.cameraColumn - position) - first) / (last - first) * this.size().width;
  }
  yAt(time) {
    const { Spacetime } = this.core;
    const latest = this.values[Spacetime.latest];
    const earliest = this.values[Spacetime.earliest];
    const { top, bottom } = this.plot();
    return top + (latest - time) / (latest - earliest) * (bottom - top);
  }
  eventAt(x, y) {
    const { Spacetime } = this.core;
    const { first, last } = this.columns();
    const { top, bottom, width } = this.plot();
    const latest = this.values[Spacetime.latest];
    const earliest = this.values[Spacetime.earliest];
    return { position: this.cameraColumn - (first + x / width * (last - first)),
      time: latest - (y - top) / (bottom - top) * (latest - earliest) };
  }
  point(at) { return [this.xAt(this.values[at]), this.yAt(this.values[at + 1])]; }

  // ---- pointing ----
  local(event) {
    const box = this.canvas.getBoundingClientRect();
    return { x: event.clientX - box.left, y: event.clientY - box.top };
  }

  pressed(event) {
    if (!this.values) return;
    this.canvas.setPointerCapture(event.pointerId);
    this.drag = { time: this.values[this.core.Spacetime.instant], y: this.local(event).y,
      perPixel: (this.values[this.core.Spacetime.latest] - this.values[this.core.Spacetime.earliest]) /
        (this.plot().bottom - this.plot().top) };
  }

  moved(event) {
    this.pointer = this.local(event);
    if (this.drag) {
      const time = this.drag.time + (this.drag.y - this.pointer.y) * this.drag.perPixel;
      this.page.act({ kind: 'spacetime', time });
    }
    this.paint();
  }

  framePointer(event) {
    const frame = $('frame').getBoundingClientRect();
    const scale = frame.width / this.frameWidth;
    const column = Math.floor((event.clientX - frame.left) / scale);
    const row = Math.floor((event.clientY - frame.top) / scale);
    this.markEmission(Math.abs(row - this.cameraRow) <= kCameraRowReach ? column : null);
  }

  // The emission event behind frame column `column` of the camera's row:
  // the module's reading of that point.
  markEmission(column) {
    this.marked = null;
    if (column !== null) {
      const { Reading } = this.core;
      const values = this.core.readPoint('frame', column, this.cameraRow);
      const index = values[Reading.columnIndex];
      this.marked = { position: this.cameraColumn - column, time: values[Reading.emissionTime],
        column: Number.isNaN(index) ? null : Math.round(index) };
    }
    this.paint();
  }

  // ---- drawing ----
  paint() {
    if (this.panel.hidden || !this.values || this.values[this.core.Spacetime.shown] !== 1) return;
    const context = this.canvas.getContext('2d');
    const { width, height } = this.size();
    context.setTransform(devicePixelRatio, 0, 0, devicePixelRatio, 0, 0);
    context.clearRect(0, 0, width, height);
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    context.font = '13px "Liberation Sans", Arial, sans-serif';
    const plot = this.plot();
    context.save();
    context.beginPath();
    context.rect(0, plot.top, width, plot.bottom - plot.top);
    context.clip();
    this.paintGrid(context, plot);
    this.paintTube(context);
    this.paintLines(context, plot);
    this.paintCrossings(context, plot);
    context.restore();
    this.paintStrip(context, plot);
    this.paintTexts(context, width, height);
  }

  paintGrid(context, plot) {
    const S = this.core.Spacetime;
    const [earliest, latest] = [this.values[S.earliest], this.values[S.latest]];
    const step = niceStep((latest - earliest) / kTimeLines);
    context.lineWidth = 1;
    for (let t = Math.ceil(earliest / step) * step; t <= latest; t += step) {
      const y = this.yAt(t);
      context.strokeStyle = kGrid;
      context.beginPath(); context.moveTo(0, y); context.lineTo(plot.width, y); context.stroke();
      context.fillStyle = kText;
      context.fillText(`t = ${whole(t)}`, kInset, y - 2);
    }
    const { first, last } = this.columns();
    for (let x = Math.ceil((this.cameraColumn - last) / kPositionGrid) * kPositionGrid;
      x <= this.cameraColumn - first; x += kPositionGrid) {
      const at = this.xAt(x);
      context.strokeStyle = kGrid;
      context.beginPath(); context.moveTo(at, plot.top); context.lineTo(at, plot.bottom); context.stroke();
      context.fillStyle = kText;
      context.fillText(whole(x), at + 2, plot.bottom - 3);
    }
    const foot = this.xAt(0);
    context.strokeStyle = kText;
    context.setLineDash([4, 3]);
    context.beginPath(); context.moveTo(foot, plot.top); context.lineTo(foot, plot.bottom); context.stroke();
    context.setLineDash([]);
    context.fillText(tr(kPageTexts.spacetime.camera), foot + 3, plot.top + 26);
  }

  paintTube(context) {
    const S = this.core.Spacetime;
    context.fillStyle = kTube;
    context.beginPath();
    for (const at of [S.leadingEarlyX, S.leadingLateX, S.trailingLateX, S.trailingEarlyX]) {
      context.lineTo(...this.point(at));
    }
    context.closePath();
    context.fill();
    context.strokeStyle = kWorldLine;
    context.lineWidth = 2;
    for (const [from, to] of [[S.leadingEarlyX, S.leadingLateX], [S.trailingEarlyX, S.trailingLateX]]) {
      context.beginPath(); context.moveTo(...this.point(from)); context.lineTo(...this.point(to)); context.stroke();
    }
  }

  polyline(context, first, count) {
    context.beginPath();
    for (let index = 0; index < count; ++index) context.lineTo(...this.point(first + 2 * index));
    context.stroke();
  }

  paintLines(context, plot) {
    const S = this.core.Spacetime;
    const { conePoints } = this.core.description.spacetime;
    context.strokeStyle = kCone;
    context.lineWidth = 2;
    this.polyline(context, S.cone, conePoints);
    const y = this.yAt(this.values[S.instant]);
    context.strokeStyle = kSimultaneity;
    context.setLineDash([6, 4]);
    context.beginPath(); context.moveTo(0, y); context.lineTo(plot.width, y); context.stroke();
    context.setLineDash([]);
    context.fillStyle = kSimultaneity;
    context.textAlign = 'right';
    context.fillText(tr(kPageTexts.spacetime.simultaneous), plot.width - kInset, y + 14);
    context.textAlign = 'left';
    context.fillStyle = kCone;
    const [x, labelY] = this.point(S.cone + 2 * Math.floor(conePoints / 8));
    context.fillText(tr(kPageTexts.spacetime.cone), x + 4, labelY + 14);
  }

  paintCrossings(context, plot) {
    const S = this.core.Spacetime;
    context.lineCap = 'round';
    context.lineWidth = 5;
    context.strokeStyle = kCone;
    const { seenInterval, intervalPoints } = this.core.description.spacetime;
    this.polyline(context, seenInterval, intervalPoints);
    context.strokeStyle = kSimultaneity;
    context.beginPath();
    context.moveTo(...this.point(S.trailingMeasuredX));
    context.lineTo(...this.point(S.leadingMeasuredX));
    context.stroke();
    context.lineCap = 'butt';
    context.lineWidth = 1;
    for (const [ends, colour] of [[[S.trailingSeenX, S.leadingSeenX], kCone],
      [[S.trailingMeasuredX, S.leadingMeasuredX], kSimultaneity]]) {
      for (const at of ends) {
        const [x, y] = this.point(at);
        context.strokeStyle = colour;
        context.fillStyle = colour;
        context.setLineDash([4, 3]);
        context.beginPath(); context.moveTo(x, y); context.lineTo(x, plot.bottom); context.stroke();
        context.setLineDash([]);
        context.beginPath(); context.arc(x, y, kEventRadius, 0, 2 * Math.PI); context.fill();
      }
    }
    if (this.marked) {
      context.strokeStyle = kText;
      context.fillStyle = '#fff';
      context.lineWidth = 2;
      context.beginPath();
      context.arc(this.xAt(this.marked.position), this.yAt(this.marked.time), kEventRadius + 1, 0, 2 * Math.PI);
      context.fill();
      context.stroke();
    }
  }

  paintStrip(context, plot) {
    const S = this.core.Spacetime;
    const v = this.values;
    context.fillStyle = 'rgb(248, 248, 248)';
    context.fillRect(0, plot.bottom, plot.width, kStripHeight);
    const half = kStripHeight / 2;
    const contracted = this.core.description.controls.views[v[S.view]] !== 'light-travel';
    const bars = [
      [v[S.seenLeftColumn], v[S.seenRightColumn], v[S.trailingSeenX] - v[S.leadingSeenX], kCone,
        kPageTexts.spacetime.seenLength],
      [v[S.measuredLeftColumn], v[S.measuredRightColumn], v[S.trailingMeasuredX] - v[S.leadingMeasuredX],
        kSimultaneity, contracted ? kPageTexts.spacetime.measuredLength : kPageTexts.spacetime.restLength],
    ];
    bars.forEach(([leftColumn, rightColumn, length, colour, text], row) => {
      // The frame's pixels of the two ends, as the frame shows them.
      const left = this.xAt(this.cameraColumn - leftColumn + 0.5);
      const right = this.xAt(this.cameraColumn - rightColumn - 0.5);
      const top = plot.bottom + row * half + 4;
      context.fillStyle = colour;
      context.fillRect(left, top, right - left, half - 8);
      context.fillStyle = kText;
      const label = tr(text, numberText(length.toFixed(1)));
      const labelWidth = context.measureText(label).width;
      const labelLeft = right + kInset + labelWidth <= plot.width ? Math.max(right, 0) + kInset
        : Math.min(left, plot.width) - kInset - labelWidth;
      context.fillText(label, labelLeft, top + half - 10);
    });
  }

  paintTexts(context, width, height) {
    context.fillStyle = kText;
    let top = tr(kPageTexts.spacetime.hint);
    if (this.marked) {
      top = this.marked.column === null
        ? tr(kPageTexts.spacetime.backgroundEmission, '', whole(this.marked.position), whole(this.marked.time))
        : tr(kPageTexts.spacetime.emission, whole(this.marked.column), whole(this.marked.position),
          whole(this.marked.time));
    } else if (this.pointer && this.pointer.y > kTopMargin && this.pointer.y < this.plot().bottom) {
      const { position, time } = this.eventAt(this.pointer.x, this.pointer.y);
      const column = this.core.spacetimeColumn(position, time);
      top = Number.isNaN(column)
        ? tr(kPageTexts.spacetime.noObject, whole(position), whole(time))
        : tr(kPageTexts.spacetime.event, whole(position), whole(time), whole(column));
    }
    context.fillText(top, kInset, kTopMargin - 7);
    context.textAlign = 'right';
    // Left of the close button.
    context.fillText(tr(kPageTexts.spacetime.timeAxis), width - kInset - $('spacetimeClose').offsetWidth,
      kTopMargin - 7);
    context.fillText(tr(kPageTexts.spacetime.positionAxis), width - kInset, height - 5);
    context.textAlign = 'left';
  }
}
