// A worksheet's drawing (web/WebWorksheet.h: pages of operations in
// millimetres from the top left corner, and its pictures as RGB) written
// as PDF 1.4: A4 landscape pages, the text in the sheet font (Liberation
// Sans, both faces embedded whole, so every character prints; searchable
// and copyable through a ToUnicode map), the pictures Flate-compressed,
// which keeps every pixel. Pens as the window's PDF writer draws them:
// square caps, bevelled joins. `deflate`: zlib compression of bytes.

const kPointsPerMillimetre = 72 / 25.4;
// A4 landscape (297 x 210 mm) in whole points, as the window's PDF writer
// gives it; millimetres are measured from the top left corner.
const kPageWidth = 842;
const kPageHeight = 595;
// PDF widths are in thousandths of the text size.
const kWidthUnits = 1000;
const kSquareCap = 2;
const kBevelJoin = 2;

const encoder = new TextEncoder();

function fixed(value) {
  const text = value.toFixed(3);
  return text.includes('.') ? text.replace(/\.?0+$/, '') : text;
}

const x = (millimetres) => fixed(millimetres * kPointsPerMillimetre);
const y = (millimetres) => fixed(kPageHeight - millimetres * kPointsPerMillimetre);
const length = (millimetres) => fixed(millimetres * kPointsPerMillimetre);

function hex(value, digits) {
  return value.toString(16).toUpperCase().padStart(digits, '0');
}

// A text as UTF-16BE with its byte order mark, for the document's title.
function utf16Hex(text) {
  let result = 'FEFF';
  for (let index = 0; index < text.length; ++index) result += hex(text.charCodeAt(index), 4);
  return `<${result}>`;
}

// What the PDF needs of a TrueType font: units per em, bounding box,
// ascent and descent, each glyph's advance and the glyph of each
// character (the Windows Unicode character map, format 4).
function readTrueType(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const tables = {};
  for (let index = 0; index < view.getUint16(4); ++index) {
    const at = 12 + 16 * index;
    const tag = String.fromCharCode(...bytes.subarray(at, at + 4));
    tables[tag] = view.getUint32(at + 8);
  }
  const head = tables.head;
  const hhea = tables.hhea;
  const metrics = view.getUint16(hhea + 34);
  const advance = (glyph) => view.getUint16(tables.hmtx + 4 * Math.min(glyph, metrics - 1));
  const cmap = tables.cmap;
  let format4 = null;
  for (let index = 0; index < view.getUint16(cmap + 2); ++index) {
    const at = cmap + 4 + 8 * index;
    const offset = cmap + view.getUint32(at + 4);
    if (view.getUint16(at) === 3 && view.getUint16(at + 2) === 1 && view.getUint16(offset) === 4) {
      format4 = offset;
    }
  }
  if (format4 === null) throw new Error('sheet font without a Unicode character map');
  const segments = view.getUint16(format4 + 6) / 2;
  const ends = format4 + 14;
  const starts = ends + 2 * segments + 2;
  const deltas = starts + 2 * segments;
  const ranges = deltas + 2 * segments;
  const glyphOf = (code) => {
    for (let segment = 0; segment < segments; ++segment) {
      if (code > view.getUint16(ends + 2 * segment)) continue;
      const start = view.getUint16(starts + 2 * segment);
      if (code < start) return 0;
      const delta = view.getInt16(deltas + 2 * segment);
      const rangeOffset = view.getUint16(ranges + 2 * segment);
      if (rangeOffset === 0) return (code + delta) & 0xffff;
      const glyph = view.getUint16(ranges + 2 * segment + rangeOffset + 2 * (code - start));
      return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
    }
    return 0;
  };
  return {
    unitsPerEm: view.getUint16(head + 18),
    box: [view.getInt16(head + 36), view.getInt16(head + 38), view.getInt16(head + 40),
      view.getInt16(head + 42)],
    ascent: view.getInt16(hhea + 4),
    descent: view.getInt16(hhea + 6),
    advance,
    glyphOf,
  };
}

// The objects of one PDF file, numbered from 1, and the file's bytes.
class PdfFile {
  constructor() {
    this.objects = [];
  }

