// One picture, one meaning: the object picture the page makes of a file
// (chosen in its file input, read back from the rest view) equals the one
// the window makes (relcam-object-picture, the window's loader and
// ObjectPicture), and a file the window refuses the page refuses for the
// same reason. The files are written here, for sizes below, at and above
// the object's 410 x 300 and aspect ratios that leave margins.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage } from './browser.mjs';
import { bmp, gif, png, PngColour, textBomb, withExifOrientation, withGifFields,
  withPngChunk, withPngHeader, withPngImageData, withRepeatedScan } from './picture-files.mjs';

const kObjectPictureTool = resolve(process.env.RELCAM_OBJECT_PICTURE ??
    new URL('../../build/tests/pictureio/relcam-object-picture', import.meta.url).pathname);

const kObjectWidth = 410;
const kObjectHeight = 300;

// Patterns with detail in every channel, so that any difference in the
// decoding or the rounding of the fitting shows.
const level = (value) => ((value % 256) + 256) % 256;
const rgbAt = (x, y) => [level(x * 7 + y * 3), level(x * y + 40), level(255 - x * 2 + y * 5)];
const alphaAt = (x, y) => ((x >> 3) + (y >> 3)) % 3 === 0 ? 255 : level(x * 5 + y * 9);
const kPalette = Array.from({ length: 256 }, (_, index) =>
  [level(index * 37), level(index * 101 + 7), level(255 - index * 13)]);

// The lossless files: [name, bytes].
function losslessFiles() {
  const rgb = (width, height) => png({ width, height, colour: PngColour.rgb, sample: rgbAt });
  return [
    ['rgb-smaller.png', rgb(97, 61)],
    ['rgb-object-size.png', rgb(410, 300)],
    ['rgb-larger.png', rgb(1234, 777)],
    ['rgb-tall.png', rgb(50, 401)],
    ['rgb-wide.png', rgb(1500, 90)],
    ['rgba-half-transparent.png', png({ width: 523, height: 311, colour: PngColour.rgba,
      sample: (x, y) => [...rgbAt(x, y), alphaAt(x, y)] })],
    ['rgba-enlarged.png', png({ width: 83, height: 70, colour: PngColour.rgba,
      sample: (x, y) => [...rgbAt(x, y), alphaAt(x, y)] })],
    ['palette.png', png({ width: 300, height: 200, colour: PngColour.palette,
      palette: kPalette.map((entry, index) => [...entry, index % 5 === 0 ? 128 : 255]),
      sample: (x, y) => [level(x + y * 3)] })],
    ['rgb-16-bit.png', png({ width: 640, height: 480, colour: PngColour.rgb, bitDepth: 16,
      sample: (x, y) => [(x * 523 + y * 131) & 0xFFFF, (x * y * 7) & 0xFFFF, (x * 97) & 0xFFFF] })],
    ['gamma.png', png({ width: 420, height: 300, colour: PngColour.rgb, gamma: 100000 / 2.2 | 0,
      sample: rgbAt })],
    ['grey.png', png({ width: 250, height: 350, colour: PngColour.grey,
      sample: (x, y) => [level(x * 3 + y)] })],
    ['palette.gif', gif({ width: 333, height: 222, palette: kPalette,
      index: (x, y) => level(x * 2 + y) })],
    ['transparent.gif', gif({ width: 150, height: 90, palette: kPalette, transparent: 0,
      index: (x, y) => ((x >> 2) + (y >> 2)) % 4 === 0 ? 0 : level(x + y) })],
    ['pixels.bmp', bmp({ width: 701, height: 413, rgb: rgbAt })],
  ];
}

