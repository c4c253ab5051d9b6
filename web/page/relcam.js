// relcam in the browser: the page stands in for the window. The frames are
// computed and the runs driven by the program's own C++ (imaging/,
// simulation/) compiled to WebAssembly; this script only builds the
// controls, forwards each control event to one call of the module, and
// shows what the module paints.
//
// Events and runs. A run's loop lives inside the module and owns its stack.
// While a run is active, every user action is queued; the module takes the
// queue in its event pump (pumpEvents), running the handlers nested, as the
// window's handlers run nested in its event pump. Between frames the module
// suspends in waitForEvents until an action is queued or the frame's
// deadline passes (next display refresh, requestAnimationFrame). Paused or
// idle, nothing is scheduled but a far timer, so the page uses no CPU.
//
// Texts. Every text comes from kPageTexts (texts.js, inlined before this
// script) through tr(); the markup names them by key (data-text for the
// content, data-title for the tooltip, data-label for the aria-label), so
// a change of language rewrites them all in place and leaves the state
// alone.

const data = JSON.parse(document.getElementById('relcam-data').textContent);
const layout = data.layout;

// The additions to the window's layout, in the free area below and right
// of the hand-shift panel: {left, top, width, height} in working-area pixels.
const kExtraLayout = {
  readouts: [812, 640, 397, 65],
  extras: [4, 712, 1205, 41],
};
// Working area: the window's controls plus the additions and a margin.
const kWorkMargin = 4;
const kWorkWidth = kExtraLayout.readouts[0] + kExtraLayout.readouts[2] + kWorkMargin;
const kWorkHeight = kExtraLayout.extras[1] + kExtraLayout.extras[3] + kWorkMargin;
// Gap between the frame view and the comparison view under it: the same as
// between the frame view and the panels below it.
const kComparisonGap = layout.kPanel5[1] - (layout.kScrollBox1[1] + layout.kScrollBox1[3]);
const kComparisonOffset = layout.kScrollBox1[3] + kComparisonGap;

// Zoom steps of the frame views (Ctrl+plus / Ctrl+minus / Ctrl+0).
const kZoomLevels = [1, 1.5, 2, 3];

// Waits longer than this use a timer (a pause); shorter ones follow the
// display's refresh. setTimeout takes at most 2^31 - 1 ms.
const kLongWaitMs = 100;
// A run shows at most 60 frames a second: two frames are at least one
// 60 Hz period apart in display time (the callbacks' timestamps, which
// unlike the callbacks themselves are not delayed by a busy machine), less
// a margin for the timestamps' rounding.
const kShortestFramePeriodMs = 1000 / 60 - 1;
const kLongestTimeoutMs = 2 ** 31 - 1;

// Own pictures larger than this are refused before they are drawn.
const kMaximumOwnPixels = 50_000_000;
const kPixelsPerMegapixel = 1_000_000;

// Positions in the module's status array (web/WebApp.h, StatusField).
const Status = Object.freeze({
  objectShift: 0, speedRatio: 1, lorentzFactor: 2, cameraDistance: 3, stepWidth: 4,
  cameraTime: 5, paused: 6, stopRequested: 7, running: 8, lastShift: 9, lastSpeedRatio: 10,
  lastLorentzFactor: 11, lastCameraDistance: 12, lastCameraTime: 13, lastView: 14, view: 15,
  comparisonView: 16, lastExpectedLorentzFactor: 17, lastExpectedCameraTime: 18, count: 19,
});

// Surfaces the module converts to RGBA (web/WebApp.h, Surface).
const Surface = Object.freeze({ frame: 0, comparison: 1, object: 2, info: 3, infoEnglish: 4 });

// The page's languages: German, in which every text is written, and those
// with a translation table (build-page.mjs). Numbers take the language's
// decimal separator and no group separators ("1500"); each language has
// its own info page.
const kLanguages = Object.freeze({
  de: Object.freeze({ decimalSeparator: ',', infoSurface: Surface.info }),
  en: Object.freeze({ decimalSeparator: '.', infoSurface: Surface.infoEnglish }),
});
const kDefaultLanguage = 'de';

