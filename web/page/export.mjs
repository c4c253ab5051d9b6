// "Bild speichern": the frame as a PNG download, with the comparison frame
// under it while that is shown.

const $ = (id) => document.getElementById(id);

const kFileName = 'relcam-bild.png';

export function wireSave() {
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
      link.download = kFileName;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, 'image/png');
  });
}
