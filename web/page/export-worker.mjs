// The export worker: writes a run as the window's "Lauf exportieren …"
// does, or the picture worksheet as its "Arbeitsblatt …" does, in its own
// instance of the page's module (web/WebRunExport.h, web/WebWorksheet.h),
// off the page's main thread. The module draws every frame and maps it to
// the run's palette (the window's FramePalette); the GIF is encoded by
// gifenc, the PNG frames by the browser's canvas and put into a ZIP by
// fflate; the worksheet's PDF by sheet-pdf.mjs. One export per worker: the page ends the worker to cancel, so
// nothing half-written is ever handed over. build-page.mjs puts this
// script behind the libraries; the page puts the module's glue, which
// defines createRelcamCore, in front.

import { writeSheetPdf } from './sheet-pdf.mjs';

const kRgbaBytes = 4;
const kRgbBytes = 3;
const kMillisecondsPerCentisecond = 10;
// The GIF loops forever (its NETSCAPE loop count 0), as the window's.
const kLoopForever = 0;
// Progress is told at most this often while frames are written.
const kProgressMilliseconds = 100;

function paletteOf(module, size) {
  const first = module._export_palette() / Uint32Array.BYTES_PER_ELEMENT;
  return Array.from(module.HEAPU32.subarray(first, first + size),
    (rgb) => [(rgb >>> 16) & 0xff, (rgb >>> 8) & 0xff, rgb & 0xff]);
}

class Progress {
  constructor(count) {
    this.count = count;
    this.done = 0;
    this.told = 0;
  }

  step() {
    ++this.done;
    const now = performance.now();
    if (this.done === this.count || now - this.told >= kProgressMilliseconds) {
      this.told = now;
      self.postMessage({ kind: 'progress', done: this.done, count: this.count });
    }
  }
}

// Every frame as an animated GIF: the solid's palette samples first (each
// a step of the progress), then the frames in order.
function writeGif(module, frames, width, height) {
  const samples = module._export_palette_samples();
  const progress = new Progress(samples + frames);
  for (let sample = 0; sample < samples; ++sample) {
    module._export_count_sample(sample);
    progress.step();
  }
  const palette = paletteOf(module, module._export_make_palette());
  const delay = module._export_frame_delay() * kMillisecondsPerCentisecond;
  const encoder = gifenc.GIFEncoder({ auto: false });
  encoder.writeHeader();
  const parts = [];
  for (let frame = 0; frame < frames; ++frame) {
    const indices = module._export_frame_indices(frame);
    const first = frame === 0;
    encoder.writeFrame(module.HEAPU8.subarray(indices, indices + width * height), width, height,
      first ? { palette, first, delay, repeat: kLoopForever } : { delay });
    parts.push(encoder.bytes());
    encoder.reset();
    progress.step();
  }
  encoder.finish();
  parts.push(encoder.bytes());
  return new Blob(parts, { type: 'image/gif' });
}

// Every frame as a PNG file of its exact colours, numbered as the window
// names them, in one ZIP archive (stored: PNG is compressed already).
async function writePngZip(module, frames, width, height) {
  const progress = new Progress(frames);
  const canvas = new OffscreenCanvas(width, height);
  const context = canvas.getContext('2d', { alpha: false });
  const parts = [];
  const zip = new fflate.Zip((error, chunk) => {
    if (error) throw error;
    parts.push(chunk);
  });
  const bytes = width * height * kRgbaBytes;
  for (let frame = 0; frame < frames; ++frame) {
    const first = module._export_frame_rgba(frame);
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, first, bytes);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    const png = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
    const name = module.UTF8ToString(module._export_frame_file_name(frame));
    const file = new fflate.ZipPassThrough(name);
    zip.add(file);
    file.push(png, true);
    progress.step();
  }
  zip.end();
  return new Blob(parts, { type: 'application/zip' });
}

async function exportRun({ wasmBinary, settings, objectWords, format, width, height }) {
  const module = await self.createRelcamCore({ wasmBinary });
  module.HEAPU32.set(objectWords, module._export_object_words() / Uint32Array.BYTES_PER_ELEMENT);
  const frames = module._export_begin(settings.speedRatio, settings.cameraDistance, settings.view,
    settings.stepWidth, settings.slowdown, settings.gapFree ? 1 : 0, settings.solid, settings.sky ? 1 : 0);
  // export.mjs words this one as the window does.
  if (frames === 0) throw new Error('invalid settings');
  const blob = format === 'gif' ? writeGif(module, frames, width, height)
    : await writePngZip(module, frames, width, height);
  self.postMessage({ kind: 'written', blob });
}

// Text `index` of the picture or the rotation worksheet, or the object's
// title just past them.
function writeText(module, rotation, index, text) {
  const bytes = new TextEncoder().encode(text);
  const at = module._sheet_text_buffer(bytes.length);
  module.HEAPU8.set(bytes, at);
  module._sheet_set_text(rotation, index);
}

// The worksheet, the rotation worksheet while a solid is the object: the
// module draws it (its pictures are the long step), this writes the PDF.
async function exportSheet({ wasmBinary, objectWords, texts, objectTitle, settings, fonts }) {
  const module = await self.createRelcamCore({ wasmBinary });
  module.HEAPU32.set(objectWords, module._sheet_object_words() / Uint32Array.BYTES_PER_ELEMENT);
  const rotation = settings.solid >= 0 ? 1 : 0;
  texts.forEach((text, index) => writeText(module, rotation, index, text));
  writeText(module, rotation, texts.length, objectTitle);
  // export.mjs words a refusal (the camera closer than the solid allows)
  // as the window does.
  const failure = module._sheet_draw(settings.speedPosition, settings.cameraDistance, settings.view,
    settings.gapFree ? 1 : 0, settings.solid, settings.decimalComma ? 1 : 0);
  if (failure !== 0) throw new Error('invalid settings');
  const drawing = JSON.parse(module.UTF8ToString(module._sheet_operations()));
  const pictureRgb = (index) => {
    const { width, height } = drawing.pictures[index];
    const first = module._sheet_picture_rgb(index);
    return module.HEAPU8.slice(first, first + width * height * kRgbBytes);
  };
  const blob = writeSheetPdf(drawing, pictureRgb,
    { regular: fflate.unzlibSync(fonts.regular), bold: fflate.unzlibSync(fonts.bold) },
    (bytes) => fflate.zlibSync(bytes, { level: 6 }));
  self.postMessage({ kind: 'written', blob });
}

self.onmessage = ({ data }) => {
  (data.format === 'pdf' ? exportSheet(data) : exportRun(data)).catch((error) =>
    self.postMessage({ kind: 'failed', message: String(error?.message ?? error) }));
};