// Control ids of WebSimulationView.cpp's controlPosition.
const kPositionControls = ['speed', 'distance', 'shift'];

const $ = (id) => document.getElementById(id);

// "de" or "en" from a language tag ("en-GB", "de_AT", "EN"); nothing for
// other languages.
function supportedLanguage(tag) {
  const primary = String(tag).toLowerCase().split(/[-_]/)[0];
  return Object.hasOwn(kLanguages, primary) ? primary : null;
}

// ?lang=en or ?lang=de in the address first, then the first of the
// browser's preferred languages that the page speaks; German otherwise.
function initialLanguage() {
  const asked = new URLSearchParams(window.location.search).get('lang');
  if (asked !== null && supportedLanguage(asked)) return supportedLanguage(asked);
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language];
  for (const tag of preferred) {
    const language = supportedLanguage(tag ?? '');
    if (language) return language;
  }
  return kDefaultLanguage;
}

let language = initialLanguage();

// A text of kPageTexts in the current language, with %1, %2, ... replaced
// by `values` in one pass (a value holding "%2" stays as it is).
function tr(text, ...values) {
  const translated = data.translations[language]?.[text.context]?.[text.source] ?? text.source;
  return translated.replace(/%(\d)/g, (marker, digit) => {
    const value = values[Number(digit) - 1];
    return value === undefined ? marker : String(value);
  });
}

// Numbers in the current language: the shortest decimal that reads back
// as the value ("0,8" in German, "0.8" in English).
function numberText(value) {
  return String(value).replace('.', kLanguages[language].decimalSeparator);
}
// v/c: 15 significant digits absorb a double's representation error, so
// a bar position shows with two decimals at most.
const kSignificantDigits = 15;
function speedText(ratio) {
  return numberText(Number(ratio.toPrecision(kSignificantDigits)));
}
// Gamma with three decimals: "1,667" at v/c = 0.8.
const kLorentzFactorDecimals = 3;
function gammaText(gamma) {
  return gamma.toFixed(kLorentzFactorDecimals).replace('.', kLanguages[language].decimalSeparator);
}

async function inflate(base64) {
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; ++index) bytes[index] = binary.charCodeAt(index);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function place(element, [left, top, width, height]) {
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  if (width !== undefined) element.style.width = `${width}px`;
  if (height !== undefined) element.style.height = `${height}px`;
}

// data-rect="kName" (a QRect) or data-at="kPoint" with data-size="kSize".
function applyLayout() {
  const root = document.documentElement.style;
  const rgb = (name) => layout[name].join(', ');
  root.setProperty('--dark-grey', rgb('kDarkGrey'));
  root.setProperty('--panel-grey', rgb('kPanelGrey'));
  root.setProperty('--gray', rgb('kGray'));
  root.setProperty('--etch-shadow', rgb('kEtchShadow'));
  root.setProperty('--etch-highlight', rgb('kEtchHighlight'));
  root.setProperty('--caption-left', `${layout.kGroupCaptionLeft}px`);
  for (const element of document.querySelectorAll('[data-rect]')) {
    place(element, layout[element.dataset.rect]);
  }
  for (const element of document.querySelectorAll('[data-at]')) {
    place(element, [...layout[element.dataset.at], ...layout[element.dataset.size]]);
  }
  place($('readouts'), kExtraLayout.readouts);
  place($('extras'), kExtraLayout.extras);
  place($('work'), [0, 0, kWorkWidth, kWorkHeight]);
  place($('lower'), [0, 0, kWorkWidth, kWorkHeight]);
  const [left, top, width] = layout.kScrollBox1;
  place($('comparisonView'), [left, top + kComparisonOffset, width, layout.kScrollBox1[3]]);
  place($('dropHint'), [0, 0, kWorkWidth, kWorkHeight]);
}

