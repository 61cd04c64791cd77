// The web page's speed in headless Chromium against the native window on the same machine, in one
// run: steps per second of the default run, start-up from file:// to the first drawn frame, how long
// a click waits during a run, and the page's weight. Not a test: the figures with their spread. Run
// by bench/web-run, which builds what it needs and gives the native window an X server (Xvfb).
//
// Each round runs the default run in the native window (window_run_speed --window: the real window
// on the X11 platform, painted at display rate) and in the page, the two taking turns to go first so
// that the machine's load hits both alike; the page's round opens a browser of its own.
//
//   node bench/web-run.js SECONDS ROUNDS
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');
const h = require('../tests/browser/harness');

const seconds = Number(process.argv[2] || 3), rounds = Number(process.argv[3] || 3);
// a load's start-up is a few tenths of the time a busy machine's other work can take from it:
// several loads a round
const kLoadsPerRound = 5;
const kStep = 1e-5;  // the default step, s: steps per second = model seconds per second / kStep
const median = (v) => { const s = [...v].sort((a, b) => a - b); const n = s.length; return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const spread = (v, digits = 3) => `median ${median(v).toFixed(digits)}, range ${Math.min(...v).toFixed(digits)}-${Math.max(...v).toFixed(digits)}`;
const load = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const fail = (what) => { throw new Error(what); };

// The native window, painted at display rate: model seconds per second. Its settings and runtime
// folders are temporary ones: nothing of the user's is read or written.
function nativeRun() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-runtime-'));
  try {
    const out = execFileSync(process.env.WINDOW_RUN_SPEED, [String(seconds), '--window'], {
      encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'],
      env: { ...process.env, QT_QPA_PLATFORM: 'xcb', XDG_RUNTIME_DIR: home, XDG_CONFIG_HOME: home },
    });
    const rate = Number((/^([0-9.]+) s of model time per second/m.exec(out) || [])[1]);
    if (!(rate > 0)) fail(`window_run_speed said: ${out.trim()}`);
    return rate;
  } finally {
    fs.rmSync(home, { recursive: true, force: true });
  }
}

// T as the page shows it, and when (the page's clock, ms).
const readT = (page) => page.evaluate(() => {
  const text = document.getElementById('Text10').value;
  return { text, t: Number(text.replace(',', '.')), at: performance.now() };
});

// "Начать" at the default values and pace (as fast as possible); T read SECONDS later with the run
// going on. T must grow through the run and stand still after "Остановить", or the box read is not
// the run's model time.
async function webRun(page) {
  const started = await page.evaluate(() => {
    const at = performance.now();
    document.getElementById('Command1').click();
    return at;
  });
  await h.sleep(seconds * 200);
  const early = await readT(page);
  await h.sleep(seconds * 1000 - (early.at - started));
  const late = await readT(page);
  // a click during the run: from its event to the program's tick on the page
  const latency = await page.evaluate(() => new Promise((resolve) => {
    const box = document.getElementById('Check15');
    const setCheck = VendrimarPage.setCheck;
    let clicked = 0;
    box.addEventListener('click', () => { clicked = performance.now(); }, { capture: true, once: true });
    VendrimarPage.setCheck = function (n, checked) {
      setCheck.apply(this, arguments);
      if (n === 15 && checked) { VendrimarPage.setCheck = setCheck; resolve(performance.now() - clicked); }
    };
    box.click();
  }));
  await page.click('#Command2');
  await h.waitIdle(page);
  const stopped = await readT(page);
  await h.sleep(300);
  const after = await readT(page);
  if (!(early.t > 0 && late.t > early.t && stopped.t >= late.t))
    fail(`T does not grow through the run: "${early.text}", "${late.text}", "${stopped.text}"`);
  if (after.text !== stopped.text) fail(`T goes on after Stop: "${stopped.text}", then "${after.text}"`);
  return { rate: late.t / ((late.at - started) / 1000), latency };
}

// In the page from its first script on, frame by frame: the time of the frame after the first one
// in which both pictures show anything but their background (that one has been painted by then).
function firstDrawnFrameProbe() {
  const drawn = (n) => {
    const c = document.getElementById('Picture' + n);
    if (!c || !c.width || !c.height) return false;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 4; i < d.length; i += 4) if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2]) return true;
    return false;
  };
  const poll = () => {
    if (drawn(1) && drawn(2)) requestAnimationFrame(() => { window.firstDrawnFrame = performance.now(); });
    else requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

// From the navigation (performance.timeOrigin) to the first drawn frame, the page opened in a new
// context of the round's browser: nothing cached, a renderer of its own.
async function startUp(browser) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(firstDrawnFrameProbe);
    await page.goto(pathToFileURL(process.env.VENDRIMAR_WEB_PAGE).href);
    await page.waitForFunction(() => window.firstDrawnFrame !== undefined, { timeout: 30000, polling: 20 });
    return await page.evaluate(() => window.firstDrawnFrame);
  } finally {
    await context.close();
  }
}

async function webRound() {
  const w = await h.openPage();
  try {
    const loads = [];
    for (let i = 0; i < kLoadsPerRound; ++i) loads.push(await startUp(w.browser));
    return { ...(await webRun(w.page)), startUps: loads };
  } finally {
    await w.close();
  }
}

(async () => {
  const bytes = fs.readFileSync(process.env.VENDRIMAR_WEB_PAGE);
  console.log(`The web page against the native window, ${rounds} rounds of a ${seconds} s default run each`);
  console.log(`  page: ${bytes.length} bytes (${(bytes.length / 1048576).toFixed(2)} MiB), ${zlib.gzipSync(bytes).length} gzipped`
    + `   target < 2 MiB: ${bytes.length < 2 * 1048576 ? 'met' : 'NOT MET'}`);
  const ratios = [], webRates = [], nativeRates = [], latencies = [], startUps = [];
  for (let r = 1; r <= rounds; ++r) {
    let native, web;
    if (r % 2) { native = nativeRun(); web = await webRound(); } else { web = await webRound(); native = nativeRun(); }
    ratios.push(web.rate / native);
    webRates.push(web.rate / kStep / 1e6);
    nativeRates.push(native / kStep / 1e6);
    latencies.push(web.latency);
    startUps.push(...web.startUps);
    console.log(`  round ${r}: web ${(web.rate / kStep / 1e6).toFixed(2)} M steps/s, native window`
      + ` ${(native / kStep / 1e6).toFixed(2)} M steps/s, ratio ${(web.rate / native).toFixed(3)};`
      + ` a click served after ${web.latency.toFixed(1)} ms; first drawn frame at ${web.startUps.map((t) => t.toFixed(0)).join(', ')} ms; load ${load()}`);
  }
  console.log(`  web steps/s (M): ${spread(webRates)}; native window (X11 under Xvfb): ${spread(nativeRates)}`);
  console.log(`  web / native: ${spread(ratios)}   target >= 0.65: ${median(ratios) >= 0.65 ? 'met' : 'NOT MET'}`);
  console.log(`  a click during a run served after (ms): ${spread(latencies, 1)}   target < 50: ${Math.max(...latencies) < 50 ? 'met' : 'NOT MET'}`);
  console.log(`  start-up to the first drawn frame (ms), ${startUps.length} loads: ${spread(startUps, 0)}   target <= 150: ${median(startUps) <= 150 ? 'met' : 'NOT MET'}`);
})().catch((e) => { console.error(`bench/web-run: ${e.message}`); process.exit(1); });
