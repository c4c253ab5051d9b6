// The page's side of the run control (web/WebSimulationView.h) and the
// user's actions. A run's loop lives inside the module and owns its stack.
// While a run is active, every user action is queued; the module takes the
// queue in its event pump (pumpEvents), running the handlers nested, as the
// window's handlers run nested in its event pump. Between frames the module
// suspends in waitForEvents until an action is queued or the frame's
// deadline passes (next display refresh, requestAnimationFrame). Paused or
// idle, nothing is scheduled but a far timer, so the page uses no CPU.
import {
  currentLanguage, gammaText, kLanguages, numberText, setCurrentLanguage, showTexts, speedText, tr,
} from './language.mjs';
import { showInfoPage } from './info-page.mjs';
import {
  fitToWindow, frameCanvasSize, keepFramesInView, keepObjectInView, measureFrameView, showComparisonView, trackFrameScroll,
} from './layout.mjs';
import { rewordMessage } from './message.mjs';
import { FrameReading, showValue } from './reading.mjs';

// Waits longer than this use a timer (a pause); shorter ones follow the
// display's refresh. setTimeout takes at most 2^31 - 1 ms.
const kLongWaitMs = 100;
// A run shows at most 60 frames a second: two frames are at least one
// 60 Hz period apart in display time (the callbacks' timestamps, which
// unlike the callbacks themselves are not delayed by a busy machine), less
// a margin for the timestamps' rounding.
const kShortestFramePeriodMs = 1000 / 60 - 1;
const kLongestTimeoutMs = 2 ** 31 - 1;
// While a run plays, its frames follow each other 60 times a second; the
// readouts, the readings and the rest view follow them at most this often.
// Numbers that change faster cannot be read, and each change of the page's
// elements costs the browser a style, layout and paint pass of the page
// besides the frame itself. A still frame (paused, stepped, the run's end,
// one computed by hand) shows its own details at once.
const kLiveDetailsPeriodMs = 100;

const $ = (id) => document.getElementById(id);

// Puts one of the module's RGBA surfaces on a canvas through an ImageData
// over the module's own memory, so that the bytes are not copied on the
// way; made again only when the module's views are (its memory grew).
class CanvasPainter {
  constructor(canvas, width, height) {
    this.context = canvas.getContext('2d', { alpha: false });
    this.width = width;
    this.height = height;
    this.source = null;
    this.image = null;
  }

  paint(bytes) {
    if (bytes !== this.source) {
      this.source = bytes;
      this.image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length),
        this.width, this.height);
    }
    this.context.putImageData(this.image, 0, 0);
  }
}

export class RelcamPage {
  // `core`: the module's binding (core.mjs); `framePainter`: the frame
  // views' painter (frame-painter.mjs); `zoomFactors`: the frame views'
  // magnifications; `objectCaptions`: the objects' captions as texts, for
  // the language switch.
  constructor(core, { framePainter, zoomFactors, objectCaptions }) {
    this.core = core;
    this.controls = core.description.controls;
    this.zoomFactors = zoomFactors;
    this.objectCaptions = objectCaptions;
    this.queue = [];
    this.wake = null;
    this.runActive = false;
    this.zoomIndex = 0;
    trackFrameScroll();
    // The module's count of setting changes last shown by the controls.
    this.settingsShownVersion = -1;
    this.paintCount = 0;
    this.lastFrameTime = -Infinity;  // display time of the last run frame
    // The frame's details: shown when, and whether a run plays (the frames
    // change faster than the details then).
    this.detailsShownAt = -Infinity;
    this.playing = false;
    this.paused = false;
    // The rest view's shift, kept until the frame's details are shown.
    this.restLeft = 0;
    // Object pictures painted: the image of the latest is shown.
    this.objectPictures = 0;
    const { objectWidth, objectHeight, infoWidth, infoHeight } = this.controls;
    this.framePainter = framePainter;
    // The object the painter draws with, by the module's count of choices,
    // and the state of the frame it is to draw, filled for every frame.
    this.paintersObject = -1;
    this.frameState = {
      speedRatio: 0, lorentzFactor: 0, cameraDistance: 0, cameraTime: 0, view: 0, gapFree: false,
      comparison: -1, sky: false,
    };
    this.objectPainter = new CanvasPainter($('restObject'), objectWidth, objectHeight);
    this.infoPainter = new CanvasPainter($('infoPicture'), infoWidth, infoHeight);
    this.reading = new FrameReading(core, this.controls);
    // Told whenever a frame's details have been shown, and whenever the
    // controls have shown the settings (presentation mode).
    this.frameDetailsShown = () => {};
    this.settingsShown = () => {};
    // The guided lesson's prompt (lessons.mjs).
    this.lessonShown = () => {};
    this.lessonTextsShown = () => {};
    this.zoomShown = () => {};
  }

