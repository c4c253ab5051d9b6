// The page's exports. "Bild speichern": the frame as a PNG download, with
// the comparison frame under it while that is shown. The frames come from
// the module, which draws them for it: the frame views' canvases belong to
// their painter. "Lauf exportieren …" and "Arbeitsblatt …": RunExporter
// below.

import { currentLanguage, kLanguages, tr } from './language.mjs';
import { showMessage } from './message.mjs';

const $ = (id) => document.getElementById(id);

const kFileName = 'relcam-bild.png';
const kMeasurementsName = 'relcam-messwerte.csv';

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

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
    canvas.toBlob((blob) => download(blob, kFileName), 'image/png');
  });
}

// "Messwerte (CSV)": the run's measurements on the camera's row, one line
// per frame, as the window's export writes them; a solid is refused.
export function wireMeasurements(core) {
  $('measurements').addEventListener('click', () => {
    const csv = core.measurements();
    if (csv === null) {
      showMessage(() => tr(kPageTexts.measurementsOfSolid));
      return;
    }
    download(new Blob([csv], { type: 'text/csv' }), kMeasurementsName);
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
// "Arbeitsblatt …" writes the window's worksheet the same way, as PDF
// (format 'pdf'): the picture worksheet, or a solid's rotation
// worksheet, with the window's texts in the page's language.
const kRunFormats = {
  gif: { text: 'exportGif', mime: 'image/gif', extension: '.gif', fileName: 'relcam-lauf.gif' },
  zip: { text: 'exportZip', mime: 'application/zip', extension: '.zip', fileName: 'relcam-lauf.zip' },
  pdf: { text: 'worksheetFile', mime: 'application/pdf', extension: '.pdf',
    fileName: 'relcam-arbeitsblatt.pdf' },
};

// The panel's title and its progress label while a run or a sheet is
// written.
const kPanelTexts = { run: ['runExport', 'runWriting'], pdf: ['worksheet', 'worksheetWriting'] };

function bytesOf(base64) {
  return Uint8Array.from(atob(base64), (character) => character.charCodeAt(0));
}

export class RunExporter {
  // `core`: the module's binding; `wasmBinary`: the module's bytes;
  // `source`: the worker's script (the module's glue, then the worker's);
  // `sheetFonts`: the sheet font's faces, packed; `ownPictureName()`: the
  // file name of the own picture chosen last.
  constructor({ core, wasmBinary, source, sheetFonts, ownPictureName }) {
    this.core = core;
    this.wasmBinary = wasmBinary;
    this.packedSheetFonts = sheetFonts;
    this.sheetFonts = null;
    this.ownPictureName = ownPictureName;
    this.workerUrl = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    // The export being written: {worker, writable, format}, or null; the
    // save dialog is open.
    this.running = null;
    this.picking = false;
    $('runExport').addEventListener('click', () => this.offer());
    $('worksheet').addEventListener('click', () => this.start('pdf'));
    for (const format of ['gif', 'zip']) {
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

  show({ choosing = false, writing = false, sheet = false }) {
    const [title, label] = kPanelTexts[sheet ? 'pdf' : 'run'];
    $('exportTitle').dataset.text = title;
    $('exportTitle').textContent = tr(kPageTexts[title]);
    const progressLabel = $('exportProgress').querySelector('label');
    progressLabel.dataset.text = label;
    progressLabel.textContent = tr(kPageTexts[label]);
    $('exportPanel').hidden = !choosing && !writing;
    $('exportChoice').hidden = !choosing;
    $('exportProgress').hidden = !writing;
    $('runExport').disabled = choosing || writing;
    $('worksheet').disabled = choosing || writing;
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

  // The worksheet's settings, its texts in the page's language and the
  // object's title on it: the rotation worksheet while a solid is the
  // object, else the picture worksheet.
  sheetJob() {
    const status = this.core.statusObject();
    const { controls, content, sheet } = this.core.description;
    const { solid } = status;
    const object = this.core.get('object');
    let objectTitle = this.ownPictureName() ?? '';
    if (solid >= 0) {
      objectTitle = tr(sheet.solidTitles[solid]);
    } else if (object >= 0) {
      objectTitle = tr({ context: sheet.objectTitleContext, source: content.objects[object].title });
    }
    return {
      settings: {
        speedPosition: Math.round(status.settingSpeedRatio * controls.speedPositionsPerLightSpeed),
        cameraDistance: status.settingCameraDistance,
        view: status.view,
        gapFree: status.sampling !== 0,
        solid,
        decimalComma: kLanguages[currentLanguage()].decimalSeparator === ',',
      },
      texts: (solid >= 0 ? sheet.rotation : sheet.picture).map((text) => tr(text)),
      objectTitle,
      fonts: this.fonts(),
    };
  }

  // The sheet font's faces (zlib streams), decoded at the first sheet.
  fonts() {
    const { regular, bold } = this.packedSheetFonts;
    this.sheetFonts ??= { regular: bytesOf(regular), bold: bytesOf(bold) };
    return this.sheetFonts;
  }

  async start(format) {
    // One export at a time: a second click while the save dialog is open
    // does nothing.
    if (this.running || this.picking) return;
    const sheet = format === 'pdf';
    const job = sheet ? this.sheetJob() : { settings: this.runSettings() };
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
          this.show({ sheet });
          return;
        }
      } finally {
        this.picking = false;
      }
    }
    const worker = new Worker(this.workerUrl);
    const running = { worker, writable, format };
    this.running = running;
    // The sheet is drawn in one step: its bar shows only that it is busy.
    if (sheet) {
      $('exportBar').removeAttribute('value');
    } else {
      $('exportBar').value = 0;
    }
    this.show({ writing: true, sheet });
    worker.onmessage = ({ data }) => this.receive(running, data);
    worker.onerror = (event) => this.receive(running, { kind: 'failed', message: event.message });
    worker.postMessage({ wasmBinary: this.wasmBinary, ...job, objectWords, format, width, height });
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
    const sheet = this.running.format === 'pdf';
    this.running.worker.terminate();
    this.running = null;
    this.show({ sheet });
    $(sheet ? 'worksheet' : 'runExport').focus();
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