class RelcamPage {
  constructor(core, controls) {
    this.core = core;
    this.controls = controls;
    this.queue = [];
    this.wake = null;
    this.runActive = false;
    this.suspended = false;
    this.zoomIndex = 0;
    this.objectIndex = 0;  // 0..4, or -1 for an own picture
    this.paintCount = 0;
    this.lastFrameTime = -Infinity;  // display time of the last run frame
    this.frameContext = $('frame').getContext('2d', { alpha: false });
    this.comparisonContext = $('comparison').getContext('2d', { alpha: false });
    this.objectContext = $('restObject').getContext('2d', { alpha: false });
    this.infoContext = $('infoPicture').getContext('2d', { alpha: false });
    this.infoImage = this.infoContext.createImageData(controls.infoWidth, controls.infoHeight);
    const frameBytes = controls.frameWidth * controls.frameHeight * 4;
    this.frameImage = this.frameContext.createImageData(controls.frameWidth, controls.frameHeight);
    this.comparisonImage =
        this.comparisonContext.createImageData(controls.frameWidth, controls.frameHeight);
    this.objectImage =
        this.objectContext.createImageData(controls.objectWidth, controls.objectHeight);
    // The module's memory never grows, so views made once stay valid; each
    // paint converts into the same buffer and copies it into the same
    // ImageData: nothing is allocated per frame.
    const heap = core.HEAPU8;
    const view = (surface, bytes) => {
      const pointer = core._web_surface(surface);
      return heap.subarray(pointer, pointer + bytes);
    };
    this.frameBytes = view(Surface.frame, frameBytes);
    this.comparisonBytes = view(Surface.comparison, frameBytes);
    this.objectBytes = view(Surface.object, this.objectImage.data.length);
    const statusPointer = core._web_status();
    this.status = core.HEAPF64.subarray(statusPointer / 8, statusPointer / 8 + Status.count);
    const ownPointer = core._web_own_picture_pixels();
    this.ownPixels = heap.subarray(ownPointer, ownPointer + this.objectImage.data.length);
  }

  // ---- SimulationView, called by the module ----

  controlPosition(control) {
    return Number($(kPositionControls[control]).value);
  }

  // Moves the hand-shift bar; a change runs its change handler at once.
  setManualShift(position) {
    const shift = $('shift');
    if (Number(shift.value) === position) return;
    shift.value = String(position);
    this.moveRestView(Number(shift.value));
  }

  moveRestView(left) {
    $('restObject').style.left = `${left}px`;
  }

  showPauseButton(pauseShown) {
    const pause = $('pause');
    const resume = $('continue');
    const hadFocus = document.activeElement === pause || document.activeElement === resume;
    pause.hidden = !pauseShown;
    resume.hidden = pauseShown;
    if (hadFocus) (pauseShown ? pause : resume).focus();
  }

  paintFrame() {
    ++this.paintCount;
    this.core._web_surface(Surface.frame);
    this.frameImage.data.set(this.frameBytes);
    this.frameContext.putImageData(this.frameImage, 0, 0);
    if (!$('comparisonView').hidden) {
      this.core._web_surface(Surface.comparison);
      this.comparisonImage.data.set(this.comparisonBytes);
      this.comparisonContext.putImageData(this.comparisonImage, 0, 0);
    }
    this.showReadouts();
  }

  pumpEvents() {
    while (this.queue.length > 0) this.handle(this.queue.shift());
  }

  // Resolves when an action is queued or `milliseconds` have passed. The
  // module handles the queue itself once its stack is back.
  waitForEvents(milliseconds) {
    return new Promise((resolve) => {
      let timer = 0;
      let frameRequest = 0;
      const finish = () => {
        clearTimeout(timer);
        cancelAnimationFrame(frameRequest);
        this.wake = null;
        this.suspended = false;
        resolve();
      };
      this.suspended = true;
      if (this.queue.length > 0) {
        finish();
        return;
      }
      this.wake = finish;
      if (milliseconds > kLongWaitMs) {
        timer = setTimeout(finish, Math.min(milliseconds, kLongestTimeoutMs));
        return;
      }
      const deadline = performance.now() + milliseconds;
      const refresh = (displayTime) => {
        if (performance.now() >= deadline &&
            displayTime - this.lastFrameTime >= kShortestFramePeriodMs) {
          this.lastFrameTime = displayTime;
          finish();
        } else {
          frameRequest = requestAnimationFrame(refresh);
        }
      };
      frameRequest = requestAnimationFrame(refresh);
    });
  }

