// The same numbers: set-ups run through the web page and through the desktop program, every read-out
// text, every message, every cell of the data table and every pixel compared. The two builds share
// their arithmetic and their mathematical functions (core/Math.h), so nothing may differ: not in a
// stiff elastic run, where one changed last bit would reach the 5th digit within a second, and not
// in a diverging run, where it would grow a thousandfold a step up to the message.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness');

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

// The web page's rows against the desktop's of the same model time: how many have one, and the first
// cell that differs.
function compareTables(web, desktop) {
  assert.equal(web.setUp, desktop.setUp, 'the set-up line');
  assert.equal(web.header, desktop.header, 'the header');
  const byTime = new Map(desktop.rows.map((r) => [r[0], r]));
  const columns = desktop.header.split(';');
  let common = 0, cells = 0, firstDiffering = null;
  for (const row of web.rows) {
    const d = byTime.get(row[0]);
    if (!d) continue;
    ++common;
    cells += columns.length;
    const c = columns.findIndex((_, i) => row[i] !== d[i]);
    if (c >= 0 && firstDiffering === null) firstDiffering = `${columns[c]} at T = ${row[0]}: ${row[c]} against ${d[c]}`;
  }
  return { common, cells, firstDiffering };
}

const kCases = [
  { name: 'default', changes: {}, stopAfter: 0.5 },
  { name: 'Lagrange', changes: { method: 'lagrange' }, stopAfter: 0.5 },
  { name: 'test mode', changes: { mode: 'test', M0: '2' }, stopAfter: 0.5 },
  { name: 'sinusoidal law', changes: { moment: 'sine', M0: '20', w0: '10' }, stopAfter: 0.5 },
  { name: 'gas force', changes: { Fr: '100', w10: '10' }, stopAfter: 0.5 },
  // the step too large for the stiff joints: any difference would grow a thousandfold a step until
  // the numbers overflow and the run ends with its message
  { name: 'diverging run', changes: { h: '0,00005' } },
  { name: 'angle limit', changes: { limit270: '1' } },
  { name: 'virtual displacements', changes: { method: 'virtual-displacements', w10: '10' }, stopAfter: 0.5 },
  { name: 'first kind', changes: { method: 'lagrange1', w10: '10' }, stopAfter: 0.5 },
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
    for (const k of texts) assert.equal(shown[k], ref.texts[k], `${k}, the desktop's text`);

    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyS');  // "Сохранить данные…"
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    const web = table((await h.downloaded(w, 'the data table')).bytes);
    const desktop = table(h.batchCsv(file, c.stopAfter ? Number(shownT.replace(',', '.')) + 0.01 : 100));
    const r = compareTables(web, desktop);
    if (!c.stopAfter) assert.equal(web.rows.length, desktop.rows.length, 'a run that ends by itself ends at the same update');
    // a stopped run's last row is Stop's extra step, which the batch does not make
    assert.equal(r.common, c.stopAfter ? web.rows.length - 1 : web.rows.length, 'every update\'s model time is the desktop\'s');
    assert.equal(r.firstDiffering, null, 'every cell of the data table is the desktop\'s');
    const pixels = [];
    for (const n of [1, 2]) pixels.push(h.pixelDifference(await h.picture(page, n), ref['picture' + n]).count);
    assert.deepEqual(pixels, [0, 0], 'the pictures\' pixels that differ from the desktop\'s');

    t.diagnostic(`${c.name}: T = ${shownT}; ${texts.length} read-outs, data table ${r.common} rows (${r.cells} cells),`
      + ` messages ${messages.length}: the desktop's`);
    await w.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });
}
