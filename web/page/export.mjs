// The page's exports. "Bild speichern": the frame as a PNG download, with
// the comparison frame under it while that is shown. The frames come from
// the module, which draws them for it: the frame views' canvases belong to
// their painter. "Lauf exportieren …": RunExporter below.

import { tr } from './language.mjs';
import { showMessage } from './message.mjs';

const $ = (id) => document.getElementById(id);

const kFileName = 'relcam-bild.png';

// `core`: the module's binding (core.mjs).
export function wireSave(core) {
  $('save').addEventListener('click', () => {
    const { frameWidth, frameHeight } = core.description.controls;
    const surfaces = $('comparisonView').hidden ? ['frame'] : ['frame', 'comparison'];
    const canvas = document.createElement('canvas');
    canvas.width = frameWidth;
    canvas.height = frameHeight * surfaces.length;
    const context = canvas.getContext('2d');
    surfaces.forEach((name, index) => {
      const bytes = core.surface(name);
      const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      context.putImageData(new ImageData(pixels, frameWidth, frameHeight), 0, index * frameHeight);
    });
    canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = kFileName;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, 'image/png');
  });
}

// "Lauf exportieren …": the run with the settings of the moment it starts,
// as an animated GIF or a ZIP of numbered PNG frames, written by a worker
// with its own instance of the module (export-worker.mjs), so the page and
// a run go on meanwhile. Where the browser has a save dialog
// (showSaveFilePicker) the user picks the file; its writer writes into a
// temporary file that takes the chosen name only when closed, so a
// cancelled or failed export leaves the chosen file as it was. Elsewhere
// the finished file is downloaded.
const kRunFormats = {
  gif: { text: 'exportGif', mime: 'image/gif', extension: '.gif', fileName: 'relcam-lauf.gif' },
  zip: { text: 'exportZip', mime: 'application/zip', extension: '.zip', fileName: 'relcam-lauf.zip' },
};

export class RunExporter {
  // `core`: the module's binding; `wasmBinary`: the module's bytes;
  // `source`: the worker's script (the module's glue, then the worker's).
  constructor({ core, wasmBinary, source }) {
    this.core = core;
    this.wasmBinary = wasmBinary;
    this.workerUrl = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    // The export being written: {worker, writable, format}, or null; the
    // save dialog is open.
    this.running = null;
    this.picking = false;
    $('runExport').addEventListener('click', () => this.offer());
    for (const format of Object.keys(kRunFormats)) {
      $(`${format}Export`).addEventListener('click', () => this.start(format));
    }
    for (const id of ['exportBack', 'exportCancel']) {
      $(id).addEventListener('click', () => this.cancel());
    }
  }

  // The choice of format, with a way back.
  offer() {
    this.show({ choosing: true });
  }

  show({ choosing = false, writing = false }) {
    $('exportPanel').hidden = !choosing && !writing;
    $('exportChoice').hidden = !choosing;
    $('exportProgress').hidden = !writing;
    $('runExport').disabled = choosing || writing;
    if (choosing) $('gifExport').focus();
  }

  // The run's settings as the module's status holds them, in the run's units.
  runSettings() {
    const status = this.core.statusObject();
    return {
      speedRatio: status.settingSpeedRatio,
      cameraDistance: status.settingCameraDistance,
      view: status.view,
      stepWidth: status.settingStepWidth,
      slowdown: status.slowdown,
      gapFree: status.sampling !== 0,
      solid: status.solid,
      sky: status.projection === 1,
    };
  }

  async start(format) {
    // One export at a time: a second click while the save dialog is open
    // does nothing.
    if (this.running || this.picking) return;
    const settings = this.runSettings();
    const objectWords = this.core.pictureWords('object').slice();
    const { frameWidth: width, frameHeight: height } = this.core.description.controls;
    let writable = null;
    if (window.showSaveFilePicker) {
      this.picking = true;
      try {
        writable = await this.pickFile(format);
      } catch (error) {
        // Closed without a choice; a dialog the browser refuses (a page
        // in a frame, a policy) leaves the download.
        if (error?.name === 'AbortError') {
          this.show({});
          return;
        }
      } finally {
        this.picking = false;
      }
    }
    const worker = new Worker(this.workerUrl);
    const running = { worker, writable, format };
    this.running = running;
    $('exportBar').value = 0;
    this.show({ writing: true });
    worker.onmessage = ({ data }) => this.receive(running, data);
    worker.onerror = (event) => this.receive(running, { kind: 'failed', message: event.message });
    worker.postMessage({ wasmBinary: this.wasmBinary, settings, objectWords, format, width, height });
  }

  async pickFile(format) {
    const { text, mime, extension, fileName } = kRunFormats[format];
    const handle = await window.showSaveFilePicker({
      suggestedName: fileName,
      types: [{ description: tr(kPageTexts[text]), accept: { [mime]: [extension] } }],
    });
    return handle.createWritable();
  }

  async receive(running, message) {
    if (this.running !== running) return;
    switch (message.kind) {
      case 'progress':
        $('exportBar').value = message.done / message.count;
        break;
      case 'written':
        this.finish();
        await save(message.blob, running);
        break;
      case 'failed':
        this.finish();
        await running.writable?.abort();
        showWriteFailure(kRunFormats[running.format].fileName,
          message.message === kInvalidSettings ? null : message.message);
        break;
      default: throw new Error(`unknown export message ${message.kind}`);
    }
  }

  finish() {
    this.running.worker.terminate();
    this.running = null;
    this.show({});
    $('runExport').focus();
  }

  // Ends the export being written, or the choice of format; false when
  // there was neither (Esc goes on to its next meaning).
  cancel() {
    if (this.running) {
      const { writable } = this.running;
      this.finish();
      writable?.abort();
      return true;
    }
    if (!$('exportPanel').hidden) {
      this.show({});
      $('runExport').focus();
      return true;
    }
    return false;
  }
}

// The worker's word for settings the run cannot be drawn with (the camera
// closer to a solid than its least distance).
const kInvalidSettings = 'invalid settings';

async function save(blob, { writable, format }) {
  if (writable) {
    await writable.write(blob);
    await writable.close();
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = kRunFormats[format].fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The window's words for a failed export: `reason` as the browser gave it,
// or null for settings the run cannot be drawn with.
function showWriteFailure(fileName, reason) {
  showMessage(() => tr(kPageTexts.writeFailed, fileName,
    reason === null ? tr(kPageTexts.invalidSettings) : reason));
}
