// The window's layout on the page: every control is placed by the
// window's own geometry (content/FormGeometry.h, which the module's
// description carries as `content.layout`: [left, top, width, height],
// [left, top], [width, height], [red, green, blue] or a number, by the
// constants' names); the page's additions lie in the free area below and
// right of the hand-shift panel. The window's view group right of the
// frame is not on the page: its controls (zoom, Tempo) sit in the page's
// row of extras, in the window's sizes.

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

export function place(element, [left, top, width, height]) {
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  if (width !== undefined) element.style.width = `${width}px`;
  if (height !== undefined) element.style.height = `${height}px`;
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
    Object.assign(element.style, { width: `${width}px`, height: `${height}px` });
  }
  place($('readouts'), kExtraLayout.readouts);
  place($('extras'), kExtraLayout.extras);
  place($('viewing'), kExtraLayout.viewing);
  place($('reading'), kExtraLayout.reading);
  place($('work'), [0, 0, kWorkWidth, kWorkHeight]);
  place($('lower'), [0, 0, kWorkWidth, kWorkHeight]);
  const [left, top, width, height] = layout.kScrollBox1;
  place($('comparisonView'), [left, top + comparisonOffset(), width, height]);
  place($('dropHint'), [0, 0, kWorkWidth, kWorkHeight]);
}

// Shows or hides the comparison view; the panels below move down by its
// height.
export function showComparisonView(shown) {
  $('comparisonView').hidden = !shown;
  $('lower').style.top = shown ? `${comparisonOffset()}px` : '0px';
  if (shown) $('comparisonView').scrollLeft = $('frameView').scrollLeft;
  fitToWindow();
}

// The working area scales to the browser window, so all of it is visible
// on a 1024 x 768 tablet as on a full-HD projector.
export function fitToWindow() {
  const height = kWorkHeight + ($('comparisonView').hidden ? 0 : comparisonOffset());
  $('work').style.height = `${height}px`;
  $('infoPanel').style.height = `${height - layout.kPanel1[1] - kWorkMargin}px`;
  $('dropHint').style.height = `${height}px`;
  $('reading').style.height = `${height - kExtraLayout.reading[1] - kWorkMargin}px`;
  const scale = Math.min(window.innerWidth / kWorkWidth, window.innerHeight / height);
  $('work').style.transform = `scale(${scale})`;
}
