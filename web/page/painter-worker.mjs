// The painter worker: draws the frames the page's run control computed,
// from their state, with its own module (web/FramePainter.h), and puts them
// on the frame views' canvases, which the page handed over. A run's frames
// thus cost the page's main thread neither their drawing nor the canvas
// work. Messages are handled in the order they come; the page waits for
// "painted" before it sends the next frame. build-page.mjs puts this
// script behind the painter module's glue, which defines createRelcamPainter.

const kRgbaBytes = 4;
// The module's numbers for its pictures and frames (web/PainterBinding.cpp).
const kPictures = { background: 0, object: 1 };
const kFrames = { frame: 0, comparison: 1 };
const kPainted = { kind: 'painted' };

let painter = null;
let queue = Promise.resolve();

async function start({ wasmBinary, canvases, width, height }) {
  const module = await self.createRelcamPainter({ wasmBinary });
  const views = {};
  for (const [name, canvas] of Object.entries(canvases)) {
    const pointer = module._painter_rgba(kFrames[name]);
    views[name] = {
      context: canvas.getContext('2d', { alpha: false }),
      // The module's memory never grows: the view stays valid.
      image: new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, pointer,
        width * height * kRgbaBytes), width, height),
    };
  }
  painter = { module, views };
}

function setPicture({ picture, words }) {
  const { module } = painter;
  module.HEAPU32.set(words, module._painter_words(kPictures[picture]) / Uint32Array.BYTES_PER_ELEMENT);
}

function paint({ state }) {
  const { module, views } = painter;
  const painted = module._painter_paint(state.speedRatio, state.lorentzFactor, state.cameraDistance,
    state.cameraTime, state.view, state.gapFree ? 1 : 0, state.comparison, state.sky ? 1 : 0);
  if (!painted) throw new Error(`the painter has no view ${state.view}`);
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
  paint,
  pixels: sendPixels,
};

self.onmessage = ({ data }) => {
  queue = queue.then(() => kHandlers[data.kind](data))
    .catch((error) => self.postMessage({ kind: 'failed', message: String(error?.message ?? error) }));
};
