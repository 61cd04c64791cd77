// The web page's speed in headless Chromium against the native window on the same machine, in one
// run: steps per second of the default run (Start, Stop after SECONDS), start-up from file:// to the
// first drawn frame, how long a click waits during a run, and the page's weight. Not a test: the
// figures with their spread. Run by bench/web-run, which builds what it needs.
//
//   node bench/web-run.js SECONDS REPETITIONS
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const h = require('../tests/browser/harness');

const seconds = Number(process.argv[2] || 3), repetitions = Number(process.argv[3] || 3);
const kStep = 1e-5;  // the default step, s
const median = (v) => { const s = [...v].sort((a, b) => a - b); const n = s.length; return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2; };
const spread = (v) => `median ${median(v).toFixed(3)}, range ${Math.min(...v).toFixed(3)}-${Math.max(...v).toFixed(3)}`;

// The native window on Qt's offscreen platform, painted at display rate: model seconds per second.
function nativeRun() {
  const runtime = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-runtime-'));
  const out = execFileSync(process.env.WINDOW_RUN_SPEED, [String(seconds), '--window'],
    { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_RUNTIME_DIR: runtime } });
  fs.rmSync(runtime, { recursive: true, force: true });
  return Number(/([0-9.]+) s of model time per second/.exec(out)[1]);
}

async function webRun() {
  const w = await h.openPage();
  const { page } = w;
  const started = await page.evaluate(() => performance.now());
  await page.click('#Command1');
  await h.sleep(seconds * 1000);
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
  const stopped = await page.evaluate(() => performance.now());
  await page.click('#Command2');
  await h.waitIdle(page);
  const T = await h.time(page);
  await w.close();
  return { rate: T / ((stopped - started) / 1000), latency };
}

// From the navigation to the first frame painted with both pictures drawn, in the page's own clock.
async function startUp() {
  const w = await h.openPage();
  await w.page.evaluateOnNewDocument(() => {
    const drawn = (n) => {
      const c = document.getElementById('Picture' + n);
      if (!c) return false;
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 4; i < d.length; i += 4) if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2]) return true;
      return false;
    };
    const poll = () => {
      if (drawn(1) && drawn(2)) requestAnimationFrame(() => { window.firstDrawnFrame = performance.now(); });
      else requestAnimationFrame(poll);
    };
    requestAnimationFrame(poll);
  });
  await w.page.reload();
  await w.page.waitForFunction(() => window.firstDrawnFrame !== undefined, { timeout: 30000 });
  const ms = await w.page.evaluate(() => window.firstDrawnFrame);
  await w.close();
  return ms;
}

(async () => {
  const bytes = fs.readFileSync(process.env.VENDRIMAR_WEB_PAGE);
  console.log(`The web page against the native window, ${repetitions} rounds of a ${seconds} s default run each`);
  console.log(`  page: ${bytes.length} bytes (${(bytes.length / 1048576).toFixed(2)} MiB), ${zlib.gzipSync(bytes).length} gzipped`
    + `   target < 2 MiB: ${bytes.length < 2 * 1048576 ? 'met' : 'NOT MET'}`);
  const ratios = [], webRates = [], nativeRates = [], latencies = [], startUps = [];
  for (let r = 1; r <= repetitions; ++r) {
    const native = nativeRun();
    const web = await webRun();
    const s = await startUp();
    ratios.push(web.rate / native);
    webRates.push(web.rate / kStep / 1e6);
    nativeRates.push(native / kStep / 1e6);
    latencies.push(web.latency);
    startUps.push(s);
    console.log(`  round ${r}: web ${(web.rate / kStep / 1e6).toFixed(2)} M steps/s, native window`
      + ` ${(native / kStep / 1e6).toFixed(2)} M steps/s, ratio ${(web.rate / native).toFixed(3)};`
      + ` a click served after ${web.latency.toFixed(1)} ms; first drawn frame at ${s.toFixed(0)} ms`);
  }
  console.log(`  web steps/s (M): ${spread(webRates)}; native window: ${spread(nativeRates)}`);
  console.log(`  web / native: ${spread(ratios)}   target >= 0.5: ${median(ratios) >= 0.5 ? 'met' : 'NOT MET'}`);
  console.log(`  a click during a run served after (ms): ${spread(latencies)}   target < 50: ${Math.max(...latencies) < 50 ? 'met' : 'NOT MET'}`);
  console.log(`  start-up to the first drawn frame (ms): ${spread(startUps)}   target < 1000: ${median(startUps) < 1000 ? 'met' : 'NOT MET'}`);
})().catch((e) => { console.error(e); process.exit(1); });
