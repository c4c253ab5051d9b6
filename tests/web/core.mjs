// The page's WebAssembly module under node, with the repository's pictures:
// the frames and the run control the page drives, without a browser.
import { dirname, resolve } from 'node:path';
import { loadCore } from '../../web/node-core.mjs';
import { kPagePath } from './browser.mjs';

export const kRoot = resolve(new URL('../..', import.meta.url).pathname);
// The module built with the page under test, beside it.
export const kCorePath = resolve(process.env.RELCAM_CORE ?? `${dirname(kPagePath)}/relcam-core.js`);

export function startCore() {
  return loadCore(kCorePath, kRoot);
}