  // ---- user actions ----

  // Handled at once when no run is active; queued for the run's event
  // pump otherwise.
  act(action) {
    if (this.runActive) {
      this.queue.push(action);
      if (this.wake) this.wake();
      return;
    }
    this.handle(action);
  }

  handle(action) {
    const core = this.core;
    switch (action.kind) {
      case 'start':
        if (this.runActive) core._web_start();  // restarts the running loop
        else this.beginRun();
        break;
      case 'pause': core._web_pause(); break;
      case 'continue': core._web_continue(); break;
      case 'reset': core._web_reset(); break;
      case 'compute': core._web_compute(); break;
      case 'speed':
        core._web_set_speed(Number($('speed').value));
        $('speedText').value = speedText(this.refreshStatus()[Status.speedRatio]);
        break;
      case 'distance':
        core._web_set_distance(Number($('distance').value));
        $('distanceText').value = String(this.refreshStatus()[Status.cameraDistance]);
        break;
      case 'shift': this.moveRestView(Number($('shift').value)); break;
      case 'step': core._web_set_step_width(action.width); break;
      case 'object':
        this.objectIndex = action.index;
        core._web_choose_object(action.index);
        this.paintObject();
        break;
      case 'own':
        this.objectIndex = -1;
        this.ownPixels.set(action.pixels);
        core._web_choose_own_picture();
        this.paintObject();
        break;
      case 'view': core._web_set_view(action.index); break;
      case 'comparison': this.setComparison(action.index); break;
      default: throw new Error(`unknown action ${action.kind}`);
    }
  }

  // The module's status array, brought up to date.
  refreshStatus() {
    this.core._web_status();
    return this.status;
  }

  beginRun() {
    this.runActive = true;
    this.core.ccall('web_start', null, [], [], { async: true }).then(() => {
      this.runActive = false;
      // Nothing stays queued past a run, but hand over anything that did.
      const left = this.queue.splice(0);
      for (const action of left) this.act(action);
    });
  }

  setComparison(index) {
    const on = index >= 0;
    $('comparisonView').hidden = !on;
    $('lower').style.top = on ? `${kComparisonOffset}px` : '0px';
    if (on) $('comparisonView').scrollLeft = $('frameView').scrollLeft;
    this.fitToWindow();
    this.core._web_set_comparison_view(index);
  }

  paintObject() {
    this.core._web_surface(Surface.object);
    this.objectImage.data.set(this.objectBytes);
    this.objectContext.putImageData(this.objectImage, 0, 0);
    for (const radio of document.querySelectorAll('input[name=object]')) {
      radio.checked = Number(radio.value) === this.objectIndex;
    }
  }

  showReadouts() {
    const status = this.refreshStatus();
    $('readSpeed').value = speedText(status[Status.lastSpeedRatio]);
    $('readGamma').value = gammaText(status[Status.lastLorentzFactor]);
    $('readTime').value = String(status[Status.lastCameraTime]);
    $('readShift').value = String(status[Status.lastShift]);
  }

  // ---- page furniture ----

  showInfo(shown) {
    $('infoPanel').hidden = !shown;
    (shown ? $('simulation') : $('start')).focus();
  }

  zoom(index) {
    this.zoomIndex = Math.max(0, Math.min(kZoomLevels.length - 1, index));
    const factor = kZoomLevels[this.zoomIndex];
    for (const id of ['frame', 'comparison']) {
      const canvas = $(id);
      canvas.style.width = `${canvas.width * factor}px`;
      canvas.style.height = `${canvas.height * factor}px`;
    }
    $('zoomText').value = `${numberText(factor)}×`;
  }

  // The info page of the current language.
  paintInfo() {
    const pointer = this.core._web_surface(kLanguages[language].infoSurface);
    this.infoImage.data.set(this.core.HEAPU8.subarray(pointer, pointer + this.infoImage.data.length));
    this.infoContext.putImageData(this.infoImage, 0, 0);
  }