// The window's object picture of `file`: {rgb} or {refused: reason}.
function windowObject(file, folder) {
  const out = join(folder, 'object.ppm');
  rmSync(out, { force: true });
  try {
    execFileSync(kObjectPictureTool, [file, out], { encoding: 'utf8' });
  } catch (error) {
    if (error.status === 1 && error.stdout.startsWith('refused ')) {
      return { refused: error.stdout.trim().slice('refused '.length) };
    }
    throw error;
  }
  const ppm = readFileSync(out);
  const header = `P6\n${kObjectWidth} ${kObjectHeight}\n255\n`;
  assert.equal(ppm.subarray(0, header.length).toString('latin1'), header);
  return { rgb: ppm.subarray(header.length) };
}

// Chooses `file` in the page's file input, as a user does, and returns the
// object picture the rest view shows ({rgb}) or the message ({message}).
async function pageObject(page, file) {
  await page.evaluate(() => {
    document.querySelector('input[name=object][value="0"]').click();
    document.getElementById('message').click();
  });
  await page.waitForFunction(() => window.relcam.objectIndex() === 0 &&
      document.getElementById('message').hidden);
  await (await page.$('#ownFile')).uploadFile(file);
  await page.waitForFunction(() => window.relcam.objectIndex() === -1 ||
      !document.getElementById('message').hidden, { timeout: 60000 });
  return page.evaluate((width, height) => {
    const message = document.getElementById('message');
    if (!message.hidden) return { message: message.textContent };
    const { data } = document.getElementById('restObject').getContext('2d')
      .getImageData(0, 0, width, height);
    let rgb = '';
    for (let index = 0; index < data.length; index += 4) {
      rgb += String.fromCharCode(data[index], data[index + 1], data[index + 2]);
    }
    return { rgb: btoa(rgb) };
  }, kObjectWidth, kObjectHeight).then((shown) =>
    (shown.rgb ? { rgb: Buffer.from(shown.rgb, 'base64') } : shown));
}

// How two object pictures differ: the pixels that differ and the largest
// difference of a channel.
function difference(a, b) {
  let pixels = 0;
  let largest = 0;
  for (let index = 0; index < a.length; index += 3) {
    let differs = false;
    for (let channel = 0; channel < 3; ++channel) {
      const delta = Math.abs(a[index + channel] - b[index + channel]);
      largest = Math.max(largest, delta);
      if (delta > 0) differs = true;
    }
    if (differs) ++pixels;
  }
  return { pixels, largest };
}

// The German reason the page shows for each of the window's refusals.
const kReasonText = {
  damaged: 'das Bild ist beschädigt oder unvollständig',
  unknownFormat: 'das ist kein Bild im Format PNG, JPEG, BMP, GIF oder SVG',
  depth: 'die Zeichnung ist zu umfangreich (mehr als 64 Ebenen ineinander)',
  fileReference: 'die Zeichnung ist zu umfangreich (sie verweist auf eine andere Datei',
  bytes: 'die Zeichnung ist zu umfangreich (1048577 Bytes, höchstens 1048576)',
  tooManyPixels: 'das Bild ist zu groß (65000 × 65000 Pixel, höchstens 50 Megapixel)',
  wideText: 'der Text ist in UTF-16 oder UTF-32 gespeichert',
  metadata: 'das Entpacken wäre zu aufwendig (Text und Farbprofil ergäben mehr als 8 MB)',
  imageData: 'das Entpacken wäre zu aufwendig (die Bilddaten ergäben mehr als die',
  scans: 'das Entpacken wäre zu aufwendig (65 Durchgänge oder mehr; höchstens 64',
  memory: 'das Entpacken wäre zu aufwendig (es bräuchte 600 MB Speicher, höchstens 512 MB)',
  embeddedFormat: 'die Zeichnung ist zu umfangreich (sie bettet eine Zeichnung oder ein anderes Format ein',
  filter: 'die Zeichnung ist zu umfangreich (Filter und eingebettetes HTML werden nicht gezeichnet)',
};

