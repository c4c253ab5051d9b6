// Presentation mode, for a projector: over the whole screen in place of the
// working area, the frame across the screen's width (all 1500 columns), the
// comparison frame under it when it is on, each with its view's caption;
// the readouts in type large enough for the back of a room; one slim bar
// with the controls a lesson needs. F11 and the button "Präsentation" enter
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

const $ = (id) => document.getElementById(id);

// Type sizes at a screen of 1024 x 768 CSS pixels, the smallest a
// projector runs at; larger screens scale them with the smaller of their
// two ratios to it, so the bar always fits. 24 points read from the back
// of a classroom.
const kReferenceWidth = 1024;
const kReferenceHeight = 768;
const kReadoutPoints = 24;
const kBarPoints = 12;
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
  ['readTime', 'presentTime'], ['readShift', 'presentShift']];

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
    page.settingsShown = () => {
      if (this.active) this.refreshSettings();
    };
    page.frameDetailsShown = () => {
      if (this.active) this.refreshRun();
    };
    $('present').addEventListener('click', () => this.enter());
    window.addEventListener('resize', () => this.fit());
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
    document.documentElement.classList.remove('presenting', 'presentingSmooth');
    for (const name of ['readout', 'bar']) document.documentElement.style.removeProperty(`--present-${name}`);
    for (const id of ['frameView', 'comparisonView']) {
      for (const name of ['left', 'top', 'width', 'height']) $(id).style.removeProperty(`--present-${name}`);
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
    this.fit();
  }

  fit() {
    if (!this.active) return;
    const width = window.innerWidth;
    const height = window.innerHeight;
    const root = document.documentElement.style;
    root.setProperty('--present-readout', `${typePixels(kReadoutPoints, width, height)}px`);
    root.setProperty('--present-bar', `${typePixels(kBarPoints, width, height)}px`);
    const both = !$('comparisonView').hidden;
    const frames = both ? 2 : 1;
    const captionHeight = both ? $('frameCaption').getBoundingClientRect().height : 0;
    const others = $('presentation').getBoundingClientRect().height + frames * (captionHeight + kSpacing);
    const byHeight = Math.max(0, height - others) / frames;
    // Every frame column shown, at the frame's shape.
    const canvas = $('frame');
    const frameHeight = Math.min((width * canvas.height) / canvas.width, byHeight);
    const frameWidth = (frameHeight * canvas.width) / canvas.height;
    const left = (width - frameWidth) / 2;
    let top = kSpacing + captionHeight;
    for (const id of ['frameView', 'comparisonView']) {
      const { style } = $(id);
      style.setProperty('--present-left', `${left}px`);
      style.setProperty('--present-top', `${top}px`);
      style.setProperty('--present-width', `${frameWidth}px`);
      style.setProperty('--present-height', `${frameHeight}px`);
      top += frameHeight + kSpacing + captionHeight;
    }
    document.documentElement.classList.toggle('presentingSmooth',
      frameWidth * window.devicePixelRatio < canvas.width);
  }
}
