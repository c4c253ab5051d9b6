// The keys: Space starts, pauses and continues a run (and leaves the info
// page), R resets, Ctrl + plus / Ctrl + minus / Ctrl + 0 zoom the frame
// views. A focused slider keeps its own keys (the arrows, and R does not
// reset while the user steers one).

const $ = (id) => document.getElementById(id);

// Ctrl + key -> zoom step; 0 goes back to the first zoom level.
const kZoomKeys = { '+': 1, '=': 1, '-': -1, '0': 0 };

export function wireKeys(page) {
  document.addEventListener('keydown', (event) => {
    const onSlider = event.target instanceof HTMLInputElement && event.target.type === 'range';
    if (event.ctrlKey && !event.altKey) {
      if (event.key in kZoomKeys) {
        event.preventDefault();
        const step = kZoomKeys[event.key];
        page.zoom(step === 0 ? 0 : page.zoomIndex + step);
      }
      return;
    }
    if (event.altKey || event.metaKey) return;
    if (event.key === ' ' || event.code === 'Space') {
      event.preventDefault();
      if (!$('infoPanel').hidden) {
        page.showInfo(false);
      } else if (!$('pause').hidden && page.core.status()[page.core.Status.running]) {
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
}