  // The module calls the page through these (WebSimulationView.cpp).
  hooks() {
    return {
      manualShiftPosition: () => Number($('shift').value),
      setManualShift: (position) => this.setManualShift(position),
      moveRestView: (left) => this.moveRestView(left),
      showPauseButton: (pauseShown) => this.showPauseButton(pauseShown),
      paintFrame: () => this.paintFrame(),
      pumpEvents: () => this.pumpEvents(),
      waitForEvents: (milliseconds) => this.waitForEvents(milliseconds),
    };
  }

  // ---- SimulationView, called by the module ----

  // Moves the hand-shift bar; a change runs its change handler at once.
  setManualShift(position) {
    const shift = $('shift');
    if (Number(shift.value) === position) return;
    shift.value = String(position);
    $('shiftText').value = shift.value;
    this.moveRestView(Number(shift.value));
  }

  // A value typed into a box: the setting (or the hand-shift bar) takes it
  // and the box shows it as the model holds it, or the box is marked with
  // the reason it is refused (its title, and the browser's note on it).
  takeTyped(field, text) {
    const box = $(`${field}Text`);
    const read = this.core.readTyped(field, text);
    if (read.value === undefined) {
      const reason = this.typedRefusal(field, read.refusal);
      box.classList.add('refused');
      box.title = reason;
      box.setAttribute('aria-invalid', 'true');
      box.setCustomValidity(reason);
      box.reportValidity();
      return;
    }
    box.classList.remove('refused');
    box.removeAttribute('title');
    box.removeAttribute('aria-invalid');
    box.setCustomValidity('');
    if (field === 'shift') {
      $('shift').value = String(read.value);
      this.handleAction({ kind: 'shift' });
      return;
    }
    this.core.set(field, read.value);
    // The model's value again, also where it did not change (",9" → "0,9").
    this.settingsShownVersion = -1;
  }

  typedRefusal(field, refusal) {
    const { minimum, maximum, start } = field === 'shift'
      ? { minimum: this.controls.shiftMinimum, maximum: this.controls.shiftMaximum }
      : this.core.range(field);
    const perLightSpeed = this.controls.speedPositionsPerLightSpeed;
    const shown = (value) => (field === 'speed' ? speedText(value / perLightSpeed) : String(value));
    const texts = kPageTexts.typedRefusals;
    if (refusal === 'tooManyDecimals') return tr(texts.tooManyDecimals, shown(minimum), shown(maximum));
    if (refusal === 'outOfRange') return tr(texts.outOfRange, shown(minimum), shown(maximum));
    return field === 'speed' ? tr(texts.notASpeed, shown(minimum), shown(maximum), shown(start))
      : tr(texts.notANumber, shown(minimum), shown(maximum));
  }

  moveRestView(left) {
    this.restLeft = left;
    if (!this.playing) this.showRestView();
  }

  // A transform, not a position: moving it needs no layout.
  showRestView() {
    $('restPicture').style.transform = `translateX(${this.restLeft}px)`;
  }

  showPauseButton(pauseShown) {
    const pause = $('pause');
    const resume = $('continue');
    const hadFocus = document.activeElement === pause || document.activeElement === resume;
    pause.hidden = !pauseShown;
    resume.hidden = pauseShown;
    if (hadFocus) (pauseShown ? pause : resume).focus();
    // A paused run's frame is a still frame.
    this.paused = !pauseShown;
    if (this.paused) this.stopPlaying();
  }