  reserve() {
    this.objects.push(null);
    return this.objects.length;
  }

  set(number, dictionary, stream = null) {
    this.objects[number - 1] = { dictionary, stream };
  }

  add(dictionary, stream = null) {
    const number = this.reserve();
    this.set(number, dictionary, stream);
    return number;
  }

  bytes(root, info) {
    const parts = [encoder.encode('%PDF-1.4\n%\xE2\xE3\xCF\xD3\n')];
    let offset = parts[0].length;
    const offsets = [];
    const write = (part) => {
      const bytes = typeof part === 'string' ? encoder.encode(part) : part;
      parts.push(bytes);
      offset += bytes.length;
    };
    this.objects.forEach(({ dictionary, stream }, index) => {
      offsets.push(offset);
      if (stream === null) {
        write(`${index + 1} 0 obj\n${dictionary}\nendobj\n`);
        return;
      }
      write(`${index + 1} 0 obj\n<< ${dictionary} /Length ${stream.length} >>\nstream\n`);
      write(stream);
      write('\nendstream\nendobj\n');
    });
    const xref = offset;
    let table = `xref\n0 ${this.objects.length + 1}\n0000000000 65535 f \n`;
    for (const at of offsets) table += `${String(at).padStart(10, '0')} 00000 n \n`;
    write(`${table}trailer\n<< /Size ${this.objects.length + 1} /Root ${root} 0 R /Info ${info} 0 R >>\n` +
      `startxref\n${xref}\n%%EOF\n`);
    return new Blob(parts, { type: 'application/pdf' });
  }
}

// One face of the sheet font as a composite font (Identity-H, a character
// code per glyph): the glyphs the sheet uses get their widths and their
// characters for text extraction.
class SheetFace {
  constructor(name, bytes) {
    this.name = name;
    this.bytes = bytes;
    this.font = readTrueType(bytes);
    this.used = new Map();  // glyph -> character
  }

  // A text run as the hexadecimal string of its glyphs.
  glyphs(text) {
    let codes = '';
    for (const character of text) {
      const glyph = this.font.glyphOf(character.codePointAt(0));
      if (!this.used.has(glyph)) this.used.set(glyph, character);
      codes += hex(glyph, 4);
    }
    return `<${codes}>`;
  }

  write(pdf, font, deflate) {
    const { unitsPerEm, box, ascent, descent, advance } = this.font;
    const scaled = (units) => Math.round(units * kWidthUnits / unitsPerEm);
    const file = pdf.add(`/Filter /FlateDecode /Length1 ${this.bytes.length}`, deflate(this.bytes));
    const descriptor = pdf.add(`<< /Type /FontDescriptor /FontName /${this.name} /Flags 32 ` +
      `/FontBBox [${box.map(scaled).join(' ')}] /ItalicAngle 0 /Ascent ${scaled(ascent)} ` +
      `/Descent ${scaled(descent)} /CapHeight ${scaled(ascent)} /StemV 80 /FontFile2 ${file} 0 R >>`);
    const glyphs = [...this.used.keys()].sort((a, b) => a - b);
    const widths = glyphs.map((glyph) => `${glyph} [${scaled(advance(glyph))}]`).join(' ');
    const cid = pdf.add(`<< /Type /Font /Subtype /CIDFontType2 /BaseFont /${this.name} ` +
      '/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> ' +
      `/FontDescriptor ${descriptor} 0 R /DW 1000 /W [${widths}] /CIDToGIDMap /Identity >>`);
    const map = glyphs.map((glyph) => {
      const utf16 = this.used.get(glyph);
      let units = '';
      for (let index = 0; index < utf16.length; ++index) units += hex(utf16.charCodeAt(index), 4);
      return `<${hex(glyph, 4)}> <${units}>`;
    });
    let bfchars = '';
    for (let first = 0; first < map.length; first += 100) {
      const block = map.slice(first, first + 100);
      bfchars += `${block.length} beginbfchar\n${block.join('\n')}\nendbfchar\n`;
    }
    const cmap = '/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n' +
      '/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n' +
      '/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n' +
      '1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n' +
      `${bfchars}endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n`;
    const toUnicode = pdf.add('/Filter /FlateDecode', deflate(encoder.encode(cmap)));
    pdf.set(font, `<< /Type /Font /Subtype /Type0 /BaseFont /${this.name} /Encoding /Identity-H ` +
      `/DescendantFonts [${cid} 0 R] /ToUnicode ${toUnicode} 0 R >>`);
  }
}

