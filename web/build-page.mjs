// Builds the one-file page relcam.html: the page template with the
// WebAssembly module, its emscripten glue, the page script, the pictures
// and the window's layout inlined. Nothing in the result refers to another
// file, so the page works from a USB stick with no server and no network.
//
//   node build-page.mjs --root <repository> --core <build>/relcam-core.js --out relcam.html
//                       [--unlimited 1]   (no size limit: the sanitizer build)
//
// The page's texts come from page/texts.js (German, as written) and their
// English translations from the program's catalogue i18n/relcam_en.ts;
// the page gets a table of the translations it uses, and the build fails
// when one of its texts has none.
//
// The module and the pictures are deflated (node's zlib) and stored as
// base64; the page inflates them with DecompressionStream. The pictures stay
// the committed 24-bit BMP files byte for byte, so the module decodes them
// with the program's own BMP codec and every pixel is exact.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';
import { deflateSync, constants } from 'node:zlib';

// The page must fit comfortably on any stick and load quickly from a
// school server.
const kMaximumPageBytes = 3 * 1024 * 1024;

// The order of the picture slots of the module (web/WebApp.h, Slot).
const kPictureFiles = ['background.bmp', 'bike.bmp', 'car.bmp', 'rods-vertical.bmp', 'ufo.bmp',
  'rods-horizontal.bmp', 'info.bmp', 'info-en.bmp'];

// The catalogues of the languages other than German, the language every
// text is written in: language code -> file in i18n/.
const kCatalogues = { en: 'relcam_en.ts' };

function parseArguments(argv) {
  const options = {};
  for (let index = 2; index < argv.length; index += 2) {
    const name = argv[index].replace(/^--/, '');
    options[name] = argv[index + 1];
  }
  for (const required of ['root', 'core', 'out']) {
    if (!options[required]) {
      throw new Error(`build-page: --${required} is required`);
    }
  }
  return options;
}

function packed(bytes) {
  return deflateSync(bytes, { level: constants.Z_BEST_COMPRESSION }).toString('base64');
}

// The window's geometry from ui/FormLayout.h, the one home of those numbers:
// QRect {left, top, width, height}, QPoint {left, top}, QSize {width,
// height}, qRgb colours and plain integers, by their constant names.
function readLayout(header) {
  const layout = {};
  const text = readFileSync(header, 'utf8');
  const list = /inline constexpr (?:QRect|QPoint|QSize) (k\w+)\{([^}]*)\};/g;
  for (const [, name, values] of text.matchAll(list)) {
    layout[name] = values.split(',').map((value) => Number.parseInt(value, 10));
  }
  const alias = /inline constexpr (?:QRect|QPoint|QSize) (k\w+) = (k\w+);/g;
  for (const [, name, target] of text.matchAll(alias)) {
    layout[name] = layout[target];
  }
  const colour = /inline constexpr QRgb (k\w+) = qRgb\((\d+), (\d+), (\d+)\);/g;
  for (const [, name, red, green, blue] of text.matchAll(colour)) {
    layout[name] = [red, green, blue].map(Number);
  }
  const integer = /inline constexpr int (k\w+) = (\d+);/g;
  for (const [, name, value] of text.matchAll(integer)) {
    layout[name] = Number(value);
  }
  for (const name of Object.keys(layout)) {
    const value = layout[name];
    if (value === undefined || (Array.isArray(value) && value.some(Number.isNaN))) {
      throw new Error(`build-page: cannot read ${name} from ${header}`);
    }
  }
  return layout;
}

// The texts of page/texts.js: every {context, source} pair its kPageTexts
// holds, nested objects included.
function pageTexts(source) {
  const sandbox = {};
  runInNewContext(`${source}\nthis.result = kPageTexts;`, sandbox);
  const texts = [];
  const collect = (value) => {
    if (typeof value.context === 'string' && typeof value.source === 'string') {
      texts.push(value);
    } else {
      Object.values(value).forEach(collect);
    }
  };
  collect(sandbox.result);
  return texts;
}

const kEntities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
function xmlText(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|\w+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(Number.parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(Number.parseInt(name.slice(1), 10));
    if (name in kEntities) return kEntities[name];
    throw new Error(`build-page: unknown XML entity ${whole}`);
  });
}

// A Qt Linguist catalogue (.ts) as context -> source -> translation; only
// finished translations count (not "unfinished", "vanished" or "obsolete").
function readCatalogue(path) {
  const catalogue = {};
  const text = readFileSync(path, 'utf8');
  for (const [, body] of text.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = xmlText(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    const messages = (catalogue[context] ??= {});
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message);
      if (source && translation && !/\stype=/.test(translation[1] ?? '')) {
        messages[xmlText(source[1])] = xmlText(translation[2]);
      }
    }
  }
  return catalogue;
}

// language -> context -> source -> translation, for the page's texts only.
function translationTables(root, texts) {
  const tables = {};
  for (const [language, file] of Object.entries(kCatalogues)) {
    const catalogue = readCatalogue(join(root, 'i18n', file));
    const table = {};
    for (const { context, source } of texts) {
      const translation = catalogue[context]?.[source];
      if (!translation) {
        throw new Error(`build-page: ${file} has no translation of ${context} "${source}"`);
      }
      (table[context] ??= {})[source] = translation;
    }
    tables[language] = table;
  }
  return tables;
}

// Inline scripts end at the first "</script"; none of ours may contain one.
function inlineScript(source, attributes = '') {
  const safe = source.replace(/<\/script/gi, '<\\/script');
  return `<script${attributes}>\n${safe}\n</script>`;
}

function main() {
  const options = parseArguments(process.argv);
  const here = dirname(fileURLToPath(import.meta.url));
  const template = readFileSync(join(here, 'page', 'relcam.html'), 'utf8');
  const pageScript = readFileSync(join(here, 'page', 'relcam.js'), 'utf8');
  const textsScript = readFileSync(join(here, 'page', 'texts.js'), 'utf8');
  const coreScript = readFileSync(options.core, 'utf8');
  const wasm = readFileSync(options.core.replace(/\.js$/, '.wasm'));

  const data = {
    layout: readLayout(join(options.root, 'ui', 'FormLayout.h')),
    wasm: packed(wasm),
    translations: translationTables(options.root, pageTexts(textsScript)),
    pictures: kPictureFiles.map((file) => packed(readFileSync(join(options.root, 'assets', file)))),
  };
  const json = JSON.stringify(data).replace(/</g, '\\u003c');

  const pieces = {
    '<!--@DATA@-->': `<script type="application/json" id="relcam-data">${json}</script>`,
    '<!--@TEXTS@-->': inlineScript(textsScript),
    '<!--@CORE@-->': inlineScript(coreScript),
    '<!--@PAGE@-->': inlineScript(pageScript, ' type="module"'),
  };
  let html = template;
  for (const [marker, content] of Object.entries(pieces)) {
    if (!html.includes(marker)) {
      throw new Error(`build-page: the template lacks ${marker}`);
    }
    html = html.replace(marker, () => content);
  }
  const size = Buffer.byteLength(html);
  if (size > kMaximumPageBytes && !options.unlimited) {
    throw new Error(`build-page: relcam.html has ${size} bytes, more than ${kMaximumPageBytes}`);
  }
  writeFileSync(options.out, html);
  console.log(`relcam.html: ${size} bytes`);
}

main();
