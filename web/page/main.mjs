// relcam in the browser: the page stands in for the window. The frames are
// computed and the runs driven by the program's own C++ (imaging/,
// simulation/) compiled to WebAssembly; the page only builds the controls,
// forwards each control event to one call of the module, and shows the
// frames it computes (a worker draws them, frame-painter.mjs).
// build-page.mjs bundles these modules into the one file with the data this
// script starts from: the module's description (the settings, the objects,
// the layout, the binding's tables), the module, the pictures and the
// translations.
import { Core, inflate } from './core.mjs';
import { buildChoices, wireControls } from './controls.mjs';
import { SpacetimeDiagram } from './diagram.mjs';
import { RunExporter, wireMeasurements, wireSave } from './export.mjs';
import { FramePainter } from './frame-painter.mjs';
import { wireKeys } from './keys.mjs';
import {
  chooseLanguage, currentLanguage, setCurrentLanguage, setTranslations, showTexts,
} from './language.mjs';
import { setInfoParts, wireInfoPage } from './info-page.mjs';
import { applyLayout, initialFrameScroll } from './layout.mjs';
import { showStartFailure } from './message.mjs';
import { wireOwnPicture } from './own-picture.mjs';
import { RelcamPage } from './page.mjs';
import { Lessons } from './lessons.mjs';
import { RunPlot } from './plot.mjs';
import { Presentation } from './presentation.mjs';
import { wirePinch } from './pinch.mjs';

const $ = (id) => document.getElementById(id);

async function start() {
  const data = JSON.parse($('relcam-data').textContent);
  const { description } = data;
  const { controls, content } = description;
  setTranslations(data.translations);
  setCurrentLanguage(chooseLanguage(window.location.search,
    navigator.languages?.length ? navigator.languages : [navigator.language]));
  applyLayout(content.layout);
  showTexts();
  const [wasmBinary, painterBinary, pictures] = await Promise.all([inflate(data.wasm),
    inflate(data.painterWasm), Promise.all(data.pictures.map(inflate)), setInfoParts(data.info)]);
  const hooks = {};
  const module = await createRelcamCore({ wasmBinary, relcamPage: hooks });
  const core = new Core(module, description, pictures);
  const framePainter = new FramePainter({
    source: $('relcam-painter').textContent,
    wasmBinary: painterBinary,
    canvases: { frame: $('frame'), comparison: $('comparison') },
    width: controls.frameWidth,
    height: controls.frameHeight,
  });
  framePainter.failed = showStartFailure;
  framePainter.setPicture('background', core.pictureWords('background'));
  const objectCaptions = content.objects.map(({ caption }) =>
    ({ context: description.captionContext, source: caption }));
  const page = new RelcamPage(core,
    { framePainter, zoomFactors: content.zoomFactors, objectCaptions });
  Object.assign(hooks, page.hooks());
  buildChoices(controls, content.objects);
  wireControls(page);
  const ownPicture = wireOwnPicture(page, { width: controls.objectWidth,
    height: controls.objectHeight, maximumPixels: content.ownPictureMaxPixels,
    svgLimits: content.svgLimits, decodeLimits: content.decodeLimits });
  wirePinch(page, page.reading);
  wireSave(core);
  // The run export's worker runs the module's glue, then its own script.
  const runExporter = new RunExporter({ core, wasmBinary,
    source: `${$('relcam-core').textContent}\n${$('relcam-exporter').textContent}`,
    sheetFonts: data.sheetFonts, ownPictureName: () => page.ownPictureName });
  wireMeasurements(core);
  wireInfoPage(() => page.paintInfo());
  const presentation = new Presentation(page);
  new Lessons(page, description, () => presentation.active);
  // After presentation mode, whose hook on the frame's details it extends.
  new SpacetimeDiagram(page);
  new RunPlot(page);
  wireKeys(page, content.keys, {
    togglePresentation: () => presentation.toggle(),
    cancel: () => ownPicture.cancelLoad() || runExporter.cancel() || presentation.leave() ||
      page.reading.clearRuler(),
  });
  page.showTexts();
  page.paintInfo();
  page.paintObject();
  page.zoom(0);
  page.fitToWindow();
  $('frameView').scrollLeft = initialFrameScroll();
  core.activate();
  // The info page is read from its top, where a narrow screen shows its text.
  $('simulation').focus({ preventScroll: true });

  // For the page's tests and for curious teachers in the console.
  window.relcam = Object.freeze({
    Status: core.Status,
    status: () => Array.from(core.status()),
    statusObject: () => core.statusObject(),
    frameIsExpected: () => core.frameIsExpected(),
    // The pixels a canvas shows (RGBA bytes), the frame views' from their
    // painter once it has painted every frame sent.
    canvasPixels: (id) => canvasPixels(framePainter, id),
    // Resolves to whether the canvas holds exactly the module's frame
    // (`surface` 'frame') or comparison frame ('comparison').
    canvasShowsFrame: async (surface = 'frame') => {
      const shown = await framePainter.pixels(surface);
      const frame = core.surface(surface);
      const shownWords = new Uint32Array(shown.buffer);
      const frameWords = new Uint32Array(frame.buffer, frame.byteOffset, shownWords.length);
      return shownWords.every((word, index) => word === frameWords[index]);
    },
    // The readouts the page shows for a frame point of surface `name`.
    readPointTexts: (name, column, row) => page.reading.pointTexts(name, { column, row }),
    pendingActions: () => page.queue.length,
    paintCount: () => page.paintCount,
    runActive: () => page.runActive,
    presenting: () => presentation.active,
    objectIndex: () => page.core.get('object'),
    // A lesson setting by its name (description.settings), as the model
    // holds it; setSetting changes it as a key would, outside the controls.
    setting: (name) => page.core.get(name),
    setSetting: (name, value) => page.act({ kind: 'setting', name, value }),
    language: () => currentLanguage(),
    controls,
    layout: content.layout,
    keys: content.keys,
  });
  document.body.dataset.ready = 'true';
}

function canvasPixels(framePainter, id) {
  if (id === 'frame' || id === 'comparison') return framePainter.pixels(id);
  const canvas = $(id);
  return Promise.resolve(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data);
}

start().catch((error) => {
  showStartFailure(error);
  document.body.dataset.ready = 'failed';
});
