// Two fingers on a frame zoom the frame views and move them: the spread of
// the fingers against their spread at the start, times the magnification
// then, chooses the nearest zoom step (in proportion), kept about the
// fingers' midpoint; moving the midpoint scrolls the views. One finger
// belongs to the ruler (reading.mjs), whose drag the second finger ends.
// The frames take no gesture of the browser's own (touch-action: none),
// so it neither zooms the page nor scrolls it under them.

// Nearest in proportion: the step whose factor's logarithm is nearest.
function nearestStep(factors, factor) {
  let best = 0;
  factors.forEach((candidate, index) => {
    if (Math.abs(Math.log(candidate / factor)) < Math.abs(Math.log(factors[best] / factor))) best = index;
  });
  return best;
}

export function wirePinch(page, reading) {
  const fingers = new Map();  // pointerId -> {x, y}, client positions
  let pinch = null;           // {spread, factor, x, y}: at the start and the last move
  const spreadAndMiddle = () => {
    const [a, b] = [...fingers.values()];
    return { spread: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  };
  for (const view of document.querySelectorAll('.frameView')) {
    view.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (fingers.size !== 2) return;
      reading.cancelPress();
      const { spread, x, y } = spreadAndMiddle();
      pinch = { view, spread, factor: page.zoomFactors[page.zoomIndex], x, y };
    });
    view.addEventListener('pointermove', (event) => {
      if (!fingers.has(event.pointerId)) return;
      fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (!pinch || fingers.size !== 2) return;
      const { spread, x, y } = spreadAndMiddle();
      if (pinch.spread > 0) {
        const step = nearestStep(page.zoomFactors, (pinch.factor * spread) / pinch.spread);
        if (step !== page.zoomIndex) page.zoom(step, x);
      }
      // The views are scaled with the page in the window's layout: client
      // pixels to the view's own.
      const scale = pinch.view.offsetWidth / pinch.view.getBoundingClientRect().width;
      pinch.view.scrollLeft -= (x - pinch.x) * scale;
      pinch.view.scrollTop -= (y - pinch.y) * scale;
      Object.assign(pinch, { x, y });
    });
    const lift = (event) => {
      fingers.delete(event.pointerId);
      if (fingers.size < 2) pinch = null;
    };
    view.addEventListener('pointerup', lift);
    view.addEventListener('pointercancel', lift);
  }
}
