// Small picture files written by the tests themselves, byte by byte, so
// that neither edition's decoder made them: PNG (every colour type the
// tests need, 8 and 16 bits, with or without a gAMA chunk), GIF (LZW with
// a clear code before the codes outgrow 9 bits), 24-bit BMP, and an EXIF
// orientation block to put into a JPEG.
import { deflateSync } from 'node:zlib';

const kCrcTable = Array.from({ length: 256 }, (_, index) => {
  let value = index;
  for (let bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >>> 1) : value >>> 1;
  return value >>> 0;
});

function crc32(bytes) {
  let crc = 0xFFFFFFFF;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
  return (crc ^ 0xFFFFFFFF) >>> 0;
}

function big32(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value >>> 0);
  return bytes;
}

function pngChunk(type, data) {
  const typeAndData = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  return Buffer.concat([big32(data.length), typeAndData, big32(crc32(typeAndData))]);
}

// PNG colour types and their samples per pixel.
export const PngColour = Object.freeze({ grey: 0, rgb: 2, palette: 3, rgba: 6 });
const kSamples = { 0: 1, 2: 3, 3: 1, 6: 4 };

// `sample(x, y)`: the pixel's samples (each < 2^bitDepth), as many as the
// colour type has. `palette`: [[r, g, b, a], ...] for the palette type
// (alpha through tRNS); `gamma`: a gAMA value (100000 / gamma).
export function png({ width, height, colour, bitDepth = 8, sample, palette, gamma }) {
  const samples = kSamples[colour];
  const bytesPerSample = bitDepth / 8;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const row = Buffer.alloc(1 + width * samples * bytesPerSample);  // filter 0
    for (let x = 0; x < width; ++x) {
      sample(x, y).forEach((value, index) => {
        const at = 1 + (x * samples + index) * bytesPerSample;
        if (bytesPerSample === 2) row.writeUInt16BE(value, at);
        else row[at] = value;
      });
    }
    rows.push(row);
  }
  const header = Buffer.concat([big32(width), big32(height),
    Buffer.from([bitDepth, colour, 0, 0, 0])]);
  const chunks = [pngChunk('IHDR', header)];
  if (gamma) chunks.push(pngChunk('gAMA', big32(gamma)));
  if (palette) {
    chunks.push(pngChunk('PLTE', Buffer.from(palette.flatMap(([r, g, b]) => [r, g, b]))));
    chunks.push(pngChunk('tRNS', Buffer.from(palette.map(([, , , a]) => a))));
  }
  chunks.push(pngChunk('IDAT', deflateSync(Buffer.concat(rows))));
  chunks.push(pngChunk('IEND', Buffer.alloc(0)));
  return Buffer.concat([Buffer.from('\x89PNG\r\n\x1A\n', 'latin1'), ...chunks]);
}

// A GIF89a of `index(x, y)` into `palette` (256 [r, g, b]); `transparent`,
// an index drawn transparent.
export function gif({ width, height, palette, index, transparent }) {
  const kCodeSize = 8;
  const clear = 1 << kCodeSize;
  const end = clear + 1;
  // Codes of 9 bits: the decoder's table grows by one a code after the
  // first following a clear, and would need 10 bits at 512.
  const kCodesPerClear = 250;
  const codes = [clear];
  let sinceClear = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (sinceClear === kCodesPerClear) {
        codes.push(clear);
        sinceClear = 0;
      }
      codes.push(index(x, y));
      ++sinceClear;
    }
  }
  codes.push(end);
  const packed = [];
  let buffer = 0;
  let bits = 0;
  for (const code of codes) {
    buffer |= code << bits;
    bits += kCodeSize + 1;
    while (bits >= 8) {
      packed.push(buffer & 0xFF);
      buffer >>>= 8;
      bits -= 8;
    }
  }
  if (bits > 0) packed.push(buffer & 0xFF);
  const blocks = [];
  for (let at = 0; at < packed.length; at += 255) {
    const part = packed.slice(at, at + 255);
    blocks.push(part.length, ...part);
  }
  const little16 = (value) => [value & 0xFF, value >> 8];
  return Buffer.from([
    ...Buffer.from('GIF89a', 'latin1'), ...little16(width), ...little16(height),
    0xF7, 0, 0,  // global colour table of 256 entries
    ...palette.flat(),
    ...(transparent === undefined ? [] : [0x21, 0xF9, 4, 0x01, 0, 0, transparent, 0]),
    0x2C, 0, 0, 0, 0, ...little16(width), ...little16(height), 0,
    kCodeSize, ...blocks, 0,
    0x3B,
  ]);
}

// A 24-bit bottom-up BMP of `rgb(x, y)`.
export function bmp({ width, height, rgb }) {
  const stride = Math.ceil(width * 3 / 4) * 4;
  const pixelsAt = 54;
  const file = Buffer.alloc(pixelsAt + stride * height);
  file.write('BM', 0, 'latin1');
  file.writeUInt32LE(file.length, 2);
  file.writeUInt32LE(pixelsAt, 10);
  file.writeUInt32LE(40, 14);
  file.writeInt32LE(width, 18);
  file.writeInt32LE(height, 22);
  file.writeUInt16LE(1, 26);
  file.writeUInt16LE(24, 28);
  file.writeUInt32LE(stride * height, 34);
  for (let y = 0; y < height; ++y) {
    const row = pixelsAt + (height - 1 - y) * stride;
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = rgb(x, y);
      file[row + x * 3] = b;
      file[row + x * 3 + 1] = g;
      file[row + x * 3 + 2] = r;
    }
  }
  return file;
}

