// The page users open, dist/relcam.html, is the page the sources build:
// byte for byte the fresh build (the build is reproducible: the same bytes
// from the same sources in any folder), with the program's version beside
// it. A change of the page's sources without scripts/update-dist.sh fails
// here. A checking build (RELCAM_PAGE naming another page) is not compared.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { kPagePath } from './browser.mjs';

const kRoot = resolve(new URL('../..', import.meta.url).pathname);
const kFreshBuild = resolve(kRoot, 'build-web/relcam.html');

test('dist/relcam.html is the fresh build of the page, with its version', (t) => {
  if (kPagePath !== kFreshBuild) {
    t.skip(`${kPagePath} is not the page's own build`);
    return;
  }
  const committed = readFileSync(resolve(kRoot, 'dist/relcam.html'));
  const fresh = readFileSync(kFreshBuild);
  assert.ok(committed.equals(fresh),
    'dist/relcam.html differs from the page built from the sources: run scripts/update-dist.sh');
  const version = /^project\(relcam VERSION ([0-9.]+)/m
    .exec(readFileSync(resolve(kRoot, 'CMakeLists.txt'), 'utf8'))[1];
  assert.equal(readFileSync(resolve(kRoot, 'dist/VERSION'), 'utf8').trim(), version);
});

test('the page\'s template, opened by mistake, says what it is and where the page is', () => {
  const template = readFileSync(resolve(kRoot, 'web/page/relcam.html'), 'utf8');
  assert.match(template, /<!--@TEMPLATE@-->.*dist\/relcam\.html.*<!--@\/TEMPLATE@-->/);
  assert.doesNotMatch(readFileSync(kPagePath, 'utf8'), /@TEMPLATE@/);
});
