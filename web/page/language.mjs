// The page's languages: German, in which every text is written, and those
// with a translation table (build-page.mjs). Numbers take the language's
// decimal separator and no group separators ("1500"); each language has
// its own info page (the module's surface of that name).
//
// Every text comes from kPageTexts (texts.js, inlined before the page's
// modules) or from the module's description (the objects' captions)
// through tr(), in the language of the moment.

export const kLanguages = Object.freeze({
  de: Object.freeze({ decimalSeparator: ',', infoSurface: 'info' }),
  en: Object.freeze({ decimalSeparator: '.', infoSurface: 'infoEnglish' }),
});
export const kDefaultLanguage = 'de';

// "de" or "en" from a language tag ("en-GB", "de_AT", "EN"); null for
// other languages.
export function supportedLanguage(tag) {
  const primary = String(tag ?? '').toLowerCase().split(/[-_]/)[0];
  return Object.hasOwn(kLanguages, primary) ? primary : null;
}

// The language to start in: ?lang= in the address (`search`, "?lang=en")
// when it names a language the page speaks, then the first of the
// browser's preferred languages (`preferred`, navigator.languages) that it
// speaks; German otherwise.
export function chooseLanguage(search, preferred) {
  const asked = new URLSearchParams(search).get('lang');
  if (asked !== null && supportedLanguage(asked)) return supportedLanguage(asked);
  for (const tag of preferred) {
    const language = supportedLanguage(tag);
    if (language) return language;
  }
  return kDefaultLanguage;
}

let language = kDefaultLanguage;
let translations = {};

export function currentLanguage() {
  return language;
}

export function setCurrentLanguage(code) {
  language = code;
}

// language -> context -> German source -> translation.
export function setTranslations(table) {
  translations = table;
}

// A text ({context, source}) in the current language, with %1, %2, ...
// replaced by `values` in one pass (a value holding "%2" stays as it is).
export function tr(text, ...values) {
  const translated = translations[language]?.[text.context]?.[text.source] ?? text.source;
  return translated.replace(/%(\d)/g, (marker, digit) => {
    const value = values[Number(digit) - 1];
    return value === undefined ? marker : String(value);
  });
}

// Numbers in the current language: the shortest decimal that reads back
// as the value ("0,8" in German, "0.8" in English).
export function numberText(value) {
  return String(value).replace('.', kLanguages[language].decimalSeparator);
}

// v/c: 15 significant digits absorb a double's representation error, so
// a bar position shows with two decimals at most.
const kSignificantDigits = 15;
export function speedText(ratio) {
  return numberText(Number(ratio.toPrecision(kSignificantDigits)));
}

// Tempo: a frame shown `slowdown` times as long runs at 1/slowdown of the
// pace, "½×" for 2; the same in every language.
const kFractions = { 1: '1', 2: '½', 4: '¼', 8: '⅛' };
export function tempoText(slowdown) {
  return `${kFractions[slowdown] ?? `1/${slowdown}`}×`;
}

// A number with a fixed count of decimals in the current language; a value
// that rounds to zero shows without a sign ("0,0", never "-0,0").
export function fixedText(value, decimals) {
  const text = value.toFixed(decimals);
  const unsigned = /^-0(\.0*)?$/.test(text) ? text.slice(1) : text;
  return unsigned.replace('.', kLanguages[language].decimalSeparator);
}

// Gamma with three decimals: "1,667" at v/c = 0.8.
const kLorentzFactorDecimals = 3;
export function gammaText(gamma) {
  return fixedText(gamma, kLorentzFactorDecimals);
}

// Every text of the page in the current language: the marked elements
// (data-text for the content, data-title for the tooltip, data-label for
// the aria-label, all keys of kPageTexts), the objects' captions
// (data-object: an index of `objectCaptions`), the solids' (data-solid: a
// name of the module's `solids`), the choices of the module's
// `views`, the document's title and language, the switch.
export function showTexts({ views = [], objectCaptions = [] } = {}) {
  document.documentElement.lang = language;
  document.title = tr(kPageTexts.documentTitle);
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = tr(kPageTexts[element.dataset.text]);
  }
  for (const element of document.querySelectorAll('[data-title]')) {
    element.title = tr(kPageTexts[element.dataset.title]);
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', tr(kPageTexts[element.dataset.label]));
  }
  for (const element of document.querySelectorAll('[data-object]')) {
    element.textContent = tr(objectCaptions[Number(element.dataset.object)]);
  }
  for (const element of document.querySelectorAll('[data-solid]')) {
    element.textContent = tr(kPageTexts.solidNames[element.dataset.solid]);
  }
  for (const id of ['view', 'comparisonKind']) {
    views.forEach((name, index) => {
      const option = document.getElementById(id).options[index];
      option.text = kPageTexts.views[name] ? tr(kPageTexts.views[name]) : name;
      option.title = kPageTexts.viewTips[name] ? tr(kPageTexts.viewTips[name]) : '';
    });
  }
  for (const button of document.querySelectorAll('[data-language]')) {
    button.setAttribute('aria-pressed', String(button.dataset.language === language));
  }
}