// A 24-bit BMP file's pixels as RGB rows, top row first: {width, height,
// rgb} (the reference compareCanvas takes).
export function readBmp(file) {
  const pixelsAt = file.readUInt32LE(10);
  const width = file.readInt32LE(18);
  const storedHeight = file.readInt32LE(22);
  const height = Math.abs(storedHeight);
  if (file.readUInt16LE(28) !== 24) throw new Error('not a 24-bit BMP');
  const stride = Math.ceil(width * 3 / 4) * 4;
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = pixelsAt + (storedHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      for (let channel = 0; channel < 3; ++channel) {
        rgb[(y * width + x) * 3 + channel] = file[row + x * 3 + 2 - channel];
      }
    }
  }
  return { width, height, rgb };
}

// `jpeg` with an EXIF block after its start of image whose orientation is
// `orientation` (6: the stored picture is to be turned 90° clockwise).
export function withExifOrientation(jpeg, orientation) {
  const tiff = Buffer.from([
    0x4D, 0x4D, 0, 0x2A, 0, 0, 0, 8,  // big-endian TIFF, first IFD at 8
    0, 1,                             // one entry:
    0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0,  // Orientation, SHORT, 1
    0, 0, 0, 0,                       // no next IFD
  ]);
  const body = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const segment = Buffer.concat([Buffer.from([0xFF, 0xE1, (body.length + 2) >> 8,
    (body.length + 2) & 0xFF]), body]);
  return Buffer.concat([jpeg.subarray(0, 2), segment, jpeg.subarray(2)]);
}

// Hostile variants of good files, for the table of files both editions
// refuse for the same reason.

// `file` (a PNG) with a chunk of `type` and `data` before its image data.
export function withPngChunk(file, type, data) {
  const imageDataAt = file.indexOf(Buffer.from('IDAT', 'latin1')) - 4;
  return Buffer.concat([file.subarray(0, imageDataAt), pngChunk(type, data),
    file.subarray(imageDataAt)]);
}

// `file` (a PNG of one IDAT chunk) with `rows` (filtered rows, compressed
// here) as its image data.
export function withPngImageData(file, rows) {
  const imageDataAt = file.indexOf(Buffer.from('IDAT', 'latin1')) - 4;
  const length = file.readUInt32BE(imageDataAt);
  return Buffer.concat([file.subarray(0, imageDataAt), pngChunk('IDAT', deflateSync(rows)),
    file.subarray(imageDataAt + 12 + length)]);
}

// `file` (a PNG) with its header declaring another size and bit depth
// (RGB); the image data stays as it was.
export function withPngHeader(file, { width, height, bitDepth }) {
  const header = Buffer.concat([big32(width), big32(height), Buffer.from([bitDepth, 2, 0, 0, 0])]);
  return Buffer.concat([file.subarray(0, 8), pngChunk('IHDR', header), file.subarray(33)]);
}

// A zTXt chunk's data whose text of zeros inflates to `bytes`.
export function textBomb(bytes) {
  return Buffer.concat([Buffer.from('Comment\0\0', 'latin1'),
    deflateSync(Buffer.alloc(bytes), { level: 9 })]);
}

// `jpeg` with its first scan (start of scan up to the end of image)
// repeated `times` times.
export function withRepeatedScan(jpeg, times) {
  const scanAt = jpeg.indexOf(Buffer.from([0xFF, 0xDA]));
  const endAt = jpeg.length - 2;
  const scan = jpeg.subarray(scanAt, endAt);
  return Buffer.concat([jpeg.subarray(0, scanAt), ...Array(times).fill(scan),
    jpeg.subarray(endAt)]);
}

// `file` (a GIF of gif() without transparency: screen, global colour
// table, one image) with fields of its screen and first image replaced:
// {screenWidth, screenHeight, left, top, width, height, codeSize}, or its
// LZW data replaced by `lzw` (bytes, in sub-blocks here).
export function withGifFields(file, fields, lzw) {
  const gifFile = Buffer.from(file);
  const descriptorAt = 13 + 768;
  const set = (at, value) => { if (value !== undefined) gifFile.writeUInt16LE(value, at); };
  set(6, fields.screenWidth);
  set(8, fields.screenHeight);
  set(descriptorAt + 1, fields.left);
  set(descriptorAt + 3, fields.top);
  set(descriptorAt + 5, fields.width);
  set(descriptorAt + 7, fields.height);
  const codeSizeAt = descriptorAt + 10;
  if (fields.codeSize !== undefined) gifFile[codeSizeAt] = fields.codeSize;
  if (!lzw) return gifFile;
  const blocks = [];
  for (let at = 0; at < lzw.length; at += 255) {
    const part = lzw.subarray(at, at + 255);
    blocks.push(Buffer.from([part.length]), part);
  }
  return Buffer.concat([gifFile.subarray(0, codeSizeAt + 1), ...blocks, Buffer.from([0, 0x3B])]);
}
