// The page's two layouts.
//
// The window's, for a mouse and a screen with room: every control is
// placed by the window's own geometry (content/FormGeometry.h, which the
// module's description carries as `content.layout`: [left, top, width,
// height], [left, top], [width, height], [red, green, blue] or a number, by
// the constants' names); the page's additions lie in the free area below
// and right of the hand-shift panel and in a column right of everything.
// The window's view group right of the frame is not on the page: its
// controls (zoom, Tempo, "Lückenlos") sit in the page's row of extras, in
// the window's sizes. The working area scales to the browser window.
//
// The flowing one, for touch screens (tablets, phones) and narrow windows,
// where the scaled window would shrink text and targets below what a
// finger and an eye need: the frames across the full width on top, the
// panels below in as many columns as fit, with text of at least 12 CSS
// pixels and targets of at least 40, scrolling vertically only
// (relcam.html's rules under html.flow). The places are kept as custom
// properties that only the window's layout reads, so a turn of a tablet
// switches between the two at once.
// The additions: {left, top, width, height} in working-area pixels.
const kExtraLayout = {
  readouts: [812, 640, 397, 65],
  extras: [4, 712, 1205, 41],
  // The frame views' magnification, the Tempo and the sampling.
  viewing: [4, 757, 1205, 37],
  // The reading aids: a column right of the rest, as high as the working
  // area (fitToWindow), where the window has its view group. Its width
  // keeps a 16:9 screen's scale as it was without it.
  reading: [1213, 8, 200],
};
// Working area: the window's controls plus the additions and a margin.
const kWorkMargin = 4;
const kWorkWidth = kExtraLayout.reading[0] + kExtraLayout.reading[2] + kWorkMargin;
const kWorkHeight = kExtraLayout.viewing[1] + kExtraLayout.viewing[3] + kWorkMargin;

// The places of the object choices, in the catalogue's order, and of the
// step buttons, in the order of the step widths: the window's radio buttons.
const kObjectChoiceRects = ['kRadioButton1', 'kRadioButton2', 'kRadioButton8', 'kRadioButton9',
  'kRadioButton10'];
const kFirstStepButton = 3;

let layout = null;

const $ = (id) => document.getElementById(id);

// Narrower than this (CSS pixels), the window's layout would shrink its
// 11 px texts below 7 px: the page flows instead.
const kNarrowWidth = 700;
const kCoarsePointer = window.matchMedia('(pointer: coarse)');
// The flowing layout keeps the frames in view while the controls scroll,
// unless they take more than this part of the screen's height.
const kStickyFramesShare = 0.5;
// The rest view in the flowing layout: at most its size in the window.
const kLargestRestZoom = 1;

function setBox(element, { left, top, width, height }) {
  const { style } = element;
  if (left !== undefined) style.setProperty('--left', `${left}px`);
  if (top !== undefined) style.setProperty('--top', `${top}px`);
  if (width !== undefined) style.setProperty('--width', `${width}px`);
  if (height !== undefined) style.setProperty('--height', `${height}px`);
}

export function place(element, [left, top, width, height]) {
  setBox(element, { left, top, width, height });
}

// Whether the page flows (touch, narrow) rather than copying the window.
export function flowing() {
  return document.documentElement.classList.contains('flow');
}

// Gap between the frame view and the comparison view under it: the same
// as between the frame view and the panels below it.
function comparisonOffset() {
  const gap = layout.kPanel5[1] - (layout.kScrollBox1[1] + layout.kScrollBox1[3]);
  return layout.kScrollBox1[3] + gap;
}

export function objectChoiceRect(index) {
  return layout[kObjectChoiceRects[index]];
}

export function stepButtonRect(index) {
  return [...layout[`kRadioButton${index + kFirstStepButton}`], ...layout.kStepButtonSize];
}

export function initialFrameScroll() {
  return layout.kInitialFrameScroll;
}

// Colours, data-rect="kName" (a rectangle) and data-at="kPoint" with
// data-size="kSize", then the page's additions.
export function applyLayout(windowLayout) {
  layout = windowLayout;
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
  // Controls in the page's own rows take the window's sizes only.
  for (const element of document.querySelectorAll('[data-size-of]')) {
    const [, , width, height] = layout[element.dataset.sizeOf];
    setBox(element, { width, height });
  }
  place($('readouts'), kExtraLayout.readouts);
  place($('extras'), kExtraLayout.extras);
  place($('viewing'), kExtraLayout.viewing);
  place($('reading'), kExtraLayout.reading);
  place($('work'), [0, 0, kWorkWidth, kWorkHeight]);
  // The panels below the frames move down together with the comparison
  // view shown: their box is a point, so that it covers none of the
  // frames, whose canvases the browser composites apart from the rest.
  place($('lower'), [0, 0, 0, 0]);
  const [left, top, width, height] = layout.kScrollBox1;
  place($('comparisonView'), [left, top + comparisonOffset(), width, height]);
  place($('dropHint'), [0, 0, kWorkWidth, kWorkHeight]);
}

