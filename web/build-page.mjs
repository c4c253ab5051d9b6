// Builds the one-file page relcam.html: the page template with the
// WebAssembly module, its emscripten glue, the page's modules bundled into
// one script, the frame painter's module and worker script, the run
// export's worker script with the libraries it uses (from node_modules,
// installed by npm ci from package-lock.json), the pictures and the
// module's description inlined. Nothing in
// the result refers to another file, so the page works from a USB stick
// with no server and no network.
//
//   node build-page.mjs --root <repository> --core <build>/relcam-core.js
//                       --painter <build>/relcam-painter.js
//                       --description <build>/relcam-description.js --out relcam.html
//                       [--unlimited 1]   (no size limit: the sanitizer build)
//
// The page's texts come from page/texts.js (German, as written) and their
// English translations from the program's catalogue i18n/relcam_en.ts;
// the page gets a table of the translations it uses, and the build fails
// when one of its texts has none.
//
// What the page must know of the program (the settings, the objects, the
// window's layout, the binding's tables) comes from the C++ tables: the
// build runs relcam-description under node and inlines its description
// (web/CoreDescription.h), the objects' captions among the texts to
// translate and the objects' pictures among the pictures.
//
// The module and the pictures are deflated and stored as base64. The
// deflater is pako (Debian's node-pako, a port of zlib in JavaScript), not
// node's zlib: node's builds link different zlib implementations whose
// output differs, and the committed page must be the same bytes from the
// same sources on every machine; the page inflates them with DecompressionStream. The pictures stay
// the committed 24-bit BMP files byte for byte, so the module decodes them
// with the program's own BMP codec and every pixel is exact.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';
import { createRequire } from 'node:module';
import { pictureFiles, readDescription } from './node-core.mjs';

// CommonJS from /usr/share/nodejs (NODE_PATH), which ES imports do not search.
const pako = createRequire(import.meta.url)('pako');

// The page must fit comfortably on any stick and load quickly from a
// school server.
const kMaximumPageBytes = 3 * 1024 * 1024;

// The page script's first module; it imports the others.
const kEntryModule = 'main.mjs';
// The frame views' painter, a worker the page starts from its own text.
const kPainterModule = 'painter-worker.mjs';
// The run export's worker, started from the page's text behind the main
// module's glue.
const kExporterModule = 'export-worker.mjs';

// The libraries the export worker uses, bundled into its script from the
// packages package-lock.json pins: global name -> package and its
// CommonJS build. Their licences go with them.
const kExporterLibraries = {
  gifenc: { package: 'gifenc', file: 'dist/gifenc.js', licence: 'LICENSE.md' },
  fflate: { package: 'fflate', file: 'umd/index.js', licence: 'LICENSE' },
};

// The worksheet's font, both faces, which the export worker embeds whole
// into the sheet's PDF (Debian's fonts-liberation, the font the window's
// sheets print in), and its licence, which goes with it: GPL 2 with the
// exception that a document embedding it is not thereby covered.
const kSheetFontFolder = '/usr/share/fonts/truetype/liberation';
const kSheetFonts = { regular: 'LiberationSans-Regular.ttf', bold: 'LiberationSans-Bold.ttf' };
const kSheetFontLicence = '/usr/share/doc/fonts-liberation/copyright';

// The info page by language: its parts in order (the flat pictures; the
// solids and their apparent rotation), each by the stem of its picture
// (assets/<stem>.bmp) and of the text it is typeset from
// (assets/sources/<stem>.txt, tools/pictures). Narrow and touch screens
// show the text. The first part's picture is a slot of the module; the
// page gets the others' pictures here.
const kInfoParts = { de: ['info', 'info-rotation'], en: ['info-en', 'info-rotation-en'] };

// The catalogues of the languages other than German, the language every
// text is written in: language code -> file in i18n/.
const kCatalogues = { en: 'relcam_en.ts' };

function parseArguments(argv) {
  const options = {};
  for (let index = 2; index < argv.length; index += 2) {
    const name = argv[index].replace(/^--/, '');
    options[name] = argv[index + 1];
  }
  for (const required of ['root', 'core', 'painter', 'description', 'out']) {
    if (!options[required]) {
      throw new Error(`build-page: --${required} is required`);
    }
  }
  return options;
}

