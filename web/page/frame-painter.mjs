// The frame views' canvases belong to the lead of a few painter workers
// (painter-worker.mjs), which draw each frame with their own modules from
// the frame's state, a solid's frame shared in bands of rows; the page's
// main thread only tells them what to draw. The frames are those of the
// page's module, pixel for pixel (the same C++, DrawObjectFrame), which
// draws its own only when a surface is asked for (an export, a
// self-check).

let requests = 0;

// Painters: one per core beside the page's own, at least two (a solid's
// frame in two bands) and at most four (each module holds its own pictures
// and frames).
const kFewestPainters = 2;
const kMostPainters = 4;
export function painterCount(cores = navigator.hardwareConcurrency || kFewestPainters) {
  return Math.min(kMostPainters, Math.max(kFewestPainters, cores - 1));
}

export class FramePainter {
  // `source`: the workers' script; `canvases`: {frame, comparison}, handed
  // to the lead worker for good; `wasmBinary`: the painter module's bytes;
  // `painters`: how many workers share a solid's frame.
  constructor({ source, wasmBinary, canvases, width, height, painters = painterCount() }) {
    const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.workers = Array.from({ length: painters }, () => new Worker(url));
    [this.worker] = this.workers;
    // Painter `painter` of `painters` draws its band (the module's
    // PainterBand); the lead is painter 0.
    const helpers = this.workers.slice(1).map((worker, index) => {
      const channel = new MessageChannel();
      const painter = index + 1;
      worker.postMessage({
        kind: 'start', wasmBinary, width, height, painter, painters, lead: channel.port2,
      }, [channel.port2]);
      return { port: channel.port1, painter };
    });
    const offscreen = Object.fromEntries(Object.entries(canvases)
      .map(([name, canvas]) => [name, canvas.transferControlToOffscreen()]));
    this.worker.postMessage({
      kind: 'start', wasmBinary, canvases: offscreen, width, height, painter: 0, painters, helpers,
    }, [...Object.values(offscreen), ...helpers.map(({ port }) => port)]);
    // A frame is being painted; a state came while it was (the latest is
    // in `message`, which every frame reuses); the object is a solid, whose
    // frames the helpers share.
    this.busy = false;
    this.waiting = false;
    this.banded = false;
    this.message = { kind: 'paint', state: null, banded: false };
    this.whenIdle = [];
    this.pixelRequests = new Map();
    // Told a worker's failure: nothing can be painted any more.
    this.failed = () => {};
    for (const worker of this.workers) worker.onmessage = ({ data }) => this.receive(data);
  }

  // The background's or the object picture's words (a Uint32Array), copied:
  // a view into the module's memory would send all of it.
  setPicture(picture, words) {
    for (const worker of this.workers) worker.postMessage({ kind: 'picture', picture, words: words.slice() });
  }

  // A built-in solid by its index, or -1: the object picture.
  setSolid(index) {
    this.banded = index >= 0;
    for (const worker of this.workers) worker.postMessage({ kind: 'solid', index });
  }

  // Paints the frame of `state` ({speedRatio, lorentzFactor,
  // cameraDistance, cameraTime, view, gapFree, comparison}: views by
  // index, comparison -1 for none). While a frame is being painted only the
  // latest state waits; a run waits for idle before its next frame. The
  // caller may fill the same object for every frame.
  paint(state) {
    this.message.state = state;
    if (this.busy) {
      this.waiting = true;
      return;
    }
    this.busy = true;
    // The sky view remaps the whole plane frame, which no band holds: the
    // lead draws it alone.
    this.message.banded = this.banded && !state.sky;
    const painters = this.message.banded ? this.workers.length : 1;
    for (let index = 0; index < painters; ++index) this.workers[index].postMessage(this.message);
  }

  get idle() { return !this.busy; }

  // Resolves once every frame sent is on its canvas.
  settled() {
    return this.idle ? Promise.resolve() : new Promise((resolve) => this.whenIdle.push(resolve));
  }

  // The pixels a canvas ('frame' or 'comparison') shows, as RGBA bytes,
  // once every frame sent before is painted.
  async pixels(name) {
    await this.settled();
    const request = ++requests;
    this.worker.postMessage({ kind: 'pixels', name, request });
    return new Promise((resolve) => this.pixelRequests.set(request, resolve));
  }

  receive(message) {
    switch (message.kind) {
      case 'painted':
        this.busy = false;
        if (this.waiting) {
          this.waiting = false;
          this.paint(this.message.state);
        } else {
          for (const resolve of this.whenIdle.splice(0)) resolve();
        }
        break;
      case 'pixels':
        this.pixelRequests.get(message.request)(message.data);
        this.pixelRequests.delete(message.request);
        break;
      case 'failed':
        // Nothing more will be painted; a run goes on without its frames.
        this.busy = false;
        this.waiting = false;
        for (const resolve of this.whenIdle.splice(0)) resolve();
        this.failed(new Error(message.message));
        break;
      default: throw new Error(`unknown painter message ${message.kind}`);
    }
  }
}