// A page's operations as a content stream.
function pageContent(operations, faces) {
  const lines = [`${kSquareCap} J ${kBevelJoin} j 0 g 0 G`];
  for (const operation of operations) {
    switch (operation.kind) {
      case 'text': {
        const face = operation.bold ? 'F2' : 'F1';
        const glyphs = faces[face].glyphs(operation.text);
        lines.push(`BT /${face} ${fixed(operation.points)} Tf ${x(operation.x)} ` +
          `${y(operation.baseline)} Td ${glyphs} Tj ET`);
        break;
      }
      case 'rule':
        lines.push(`${length(operation.width)} w ${x(operation.x1)} ${y(operation.y1)} m ` +
          `${x(operation.x2)} ${y(operation.y2)} l S`);
        break;
      case 'box': {
        const box = `${x(operation.x)} ${y(operation.y + operation.height)} ` +
          `${length(operation.width)} ${length(operation.height)} re`;
        lines.push(operation.filled ? `1 g ${box} f 0 g` : `${length(operation.lineWidth)} w ${box} S`);
        break;
      }
      case 'triangle': {
        const [x1, y1, x2, y2, x3, y3] = operation.corners;
        lines.push(`${x(x1)} ${y(y1)} m ${x(x2)} ${y(y2)} l ${x(x3)} ${y(y3)} l h f`);
        break;
      }
      case 'picture':
        lines.push(`q ${length(operation.width)} 0 0 ${length(operation.height)} ` +
          `${x(operation.x)} ${y(operation.y + operation.height)} cm /Im${operation.picture} Do Q`);
        break;
      default: throw new Error(`unknown sheet operation ${operation.kind}`);
    }
  }
  return encoder.encode(`${lines.join('\n')}\n`);
}

// The sheet as a PDF Blob. `drawing`: the module's operations (JSON);
// `pictureRgb(index)`: picture `index`'s RGB bytes; `fonts`: the regular
// and bold face's TrueType bytes.
export function writeSheetPdf(drawing, pictureRgb, fonts, deflate) {
  const pdf = new PdfFile();
  const faces = { F1: new SheetFace('LiberationSans', fonts.regular),
    F2: new SheetFace('LiberationSans-Bold', fonts.bold) };
  const fontObjects = { F1: pdf.reserve(), F2: pdf.reserve() };
  const pictures = drawing.pictures.map(({ width, height }, index) =>
    pdf.add(`/Type /XObject /Subtype /Image /Width ${width} /Height ${height} ` +
      '/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode', deflate(pictureRgb(index))));
  const pagesObject = pdf.reserve();
  const resources = `/Font << /F1 ${fontObjects.F1} 0 R /F2 ${fontObjects.F2} 0 R >> ` +
    `/XObject << ${pictures.map((object, index) => `/Im${index} ${object} 0 R`).join(' ')} >>`;
  const pages = drawing.pages.map((operations) => {
    const content = pdf.add('/Filter /FlateDecode', deflate(pageContent(operations, faces)));
    return pdf.add(`<< /Type /Page /Parent ${pagesObject} 0 R ` +
      `/MediaBox [0 0 ${fixed(kPageWidth)} ${fixed(kPageHeight)}] ` +
      `/Resources << ${resources} >> /Contents ${content} 0 R >>`);
  });
  pdf.set(pagesObject, `<< /Type /Pages /Kids [${pages.map((page) => `${page} 0 R`).join(' ')}] ` +
    `/Count ${pages.length} >>`);
  for (const face of Object.keys(faces)) faces[face].write(pdf, fontObjects[face], deflate);
  const root = pdf.add(`<< /Type /Catalog /Pages ${pagesObject} 0 R >>`);
  const info = pdf.add(`<< /Title ${utf16Hex(drawing.title)} /Creator (relcam) >>`);
  return pdf.bytes(root, info);
}
