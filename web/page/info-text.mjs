// The info page as text, for touch screens and narrow windows, where its
// picture (775 x 600, typeset for the window) would be scaled down to type
// too small to read: the same headline and paragraphs, from the same
// sources (build-page.mjs embeds them), in type of the reader's size, and
// scrolling vertically. The window's layout shows the picture.

const $ = (id) => document.getElementById(id);

// language -> the info page's parts in order, each {headline: [lines],
// paragraphs: [texts]}.
let infoTexts = {};

export function setInfoTexts(table) {
  infoTexts = table;
}

// The text of the info page in `language`.
export function showInfoText(language) {
  const parts = (infoTexts[language] ?? []).map(({ headline, paragraphs }) => {
    const part = document.createElement('section');
    const title = document.createElement('h2');
    title.textContent = headline.join(' ');
    part.append(title, document.createElement('hr'));
    for (const text of paragraphs) {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      part.append(paragraph);
    }
    return part;
  });
  $('infoText').lang = language;
  $('infoText').replaceChildren(...parts);
}