  paintFrame() {
    ++this.paintCount;
    const { Status } = this.core;
    const status = this.core.status();
    if (status[Status.objectVersion] !== this.paintersObject) {
      this.paintersObject = status[Status.objectVersion];
      this.framePainter.setSolid(status[Status.solid]);
      this.framePainter.setPicture('object', this.core.pictureWords('object'));
    }
    const state = this.frameState;
    state.speedRatio = status[Status.lastSpeedRatio];
    state.lorentzFactor = status[Status.lastLorentzFactor];
    state.cameraDistance = status[Status.lastCameraDistance];
    state.cameraTime = status[Status.lastCameraTime];
    state.view = status[Status.lastView];
    state.gapFree = status[Status.lastSampling] === 1;
    state.sky = status[Status.lastProjection] === 1;
    state.comparison = status[Status.comparisonView];
    this.framePainter.paint(state);
    keepObjectInView(status[Status.objectLeftColumn], status[Status.objectRightColumn]);
    this.playing = this.runActive && !this.paused;
    const now = performance.now();
    if (!this.playing || now - this.detailsShownAt >= kLiveDetailsPeriodMs) this.showFrameDetails(now);
  }

  // The readouts, the readings and the rest view of the frame shown.
  showFrameDetails(now = performance.now()) {
    this.detailsShownAt = now;
    this.showSettings();
    this.showReadouts();
    this.showRunNote(this.core.status()[this.core.Status.runEndNote] === 1);
    this.reading.refresh();
    this.showRestView();
    this.frameDetailsShown();
    this.lessonShown();
  }

  stopPlaying() {
    this.playing = false;
    this.showFrameDetails();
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
        resolve();
      };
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
        // The next frame waits for the painter too: a run shows every
        // frame, however long its drawing takes.
        if (performance.now() >= deadline && this.framePainter.idle &&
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
    this.handleAction(action);
    this.showObjectIfChanged();
    this.showSettings();
    this.lessonShown();
  }

  // The rest view shows the model's object, whichever action changed it (a
  // control, a key, presentation mode, a setting set by name).
  showObjectIfChanged() {
    if (this.core.status()[this.core.Status.objectVersion] !== this.restObjectVersion) this.paintObject();
  }

  // Each control tells the model (core.set); the controls show the model's
  // settings back afterwards (showSettings), whichever control changed them.
  handleAction(action) {
    const core = this.core;
    const { slowdowns, stepWidths } = this.controls;
    switch (action.kind) {
      case 'start':
        // Start plays from the first frame, also out of a pause.
        this.paused = false;
        this.showRunNote(false);
        if (this.runActive) core.restartRun();
        else this.beginRun();
        break;
      case 'stepForward':
        if (this.runActive) {
          core.stepForward();
        } else {
          this.showRunNote(false);
          this.beginRun(() => core.startPausedRun());
        }
        break;
      case 'stepBack': core.stepBack(); break;
      case 'tempo': core.set('tempo', slowdowns.indexOf(action.slowdown)); break;
      case 'pause': core.pause(); break;
      case 'continue': core.continueRun(); break;
      case 'reset':
        this.showRunNote(false);
        core.reset();
        break;
      case 'compute': core.compute(); break;
      case 'spacetime': core.dragSpacetime(action.time); break;
      case 'runPlot': core.dragRunPlot(action.time); break;
      case 'speed': core.set('speed', action.value ?? $('speed').value); break;
      case 'distance': core.set('distance', action.value ?? $('distance').value); break;
      case 'shift':
        this.moveRestView(Number($('shift').value));
        $('shiftText').value = $('shift').value;
        break;
      case 'typed': this.takeTyped(action.field, action.text); break;
      case 'step': core.set('stepWidth', stepWidths.indexOf(action.width)); break;
      case 'object':
        this.showRunNote(false);
        core.set('object', action.index);
        break;
      case 'solid':
        this.showRunNote(false);
        core.set('solid', action.index);
        break;
      case 'own':
        // A later picture may have replaced this one before a run handed
        // the action over: the latest is chosen once.
        if (core.chooseOwnPicture()) {
          this.showRunNote(false);
          // The worksheet names an own picture by its file name.
          this.ownPictureName = action.name;
        }
        break;
      case 'view': core.set('view', action.index); break;
      case 'comparison':
        // Its view is chosen whether it is shown or not, as in the window.
        if (!action.shown) this.reading.frameHidden('comparison');
        core.set('comparisonView', action.view);
        core.set('comparison', action.shown ? 1 : 0);
        break;
      case 'sampling': core.set('sampling', action.gapFree ? 1 : 0); break;
      case 'setting': core.set(action.name, action.value); break;
      case 'lesson':
        this.showRunNote(false);
        core.beginLesson(action.index);
        this.paintObject();
        break;
      case 'lessonLeave': core.leaveLesson(); break;
      default: throw new Error(`unknown action ${action.kind}`);
    }
  }

