// What the spacetime diagram (diagram.mjs) and the run plot (plot.mjs)
// share, as the window's charts do (ui/ChartWindow.h): colours that a
// colour-blind class tells apart (no red against green) — orange for what
// the camera sees, blue for what a measurement at one lab time gives — and
// the grid steps.
export const kSeen = 'rgb(230, 159, 0)';
export const kMeasured = 'rgb(0, 114, 178)';
export const kLeading = 'rgb(204, 121, 167)';
export const kTrailing = 'rgb(0, 158, 115)';
export const kText = 'rgb(20, 20, 20)';
export const kFaint = 'rgb(170, 170, 170)';
export const kGrid = 'rgb(235, 235, 235)';
export const kInset = 6;

// 1, 2 or 5 times a power of ten, the smallest at least `rough` (> 0).
export function niceStep(rough) {
  const power = 10 ** Math.floor(Math.log10(rough));
  return [1, 2, 5, 10].map((factor) => factor * power).find((step) => step >= rough);
}

// Sizes the canvas's pixels to its place on the screen.
export function fitCanvas(canvas) {
  const { width, height } = canvas.getBoundingClientRect();
  canvas.width = Math.round(width * devicePixelRatio);
  canvas.height = Math.round(height * devicePixelRatio);
}
