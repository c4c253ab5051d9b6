// A painter worker: draws the frames the page's run control computed, from
// their state, with its own module (web/FramePainter.h). The page starts
// several; they share a solid's frame in bands of rows. The lead painter
// owns the frame views' canvases, which the page handed over: it draws its
// own band, puts the others' bands (each sent by its painter over a
// message channel, the pixels transferred, not copied: a file:// page has
// no shared memory) into its frame, puts the frame on the canvas and tells
// the page "painted". A flat picture's frame the lead draws whole. The
// bands' buffers go back to their painters after use, so a frame
// allocates nothing. Messages are handled in the order they come; the page
// waits for "painted" before it sends the next frame. build-page.mjs puts
// this script behind the painter module's glue, which defines
// createRelcamPainter.

const kRgbaBytes = 4;
// The module's numbers for its pictures and frames (web/PainterBinding.cpp).
const kPictures = { background: 0, object: 1 };
const kFrames = { frame: 0, comparison: 1 };
const kFrameNames = Object.keys(kFrames);
const kPainted = { kind: 'painted' };

let painter = null;
let queue = Promise.resolve();

// Messages from another painter, in order: take() resolves to the next.
class Inbox {
  constructor(port) {
    this.port = port;
    this.messages = [];
    this.waiting = [];
    port.onmessage = ({ data }) => {
      const resolve = this.waiting.shift();
      if (resolve) resolve(data);
      else this.messages.push(data);
    };
  }

  take() {
    return this.messages.length > 0 ? Promise.resolve(this.messages.shift())
      : new Promise((resolve) => this.waiting.push(resolve));
  }
}

// The bytes of a painter's band in a frame's RGBA: its runs of rows (the
// module's RowRunsOf, up to two: the band's rows below the camera row and
// its own), each {begin, end}, and their sum.
const kRuns = [0, 1];
function bandBytes(module, painter, painters, width) {
  const rowBytes = width * kRgbaBytes;
  const runs = kRuns.map((run) => ({
    begin: module._painter_band_row(painter, painters, run, 0) * rowBytes,
    end: (module._painter_band_row(painter, painters, run, 1) + 1) * rowBytes,
  })).filter(({ begin, end }) => begin < end);
  return { runs, length: runs.reduce((sum, { begin, end }) => sum + end - begin, 0) };
}

async function start({ wasmBinary, canvases, width, height, painter: index, painters, helpers, lead }) {
  const module = await self.createRelcamPainter({ wasmBinary });
  if (!module._painter_set_band(index, painters)) throw new Error('the painter has no such band');
  const rgba = Object.fromEntries(kFrameNames.map((name) => [name,
    // The module's memory never grows: the views stay valid.
    new Uint8Array(module.HEAPU8.buffer, module._painter_rgba(kFrames[name]),
      width * height * kRgbaBytes)]));
  painter = { module, rgba };
  if (lead) {
    // A helper: its band's pixels, in buffers that travel to the lead and back.
    painter.bytes = bandBytes(module, index, painters, width);
    painter.lead = new Inbox(lead);
    painter.buffers = kFrameNames.map(() => new ArrayBuffer(painter.bytes.length));
    return;
  }
  painter.views = Object.fromEntries(Object.entries(canvases).map(([name, canvas]) => [name, {
    context: canvas.getContext('2d', { alpha: false }),
    image: new ImageData(new Uint8ClampedArray(rgba[name].buffer, rgba[name].byteOffset,
      rgba[name].length), width, height),
  }]));
  painter.helpers = helpers.map(({ port, painter: helper }) =>
    ({ inbox: new Inbox(port), bytes: bandBytes(module, helper, painters, width) }));
}

function setPicture({ picture, words }) {
  const { module } = painter;
  module.HEAPU32.set(words, module._painter_words(kPictures[picture]) / Uint32Array.BYTES_PER_ELEMENT);
}

function draw(state) {
  const painted = painter.module._painter_paint(state.speedRatio, state.lorentzFactor,
    state.cameraDistance, state.cameraTime, state.view, state.gapFree ? 1 : 0, state.comparison,
    state.sky ? 1 : 0);
  if (!painted) throw new Error(`the painter has no view ${state.view}`);
}

// A helper: its band of the frame (and of the comparison frame), to the lead.
async function paintBand({ state }) {
  const { lead, rgba, bytes } = painter;
  if (!painter.buffers) painter.buffers = await lead.take();
  draw(state);
  kFrameNames.forEach((name, index) => {
    const buffer = new Uint8Array(painter.buffers[index]);
    let offset = 0;
    for (const { begin, end } of bytes.runs) {
      buffer.set(rgba[name].subarray(begin, end), offset);
      offset += end - begin;
    }
  });
  const sent = painter.buffers;
  painter.buffers = null;
  lead.port.postMessage(sent, sent);
}

// The lead: its own band (or the whole flat frame), the helpers' bands, the
// canvases.
async function paint({ state, banded }) {
  const { views, rgba, helpers } = painter;
  draw(state);
  if (banded) {
    for (const { inbox, bytes } of helpers) {
      const buffers = await inbox.take();
      kFrameNames.forEach((name, index) => {
        let offset = 0;
        for (const { begin, end } of bytes.runs) {
          rgba[name].set(new Uint8Array(buffers[index], offset, end - begin), begin);
          offset += end - begin;
        }
      });
      inbox.port.postMessage(buffers, buffers);
    }
  }
  views.frame.context.putImageData(views.frame.image, 0, 0);
  if (state.comparison >= 0) views.comparison.context.putImageData(views.comparison.image, 0, 0);
  self.postMessage(kPainted);
}

// A canvas's pixels as shown, for the page's self-checks.
function sendPixels({ name, request }) {
  const { context } = painter.views[name];
  const { data } = context.getImageData(0, 0, context.canvas.width, context.canvas.height);
  self.postMessage({ kind: 'pixels', request, data }, [data.buffer]);
}

const kHandlers = {
  start,
  picture: setPicture,
  solid: ({ index }) => painter.module._painter_set_solid(index),
  paint: (message) => (painter.lead ? paintBand(message) : paint(message)),
  pixels: sendPixels,
};

self.onmessage = ({ data }) => {
  queue = queue.then(() => kHandlers[data.kind](data))
    .catch((error) => self.postMessage({ kind: 'failed', message: String(error?.message ?? error) }));
};
