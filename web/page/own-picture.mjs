// Own pictures, from "Eigenes Bild …" or dropped on the page: decoded by
// the browser, scaled to fit the object size with their aspect ratio kept,
// centred on white; transparent pixels turn white. A refused file leaves
// everything as it was and shows a message that follows the language.
import { numberText, tr } from './language.mjs';
import { showMessage } from './message.mjs';

const kPixelsPerMegapixel = 1_000_000;

const $ = (id) => document.getElementById(id);

// An error whose compose() words the refusal in the language of the moment.
function refusal(file, reason, ...values) {
  const compose = () => tr(kPageTexts.refused, file.name, tr(reason, ...values));
  return Object.assign(new Error(compose()), { compose });
}

function loadImage(url) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('decode'));
    image.src = url;
  });
}

// The picture in `file` as width x height RGBA bytes; pictures of more than
// `maximumPixels` are refused before they are drawn.
async function ownPicturePixels(file, { width, height, maximumPixels }) {
  if (file.size === 0) throw refusal(file, kPageTexts.emptyFile);
  const url = URL.createObjectURL(file);
  let image;
  try {
    image = await loadImage(url);
  } catch {
    URL.revokeObjectURL(url);
    throw refusal(file, kPageTexts.unreadable);
  }
  try {
    const sourceWidth = image.naturalWidth;
    const sourceHeight = image.naturalHeight;
    if (!(sourceWidth > 0 && sourceHeight > 0)) {
      throw refusal(file, kPageTexts.noArea);
    }
    if (sourceWidth * sourceHeight > maximumPixels) {
      throw refusal(file, kPageTexts.tooLarge, numberText(maximumPixels / kPixelsPerMegapixel));
    }
    const scale = Math.min(width / sourceWidth, height / sourceHeight);
    const drawnWidth = Math.max(1, Math.round(sourceWidth * scale));
    const drawnHeight = Math.max(1, Math.round(sourceHeight * scale));
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, width, height);
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, Math.floor((width - drawnWidth) / 2),
                      Math.floor((height - drawnHeight) / 2), drawnWidth, drawnHeight);
    return context.getImageData(0, 0, width, height).data;
  } finally {
    URL.revokeObjectURL(url);
  }
}

// `limits`: {width, height, maximumPixels}.
export function wireOwnPicture(page, limits) {
  const takeFile = async (file) => {
    if (!file) return;
    try {
      const pixels = await ownPicturePixels(file, limits);
      showMessage(null);
      page.act({ kind: 'own', pixels });
    } catch (error) {
      showMessage(error.compose ?? (() => error.message));
    }
  };
  $('ownPicture').addEventListener('click', () => $('ownFile').click());
  $('ownFile').addEventListener('change', () => {
    const file = $('ownFile').files[0];
    $('ownFile').value = '';
    takeFile(file);
  });
  const hint = $('dropHint');
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    hint.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) hint.hidden = true;
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    hint.hidden = true;
    takeFile(event.dataTransfer.files[0]);
  });
  $('message').addEventListener('click', () => showMessage(null));
}