  // Switches every text and number to `code` at once; the run, the
  // settings, the pictures and what is shown stay as they are.
  setLanguage(code) {
    language = code;
    showTexts(this.controls.views);
    $('speedText').value = speedText(this.refreshStatus()[Status.speedRatio]);
    this.showReadouts();
    this.zoom(this.zoomIndex);
    this.paintInfo();
    showMessage(shownMessage);
  }

  // The working area scales to the browser window, so all of it is
  // visible on a 1024 x 768 tablet as on a full-HD projector.
  fitToWindow() {
    const height = kWorkHeight + ($('comparisonView').hidden ? 0 : kComparisonOffset);
    $('work').style.height = `${height}px`;
    $('infoPanel').style.height = `${height - layout.kPanel1[1] - kWorkMargin}px`;
    $('dropHint').style.height = `${height}px`;
    const scale = Math.min(window.innerWidth / kWorkWidth, window.innerHeight / height);
    $('work').style.transform = `scale(${scale})`;
  }
}

// Every text of the page in the current language: the marked elements,
// the choices of the module's `views` once they exist, the document's
// title and language, the switch.
function showTexts(views = []) {
  document.documentElement.lang = language;
  document.title = tr(kPageTexts.documentTitle);
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = tr(kPageTexts[element.dataset.text]);
  }
  for (const element of document.querySelectorAll('[data-title]')) {
    element.title = tr(kPageTexts[element.dataset.title]);
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', tr(kPageTexts[element.dataset.label]));
  }
  for (const id of ['view', 'comparisonKind']) {
    views.forEach((name, index) => {
      const option = $(id).options[index];
      option.text = kPageTexts.views[name] ? tr(kPageTexts.views[name]) : name;
      option.title = kPageTexts.viewTips[name] ? tr(kPageTexts.viewTips[name]) : '';
    });
  }
  for (const button of document.querySelectorAll('[data-language]')) {
    button.setAttribute('aria-pressed', String(button.dataset.language === language));
  }
}

// Own pictures: decoded by the browser, scaled to fit the object size with
// their aspect ratio kept, centred on white; transparent pixels turn white.
// A refused file throws an error whose compose() words it in the language
// of the moment, so a message shown follows a change of language.
function refusal(file, reason, ...values) {
  const compose = () => tr(kPageTexts.refused, file.name, tr(reason, ...values));
  return Object.assign(new Error(compose()), { compose });
}

function loadImage(url) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('decode'));
    image.src = url;
  });
}

async function ownPicturePixels(file, width, height) {
  if (file.size === 0) throw refusal(file, kPageTexts.emptyFile);
  const url = URL.createObjectURL(file);
  let image;
  try {
    image = await loadImage(url);
  } catch {
    URL.revokeObjectURL(url);
    throw refusal(file, kPageTexts.unreadable);
  }
  try {
    const sourceWidth = image.naturalWidth;
    const sourceHeight = image.naturalHeight;
    if (!(sourceWidth > 0 && sourceHeight > 0)) {
      throw refusal(file, kPageTexts.noArea);
    }
    if (sourceWidth * sourceHeight > kMaximumOwnPixels) {
      throw refusal(file, kPageTexts.tooLarge, numberText(kMaximumOwnPixels / kPixelsPerMegapixel));
    }
    const scale = Math.min(width / sourceWidth, height / sourceHeight);
    const drawnWidth = Math.max(1, Math.round(sourceWidth * scale));
    const drawnHeight = Math.max(1, Math.round(sourceHeight * scale));
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, width, height);
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, Math.floor((width - drawnWidth) / 2),
                      Math.floor((height - drawnHeight) / 2), drawnWidth, drawnHeight);
    return context.getImageData(0, 0, width, height).data;
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The message shown, as a function that words it in the current
// language; null when none is shown.
let shownMessage = null;
function showMessage(compose) {
  shownMessage = compose;
  const message = $('message');
  message.textContent = compose ? compose() : '';
  message.hidden = !compose;
}

