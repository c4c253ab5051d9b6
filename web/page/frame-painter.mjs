// The frame views' canvases belong to a worker (painter-worker.mjs) that
// draws each frame with its own module from the frame's state; the page's
// main thread only tells it what to draw. The frames are those of the
// page's module, pixel for pixel (the same C++, DrawObjectFrame), which
// draws its own only when a surface is asked for (an export, a
// self-check).

let requests = 0;

export class FramePainter {
  // `source`: the worker's script; `canvases`: {frame, comparison}, handed
  // to the worker for good; `wasmBinary`: the painter module's bytes.
  constructor({ source, wasmBinary, canvases, width, height }) {
    this.worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
    const offscreen = Object.fromEntries(Object.entries(canvases)
      .map(([name, canvas]) => [name, canvas.transferControlToOffscreen()]));
    this.worker.postMessage({ kind: 'start', wasmBinary, canvases: offscreen, width, height },
      Object.values(offscreen));
    // A frame is being painted; a state came while it was (the latest is
    // in `message`, which every frame reuses).
    this.busy = false;
    this.waiting = false;
    this.message = { kind: 'paint', state: null };
    this.whenIdle = [];
    this.pixelRequests = new Map();
    // Told the worker's failure: nothing can be painted any more.
    this.failed = () => {};
    this.worker.onmessage = ({ data }) => this.receive(data);
  }

  // The background's or the object picture's words (a Uint32Array), copied:
  // a view into the module's memory would send all of it.
  setPicture(picture, words) {
    this.worker.postMessage({ kind: 'picture', picture, words: words.slice() });
  }

  // A built-in solid by its index, or -1: the object picture.
  setSolid(index) {
    this.worker.postMessage({ kind: 'solid', index });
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
    this.worker.postMessage(this.message);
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
