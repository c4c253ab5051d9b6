// The native renderer relcam-render, the reference the page's frames must
// equal pixel for pixel.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

export const kRenderTool = resolve(process.env.RELCAM_RENDER ??
    new URL('../../build/tools/relcam-render', import.meta.url).pathname);

// Whether this relcam-render takes a --view option; frames of other views
// than the camera picture can only be compared where it does.
export function renderToolHasViews() {
  return execFileSync(kRenderTool, ['--help'], { encoding: 'utf8' }).includes('--view');
}

// Binary PPM (P6, maxval 255) to RGB bytes.
function readPpm(file) {
  const bytes = readFileSync(file);
  const header = [];
  let offset = 0;
  while (header.length < 4) {
    while (/\s/.test(String.fromCharCode(bytes[offset]))) ++offset;
    let token = '';
    while (!/\s/.test(String.fromCharCode(bytes[offset]))) token += String.fromCharCode(bytes[offset++]);
    header.push(token);
  }
  const [magic, width, height, maxval] = header;
  if (magic !== 'P6' || maxval !== '255') throw new Error(`unexpected PPM header ${header}`);
  return { width: Number(width), height: Number(height), rgb: bytes.subarray(offset + 1) };
}

// What relcam-render writes into the file `name` for a state (`what`:
// ['--shift', N] or ['--run', STEP]), read by `read`. `sampling`:
// 'points' (the default) or 'area'; `projection`: 'plane' (the default) or
// 'sky'.
function rendered({
  object, speed, distance, view, sampling = 'points', projection = 'plane',
}, what, name, read) {
  const folder = mkdtempSync(join(tmpdir(), 'relcam-render-'));
  try {
    const out = join(folder, name);
    const args = ['--object', object, '--speed', (speed / 100).toFixed(2), '--distance',
      String(distance), ...what, '--out', out];
    if (view !== 'camera') args.push('--view', view);
    if (sampling !== 'points') args.push('--sampling', sampling);
    if (projection !== 'plane') args.push('--projection', projection);
    execFileSync(kRenderTool, args);
    return read(out);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The frame relcam-render writes for one state: {width, height, rgb}.
export function nativeFrame(state) {
  return rendered(state, ['--shift', String(state.shift)], 'frame.ppm', readPpm);
}

// The GIF of a run with step width `step` as the window writes it
// (relcam-render --run uses the window's export): its bytes.
export function nativeRunGif(state) {
  return rendered(state, ['--run', String(state.step)], 'run.gif', (file) => readFileSync(file));
}

// null when the RGBA frame equals the reference RGB rows and is opaque;
// else how many pixels differ and where the first is.
export function frameDifference(rgba, reference) {
  let differing = 0;
  let first = -1;
  for (let index = 0; index < reference.width * reference.height; ++index) {
    const same = rgba[index * 4] === reference.rgb[index * 3] &&
        rgba[index * 4 + 1] === reference.rgb[index * 3 + 1] &&
        rgba[index * 4 + 2] === reference.rgb[index * 3 + 2] && rgba[index * 4 + 3] === 255;
    if (!same) {
      ++differing;
      if (first < 0) first = index;
    }
  }
  if (differing === 0) return null;
  return `${differing} pixels differ, the first at (${first % reference.width}, ${Math.floor(first / reference.width)})`;
}
