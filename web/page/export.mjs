// "Bild speichern": the frame as a PNG download, with the comparison frame
// under it while that is shown. The frames come from the module, which
// draws them for it: the frame views' canvases belong to their painter.

import { tr } from './language.mjs';
import { showMessage } from './message.mjs';

const $ = (id) => document.getElementById(id);

const kFileName = 'relcam-bild.png';
const kMeasurementsName = 'relcam-messwerte.csv';

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// `core`: the module's binding (core.mjs).
export function wireSave(core) {
  $('save').addEventListener('click', () => {
    const { frameWidth, frameHeight } = core.description.controls;
    const surfaces = $('comparisonView').hidden ? ['frame'] : ['frame', 'comparison'];
    const canvas = document.createElement('canvas');
    canvas.width = frameWidth;
    canvas.height = frameHeight * surfaces.length;
    const context = canvas.getContext('2d');
    surfaces.forEach((name, index) => {
      const bytes = core.surface(name);
      const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      context.putImageData(new ImageData(pixels, frameWidth, frameHeight), 0, index * frameHeight);
    });
    canvas.toBlob((blob) => download(blob, kFileName), 'image/png');
  });
}

// "Messwerte (CSV)": the run's measurements on the camera's row, one line
// per frame, as the window's export writes them; a solid is refused.
export function wireMeasurements(core) {
  $('measurements').addEventListener('click', () => {
    const csv = core.measurements();
    if (csv === null) {
      showMessage(() => tr(kPageTexts.measurementsOfSolid));
      return;
    }
    download(new Blob([csv], { type: 'text/csv' }), kMeasurementsName);
  });
}