function packed(bytes) {
  return Buffer.from(pako.deflate(bytes, { level: 9 })).toString('base64');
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

// The page's ES modules bundled into one module script, from `entry` on:
// each module becomes a function scope that returns its exports, and its
// imports become reads of the modules it names, which come first. Accepts
// the forms the page uses, and fails on any other import or export:
//   import { a, b as c } from './x.mjs';
//   export [async] function f / export class C / export const k
function bundleModules(directory, entry) {
  const modules = new Map();  // file -> {variable, exports}
  const pieces = [];
  const visit = (file, chain) => {
    if (chain.includes(file)) throw new Error(`build-page: import cycle ${[...chain, file].join(' -> ')}`);
    if (modules.has(file)) return modules.get(file);
    let source = readFileSync(join(directory, file), 'utf8');
    const imports = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w-]+\.mjs)';[ \t]*$/gm;
    source = source.replace(imports, (whole, names, from) => {
      const exporter = visit(from, [...chain, file]);
      const bindings = names.split(',').map((name) => name.trim()).filter(Boolean).map((name) => {
        const [imported, local = imported] = name.split(/\s+as\s+/);
        if (!exporter.exports.includes(imported)) {
          throw new Error(`build-page: ${from} exports no ${imported} (imported by ${file})`);
        }
        return imported === local ? imported : `${imported}: ${local}`;
      });
      return `const { ${bindings.join(', ')} } = ${exporter.variable};`;
    });
    const exports = [];
    source = source.replace(/^export\s+((?:async\s+)?function|class|const)\s+(\w+)/gm,
      (whole, kind, name) => {
        exports.push(name);
        return `${kind} ${name}`;
      });
    const stray = /^(import|export)\b.*$/m.exec(source);
    if (stray) throw new Error(`build-page: ${file}: unsupported "${stray[0]}"`);
    const variable = `module_${basename(file, '.mjs').replace(/\W/g, '_')}`;
    pieces.push(`const ${variable} = (() => {\n${source}\nreturn { ${exports.join(', ')} };\n})();`);
    const module = { variable, exports };
    modules.set(file, module);
    return module;
  };
  visit(entry, []);
  return pieces.join('\n');
}

// language -> context -> source -> translation, for the given texts only
// (the page's and the objects' captions).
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

// An info source as the picture generator reads it: blocks between empty
// lines, the first the headline (its lines), each other a paragraph
// (white space collapsed).
function infoPart(path) {
  const blocks = readFileSync(path, 'utf8').replace(/\r\n/g, '\n').trim().split('\n\n')
    .map((block) => block.trim()).filter(Boolean);
  if (blocks.length < 2) throw new Error(`build-page: ${path} needs a headline and a paragraph`);
  return {
    headline: blocks[0].split('\n').map((line) => line.trim()),
    paragraphs: blocks.slice(1).map((block) => block.replace(/\s+/g, ' ')),
  };
}

function infoParts(root) {
  return Object.fromEntries(Object.entries(kInfoParts).map(([language, stems]) =>
    [language, stems.map((stem, index) => ({
      ...infoPart(join(root, 'assets', 'sources', `${stem}.txt`)),
      picture: index === 0 ? null : packed(readFileSync(join(root, 'assets', `${stem}.bmp`))),
    }))]));
}

