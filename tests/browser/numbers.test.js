// The same numbers: set-ups run through the web page and through the desktop program, every read-out
// text, every message and every row of the data table compared. The two builds' mathematical
// libraries (glibc's on the desktop, Emscripten's in the browser) round sin, cos, atan2 and hypot
// differently in the last bit for a few per cent of arguments, and a run carries such a bit on: the
// rows agree exactly until the first of them shows, later within the bound below. What does not go
// through those functions agrees exactly: the model time of every row, the row count, where a run
// ends and why, the messages, the pictures' pixels of the runs here.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness');

// How far a cell may lie from the desktop's, as a share of the largest magnitude of its column.
const kBound = 1e-3;

const kDefaults = fs.readFileSync(path.join(__dirname, '..', 'lesson', 'falling-crank.txt'), 'utf8')
  .replace('limit270 = 1', 'limit270 = 0');

function setUpFile(dir, name, changes) {
  let text = kDefaults;
  for (const [key, value] of Object.entries(changes)) {
    const line = new RegExp(`^${key} = .*$`, 'm');
    assert.match(text, line, `the set-up has no key ${key}`);
    text = text.replace(line, `${key} = ${value}`);
  }
  const file = path.join(dir, name + '.txt');
  fs.writeFileSync(file, text);
  return file;
}

// The rows of a data table by their model time, and its two first lines.
function table(bytes) {
  const lines = bytes.toString('utf8').replace(/^\uFEFF/, '').split(/\r?\n/).filter((l) => l !== '');
  const rows = lines.slice(2).filter((l) => !l.startsWith('#')).map((l) => l.split(';'));
  return { setUp: lines[0], header: lines[1], rows };
}

const number = (cell) => (cell === '' ? null : Number(cell.replace(',', '.')));

// Compares the web page's rows with the desktop's of the same model time.
function compareTables(web, desktop) {
  assert.equal(web.setUp, desktop.setUp, 'the set-up line');
  assert.equal(web.header, desktop.header, 'the header');
  const byTime = new Map(desktop.rows.map((r) => [r[0], r]));
  const columns = desktop.header.split(';');
  const largest = columns.map((_, c) => Math.max(1e-300, ...desktop.rows.map((r) => Math.abs(number(r[c]) || 0))));
  let common = 0, cells = 0, differ = 0, firstDiffering = null, worst = 0, worstAt = '';
  for (const row of web.rows) {
    const d = byTime.get(row[0]);
    if (!d) continue;
    ++common;
    for (let c = 0; c < columns.length; ++c) {
      ++cells;
      if (row[c] === d[c]) continue;
      ++differ;
      if (firstDiffering === null) firstDiffering = row[0];
      const share = Math.abs(number(row[c]) - number(d[c])) / largest[c];
      if (!(share <= worst)) {
        worst = share;
        worstAt = `${columns[c]} at T = ${row[0]}: ${row[c]} against ${d[c]}`;
      }
    }
  }
  return { common, cells, differ, firstDiffering, worst, worstAt };
}

const kCases = [
  { name: 'default', changes: {}, stopAfter: 0.5 },
  { name: 'Lagrange', changes: { method: 'lagrange' }, stopAfter: 0.5 },
  { name: 'test mode', changes: { mode: 'test', M0: '2' }, stopAfter: 0.5 },
  { name: 'sinusoidal law', changes: { moment: 'sine', M0: '20', w0: '10' }, stopAfter: 0.5 },
  { name: 'gas force', changes: { Fr: '100', w10: '10' }, stopAfter: 0.5 },
  // the step too large for the stiff joints: the last bit grows a thousandfold a step until the
  // numbers overflow, so they are the desktop's in no digit; the run still ends where and as it does
  { name: 'diverging run', changes: { h: '0,00005' }, diverges: true },
  { name: 'angle limit', changes: { limit270: '1' } },
];

for (const c of kCases) {
  test(`the same numbers: ${c.name}`, async (t) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-numbers-'));
    const file = setUpFile(dir, c.name.replace(/ /g, '-'), c.changes);
    const w = await h.openPage();
    const { page } = w;
    await (await page.$('#open-file')).uploadFile(file);
    await h.waitIdle(page);
    assert.equal(await h.messageShown(page), null, 'the set-up opens');

    await page.click('#Command1');
    if (c.stopAfter) {
      await h.waitFor(page, (s) => Number(document.getElementById('Text10').value.replace(',', '.')) >= s
        || document.getElementById('message').open, `T ≥ ${c.stopAfter}`, { arg: c.stopAfter });
      await page.keyboard.press('F6');  // "Остановить" by its key: nothing to wait for on the button
    }
    // a run that fails shows its message and waits for OK
    const messages = [];
    for (;;) {
      await h.waitIdle(page, 60000, { orMessage: true });
      const m = await h.messageShown(page);
      if (m === null) break;
      messages.push(m);
      await page.click('#message-ok');
    }
    const shownT = await h.text(page, 10);

    const ref = h.reference(file, c.stopAfter ? `start=${shownT}` : 'start');
    assert.deepEqual(messages, ref.messages.map((m) => m.replace(/\r\n/g, '\n')), 'the messages');
    const shown = await h.boxTexts(page);
    const texts = Object.keys(ref.texts);
    const differing = texts.filter((k) => shown[k] !== ref.texts[k]);
    for (const k of texts) if (!k.match(/^Text(3\d|4\d|50)$/)) assert.equal(shown[k], ref.texts[k], `${k}, not computed with sin or cos`);

    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyS');  // "Сохранить данные…"
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    const web = table((await h.downloaded(w, 'the data table')).bytes);
    const desktop = table(h.batchCsv(file, c.stopAfter ? Number(shownT.replace(',', '.')) + 0.01 : 100));
    const r = compareTables(web, desktop);
    if (!c.stopAfter) assert.equal(web.rows.length, desktop.rows.length, 'a run that ends by itself ends at the same update');
    assert.equal(r.common, c.stopAfter ? web.rows.length - 1 : web.rows.length, 'every update\'s model time is the desktop\'s');
    const pixels = [];
    for (const n of [1, 2]) pixels.push(h.pixelDifference(await h.picture(page, n), ref['picture' + n]).count);
    if (!c.diverges) {
      assert.deepEqual(web.rows[0], desktop.rows[0], 'the first update');
      assert.ok(r.worst <= kBound, `a cell lies ${r.worst} of its column's range from the desktop's: ${r.worstAt}`);
      assert.deepEqual(pixels, [0, 0], 'the pictures\' pixels that differ from the desktop\'s');
    }

    t.diagnostic(`${c.name}: T = ${shownT}; read-outs differing at the end ${differing.length} of ${texts.length}`
      + ` (${differing.join(' ')}); data table ${r.common} rows, ${r.differ} of ${r.cells} cells differ, the first at`
      + ` T = ${r.firstDiffering}, the farthest ${r.worst.toExponential(2)} of its column's range (${r.worstAt});`
      + ` pixels differing ${pixels.join(' and ')}; messages ${messages.length}`);
    await w.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
}
