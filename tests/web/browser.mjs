// Shared helpers of the browser tests: Debian's chromium, headless, driven
// by puppeteer-core; the page from file:// as a teacher opens it.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.RELCAM_CHROMIUM ?? '/usr/bin/chromium';

// The page under test: build-web/relcam.html unless RELCAM_PAGE names another.
export const kPagePath = resolve(process.env.RELCAM_PAGE ??
    new URL('../../build-web/relcam.html', import.meta.url).pathname);
export const kPageUrl = pathToFileURL(kPagePath).href;

// The languages a browser asks pages for (navigator.languages). The page
// follows them, so the tests name them: German unless a test asks for
// another, for the whole browser or for one page (openPage's `languages`).
export const kGermanBrowser = 'de-DE,de';

// A fresh profile per browser; no network services of the browser itself.
export async function launchBrowser({ languages = kGermanBrowser } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'relcam-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--mute-audio',
      `--accept-lang=${languages}`],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page at the given size and waits until the start frame is shown.
// `beforeLoad(page)` runs before the page is loaded, e.g. to watch requests;
// `query` is appended to the page's address ("?lang=en"); `languages`
// ("en-US,en") are the preferred languages this page sees instead of the
// browser's; `touch` emulates a touch screen (a tablet's or a phone's:
// touch events, a coarse pointer, the mobile viewport) with
// `deviceScaleFactor` device pixels per CSS pixel.
export async function openPage(browser, {
  width = 1280, height = 720, beforeLoad, query = '', languages, touch = false, deviceScaleFactor = 1,
} = {}) {
  const page = await browser.newPage();
  if (languages) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride',
      { userAgent: await browser.userAgent(), acceptLanguage: languages });
  }
  await beforeLoad?.(page);
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch, deviceScaleFactor });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.relcamErrors = errors;
  await page.goto(kPageUrl + query, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.ready !== undefined);
  const ready = await page.evaluate(() => document.body.dataset.ready);
  if (ready !== 'true') {
    throw new Error(`the page did not start: ${errors.join('; ')}`);
  }
  return page;
}

// Controls as a user finds them: by their visible captions.
export async function clickButton(page, caption) {
  const clicked = await page.evaluate((text) => {
    const button = [...document.querySelectorAll('button')]
      .find((candidate) => candidate.textContent.trim() === text && !candidate.hidden);
    if (!button) return false;
    button.click();
    return true;
  }, caption);
  if (!clicked) throw new Error(`no visible button "${caption}"`);
}

export async function chooseOption(page, caption) {
  const chosen = await page.evaluate((text) => {
    const label = [...document.querySelectorAll('label')]
      .find((candidate) => candidate.textContent.trim() === text);
    const input = label?.querySelector('input');
    if (!input) return false;
    input.click();
    return true;
  }, caption);
  if (!chosen) throw new Error(`no option "${caption}"`);
}

// Moves the slider whose caption (legend or label) contains `caption`, as
// dragging it would: the value changes and an input event follows.
export async function setSlider(page, caption, value) {
  const done = await page.evaluate((text, position) => {
    const sliders = [...document.querySelectorAll('input[type=range]')];
    const slider = sliders.find((candidate) => {
      const names = [...(candidate.labels ?? [])].map((label) => label.textContent);
      const labelledBy = candidate.getAttribute('aria-labelledby');
      if (labelledBy) names.push(document.getElementById(labelledBy).textContent);
      return names.some((name) => name.includes(text));
    });
    if (!slider) return false;
    slider.value = String(position);
    slider.dispatchEvent(new Event('input', { bubbles: true }));
    return Number(slider.value) === position;
  }, caption, value);
  if (!done) throw new Error(`cannot set slider "${caption}" to ${value}`);
}

// Everything queued for a running loop has been handled.
export async function settle(page) {
  await page.waitForFunction(() => window.relcam.pendingActions() === 0);
}

// A 32-bit FNV-1a digest of a canvas's pixels (the frame views' once their
// painter has painted every frame sent): equal digests, same picture.
export async function canvasDigest(page, id = 'frame') {
  return page.evaluate(async (canvasId) => {
    const data = await window.relcam.canvasPixels(canvasId);
    const words = new Uint32Array(data.buffer);
    let hash = 0x811c9dc5;
    for (const word of words) hash = Math.imul(hash ^ word, 0x01000193) >>> 0;
    return hash;
  }, id);
}

// Compares a canvas with reference RGB rows ({width, height, rgb}) inside the
// page; returns null when every pixel is equal and opaque, or a description.
export async function compareCanvas(page, reference, id = 'frame') {
  return page.evaluate(async (canvasId, width, height, base64) => {
    const canvas = document.getElementById(canvasId);
    if (canvas.width !== width || canvas.height !== height) {
      return `canvas is ${canvas.width} x ${canvas.height}, expected ${width} x ${height}`;
    }
    const shown = await window.relcam.canvasPixels(canvasId);
    const binary = atob(base64);
    let differing = 0;
    let first = -1;
    for (let index = 0; index < width * height; ++index) {
      const same = shown[index * 4] === binary.charCodeAt(index * 3) &&
          shown[index * 4 + 1] === binary.charCodeAt(index * 3 + 1) &&
          shown[index * 4 + 2] === binary.charCodeAt(index * 3 + 2) && shown[index * 4 + 3] === 255;
      if (!same) {
        ++differing;
        if (first < 0) first = index;
      }
    }
    if (differing === 0) return null;
    return `${differing} pixels differ, the first at (${first % width}, ${Math.floor(first / width)})`;
  }, id, reference.width, reference.height, Buffer.from(reference.rgb).toString('base64'));
}

// The module's status by the names of its generated table.
export async function status(page) {
  return page.evaluate(() => window.relcam.statusObject());
}

// The page's settings by the lesson's names, as keys or controls set them.
export async function setSettings(page, settings) {
  for (const [name, value] of Object.entries(settings)) {
    await page.evaluate((setting, to) => window.relcam.setSetting(setting, to), name, value);
  }
  await settle(page);
}

// A browser without a save dialog: the finished file is downloaded.
export const withoutSaveDialog = (page) => page.evaluateOnNewDocument(() => {
  delete Window.prototype.showSaveFilePicker;
  delete window.showSaveFilePicker;
});

// The path of the download `name` in `folder` once it is there (at most two
// minutes).
export async function downloadedFile(folder, name) {
  const file = join(folder, name);
  for (let attempt = 0; attempt < 1200 && !existsSync(file); ++attempt) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return file;
}
