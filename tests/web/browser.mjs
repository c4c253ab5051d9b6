// Shared helpers of the browser tests: Debian's chromium, headless, driven
// by puppeteer-core; the page from file:// as a teacher opens it.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.RELCAM_CHROMIUM ?? '/usr/bin/chromium';

// The page under test: build-web/relcam.html unless RELCAM_PAGE names another.
export const kPagePath = resolve(process.env.RELCAM_PAGE ??
    new URL('../../build-web/relcam.html', import.meta.url).pathname);
export const kPageUrl = pathToFileURL(kPagePath).href;

// A fresh profile per browser; no network services of the browser itself.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'relcam-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--mute-audio'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page at the given size and waits until the start frame is shown.
export async function openPage(browser, { width = 1280, height = 720 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.relcamErrors = errors;
  await page.goto(kPageUrl, { waitUntil: 'load' });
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

// The canvas pixels (RGBA) of one frame view.
export async function canvasPixels(page, id = 'frame') {
  const base64 = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    const chunk = 0x8000;
    for (let index = 0; index < pixels.length; index += chunk) {
      text += String.fromCharCode(...pixels.subarray(index, index + chunk));
    }
    return btoa(text);
  }, id);
  return Buffer.from(base64, 'base64');
}

export async function status(page) {
  return page.evaluate(() => {
    const values = window.relcam.status();
    return Object.fromEntries(Object.entries(window.relcam.Status).map(([name, index]) => [name, values[index]]));
  });
}
