// Prints the WebAssembly frame time beside the native one, the worst frames
// of every run in WebAssembly beside the floor, and the page's main-thread
// time during a paced run (and the frames a second of one of the globe,
// gap-free) beside that of a bare page that only puts a 1500 x 300 picture
// on a canvas at every display frame, both in headless Chromium. Run by
// ./bench.sh:
//   node tests/web/bench-report.mjs '<relcam-bench JSON>' '<relcam-web-bench line>'
import { chooseOption, clickButton, launchBrowser, openPage, setSlider } from './browser.mjs';

// The WebAssembly frame must stay within this factor of the native one,
// and the page's main thread within this factor of the bare page's.
const kAllowedSlowdown = 3;
const kAllowedPageLoad = 2;
// Each page is measured this long, in turns, this many times; the medians
// are compared. Turns spread a passing load of the machine over both.
const kMeasuringMs = 2000;
const kTurns = 5;
// Settling after a start: the module's code reaches its optimised tier and
// the run its pace.
const kSettleMs = 500;
const kGlobeDistance = 200;

const [nativeJson, wasmLine] = process.argv.slice(2);
const median = JSON.parse(nativeJson).benchmarks
  .find((entry) => entry.aggregate_name === 'median');
const unit = { ns: 1e-3, us: 1, ms: 1e3 }[median.time_unit];
const native = { wall: median.real_time * unit, cpu: median.cpu_time * unit };
const [, wasmWall, wasmCpu] = /median ([\d.]+) us wall, ([\d.]+) us cpu/.exec(wasmLine);
const wasm = { wall: Number(wasmWall), cpu: Number(wasmCpu) };
// CPU time: on a machine shared with other work the wall times of both
// carry the waiting for a core.
const ratio = wasm.cpu / native.cpu;
console.log(`RenderFrame median wall time: native ${native.wall.toFixed(1)} us, ` +
  `WebAssembly ${wasm.wall.toFixed(1)} us (${(wasm.wall / native.wall).toFixed(2)}x)`);
console.log(`RenderFrame median CPU time:  native ${native.cpu.toFixed(1)} us, ` +
  `WebAssembly ${wasm.cpu.toFixed(1)} us (${ratio.toFixed(2)}x, allowed ${kAllowedSlowdown}x)`);

// The solids' frames in WebAssembly (one ray a pixel, 0.80 c, distance 200,
// shift 300) beside the copy floor, the background copied into the frame
// alone, which every frame pays.
const cpuOf = (line) => Number(/([\d.]+) us cpu/.exec(line)[1]);
const wasmLines = wasmLine.split('\n');
const floorLine = wasmLines.find((line) => line.startsWith('BM_CopyFloor_wasm'));
if (floorLine) {
  const floor = cpuOf(floorLine);
  console.log(`Copy floor (background into the frame), WebAssembly CPU time: ${floor.toFixed(1)} us`);
  for (const line of wasmLines.filter((entry) => entry.startsWith('BM_RenderSolidFrame_wasm/'))) {
    const [name] = line.split(' ');
    const cpu = cpuOf(line);
    console.log(`${name.replace('BM_RenderSolidFrame_wasm/', 'Solid frame, ')} ` +
      `(one ray a pixel): ${cpu.toFixed(1)} us CPU, ${(cpu / floor).toFixed(1)}x the copy floor`);
  }
}

// The worst frames of every run in WebAssembly beside the frame floor, with
// one painter and with two (the slower band), as relcam-web-bench prints
// them; a worst frame with two painters must stay within kWorstFrameLimit
// floors.
const kWorstFrameLimit = 150;
const worstLines = wasmLines.filter((line) => line.startsWith('BM_WorstFrame_wasm/'));
let worstOverLimit = [];
if (worstLines.length > 0) {
  console.log('Worst frames (WebAssembly; x_floor: worst frame / copy floor, pair: with the comparison on;');
  console.log('  two painters: the slower of the two bands, which the page\'s workers draw at once)');
  const rows = worstLines.map((line) => {
    const [name, worst, pair, floor, xFloor, pairXFloor, ...where] = line.split(' ');
    return { name: name.replace('BM_WorstFrame_wasm/', ''), worst, pair, floor, xFloor, pairXFloor,
      where: where.join(' ') };
  });
  const width = Math.max(...rows.map(({ name }) => name.length));
  console.log(`  ${'run'.padEnd(width)}  worst_ms   pair_ms  floor_us   x_floor  pair_x_floor  worst frame`);
  for (const row of rows) {
    console.log(`  ${row.name.padEnd(width)} ${row.worst.padStart(9)} ${row.pair.padStart(9)} ` +
      `${row.floor.padStart(9)} ${row.xFloor.padStart(9)} ${row.pairXFloor.padStart(13)}  ${row.where}`);
  }
  worstOverLimit = rows.filter(({ name, xFloor }) =>
    name.endsWith('painters:2') && Number(xFloor) > kWorstFrameLimit).map(({ name }) => name);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The bare page: one ImageData made once, put on the canvas at every
// display frame.
const kBarePage = `<!DOCTYPE html><canvas id="picture" width="1500" height="300"></canvas><script>
const context = document.getElementById('picture').getContext('2d', { alpha: false });
const image = context.createImageData(1500, 300);
for (let index = 0; index < image.data.length; index += 4) {
  image.data.set([index % 251, (index >> 10) % 256, 200, 255], index);
}
let painted = 0;
const paint = () => {
  image.data[0] = painted++ % 256;
  context.putImageData(image, 0, 0);
  requestAnimationFrame(paint);
};
requestAnimationFrame(paint);
window.paintedFrames = () => painted;
</script>`;

// Chromium's main-thread time of a page over kMeasuringMs: the time in
// tasks (TaskDuration) and the thread's processor time (ThreadTime), each
// in milliseconds a second, and its frames a second.
async function mainThread(page, frameCount) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const sample = async () => Object.fromEntries((await session.send('Performance.getMetrics'))
    .metrics.map(({ name, value }) => [name, value]));
  const [before, framesBefore, start] = [await sample(), await frameCount(), performance.now()];
  await sleep(kMeasuringMs);
  const [after, framesAfter] = [await sample(), await frameCount()];
  const seconds = (performance.now() - start) / 1000;
  await session.detach();
  return {
    task: ((after.TaskDuration - before.TaskDuration) * 1000) / seconds,
    thread: ((after.ThreadTime - before.ThreadTime) * 1000) / seconds,
    fps: (framesAfter - framesBefore) / seconds,
  };
}

