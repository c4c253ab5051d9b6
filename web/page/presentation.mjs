// Presentation mode, for a projector: over the whole screen in place of the
// working area, the frame across the screen's width (all 1500 columns), the
// comparison frame under it when it is on, each with its view's caption;
// magnified, the frames grow into the screen's height and show the part
// around the camera; the object at rest under them where the height leaves
// room; the readouts in type large enough for the back of a room, the
// pointer's and the ruler's readings beside them (the page's own frames
// take the pointer and the ruler); one slim bar with the controls a lesson
// needs, the object and the solid among them. F11 and the button "Präsentation" enter
// it, Esc and "Präsentation beenden (Esc)" leave it, and the page is as it
// was before.
//
// The bar holds no state: each of its controls acts through the page's own
// control (a click, a value and the event a user's change gives), so the
// run, the settings and the keys are the page's; the bar shows the page's
// controls back. A frame updates the play button and the readouts only;
// the settings are shown again when they change; nothing while hidden.
// The frames are the page's own frame views, placed over the screen.
import { tr } from './language.mjs';
import { measureFrameView } from './layout.mjs';

const $ = (id) => document.getElementById(id);

// Type sizes at a screen of 1024 x 768 CSS pixels, the smallest a
// projector runs at; larger screens scale them with the smaller of their
// two ratios to it, so the bar always fits. 24 points read from the back
// of a classroom.
const kReferenceWidth = 1024;
const kReferenceHeight = 768;
const kReadoutPoints = 24;
const kReadingPoints = 16;
const kBarPoints = 12;
// The rest view is left out where the room under the frames would show it
// at less than this share of the frames' scale.
const kLeastRestScale = 0.5;
// CSS: a point is 1/72 inch, a pixel 1/96 inch.
const kPixelsPerPoint = 96 / 72;
// Room between the frames' captions and the screen's top edge or the
// frame above, in CSS pixels.
const kSpacing = 6;

// Type in CSS pixels: `points` at the reference screen, growing with the
// screen, never smaller.
function typePixels(points, width, height) {
  const scale = Math.min(width / kReferenceWidth, height / kReferenceHeight);
  return Math.max(points, Math.round(points * scale)) * kPixelsPerPoint;
}

// The page's run button a play acts through, as Space chooses it.
function playControl(page) {
  if (!page.runActive) return $('start');
  return $('continue').hidden ? $('pause') : $('continue');
}

const kReadouts = [['readSpeed', 'presentSpeed'], ['readGamma', 'presentGamma'],
  ['readTime', 'presentTime'], ['readShift', 'presentShift'], ['readAbreast', 'presentAbreast'],
  ['readColumn', 'presentColumn'], ['readEmission', 'presentEmission'], ['readRuler', 'presentRuler']];

// Written only when it changes: a change costs the browser a layout pass.
function showText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function copyOptions(from, to, text = (option) => option.text) {
  const options = [...from.options ?? from];
  options.forEach((option, index) => {
    const caption = text(option);
    if (index < to.options.length) {
      to.options[index].text = caption;
    } else {
      to.append(new Option(caption));
    }
  });
}

