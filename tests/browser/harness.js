// What the browser tests share: headless Chromium driven through the DevTools protocol
// (puppeteer-core), the page opened from file://, and the desktop program's own results to hold the
// page to (web_reference, vendrimar --batch).
//
// The environment names what the tests use: VENDRIMAR_WEB_PAGE (the built page), WEB_REFERENCE
// and VENDRIMAR (the desktop programs), CHROMIUM (the browser; else chromium on PATH).
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

// A test that fails leaves its browser open; under the test runner every browser still open goes
// when the file's tests end (bench/web-run, which uses this file too, closes its own).
const openBrowsers = new Set();
if (process.env.NODE_TEST_CONTEXT) {
  require('node:test').after(async () => {
    for (const b of openBrowsers) await b.close().catch(() => {});
  });
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch { /* not here */ }
    }
  }
  throw new Error('chromium is not on PATH and CHROMIUM is not set: scripts/deps.sh chromium installs it');
}

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: the tests run from ctest (./test)`);
  return value;
}

const pageUrl = () => pathToFileURL(required('VENDRIMAR_WEB_PAGE')).href;

// A browser of its own, with a new empty profile in a temporary folder, and the page opened in it.
// Everything the page says on its console as an error, every uncaught exception and every request
// that leaves the page's own file is noted in `problems`; close() fails the test if there are any.
// The browser's own languages as a page of it reports them, from the next document on: the page's
// first guess of its language.
function speaks(page, languages = ['ru-RU', 'ru']) {
  return page.evaluateOnNewDocument((langs) => {
    Object.defineProperty(navigator, 'languages', { get: () => langs });
    Object.defineProperty(navigator, 'language', { get: () => langs[0] });
  }, languages);
}

// `languages`: the browser's own languages, which the page takes as its first guess (Russian unless
// a test asks for another).
async function openPage({ viewport = { width: 840, height: 640 }, languages = ['ru-RU', 'ru'] } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-web-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to run as root with its sandbox
  const browser = await puppeteer.launch({ executablePath: chromium(), args, headless: true });
  openBrowsers.add(browser);
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`exception: ${e.message}`));
  page.on('request', (r) => {
    if (!/^(file|data|blob):/.test(r.url())) problems.push(`request: ${r.url()}`);
  });
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.setViewport(viewport);
  await speaks(page, languages);
  await page.goto(pageUrl());
  await page.waitForSelector('#Command1');
  await waitFor(page, () => picturePixelsDrawn(1) && picturePixelsDrawn(2), 'the grids drawn');
  await watchCalls(page);
  const w = {
    browser, page, problems, downloads,
    async close({ allowProblems = false } = {}) {
      openBrowsers.delete(browser);
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
      fs.rmSync(downloads, { recursive: true, force: true });
      if (!allowProblems) assert.deepEqual(problems, [], 'the page reported problems');
    },
  };
  return w;
}

// In the page: whether a picture shows anything but its background.
function pictureDrawnSource() {
  window.picturePixelsDrawn = (n) => {
    const c = document.getElementById('Picture' + n);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 0; i < d.length; i += 4) if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2]) return true;
    return false;
  };
}

// The program is called through Module.ccall, and a run stays inside its call, sleeping in its pump:
// the calls under way are counted, so that a test can wait until the program has served everything.
async function watchCalls(page) {
  await page.evaluate(() => {
    window.vendrimarCalls = 0;
    const ccall = Module.ccall;
    Module.ccall = function () {
      const r = ccall.apply(this, arguments);
      window.vendrimarCalls++;
      Promise.resolve(r).finally(() => { window.vendrimarCalls--; });
      return r;
    };
  });
}

async function waitFor(page, predicate, what, { timeout = 30000, arg } = {}) {
  await page.evaluate(pictureDrawnSource);
  try {
    await page.waitForFunction(predicate, { timeout, polling: 20 }, arg);
  } catch (e) {
    throw new Error(`waited ${timeout} ms for ${what}: ${e.message}`);
  }
}

// Until the program has served every click and key and its run, if any, has ended. The page hands
// what it queued to the program in a task of its own (a posted message), so the program counts as
// idle once no call is under way after two rounds of posted messages, which come after the page's.
// With orMessage, also until the modal message box is open (a run that shows one waits for OK).
async function waitIdle(page, timeout = 60000, { orMessage = false } = {}) {
  const idle = await page.evaluate(async (timeout, orMessage) => {
    const message = () => orMessage && document.getElementById('message').open;
    const round = () => new Promise((resolve) => {
      const c = new MessageChannel();
      c.port1.onmessage = () => resolve();
      c.port2.postMessage(0);
    });
    const end = performance.now() + timeout;
    while (performance.now() < end) {
      await round();
      await round();
      if (message()) return true;
      if (window.vendrimarCalls === 0) {
        await new Promise((r) => setTimeout(r, 10));
        await round();
        if (window.vendrimarCalls === 0) return true;
      }
      await new Promise((r) => setTimeout(r, 10));
    }
    return false;
  }, timeout, orMessage);
  if (!idle) throw new Error(`waited ${timeout} ms for the program to be idle`);
}

const text = (page, n) => page.$eval('#Text' + n, (e) => e.value);
const time = async (page) => {
  const t = Number((await text(page, 10)).replace(',', '.'));
  return Number.isFinite(t) ? t : 0;
};

// Every box's text by its name ("Text10").
function boxTexts(page) {
  return page.evaluate(() => {
    const texts = {};
    for (const e of document.querySelectorAll('#Form1 input[type=text]')) texts[e.id] = e.value;
    return texts;
  });
}

// A picture's pixels as R, G, B, A bytes.
async function picture(page, n) {
  const { width, height, rgba } = await page.evaluate((n) => {
    const c = document.getElementById('Picture' + n);
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, rgba: btoa(s) };
  }, n);
  return { width, height, rgba: Buffer.from(rgba, 'base64') };
}

// The modal message box's text when it is open, else null.
const messageShown = (page) => page.evaluate(() => {
  const d = document.getElementById('message');
  return d && d.open ? document.getElementById('message-text').textContent : null;
});

// The desktop program's results.
function reference(setUp, ...actions) {
  const out = execFileSync(required('WEB_REFERENCE'), [setUp, ...actions], { encoding: 'utf8', maxBuffer: 64 << 20 });
  const r = JSON.parse(out);
  for (const p of ['picture1', 'picture2']) r[p].rgba = Buffer.from(r[p].rgba, 'base64');
  return r;
}

function batchCsv(setUpFile, seconds) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-batch-'));
  const out = path.join(dir, 'out.csv');
  try {
    execFileSync(required('VENDRIMAR'), ['--batch', setUpFile, '--seconds', String(seconds), '--output', out],
      { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    if (!fs.existsSync(out)) throw e;  // a run that ends with an error still writes its rows
  }
  const bytes = fs.readFileSync(out);
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

// The number of pixels whose colour differs, and where the first of them is.
function pixelDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return { count: -1, first: `size ${a.width}×${a.height} against ${b.width}×${b.height}` };
  let count = 0, first = null;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
      if (!first) first = `(${(i / 4) % a.width}, ${Math.floor(i / 4 / a.width)})`;
      ++count;
    }
  }
  return { count, first };
}

async function assertSamePictures(page, ref) {
  for (const n of [1, 2]) {
    const d = pixelDifference(await picture(page, n), ref['picture' + n]);
    assert.equal(d.count, 0, `Picture${n}: ${d.count} pixels differ from the desktop's, the first at ${d.first}`);
  }
}

