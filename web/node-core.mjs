// The page's WebAssembly module and its description under node, for the
// page's build and the tests (which compute frames with the module). The
// module is built for the browser and node alike (web/CMakeLists.txt).
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { Core } from './page/core.mjs';

// The module's description (web/CoreDescription.h), as relcam-description
// (`descriptionPath`, its glue) prints it. Without node's fetch the glue
// reads its .wasm file from disk instead of trying to fetch a path.
export function readDescription(descriptionPath) {
  return JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', descriptionPath],
    { encoding: 'utf8' }));
}

// `corePath`: the glue relcam-core.js, beside its relcam-core.wasm. `hooks`
// stand in for the page's side of the run control (WebSimulationView.cpp).
export async function loadModule(corePath, hooks = {}) {
  const createRelcamCore = createRequire(import.meta.url)(corePath);
  const wasmBinary = readFileSync(corePath.replace(/\.js$/, '.wasm'));
  return createRelcamCore({ wasmBinary, relcamPage: hooks });
}

// The embedded pictures' files (assets/<stem>.bmp) in the module's slot order.
export function pictureFiles(root, description) {
  return description.pictures.map((stem) => join(root, 'assets', `${stem}.bmp`));
}

// A running core with the repository's pictures, as the page has it,
// without a page: the hooks hold the hand-shift bar's position and do
// nothing else. relcam-description lies beside the module's glue.
export async function loadCore(corePath, root) {
  const hooks = {
    shift: 0,
    manualShiftPosition() { return this.shift; },
    setManualShift(position) { this.shift = position; },
    moveRestView() {},
    showPauseButton() {},
    paintFrame() {},
    pumpEvents() {},
    waitForEvents() { return Promise.resolve(); },
  };
  const module = await loadModule(corePath, hooks);
  const description = readDescription(join(dirname(corePath), 'relcam-description.js'));
  const pictures = pictureFiles(root, description).map((file) => readFileSync(file));
  const core = new Core(module, description, pictures);
  core.activate();
  return { core, hooks };
}