// A change as a user's hand makes it: the value, then its event.
export class Presentation {
  // `page`: the RelcamPage whose controls the bar acts through.
  constructor(page) {
    this.page = page;
    this.active = false;
    this.askedFullScreen = false;
    this.frameScroll = 0;
    this.wireBar();
    // A setting may bring a note (a solid too close) besides its controls.
    page.settingsShown = () => {
      if (this.active) this.refresh();
    };
    page.frameDetailsShown = () => {
      if (this.active) this.refreshRun();
    };
    // A magnification from the bar, a key or a pinch: the frames anew.
    page.zoomShown = () => {
      if (this.active) this.refreshSettings();
    };
    $('present').addEventListener('click', () => this.enter());
    // The pointer's and the ruler's readings follow the pointer over the
    // frames, as the page's own readouts do.
    for (const id of ['frameView', 'comparisonView']) {
      for (const type of ['pointermove', 'pointerup', 'pointerleave']) {
        $(id).addEventListener(type, () => {
          if (this.active) this.refreshRun();
        });
      }
    }
    window.addEventListener('resize', () => this.fit());
    // A guided lesson's prompt shown, hidden or grown: the frames make room.
    new ResizeObserver(() => this.fit()).observe($('lessonPrompt'));
    // The browser's own way out of full screen (its Esc) leaves too.
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && this.askedFullScreen) this.leave();
    });
  }

  toggle() {
    if (this.active) this.leave();
    else this.enter();
  }

  enter() {
    if (this.active) return;
    const { page } = this;
    if (!$('infoPanel').hidden) page.showInfo(false);
    this.frameScroll = $('frameView').scrollLeft;
    this.active = true;
    document.documentElement.classList.add('presenting');
    $('presentation').hidden = false;
    this.refresh();
    this.fit();
    $('presentPlay').focus();
    // The whole screen where the browser allows it; where it refuses
    // (no user gesture, a frame without permission), the viewport.
    if (!document.fullscreenElement && document.fullscreenEnabled) {
      this.askedFullScreen = true;
      document.documentElement.requestFullscreen().catch(() => { this.askedFullScreen = false; });
    }
  }

  // Whether it was on.
  leave() {
    if (!this.active) return false;
    this.active = false;
    const askedFullScreen = this.askedFullScreen;
    this.askedFullScreen = false;
    $('presentation').hidden = true;
    document.documentElement.classList.remove('presenting', 'presentingSmooth', 'presentingRest');
    for (const name of ['readout', 'reading', 'bar', 'rest-left', 'rest-top', 'rest-scale']) {
      document.documentElement.style.removeProperty(`--present-${name}`);
    }
    for (const id of ['frameView', 'comparisonView']) {
      $(id).classList.remove('magnified');
      for (const name of ['left', 'top', 'width', 'height', 'canvas-width', 'canvas-height']) {
        $(id).style.removeProperty(`--present-${name}`);
      }
    }
    this.page.fitToWindow();
    $('frameView').scrollLeft = this.frameScroll;
    $('comparisonView').scrollLeft = this.frameScroll;
    if (askedFullScreen && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    $('present').focus();
    return true;
  }

  // The run buttons act as the page's own; every setting tells the lesson
  // model as the page's controls do (page.act), and the bar shows the
  // model's settings back (refreshSettings, from the page's showSettings).
  wireBar() {
    const { page } = this;
    const { slowdowns, stepWidths } = page.controls;
    $('presentPlay').addEventListener('click', () => {
      playControl(page).click();
      this.refreshRun();
    });
    $('presentBack').addEventListener('click', () => $('stepBack').click());
    $('presentForward').addEventListener('click', () => $('stepForward').click());
    $('presentReset').addEventListener('click', () => $('reset').click());
    $('presentTempo').addEventListener('change', () => page.act(
      { kind: 'tempo', slowdown: slowdowns[$('presentTempo').selectedIndex] }));
    $('presentStep').addEventListener('change', () => page.act(
      { kind: 'step', width: stepWidths[$('presentStep').selectedIndex] }));
    $('presentSpeedSlider').addEventListener('input', () => page.act(
      { kind: 'speed', value: Number($('presentSpeedSlider').value) }));
    $('presentDistanceSlider').addEventListener('input', () => page.act(
      { kind: 'distance', value: Number($('presentDistanceSlider').value) }));
    $('presentView').addEventListener('change', () => page.act(
      { kind: 'view', index: $('presentView').selectedIndex }));
    const comparison = () => page.act({
      kind: 'comparison',
      shown: $('presentCompare').checked,
      view: $('presentComparisonKind').selectedIndex,
    });
    $('presentCompare').addEventListener('change', comparison);
    $('presentComparisonKind').addEventListener('change', comparison);
    $('presentSampling').addEventListener('change', () => page.act(
      { kind: 'sampling', gapFree: $('presentSampling').checked }));
    $('presentProjection').addEventListener('change', () => page.act(
      { kind: 'setting', name: 'projection', value: $('presentProjection').checked ? 1 : 0 }));
    $('presentObject').addEventListener('change', () => page.act(
      { kind: 'object', index: $('presentObject').selectedIndex }));
    $('presentSolid').addEventListener('change', () => page.act(
      { kind: 'solid', index: $('presentSolid').selectedIndex }));
    $('presentZoomOut').addEventListener('click', () => page.zoom(page.zoomIndex - 1));
    $('presentZoomReset').addEventListener('click', () => page.zoom(0));
    $('presentZoomIn').addEventListener('click', () => page.zoom(page.zoomIndex + 1));
    $('leavePresentation').addEventListener('click', () => this.leave());
  }

  refresh() {
    this.refreshRun();
    this.refreshSettings();
  }

  // What changes from frame to frame: the play button's word and the
  // readouts.
  refreshRun() {
    const play = playControl(this.page);
    showText($('presentPlay'), play.textContent);
    $('presentPlay').title = play.title;
    for (const [from, to] of kReadouts) showText($(to), $(from).value);
    // The page's note, where the class looks: a blank frame gets its reason.
    const note = [$('solidNote'), $('runNote')].find((shown) => !shown.hidden);
    showText($('presentNote'), note ? note.textContent : '');
    if ($('presentNote').hidden !== !note) {
      $('presentNote').hidden = !note;
      this.fit();
    }
  }

  // The bar's settings as the lesson model holds them; captions from the
  // page's texts.
  refreshSettings() {
    const { core, controls } = this.page;
    copyOptions($('tempo'), $('presentTempo'));
    $('presentTempo').selectedIndex = core.get('tempo');
    copyOptions(controls.stepWidths.map(String), $('presentStep'), (width) => width);
    $('presentStep').selectedIndex = core.get('stepWidth');
    for (const [name, slider] of [['speed', 'presentSpeedSlider'], ['distance', 'presentDistanceSlider']]) {
      const { minimum, maximum } = core.range(name);
      Object.assign($(slider), { min: String(minimum), max: String(maximum), value: String(core.get(name)) });
      showText($(slider.replace('Slider', 'Text')), $(`${name}Text`).value);
    }
    copyOptions($('view'), $('presentView'));
    $('presentView').selectedIndex = core.get('view');
    showText($('presentCompareText'), tr(kPageTexts.compare).replace(/:$/, ''));
    const comparison = core.get('comparison') === 1;
    $('presentCompare').checked = comparison;
    copyOptions($('comparisonKind'), $('presentComparisonKind'));
    $('presentComparisonKind').selectedIndex = core.get('comparisonView');
    $('presentComparisonKind').disabled = !comparison;
    $('presentSampling').checked = core.get('sampling') === 1;
    $('presentProjection').checked = core.get('projection') === 1;
    const captions = (selector) => [...document.querySelectorAll(selector)].map((caption) => caption.textContent);
    showText($('presentObjectText'), tr(kPageTexts.objects).trim());
    copyOptions(captions('#objects [data-object]'), $('presentObject'), (caption) => caption);
    $('presentObject').selectedIndex = core.get('object');
    showText($('presentSolidText'), tr(kPageTexts.solids).trim());
    copyOptions(captions('#solidChoices [data-solid]'), $('presentSolid'), (caption) => caption);
    $('presentSolid').selectedIndex = core.get('solid');
    const zoomStep = this.page.zoomIndex;
    showText($('presentZoomText'), $('zoomText').value);
    $('presentZoomOut').disabled = zoomStep === 0;
    $('presentZoomReset').disabled = zoomStep === 0;
    $('presentZoomIn').disabled = zoomStep === this.page.zoomFactors.length - 1;
    this.fit();
  }

  // Unmagnified, every frame column across the width, as tall as the
  // height allows; magnified, the frame grows by the factor up to the
  // height it has, and its view shows the part around the camera's foot
  // point. The rest view takes the room left under the frames, at their
  // unmagnified scale at most. A guided lesson's prompt, above the bar,
  // covers no frame: its height is kept free.
  fit() {
    if (!this.active) return;
    const width = window.innerWidth;
    const height = window.innerHeight;
    const root = document.documentElement.style;
    root.setProperty('--present-readout', `${typePixels(kReadoutPoints, width, height)}px`);
    root.setProperty('--present-reading', `${typePixels(kReadingPoints, width, height)}px`);
    root.setProperty('--present-bar', `${typePixels(kBarPoints, width, height)}px`);
    const both = !$('comparisonView').hidden;
    const frames = both ? 2 : 1;
    const captionHeight = both ? $('frameCaption').getBoundingClientRect().height : 0;
    const prompt = $('lessonPrompt');
    const barTop = height - $('presentation').getBoundingClientRect().height;
    const room = prompt.hidden ? barTop : Math.min(barTop, prompt.getBoundingClientRect().top - kSpacing);
    const perFrame = Math.max(0, room / frames - captionHeight - kSpacing);
    const canvas = $('frame');
    const fitScale = Math.min(width / canvas.width, perFrame / canvas.height);
    const factor = this.page.zoomFactors[this.page.zoomIndex];
    const canvasWidth = canvas.width * fitScale * factor;
    const canvasHeight = canvas.height * fitScale * factor;
    const frameWidth = Math.min(width, canvasWidth);
    const frameHeight = Math.min(perFrame, canvasHeight);
    const left = (width - frameWidth) / 2;
    // The camera's foot point in the middle of a magnified view, the view
    // kept inside the frame.
    const cameraX = ((this.page.controls.cameraColumn + 0.5) / canvas.width) * canvasWidth;
    const scrollLeft = Math.max(0, Math.min(canvasWidth - frameWidth, cameraX - frameWidth / 2));
    const scrollTop = Math.max(0, (canvasHeight - frameHeight) / 2);
    let top = kSpacing + captionHeight;
    for (const id of ['frameView', 'comparisonView']) {
      const view = $(id);
      const { style } = view;
      style.setProperty('--present-left', `${left}px`);
      style.setProperty('--present-top', `${top}px`);
      style.setProperty('--present-width', `${frameWidth}px`);
      style.setProperty('--present-height', `${frameHeight}px`);
      style.setProperty('--present-canvas-width', `${canvasWidth}px`);
      style.setProperty('--present-canvas-height', `${canvasHeight}px`);
      view.classList.toggle('magnified', factor > 1);
      view.scrollLeft = scrollLeft;
      view.scrollTop = scrollTop;
      top += frameHeight + kSpacing + captionHeight;
    }
    if (!both) top = kSpacing + frameHeight + kSpacing;
    const rest = $('restView');
    document.documentElement.classList.add('presentingRest');
    const restHeight = Math.min(canvas.height * fitScale, room - top - kSpacing);
    const restScale = restHeight / rest.offsetHeight;
    const shown = restHeight >= kLeastRestScale * canvas.height * fitScale;
    document.documentElement.classList.toggle('presentingRest', shown);
    if (shown) {
      root.setProperty('--present-rest-scale', String(restScale));
      root.setProperty('--present-rest-left', `${(width - rest.offsetWidth * restScale) / 2}px`);
      root.setProperty('--present-rest-top', `${top}px`);
    }
    document.documentElement.classList.toggle('presentingSmooth',
      canvasWidth * window.devicePixelRatio < canvas.width);
    measureFrameView();
  }
}