// Every box the desktop program has, with the same text.
async function assertSameTexts(page, ref) {
  const shown = await boxTexts(page);
  const differ = Object.keys(ref.texts).filter((k) => shown[k] !== ref.texts[k]).map((k) => `${k}: "${shown[k]}" != "${ref.texts[k]}"`);
  assert.deepEqual(differ, [], 'boxes whose text differs from the desktop program\'s');
}

// A file the page downloads, once it is there whole: under its own name, not empty (the browser may
// make the file before it writes it), and of the same size at two looks 50 ms apart.
async function downloaded(w, what, timeout = 20000) {
  const start = Date.now();
  let lastSize = -1;
  for (;;) {
    // Chromium puts an empty file of the final name in place before it writes the download: taken
    // once it holds bytes and has stopped growing
    const names = fs.readdirSync(w.downloads).filter((n) => !n.endsWith('.crdownload'));
    if (names.length) {
      const file = path.join(w.downloads, names[0]);
      const size = fs.statSync(file).size;
      if (size > 0 && size === lastSize) {
        const bytes = fs.readFileSync(file);
        fs.rmSync(file);
        return { name: names[0], bytes };
      }
      lastSize = size;
    }
    if (Date.now() - start > timeout) throw new Error(`no download of ${what} within ${timeout} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Types into a box as a user does: the old text selected and typed over.
async function typeInto(page, n, value) {
  await page.click('#Text' + n, { clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(value);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = {
  speaks,
  openPage, waitFor, waitIdle, text, time, boxTexts, picture, messageShown, reference, batchCsv, pixelDifference,
  assertSamePictures, assertSameTexts, downloaded, typeInto, sleep, chromium,
};
