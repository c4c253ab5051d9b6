// Own pictures, from "Eigenes Bild …" or dropped on the page, read as the
// window reads them: the file's bytes pass the window's checks in the
// module before anything decodes them, an SVG drawing passes its limits
// (svg-limits.mjs) before the browser draws it, the browser decodes, and
// the module fits the decoded pixels into the object with the window's
// rule. A refused file leaves everything as it was and shows the window's
// reason in the page's language.
//
// Decoding: raster files by createImageBitmap, which decodes off the main
// thread, turned the way up by their EXIF orientation (as the window does),
// with their stored values: no colour conversion (the window converts no
// embedded profile or gamma either) and no premultiplied alpha. An SVG is
// drawn on the main thread, the only place a browser draws one, at its own
// size or, when larger than the object, at its size fitted into the object
// (the window's rule too). The pixels reach the module in tiles, so that
// neither the page nor the module holds a large picture's pixels twice.
import { tr } from './language.mjs';
import { showMessage } from './message.mjs';
import { svgVerdict } from './svg-limits.mjs';

const kPixelsPerMegapixel = 1_000_000;
// The side of a tile read back from a canvas: 4 MiB of RGBA at most.
const kTileSide = 1024;

const $ = (id) => document.getElementById(id);

// An error whose compose() words the refusal in the language of the
// moment; `reason()` words the reason.
function refusal(file, reason) {
  const compose = () => tr(kPageTexts.pictureRefused, file.name, reason());
  return Object.assign(new Error(compose()), { compose });
}

function tooManyPixels(file, width, height, maximumPixels) {
  return refusal(file, () =>
    tr(kPageTexts.tooManyPixels, width, height, maximumPixels / kPixelsPerMegapixel));
}

function damaged(file) {
  return refusal(file, () => tr(kPageTexts.damaged));
}

const kBytesPerMB = 1_000_000;

// The SVG limit passed, in the window's words.
function tooComplex(file, verdict, limits, byteLength) {
  const values = {
    bytes: [byteLength, limits.bytes],
    elements: [limits.elements],
    depth: [limits.depth],
    useNesting: [limits.useNesting],
    fileReference: [],
    filter: [],
    embeddedFormat: [],
    embeddedPixels: [limits.embeddedPixels / kPixelsPerMegapixel],
  }[verdict];
  return refusal(file, () =>
    tr(kPageTexts.tooComplex, tr(kPageTexts.svgLimits[verdict], ...values)));
}

// The refusal of the module's checks (`check`, of the file or of a picture
// a drawing embeds), or null when they accept it.
function checkRefusal(file, check, { maximumPixels, decodeLimits }) {
  const { verdict, amount } = check;
  const decodeLimit = (...values) => refusal(file, () =>
    tr(kPageTexts.decodeLimit, tr(kPageTexts.decodeLimits[verdict], ...values)));
  switch (verdict) {
    case 'accepted': return null;
    case 'fileTooLarge': return refusal(file, () => tr(kPageTexts.fileTooLarge, file.size));
    case 'unknownFormat': return refusal(file, () => tr(kPageTexts.unknownFormat));
    case 'wideText': return refusal(file, () => tr(kPageTexts.wideText));
    case 'tooManyPixels': return tooManyPixels(file, check.width, check.height, maximumPixels);
    case 'metadata': return decodeLimit(decodeLimits.pngMetadataBytes / kBytesPerMB);
    case 'imageData': return decodeLimit(amount);
    case 'scans': return decodeLimit(amount, decodeLimits.jpegScans);
    case 'memory': return decodeLimit(Math.ceil(amount / kBytesPerMB), decodeLimits.bytes / kBytesPerMB);
    default: return damaged(file);
  }
}

function loadImage(url) {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('decode'));
    image.src = url;
  });
}

// Draws `source` at width x height, tile by tile, and hands each tile's
// RGBA pixels to the module's fitting.
function fitDrawn(core, source, width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.min(width, kTileSide);
  canvas.height = Math.min(height, kTileSide);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.imageSmoothingEnabled = false;
  const drawnWhole = !(source instanceof ImageBitmap);
  for (let top = 0; top < height; top += kTileSide) {
    for (let left = 0; left < width; left += kTileSide) {
      const tileWidth = Math.min(kTileSide, width - left);
      const tileHeight = Math.min(kTileSide, height - top);
      context.clearRect(0, 0, canvas.width, canvas.height);
      if (drawnWhole) {
        context.drawImage(source, -left, -top, width, height);
      } else {
        context.drawImage(source, left, top, tileWidth, tileHeight, 0, 0, tileWidth, tileHeight);
      }
      const { data } = context.getImageData(0, 0, tileWidth, tileHeight);
      if (!core.addOwnPictureTile({ left, top, width: tileWidth, height: tileHeight, data })) {
        return false;
      }
    }
  }
  return core.finishOwnPicture();
}