  // `start` calls the module's run, which resolves when the run ends.
  beginRun(start = () => this.core.startRun()) {
    this.runActive = true;
    start().then(() => {
      this.runActive = false;
      this.stopPlaying();
      this.showRunNote(this.core.status()[this.core.Status.runEndNote] === 1);
      // Nothing stays queued past a run, but hand over anything that did.
      const left = this.queue.splice(0);
      for (const action of left) this.act(action);
      this.lessonShown();
    });
  }

  // The lesson's note on a run that ended at its last frame while the
  // object still appeared in front of the camera (the light of its end has
  // not arrived yet); another frame hides it.
  showRunNote(shown) {
    $('runNote').hidden = !shown;
  }

  // With the comparison shown, each frame names its view.
  showViewCaptions() {
    const { Status } = this.core;
    const status = this.core.status();
    const comparison = status[Status.comparisonView];
    const caption = (index) => tr(kPageTexts.views[this.controls.views[index]]);
    $('frameCaption').hidden = comparison < 0;
    $('comparisonCaption').hidden = comparison < 0;
    $('frameCaption').textContent = caption(status[Status.view]);
    if (comparison >= 0) $('comparisonCaption').textContent = caption(comparison);
  }

  // The object picture: drawn on #restObject, which keeps it, and shown
  // in the rest view as an image of it. A canvas on show would be handed
  // to the compositor again at every frame of a run, changed or not.
  paintObject() {
    this.restObjectVersion = this.core.status()[this.core.Status.objectVersion];
    this.objectPainter.paint(this.core.surface('object'));
    const painted = ++this.objectPictures;
    $('restObject').toBlob((blob) => {
      if (painted !== this.objectPictures) return;
      URL.revokeObjectURL($('restPicture').src);
      $('restPicture').src = URL.createObjectURL(blob);
    });
    this.showSettings();
  }

  // A solid needs the camera in front of it: below its least distance the
  // frames show the background alone, and a note says why. Else the note
  // says when the sky view is undefined (distance 0) and the plane shows.
  showSolidNote() {
    const { Status } = this.core;
    const status = this.core.status();
    const note = $('solidNote');
    const tooClose = status[Status.cameraTooClose] === 1;
    note.hidden = !tooClose && status[Status.skyViewUndefined] !== 1;
    const { context, skyViewUndefined } = this.core.description.content.notes;
    const text = tooClose ? tr(kPageTexts.solidTooClose, status[Status.solidMinimumDistance])
      : tr({ context, source: skyViewUndefined });
    if (note.textContent !== text) note.textContent = text;
    // The sky view's tip tells why: the camera lies in the plane.
    note.title = tooClose ? '' : tr(kPageTexts.projectionTip);
  }

  // Every control shows the lesson's settings as the model holds them,
  // whichever control (here, in presentation mode, a key) changed them; the
  // displays beside the sliders show the values a run adopts at its next
  // frame. Nothing is touched while the settings are unchanged.
  showSettings() {
    const { core } = this;
    const { Status } = core;
    const status = core.status();
    if (status[Status.settingsVersion] === this.settingsShownVersion) return;
    this.settingsShownVersion = status[Status.settingsVersion];
    const { stepWidths, slowdowns } = this.controls;
    $('speed').value = String(core.get('speed'));
    $('distance').max = String(core.range('distance').maximum);
    $('distance').value = String(core.get('distance'));
    $('speedText').value = speedText(status[Status.settingSpeedRatio]);
    $('distanceText').value = String(status[Status.settingCameraDistance]);
    const check = (name, value) => {
      for (const radio of document.querySelectorAll(`input[name=${name}]`)) {
        radio.checked = Number(radio.value) === value;
      }
    };
    check('object', core.get('object'));
    check('solid', core.get('solid'));
    check('step', stepWidths[core.get('stepWidth')]);
    $('tempo').value = String(slowdowns[core.get('tempo')]);
    $('view').selectedIndex = core.get('view');
    $('comparisonKind').selectedIndex = core.get('comparisonView');
    const comparison = core.get('comparison') === 1;
    $('compare').checked = comparison;
    $('sampling').checked = core.get('sampling') === 1;
    $('projection').checked = core.get('projection') === 1;
    showComparisonView(comparison);
    this.showViewCaptions();
    this.showSolidNote();
    this.settingsShown();
  }