function wireControls(page, controls) {
  const act = (action) => () => page.act(action);
  $('start').addEventListener('click', act({ kind: 'start' }));
  $('pause').addEventListener('click', act({ kind: 'pause' }));
  $('continue').addEventListener('click', act({ kind: 'continue' }));
  $('reset').addEventListener('click', act({ kind: 'reset' }));
  $('compute').addEventListener('click', act({ kind: 'compute' }));
  $('info').addEventListener('click', () => page.showInfo(true));
  $('simulation').addEventListener('click', () => page.showInfo(false));
  $('speed').addEventListener('input', act({ kind: 'speed' }));
  $('distance').addEventListener('input', act({ kind: 'distance' }));
  $('shift').addEventListener('input', act({ kind: 'shift' }));
  for (const radio of document.querySelectorAll('input[name=object]')) {
    radio.addEventListener('change', () => {
      if (radio.checked) page.act({ kind: 'object', index: Number(radio.value) });
    });
  }
  for (const radio of document.querySelectorAll('input[name=step]')) {
    radio.addEventListener('change', () => {
      if (radio.checked) page.act({ kind: 'step', width: Number(radio.value) });
    });
  }
  $('view').addEventListener('change', () => page.act({ kind: 'view', index: $('view').selectedIndex }));
  const comparison = () => page.act({
    kind: 'comparison', index: $('compare').checked ? $('comparisonKind').selectedIndex : -1,
  });
  $('compare').addEventListener('change', comparison);
  $('comparisonKind').addEventListener('change', comparison);

  const frameView = $('frameView');
  const comparisonView = $('comparisonView');
  frameView.addEventListener('scroll', () => { comparisonView.scrollLeft = frameView.scrollLeft; });
  comparisonView.addEventListener('scroll', () => { frameView.scrollLeft = comparisonView.scrollLeft; });

  const takeFile = async (file) => {
    if (!file) return;
    try {
      const pixels = await ownPicturePixels(file, controls.objectWidth, controls.objectHeight);
      showMessage(null);
      page.act({ kind: 'own', pixels });
    } catch (error) {
      showMessage(error.compose ?? (() => error.message));
    }
  };
  $('ownPicture').addEventListener('click', () => $('ownFile').click());
  $('ownFile').addEventListener('change', () => {
    const file = $('ownFile').files[0];
    $('ownFile').value = '';
    takeFile(file);
  });
  const hint = $('dropHint');
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    hint.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) hint.hidden = true;
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    hint.hidden = true;
    takeFile(event.dataTransfer.files[0]);
  });
  $('message').addEventListener('click', () => showMessage(null));
  for (const button of document.querySelectorAll('[data-language]')) {
    button.addEventListener('click', () => page.setLanguage(button.dataset.language));
  }

  $('save').addEventListener('click', () => {
    const frame = $('frame');
    const both = !$('comparisonView').hidden;
    const canvas = document.createElement('canvas');
    canvas.width = frame.width;
    canvas.height = frame.height * (both ? 2 : 1);
    const context = canvas.getContext('2d');
    context.drawImage(frame, 0, 0);
    if (both) context.drawImage($('comparison'), 0, frame.height);
    canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = 'relcam-bild.png';
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, 'image/png');
  });

  document.addEventListener('keydown', (event) => {
    const onSlider = event.target instanceof HTMLInputElement && event.target.type === 'range';
    if (event.ctrlKey && !event.altKey) {
      const zoomKeys = { '+': 1, '=': 1, '-': -1, '0': 0 };
      if (event.key in zoomKeys) {
        event.preventDefault();
        const step = zoomKeys[event.key];
        page.zoom(step === 0 ? 0 : page.zoomIndex + step);
      }
      return;
    }
    if (event.altKey || event.metaKey) return;
    if (event.key === ' ' || event.code === 'Space') {
      event.preventDefault();
      if (!$('infoPanel').hidden) {
        page.showInfo(false);
      } else if (!$('pause').hidden && page.refreshStatus()[Status.running]) {
        page.act({ kind: 'pause' });
      } else if (!$('continue').hidden) {
        page.act({ kind: 'continue' });
      } else {
        page.act({ kind: 'start' });
      }
    } else if ((event.key === 'r' || event.key === 'R') && !onSlider && $('infoPanel').hidden) {
      event.preventDefault();
      page.act({ kind: 'reset' });
    }
  });
  window.addEventListener('resize', () => page.fitToWindow());
}

