// Prints the WebAssembly frame time beside the native one and the page's
// CPU use during a paced run in headless Chromium. Run by ./bench.sh:
//   node tests/web/bench-report.mjs '<relcam-bench JSON>' '<relcam-web-bench line>'
import { clickButton, launchBrowser, openPage } from './browser.mjs';

// The WebAssembly frame must stay within this factor of the native one.
const kAllowedSlowdown = 3;
const kMeasuringMs = 2000;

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

const browser = await launchBrowser();
try {
  const page = await openPage(browser);
  await clickButton(page, 'Simulation');
  await clickButton(page, 'Start');
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const sample = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
  };
  const frames = () => page.evaluate(() => window.relcam.paintCount());
  const [before, framesBefore, start] = [await sample(), await frames(), performance.now()];
  await new Promise((resolve) => setTimeout(resolve, kMeasuringMs));
  const [after, framesAfter] = [await sample(), await frames()];
  const seconds = (performance.now() - start) / 1000;
  const busy = (after.TaskDuration - before.TaskDuration) / seconds;
  console.log(`Paced run in headless Chromium: ${((framesAfter - framesBefore) / seconds).toFixed(1)} ` +
    `frames/s, main thread busy ${(busy * 100).toFixed(1)} % of one core`);
} finally {
  await browser.close();
}
if (ratio > kAllowedSlowdown) {
  console.error(`The WebAssembly frame is more than ${kAllowedSlowdown}x slower than the native one.`);
  process.exitCode = 1;
}
