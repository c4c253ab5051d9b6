// The info page: its parts (the flat pictures; the solids and their
// apparent rotation), each a picture typeset for the window and the text
// it is typeset from (build-page.mjs embeds both). The window's layout
// shows one part's picture and a button beside it that turns to the other
// part and back; "Info" opens the first. Touch screens and narrow windows,
// where the picture (775 x 600) would be scaled down to type too small to
// read, show every part's text instead, one below the other, in type of
// the reader's size and scrolling vertically.
import { inflate } from './core.mjs';
import { tr } from './language.mjs';

const $ = (id) => document.getElementById(id);

// language -> the parts in order, each {headline: [lines], paragraphs:
// [texts], picture}: the first part's picture is the module's (null here),
// the others' are decoded images.
let infoParts = {};
let shownPart = 0;

// `table`: language -> parts as build-page.mjs embeds them, each picture a
// deflated 24-bit BMP file, decoded by the browser without any colour
// conversion, so its pixels are the file's.
export async function setInfoParts(table) {
  const decoded = async (packed) => {
    if (packed === null) return null;
    const file = new Blob([await inflate(packed)], { type: 'image/bmp' });
    return createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  };
  infoParts = Object.fromEntries(await Promise.all(Object.entries(table).map(async ([language, parts]) =>
    [language, await Promise.all(parts.map(async (part) => ({ ...part, picture: await decoded(part.picture) })))])));
}

function showText(language) {
  const sections = (infoParts[language] ?? []).map(({ headline, paragraphs }) => {
    const section = document.createElement('section');
    const title = document.createElement('h2');
    title.textContent = headline.join(' ');
    section.append(title, document.createElement('hr'));
    for (const text of paragraphs) {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      section.append(paragraph);
    }
    return section;
  });
  $('infoText').lang = language;
  $('infoText').replaceChildren(...sections);
}

// The info page in `language`: the part shown (`paintFirstPart` paints the
// first from the module), the button naming the other, and the text.
export function showInfoPage(language, paintFirstPart) {
  const parts = infoParts[language] ?? [];
  const part = parts[shownPart];
  if (part?.picture) {
    $('infoPicture').getContext('2d').drawImage(part.picture, 0, 0);
  } else {
    paintFirstPart();
  }
  const button = $('infoPart');
  button.hidden = parts.length < 2;
  const onFirst = shownPart === 0;
  button.textContent = tr(onFirst ? kPageTexts.infoPartNext : kPageTexts.infoPartBack);
  button.title = tr(onFirst ? kPageTexts.infoPartNextTip : kPageTexts.infoPartBackTip);
  showText(language);
}

// `repaint` shows the info page again (RelcamPage.paintInfo).
export function wireInfoPage(repaint) {
  $('infoPart').addEventListener('click', () => {
    shownPart = shownPart === 0 ? 1 : 0;
    repaint();
  });
  $('info').addEventListener('click', () => {
    if (shownPart === 0) return;
    shownPart = 0;
    repaint();
  });
}