function buildChoices(controls) {
  const steps = $('steps');
  controls.stepWidths.forEach((width, index) => {
    const label = document.createElement('label');
    label.className = 'choice placed';
    place(label, [...layout[`kRadioButton${index + 3}`], ...layout.kStepButtonSize]);
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'step';
    radio.value = String(width);
    radio.checked = width === controls.defaultStepWidth;
    label.append(radio, String(width));
    steps.append(label);
  });
  for (const id of ['view', 'comparisonKind']) {
    for (const name of controls.views) $(id).append(new Option(name, name));
  }
  $('comparisonKind').selectedIndex = Math.min(1, controls.views.length - 1);
  const range = (id, minimum, maximum, initial) => {
    Object.assign($(id), { min: String(minimum), max: String(maximum), value: String(initial) });
  };
  range('speed', controls.speedMinimum, controls.speedMaximum, controls.speedInitial);
  range('distance', controls.distanceMinimum, controls.distanceMaximum, controls.distanceInitial);
  range('shift', controls.shiftMinimum, controls.shiftMaximum, controls.shiftInitial);
  $('speedText').value = speedText(controls.speedInitial / controls.speedPositionsPerLightSpeed);
  $('distanceText').value = String(controls.distanceInitial);
}

async function start() {
  applyLayout();
  showTexts();
  const [wasmBinary, ...pictures] = await Promise.all([inflate(data.wasm), ...data.pictures.map(inflate)]);
  const hooks = {};
  const core = await createRelcamCore({ wasmBinary, relcamPage: hooks });
  pictures.forEach((bytes, slot) => {
    core.HEAPU8.set(bytes, core._web_staging(bytes.length));
    if (!core._web_load_picture(slot, bytes.length)) throw new Error(`picture ${slot} is broken`);
  });
  if (!core._web_create()) throw new Error('the pictures are incomplete');
  const controls = JSON.parse(core.ccall('web_controls', 'string', [], []));
  const page = new RelcamPage(core, controls);
  // The module calls the page through this object (WebSimulationView.cpp).
  for (const name of ['controlPosition', 'setManualShift', 'moveRestView', 'showPauseButton',
    'paintFrame', 'pumpEvents', 'waitForEvents']) {
    hooks[name] = page[name].bind(page);
  }
  buildChoices(controls);
  wireControls(page, controls);
  showTexts(controls.views);
  page.paintInfo();
  page.paintObject();
  page.zoom(0);
  page.fitToWindow();
  $('frameView').scrollLeft = layout.kInitialFrameScroll;
  core._web_activate();
  $('simulation').focus();

  // For the page's tests and for curious teachers in the console.
  window.relcam = Object.freeze({
    Status,
    status: () => Array.from(page.refreshStatus()),
    frameIsExpected: () => core._web_frame_is_expected() === 1,
    // The canvas holds exactly the module's frame.
    canvasShowsFrame: () => {
      core._web_surface(Surface.frame);
      const shown = page.frameContext.getImageData(0, 0, controls.frameWidth, controls.frameHeight).data;
      const shownWords = new Uint32Array(shown.buffer);
      const frameWords = new Uint32Array(page.frameBytes.buffer, page.frameBytes.byteOffset, shownWords.length);
      for (let index = 0; index < shownWords.length; ++index) {
        if (shownWords[index] !== frameWords[index]) return false;
      }
      return true;
    },
    pendingActions: () => page.queue.length,
    paintCount: () => page.paintCount,
    runActive: () => page.runActive,
    objectIndex: () => page.objectIndex,
    language: () => language,
    controls,
  });
  document.body.dataset.ready = 'true';
}

start().catch((error) => {
  showMessage(() => tr(kPageTexts.startFailed, error.message));
  document.body.dataset.ready = 'failed';
});