// A library's CommonJS build as a script that defines the global `name`,
// headed by its name, version and licence; its source-map comment goes
// (the page fetches nothing).
function libraryScript(root, name, { package: packageName, file, licence }) {
  const folder = join(root, 'node_modules', packageName);
  if (!existsSync(join(folder, file))) {
    throw new Error(`build-page: ${packageName} is not installed: run npm ci --omit=dev in ${root}`);
  }
  const { version } = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
  const notice = readFileSync(join(folder, licence), 'utf8').replace(/\*\//g, '* /').trim();
  const source = readFileSync(join(folder, file), 'utf8').replace(/^\/\/# sourceMappingURL=.*$/gm, '');
  return `/* ${packageName} ${version}\n${notice}\n*/\n` +
    `const ${name} = (() => {\nconst module = { exports: {} };\nconst exports = module.exports;\n` +
    `${source}\nreturn module.exports;\n})();`;
}

// The sheet font's faces, packed; its licence as a comment for the
// exporter's script.
function sheetFonts() {
  const fonts = {};
  for (const [face, file] of Object.entries(kSheetFonts)) {
    const path = join(kSheetFontFolder, file);
    if (!existsSync(path)) {
      throw new Error(`build-page: ${path} is missing: install Debian's fonts-liberation`);
    }
    fonts[face] = packed(readFileSync(path));
  }
  const licence = readFileSync(kSheetFontLicence, 'utf8').replace(/\*\//g, '* /').trim();
  return { fonts, notice: `/* Liberation Sans, embedded in the worksheets' PDF\n${licence}\n*/` };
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
  const pageScript = bundleModules(join(here, 'page'), kEntryModule);
  const textsScript = readFileSync(join(here, 'page', 'texts.js'), 'utf8');
  const corePath = resolve(options.core);
  const coreScript = readFileSync(corePath, 'utf8');
  const wasm = readFileSync(corePath.replace(/\.js$/, '.wasm'));
  const painterPath = resolve(options.painter);
  // The painter's glue defines createRelcamPainter for the worker's script.
  const painterScript = `${readFileSync(painterPath, 'utf8')}\n${bundleModules(join(here, 'page'), kPainterModule)}`;
  const painterWasm = readFileSync(painterPath.replace(/\.js$/, '.wasm'));
  // The page puts the module's glue in front of it (export.mjs).
  const sheetFont = sheetFonts();
  const exporterScript = [
    sheetFont.notice,
    ...Object.entries(kExporterLibraries).map(([name, library]) =>
      libraryScript(options.root, name, library)),
    bundleModules(join(here, 'page'), kExporterModule),
  ].join('\n');
  const description = readDescription(resolve(options.description));

  const captions = description.content.objects.map(({ caption }) =>
    ({ context: description.captionContext, source: caption }));
  // The guided lessons, the teachers' page and the keys' descriptions it
  // lists come with the description too.
  const { lessons } = description;
  const { teachers } = lessons;
  const lessonTexts = [
    ...lessons.list.flatMap(({ title, prediction, lookFor, explanation }) =>
      [title, prediction, lookFor, explanation].map((source) => ({ context: lessons.context, source }))),
    ...[teachers.title, teachers.keysHeading, ...teachers.keyWords.map(({ caption }) => caption),
      ...teachers.sections.flatMap(({ heading, paragraphs }) => [heading, ...paragraphs])]
      .map((source) => ({ context: teachers.context, source })),
    ...description.content.keys.map(({ description: source }) => ({ context: teachers.keyContext, source })),
  ];
  // The worksheets' texts, and the objects' and solids' titles on them.
  const { sheet } = description;
  const sheetTexts = [...sheet.picture, ...sheet.rotation, ...sheet.solidTitles,
    ...description.content.objects.map(({ title }) => ({ context: sheet.objectTitleContext, source: title }))];
  // The frame's notes, in their context.
  const { context: noteContext, ...notes } = description.content.notes;
  const noteTexts = Object.values(notes).map((source) => ({ context: noteContext, source }));
  const data = {
    description,
    wasm: packed(wasm),
    painterWasm: packed(painterWasm),
    translations: translationTables(options.root,
      [...pageTexts(textsScript), ...captions, ...lessonTexts, ...sheetTexts, ...noteTexts]),
    sheetFonts: sheetFont.fonts,
    pictures: pictureFiles(options.root, description).map((file) => packed(readFileSync(file))),
    info: infoParts(options.root),
  };
  const json = JSON.stringify(data).replace(/</g, '\\u003c');

  const pieces = {
    '<!--@DATA@-->': `<script type="application/json" id="relcam-data">${json}</script>`,
    '<!--@TEXTS@-->': inlineScript(textsScript),
    '<!--@PAINTER@-->': inlineScript(painterScript, ' type="text/plain" id="relcam-painter"'),
    '<!--@EXPORTER@-->': inlineScript(exporterScript, ' type="text/plain" id="relcam-exporter"'),
    '<!--@CORE@-->': inlineScript(coreScript, ' id="relcam-core"'),
    '<!--@PAGE@-->': inlineScript(pageScript, ' type="module"'),
  };
  // The template's note for a reader who opens it by mistake goes.
  const templateNote = /<!--@TEMPLATE@-->[\s\S]*?<!--@\/TEMPLATE@-->\n?/;
  if (!templateNote.test(template)) throw new Error('build-page: the template lacks its note');
  let html = template.replace(templateNote, '');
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