// Shows or hides the comparison view; in the window's layout the panels
// below move down by its height.
export function showComparisonView(shown) {
  $('comparisonView').hidden = !shown;
  setBox($('lower'), { top: shown ? comparisonOffset() : 0 });
  if (shown) $('comparisonView').scrollLeft = $('frameView').scrollLeft;
  fitToWindow();
  keepFramesInView();
}

// The size of a frame canvas on the page at magnification `factor`: in the
// window's layout its pixels times the factor, in the flowing one the
// frame view's width times the factor, so that 1x fills the width.
export function frameCanvasSize(canvas, factor) {
  const width = flowing() ? $('frameView').clientWidth * factor : canvas.width * factor;
  return { width, height: (width * canvas.height) / canvas.width };
}

// In the flowing layout the frames stay at the top of the screen while
// the controls scroll under them, where they leave room enough; called
// whenever their size changes.
export function keepFramesInView() {
  const share = $('frames').getBoundingClientRect().height / window.innerHeight;
  document.documentElement.classList.toggle('stickyFrames', flowing() && share <= kStickyFramesShare);
}

// Chooses the layout for the browser window and fits it: the window's
// layout scales to it, so all of it is visible on a 1024 x 768 projector
// as on a full-HD one; the flowing one sizes the rest view to the width
// and keeps the frames in view where they leave room.
export function fitToWindow() {
  const flow = kCoarsePointer.matches || window.innerWidth < kNarrowWidth;
  document.documentElement.classList.toggle('flow', flow);
  if (flow) {
    const work = $('work');
    const style = getComputedStyle(work);
    const room = work.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    $('restView').style.setProperty('--rest-zoom',
      String(Math.min(kLargestRestZoom, room / layout.kPanel6[2])));
    return;
  }
  const height = kWorkHeight + ($('comparisonView').hidden ? 0 : comparisonOffset());
  setBox($('work'), { height });
  setBox($('infoPanel'), { height: height - layout.kPanel1[1] - kWorkMargin });
  setBox($('dropHint'), { height });
  setBox($('reading'), { height: height - kExtraLayout.reading[1] - kWorkMargin });
  const scale = Math.min(window.innerWidth / kWorkWidth, window.innerHeight / height);
  $('work').style.setProperty('--scale', String(scale));
}

// What following the object works with, measured when it changes (a fit,
// a magnification, presentation mode) and as the view scrolls, never at a
// frame: a layout read at every frame would force the browser's layout
// before its time.
const followed = { scale: 0, shown: 0, scrollLeft: 0 };

// Measures the frame view for keepObjectInView; called whenever its size
// or its canvas's changes.
export function measureFrameView() {
  const view = $('frameView');
  const canvas = $('frame');
  followed.scale = canvas.offsetWidth / canvas.width;
  followed.shown = view.clientWidth;
  followed.scrollLeft = view.scrollLeft;
}

// The frame view's scroll position as it scrolls, by hand or by
// keepObjectInView.
export function trackFrameScroll() {
  const view = $('frameView');
  view.addEventListener('scroll', () => { followed.scrollLeft = view.scrollLeft; }, { passive: true });
}

// Scrolls the frame view as little as it takes to show frame columns
// `left` to `right` (the object's apparent span, which the module gives
// with every frame), or where they are wider than the view, some of them:
// a moving object never runs out of sight, and a view scrolled by hand
// stays put while the object is in it. Nothing before the first frame
// (both 0) or while the view is not laid out.
export function keepObjectInView(left, right) {
  const { scale, shown } = followed;
  if (!(right > left) || !(scale > 0) || shown <= 0) return;
  const from = Math.floor(left * scale);
  const to = Math.ceil((right + 1) * scale);
  const current = followed.scrollLeft;
  const wanted = to - from <= shown
    ? Math.min(Math.max(current, to - shown), from)
    : Math.min(Math.max(current, from - shown + 1), to - 1);
  if (Math.abs(wanted - current) >= 1) {
    $('frameView').scrollLeft = wanted;
    followed.scrollLeft = wanted;
  }
}