async function fitRaster(core, file, maximumPixels) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(file, {
      imageOrientation: 'from-image', colorSpaceConversion: 'none', premultiplyAlpha: 'none',
    });
  } catch {
    throw damaged(file);
  }
  try {
    const { width, height } = bitmap;
    if (!core.beginOwnPicture(width, height)) throw tooManyPixels(file, width, height, maximumPixels);
    if (!fitDrawn(core, bitmap, width, height)) throw damaged(file);
  } finally {
    bitmap.close();
  }
}

async function fitSvg(core, file, limits) {
  const { maximumPixels, svgLimits, width, height } = limits;
  const text = await file.text();
  const verdict = svgVerdict(text, file.size, svgLimits, (url) => core.checkEmbeddedPicture(url));
  if (verdict.embedded) throw checkRefusal(file, verdict.embedded, limits);
  if (verdict === 'damaged') throw damaged(file);
  if (verdict !== 'ok') throw tooComplex(file, verdict, svgLimits, file.size);
  const url = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
  let image;
  try {
    image = await loadImage(url);
  } catch {
    throw damaged(file);
  } finally {
    URL.revokeObjectURL(url);
  }
  const ownWidth = image.naturalWidth;
  const ownHeight = image.naturalHeight;
  if (!(ownWidth > 0 && ownHeight > 0)) throw damaged(file);
  if (ownWidth * ownHeight > maximumPixels) {
    throw tooManyPixels(file, ownWidth, ownHeight, maximumPixels);
  }
  const drawn = ownWidth <= width && ownHeight <= height ? { width: ownWidth, height: ownHeight }
    : core.fittedSize(ownWidth, ownHeight);
  if (!core.beginOwnPicture(drawn.width, drawn.height) ||
      !fitDrawn(core, image, drawn.width, drawn.height)) {
    throw damaged(file);
  }
}

// Checks, decodes and fits `file`; the module then holds it ready to be
// chosen. Throws a refusal.
async function fitOwnPicture(core, file, limits) {
  const { maxFileBytes } = core.description.ownPicture;
  if (file.size > maxFileBytes) {
    throw refusal(file, () => tr(kPageTexts.fileTooLarge, file.size));
  }
  const check = core.checkOwnFile(new Uint8Array(await file.arrayBuffer()));
  const refused = checkRefusal(file, check, limits);
  if (refused) throw refused;
  if (check.kind === 'svg') {
    await fitSvg(core, file, limits);
  } else {
    await fitRaster(core, file, limits.maximumPixels);
  }
}

// `limits`: {width, height, maximumPixels, svgLimits, decodeLimits}, the
// object's size and the limits of content/PictureLimits.h.
export function wireOwnPicture(page, limits) {
  // One file at a time, in the order chosen: the module fits one picture.
  let pending = Promise.resolve();
  // Esc drops the files taken so far: the one being read is not chosen,
  // those waiting are not read.
  let loadsCancelled = 0;
  // Files taken, neither done with nor cancelled.
  const loading = new Set();
  const takeFile = (file) => {
    if (!file) return;
    const cancelledBefore = loadsCancelled;
    const cancelled = () => loadsCancelled !== cancelledBefore;
    const load = {};
    loading.add(load);
    pending = pending.then(async () => {
      if (cancelled()) return;
      try {
        await fitOwnPicture(page.core, file, limits);
        if (cancelled()) return;
        showMessage(null);
        page.act({ kind: 'own', name: file.name });
      } catch (error) {
        // The browser's own exceptions (a tainted canvas, say) come in its
        // words, in English: the page words them as a damaged picture.
        showMessage((error.compose ? error : damaged(file)).compose);
      }
    }).finally(() => loading.delete(load));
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
  // Whether there was a load to cancel.
  const cancelLoad = () => {
    if (loading.size === 0) return false;
    loading.clear();
    ++loadsCancelled;
    return true;
  };
  return { cancelLoad };
}