async function measureBare(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.setContent(kBarePage);
  await sleep(kSettleMs);
  const use = await mainThread(page, () => page.evaluate(() => window.paintedFrames()));
  await page.close();
  return use;
}

// A run with steps of one pixel: 1000 frames, longer than a measurement;
// `setUp` chooses the object and settings first.
async function measureRun(browser, setUp = async () => {}, painters = 0) {
  // With `painters`, the page is told as many cores as give that many
  // painter workers (frame-painter.mjs); else the machine's.
  const page = await openPage(browser, painters === 0 ? {} : {
    beforeLoad: (opened) => opened.evaluateOnNewDocument((cores) => {
      Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => cores });
    }, painters + 1),
  });
  await clickButton(page, 'Simulation');
  await setUp(page);
  await chooseOption(page, '1');
  await clickButton(page, 'Start');
  await sleep(kSettleMs);
  const use = await mainThread(page, () => page.evaluate(() => window.relcam.paintCount()));
  await page.close();
  return use;
}

const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const summary = (uses) => Object.fromEntries(['task', 'thread', 'fps']
  .map((key) => [key, middle(uses.map((use) => use[key]))]));

// The globe's run: 0.80 c (the start speed), gap-free, its frames painted
// by two workers, as on a two-core machine.
const kGlobePainters = 2;
async function globeRun(page) {
  await chooseOption(page, 'Globus');
  await setSlider(page, 'Abstand zur Kamera', kGlobeDistance);
  await chooseOption(page, 'Lückenlos');
}

const browser = await launchBrowser();
let pageLoad;
try {
  const bare = [];
  const run = [];
  const globe = [];
  for (let turn = 0; turn < kTurns; ++turn) {
    bare.push(await measureBare(browser));
    run.push(await measureRun(browser));
    globe.push(await measureRun(browser, globeRun, kGlobePainters));
  }
  const [b, r, g] = [summary(bare), summary(run), summary(globe)];
  pageLoad = r.task / b.task;
  const line = (name, use) => `${name}: ${use.fps.toFixed(1)} frames/s, main thread in tasks ` +
    `${use.task.toFixed(1)} ms/s, on the processor ${use.thread.toFixed(1)} ms/s`;
  console.log(`Headless Chromium, medians of ${kTurns} turns of ${kMeasuringMs / 1000} s:`);
  console.log(`  ${line('bare page, a 1500 x 300 picture each frame', b)}`);
  console.log(`  ${line('paced run', r)}`);
  console.log(`  paced run / bare page: ${pageLoad.toFixed(2)}x in tasks (allowed ${kAllowedPageLoad}x), ` +
    `${(r.thread / b.thread).toFixed(2)}x on the processor`);
  console.log(`  ${line(`the globe, 0,8 c, distance ${kGlobeDistance}, "Lückenlos", ${kGlobePainters} painters`, g)}`);
  console.log(`  the globe's run / bare page: ${(g.task / b.task).toFixed(2)}x in tasks, ` +
    `${(g.thread / b.thread).toFixed(2)}x on the processor`);
} finally {
  await browser.close();
}
if (ratio > kAllowedSlowdown) {
  console.error(`The WebAssembly frame is more than ${kAllowedSlowdown}x slower than the native one.`);
  process.exitCode = 1;
}
if (worstOverLimit.length > 0) {
  console.error(`Worst frames beyond ${kWorstFrameLimit}x the floor with two painters: ${worstOverLimit.join(', ')}`);
  process.exitCode = 1;
}
if (pageLoad > kAllowedPageLoad) {
  console.error(`A paced run keeps the main thread more than ${kAllowedPageLoad}x as busy as the bare page.`);
  process.exitCode = 1;
}
