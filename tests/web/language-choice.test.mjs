// The page's first language: ?lang= in the address, then the browser's
// preferred languages, German otherwise (page/language.mjs, a pure function
// the page calls with location.search and navigator.languages).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseLanguage } from '../../web/page/language.mjs';

const kChoices = [
  { languages: ['en-US', 'en'], search: '', expected: 'en' },
  { languages: ['de-DE', 'de'], search: '', expected: 'de' },
  { languages: ['fr-FR', 'en-GB', 'de'], search: '', expected: 'en' },
  { languages: ['fr-FR', 'fr'], search: '', expected: 'de' },
  { languages: [], search: '', expected: 'de' },
  { languages: ['EN_au'], search: '', expected: 'en' },
  { languages: ['en-US', 'en'], search: '?lang=de', expected: 'de' },
  { languages: ['de-DE', 'de'], search: '?lang=en', expected: 'en' },
  { languages: ['de-DE', 'de'], search: '?lang=EN-gb', expected: 'en' },
  { languages: ['en-US'], search: '?lang=xx', expected: 'en' },
  { languages: ['de-DE', 'de'], search: '?lang=xx', expected: 'de' },
  { languages: ['fr'], search: '?x=1&lang=en', expected: 'en' },
];

test('the address and the browser\'s languages choose the page\'s language', () => {
  for (const { languages, search, expected } of kChoices) {
    assert.equal(chooseLanguage(search, languages), expected,
      `browser ${languages.join(',') || '(none)'}, address ${search || '(none)'}`);
  }
});
