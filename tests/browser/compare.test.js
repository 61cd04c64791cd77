// The comparison on the page, as a teacher opens it: F9 over the window, the main window's set-up
// run by the four methods one after another with the browser answering meanwhile, the table the
// desktop's --compare prints for the same set-up, the plots' legends, a cancel that keeps what was
// shown, and the series downloaded.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness');

const tableRows = () => Array.from(document.querySelectorAll('#compare-table tr'))
  .map((tr) => Array.from(tr.children).map((c) => c.textContent));
const idle = () => !document.getElementById('compare-run').disabled;

// The desktop's table for the same set-up, a row of cells per method.
function desktopTable(setUp, seconds) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-compare-'));
  try {
    const file = path.join(dir, 'set-up.txt');
    fs.writeFileSync(file, setUp);
    const out = execFileSync(process.env.VENDRIMAR, ['--compare', file, '--seconds', seconds], { encoding: 'utf8' });
    return out.split('\n').filter((l) => l.includes(' | ')).map((l) => l.split(' | ').map((c) => c.trim()));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test('the page compares the four methods as the desktop does', async () => {
  const w = await h.openPage({ viewport: { width: 1280, height: 900 } });
  const { page } = w;
  await h.typeInto(page, 7, '10');  // w10
  await page.keyboard.press('F9');
  await h.waitFor(page, () => { const p = document.getElementById('compare'); return p && !p.hidden; }, 'the panel');

  await page.click('#compare-seconds', { clickCount: 3 });
  await page.keyboard.type('0,3');
  await page.click('#compare-run');
  await h.waitFor(page, () => document.getElementById('compare-run').disabled, 'the run under way');
  // the page answers while the methods run: the panel's progress moves
  await h.waitFor(page, () => document.getElementById('compare-progress').value > 0, 'progress');
  await h.waitFor(page, idle, 'the run ended', { timeout: 120000 });
  assert.match(await page.$eval('#compare-status', (e) => e.textContent), /Готово/);

  const rows = await page.evaluate(tableRows);
  assert.equal(rows.length, 5);
  const desktop = desktopTable('vendrimar-setup 1\nw10 = 10\n', '0,3');
  assert.equal(desktop.length, 5);
  // every figure but the time per step
  for (let r = 0; r < 5; r++) assert.deepEqual(rows[r].slice(0, -1), desktop[r].slice(0, -1), `row ${r}`);

  for (const id of ['compare-quantity-plot', 'compare-deviation-plot', 'compare-mechanisms']) {
    const svg = await page.$eval('#' + id, (e) => e.innerHTML);
    for (const name of ['Даламбера (упругие шарниры)', 'Лагранжа 2-го рода', 'возможных перемещений', 'Лагранжа 1-го рода'])
      assert.ok(svg.includes(name), `${id} names ${name}`);
  }

  // a longer run cancelled: the table stays
  await page.click('#compare-seconds', { clickCount: 3 });
  await page.keyboard.type('30');
  await page.click('#compare-run');
  await h.waitFor(page, () => document.getElementById('compare-progress').value > 0, 'progress of the long run');
  await page.click('#compare-cancel');
  await h.waitFor(page, idle, 'the cancel');
  assert.match(await page.$eval('#compare-status', (e) => e.textContent), /отменён/);
  assert.deepEqual(await page.evaluate(tableRows), rows);

  await page.click('#compare-csv');
  const csv = await h.downloaded(w, 'the series');
  assert.match(csv.name, /\.csv$/);
  assert.ok(csv.bytes.toString('utf8').includes('T, с;fi1 Даламбера (модифицированный), град;'));
  await w.close();
});