describe('own pictures in both editions', () => {
  let browser;
  let page;
  let folder;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'relcam-own-'));
    browser = await launchBrowser();
    page = await openPage(browser);
  });
  after(async () => {
    await browser?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  const write = (name, bytes) => {
    const file = join(folder, name);
    writeFileSync(file, bytes);
    return file;
  };

  // A JPEG from the browser's own encoder (node has none): the pattern at
  // width x height, quality 0.9.
  const jpeg = async (width, height) => Buffer.from(await page.evaluate(async (w, h) => {
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    const context = canvas.getContext('2d');
    const image = context.createImageData(w, h);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const at = (y * w + x) * 4;
        image.data.set([(x * 7 + y * 3) & 255, (x * y + 40) & 255, (255 - x * 2 + y * 5) & 255, 255], at);
      }
    }
    context.putImageData(image, 0, 0);
    const blob = await new Promise((done) => canvas.toBlob(done, 'image/jpeg', 0.9));
    const bytes = new Uint8Array(await blob.arrayBuffer());
    return btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join(''));
  }, width, height), 'base64');

  test('lossless files give the same object picture, pixel for pixel', async () => {
    const differing = [];
    for (const [name, bytes] of losslessFiles()) {
      const file = write(name, bytes);
      const expected = windowObject(file, folder);
      assert.ok(expected.rgb, `${name}: the window refuses it (${expected.refused})`);
      const shown = await pageObject(page, file);
      assert.ok(shown.rgb, `${name}: the page refuses it: ${shown.message}`);
      const { pixels, largest } = difference(shown.rgb, expected.rgb);
      if (pixels > 0) differing.push(`${name}: ${pixels} pixels, by ${largest} at most`);
    }
    assert.deepEqual(differing, []);
  });

  // 4000 x 3000 pixels as a 36 MB BMP: more than the module's memory at
  // start, which grows for the file; the page's views into it are renewed,
  // so the object and the frames still show what the module holds.
  test('a file larger than the module\'s memory at start', async () => {
    const file = write('large.bmp', bmp({ width: 4000, height: 3000, rgb: rgbAt }));
    const expected = windowObject(file, folder);
    const shown = await pageObject(page, file);
    assert.ok(expected.rgb && shown.rgb, expected.refused ?? shown.message);
    assert.deepEqual(difference(shown.rgb, expected.rgb), { pixels: 0, largest: 0 });
    await page.click('#compute');
    assert.equal(await page.evaluate(() => window.relcam.canvasShowsFrame()), true);
    assert.equal(await page.evaluate(() => window.relcam.frameIsExpected()), true);
  });

  // The two JPEG decoders could differ by a level (their inverse DCT and
  // chroma upsampling are their own); measured, on these files and on the
  // browser's own encoder's output, they agree exactly, so no tolerance.
  const kJpegTolerance = 0;
  test('JPEG files, plain and turned by their EXIF orientation, agree within the tolerance', async () => {
    const plain = await jpeg(640, 400);
    const cases = [
      ['plain.jpg', plain],
      ['small.jpg', await jpeg(120, 90)],
      ['orientation-6.jpg', withExifOrientation(await jpeg(300, 500), 6)],
    ];
    for (const [name, bytes] of cases) {
      const file = write(name, bytes);
      const expected = windowObject(file, folder);
      const shown = await pageObject(page, file);
      assert.ok(expected.rgb && shown.rgb, `${name}: ${expected.refused ?? shown.message}`);
      const { pixels, largest } = difference(shown.rgb, expected.rgb);
      assert.ok(largest <= kJpegTolerance, `${name}: ${pixels} pixels differ, by ${largest} at most`);
    }
    // Turned: 300 x 500 stored, 500 x 300 shown, which fills the object's
    // width (410 x 246) and leaves white margins above and below; unturned
    // it would fill the height and leave them left and right.
    const turned = windowObject(join(folder, 'orientation-6.jpg'), folder).rgb;
    const white = (x, y) => turned.subarray((y * kObjectWidth + x) * 3, (y * kObjectWidth + x) * 3 + 3)
      .every((value) => value === 255);
    assert.ok(white(205, 0) && white(205, 299) && !white(0, 150) && !white(409, 150));
  });

  // The two SVG renderers cover the pixels on a shape's edge differently
  // (the drawing below, as measured: 3.4 % of the object's pixels differ
  // when it is drawn small and enlarged, 1.5 % drawn at the fitted size, by
  // at most 23 levels); inside the shapes and on white they agree. The
  // tolerance: at most 4 % of the pixels, by at most 32 levels.
  const kSvgTolerance = { largest: 32, share: 0.04 };
  test('SVG drawings agree but for the antialiased edges', async () => {
    const svg = (width, height) => `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" ` +
      `height="${height}" viewBox="0 0 100 60"><rect x="5" y="5" width="90" height="50" ` +
      'fill="#3366cc"/><circle cx="50" cy="30" r="20" fill="#ffcc00" fill-opacity="0.5"/></svg>';
    for (const [name, text] of [['small.svg', svg(100, 60)], ['large.svg', svg(1000, 600)]]) {
      const file = write(name, text);
      const expected = windowObject(file, folder);
      const shown = await pageObject(page, file);
      assert.ok(expected.rgb && shown.rgb, `${name}: ${expected.refused ?? shown.message}`);
      const { pixels, largest } = difference(shown.rgb, expected.rgb);
      assert.ok(pixels <= kSvgTolerance.share * kObjectWidth * kObjectHeight &&
        largest <= kSvgTolerance.largest, `${name}: ${pixels} pixels differ, by ${largest} at most`);
    }
  });

  test('files the window refuses the page refuses for the same reason', async () => {
    const whole = losslessFiles().find(([name]) => name === 'rgb-larger.png')[1];
    const gifFile = losslessFiles().find(([name]) => name === 'palette.gif')[1];
    const plainJpeg = await jpeg(640, 400);
    // One byte over the SVG limit of 1 MiB.
    const kHugeHead = '<svg xmlns="http://www.w3.org/2000/svg"><!--';
    const kHugeTail = '--></svg>';
    const deep = `<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">${'<g>'.repeat(80)}` +
      `${'</g>'.repeat(80)}</svg>`;
    // The frame header (SOF0: length, precision, height, width) claiming
    // 65000 x 65000 pixels: refused before any decoder allocates them.
    const huge = Buffer.from(plainJpeg);
    const frameAt = huge.indexOf(Buffer.from([0xFF, 0xC0]));
    huge.writeUInt16BE(65000, frameAt + 5);
    huge.writeUInt16BE(65000, frameAt + 7);
    // Each zTXt chunk of 9 KB inflates to 9 MB, over the 8 MB for text and
    // profiles; the same as an iCCP profile.
    const bomb = textBomb(9_000_000);
    const small = png({ width: 40, height: 30, colour: PngColour.rgb, sample: rgbAt });
    const rowBytes = 1 + 40 * 3;
    // A drawing nesting a drawing that names a device (which would block a
    // reader forever) or another file.
    const nesting = (target) => '<svg xmlns="http://www.w3.org/2000/svg" ' +
      'xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="30"><image width="40" ' +
      `height="30" xlink:href="data:image/svg+xml;base64,${Buffer.from('<svg ' +
        'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ' +
        `width="9" height="9"><image xlink:href="${target}" width="9" height="9"/></svg>`)
        .toString('base64')}"/></svg>`;
    const tenRows = gif({ width: 100, height: 10, palette: kPalette, index: (x, y) => level(x + y) });
    let seed = 12345;
    const randomBytes = Buffer.from(Array.from({ length: 3000 }, () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed >> 16 & 0xFF;
    }));
    const cases = [
      ['65000-squared.jpg', huge],
      ['text-bomb.png', withPngChunk(small, 'zTXt', bomb)],
      ['profile-bomb.png', withPngChunk(small, 'iCCP', bomb)],
      ['image-data-bomb.png', withPngImageData(small, Buffer.alloc(rowBytes * 30 + 10_000))],
      ['image-data-short.png', withPngImageData(small, Buffer.alloc(rowBytes * 10))],
      // 50 megapixels of 16 bits: 8 bytes a pixel and the 8-bit copy.
      ['wide-samples.png', withPngHeader(small, { width: 10000, height: 5000, bitDepth: 16 })],
      ['scans.jpg', withRepeatedScan(plainJpeg, 65)],
      // An animated PNG (acTL: one frame, played forever) is its own format,
      // whose first frame the two decoders would pick differently.
      ['animated.png', withPngChunk(small, 'acTL', Buffer.from([0, 0, 0, 1, 0, 0, 0, 0]))],
      // LZW data for 10 of 300 rows; random codes; no screen; a frame
      // beyond the screen; code sizes no decoder takes.
      ['ten-of-300-rows.gif', withGifFields(tenRows, { screenHeight: 300, height: 300 })],
      ['random-codes.gif', withGifFields(tenRows, {}, randomBytes)],
      ['no-screen.gif', withGifFields(tenRows, { screenWidth: 0, screenHeight: 0 })],
      ['beyond-the-screen.gif', withGifFields(tenRows, { left: 50 })],
      ['code-size-0.gif', withGifFields(tenRows, { codeSize: 0 })],
      ['code-size-12.gif', withGifFields(tenRows, { codeSize: 12 })],
      ['utf-16.svg', Buffer.from('\uFEFF<svg xmlns="http://www.w3.org/2000/svg"/>', 'utf16le')],
      ['nested-device.svg', nesting('/dev/ptmx')],
      ['nested-file.svg', nesting(write('outside.png', small))],
      ['morphology.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">' +
        `${'<filter id="f"><feMorphology radius="9999"/></filter>'.repeat(20)}` +
        '<rect width="40" height="30" filter="url(#f)"/></svg>'],
      ['cut-before-iend.png', whole.subarray(0, whole.length - 12)],
      ['cut-in-the-data.png', whole.subarray(0, Math.floor(whole.length * 0.7))],
      ['cut-in-the-scan.jpg', plainJpeg.subarray(0, Math.floor(plainJpeg.length * 0.8))],
      ['without-end-of-image.jpg', plainJpeg.subarray(0, plainJpeg.length - 2)],
      // Whole as a file, but its scan's data ends before the last block.
      ['cut-scan-then-end.jpg', Buffer.concat([plainJpeg.subarray(0, Math.floor(plainJpeg.length * 0.6)),
        Buffer.from([0xFF, 0xD9])])],
      ['without-trailer.gif', gifFile.subarray(0, gifFile.length - 1)],
      ['not-a-picture.png', Buffer.from('kein Bild')],
      ['deep.svg', deep],
      ['file-reference.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">' +
        '<image width="10" height="10" href="/etc/hostname"/></svg>'],
      ['damaged.svg', '<svg xmlns="http://www.w3.org/2000/svg"><g></svg>'],
      ['huge.svg', `${kHugeHead}${' '.repeat(1048577 - kHugeHead.length - kHugeTail.length)}${kHugeTail}`],
    ];
    const mismatches = [];
    for (const [name, bytes] of cases) {
      const file = write(name, bytes);
      const expected = windowObject(file, folder);
      assert.ok(expected.refused, `${name}: the window takes it`);
      const shown = await pageObject(page, file);
      const reason = kReasonText[expected.refused];
      if (!shown.message?.includes(`„${name}“ lässt sich nicht verwenden: ${reason}`)) {
        mismatches.push(`${name}: window ${expected.refused}, page ${shown.message ?? 'took it'}`);
      }
    }
    assert.deepEqual(mismatches, []);
    assert.deepEqual(page.relcamErrors, []);
  });
});