  // The readouts describe the frame shown.
  showReadouts() {
    const { Status } = this.core;
    const status = this.core.status();
    showValue($('readSpeed'), speedText(status[Status.lastSpeedRatio]));
    showValue($('readGamma'), gammaText(status[Status.lastLorentzFactor]));
    showValue($('readTime'), String(status[Status.lastCameraTime]));
    showValue($('readShift'), String(status[Status.lastShift]));
    showValue($('readAbreast'), this.core.passedCameraInLab('frame') ? tr(kPageTexts.readAbreastPassed)
      : tr(kPageTexts.readAbreastValue, Math.round(this.core.columnAbreast('frame'))));
  }

  // ---- page furniture ----

  showInfo(shown) {
    $('infoPanel').hidden = !shown;
    // The comparison frame lies below the frame the info page covers: it
    // hides with it, keeping its place.
    $('comparisonView').style.visibility = shown ? 'hidden' : '';
    // The info page is read from its top, where a narrow screen shows its text.
    (shown ? $('simulation') : $('start')).focus({ preventScroll: shown });
  }

  // Magnifies the frame views by the zoom step `index` (the lesson's
  // setting, which clamps it), keeping the frame point under `anchorX` (a
  // client position over the frame view; its centre without one) where it
  // is.
  zoom(index, anchorX) {
    const shownFactor = this.zoomFactors[this.zoomIndex];
    this.core.set('zoom', index);
    this.zoomIndex = this.core.get('zoom');
    const factor = this.zoomFactors[this.zoomIndex];
    const view = $('frameView');
    const shownWidth = parseFloat($('frame').style.width);
    const box = view.getBoundingClientRect();
    const offset = anchorX === undefined ? view.clientWidth / 2
      : (anchorX - box.left) * (view.offsetWidth / box.width);
    const anchor = (view.scrollLeft + offset) / shownWidth;
    let width = shownWidth;
    for (const id of ['frame', 'comparison']) {
      const canvas = $(id);
      const size = frameCanvasSize(canvas, factor);
      canvas.style.width = `${size.width}px`;
      canvas.style.height = `${size.height}px`;
      width = size.width;
    }
    if (factor !== shownFactor && Number.isFinite(anchor)) view.scrollLeft = anchor * width - offset;
    $('zoomText').value = `${numberText(factor)}×`;
    keepFramesInView();
    measureFrameView();
    this.zoomShown();
  }

  // The info page of the current language: the part shown, and the text.
  paintInfo() {
    const language = currentLanguage();
    showInfoPage(language, () => this.infoPainter.paint(this.core.surface(kLanguages[language].infoSurface)));
  }

  showTexts() {
    showTexts({ views: this.controls.views, objectCaptions: this.objectCaptions });
    this.showViewCaptions();
    this.lessonTextsShown();
  }

  // Switches every text and number to `code` at once; the run, the
  // settings, the pictures and what is shown stay as they are.
  setLanguage(code) {
    setCurrentLanguage(code);
    this.core.set('language', Object.keys(kLanguages).indexOf(code));
    this.showTexts();
    this.settingsShownVersion = -1;
    this.showSettings();
    this.showReadouts();
    this.reading.reword();
    this.zoom(this.zoomIndex);
    this.paintInfo();
    rewordMessage();
  }

  fitToWindow() {
    fitToWindow();
    this.zoom(this.zoomIndex);
  }
}
