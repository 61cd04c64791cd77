// The page as a user first meets it, from file://, and what it does with what a user types and
// opens: the window's defaults, the message of a bad input, a set-up saved and opened again, a bad
// set-up file. Every text against the desktop program's.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const h = require('./harness');

const kSample = path.join(__dirname, '..', 'lesson', 'falling-crank.txt');

async function chord(page, ...keys) {
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
}

test('the page opens from file:// with the window of the desktop program', async () => {
  const w = await h.openPage();
  const { page } = w;
  assert.equal(await page.title(), 'Vendrimar1');
  const size = await page.$eval('#Form1', (e) => [e.clientWidth, e.clientHeight]);
  assert.deepEqual(size, [796, 556]);
  await h.assertSameTexts(page, h.reference('-'));  // the defaults, and each read-out's name
  await w.close();  // nothing asked of the network, nothing on the console
});

test('a browser without Uint8Array.fromBase64 decodes the program the older way and starts alike', async () => {
  const w = await h.openPage();
  const page = await w.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await h.speaks(page);
  await page.evaluateOnNewDocument(() => { delete Uint8Array.fromBase64; });
  await page.goto(w.page.url());
  await h.waitFor(page, () => picturePixelsDrawn(1) && picturePixelsDrawn(2), 'the grids drawn');
  assert.equal(await page.evaluate(() => Uint8Array.fromBase64), undefined);
  const ref = h.reference('-');
  await h.assertSameTexts(page, ref);
  await h.assertSamePictures(page, ref);
  assert.deepEqual(errors, []);
  await w.close();
});

test('a text that is no number gets the desktop\'s message, and the run does not start', async () => {
  const w = await h.openPage();
  const { page } = w;
  await h.typeInto(page, 1, '1.5');  // a point, not the decimal comma
  await page.click('#Command1');
  await h.waitFor(page, () => document.getElementById('message').open, 'the message');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-input-'));
  const file = path.join(dir, 'bad.txt');
  fs.writeFileSync(file, fs.readFileSync(kSample, 'utf8').replace('m1 = 1', 'm1 = 1.5'));
  const ref = h.reference(file, 'start');
  assert.equal(await h.messageShown(page), ref.messages[0].replace(/\r\n/g, '\n'));
  // modal: the page's other controls take no click until OK
  await page.click('#Command6', { delay: 0 }).catch(() => {});
  assert.equal(await page.evaluate(() => document.getElementById('about').open), false);
  await page.click('#message-ok');
  await h.waitIdle(page);
  assert.equal(await h.messageShown(page), null);
  assert.equal(await h.text(page, 10), 'Text10');
  fs.rmSync(dir, { recursive: true, force: true });
  await w.close();
});

test('a set-up saved from the page opens again as it was, and is the desktop\'s file', async () => {
  const w = await h.openPage();
  const { page } = w;
  await (await page.$('#open-file')).uploadFile(kSample);
  await h.waitIdle(page);
  await h.typeInto(page, 7, '2,5');  // w10
  await h.waitIdle(page);
  await chord(page, 'Control', 'KeyS');  // "Сохранить параметры…"
  const saved = await h.downloaded(w, 'the set-up');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-setup-'));
  const file = path.join(dir, 'saved.txt');
  fs.writeFileSync(file, saved.bytes);
  const edited = path.join(dir, 'edited.txt');
  fs.writeFileSync(edited, fs.readFileSync(kSample, 'utf8').replace('w10 = 0', 'w10 = 2,5'));
  assert.equal(saved.bytes.toString('utf8'), h.reference('-', `open=${edited}`).setUpFile);
  const before = await h.boxTexts(page);
  await w.close();

  const again = await h.openPage();
  await (await again.page.$('#open-file')).uploadFile(file);
  await h.waitIdle(again.page);
  assert.deepEqual(await h.boxTexts(again.page), before);
  await h.assertSameTexts(again.page, h.reference('-', `open=${file}`));
  fs.rmSync(dir, { recursive: true, force: true });
  await again.close();
});

test('a bad set-up file gets the desktop\'s message and changes nothing; a short one takes the defaults', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vendrimar-bad-setup-'));
  const cases = {
    'key-twice.txt': fs.readFileSync(kSample, 'utf8').replace(/^m2 = .*\n/m, '$&m2 = 5\n'),
    'not-a-setup.txt': 'hello\n',
    'unknown-word.txt': fs.readFileSync(kSample, 'utf8').replace('method = elastic', 'method = euler'),
  };
  const w = await h.openPage();
  const { page } = w;
  await h.typeInto(page, 3, '4');  // m3, typed before: it stays
  await h.waitIdle(page);
  const before = await h.boxTexts(page);
  for (const [name, text] of Object.entries(cases)) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, text);
    await (await page.$('#open-file')).uploadFile(file);
    await h.waitFor(page, () => document.getElementById('message').open, `the message about ${name}`);
    const ref = h.reference('-', `open=${file}`);
    assert.equal(await h.messageShown(page), ref.messages[0].replace(/\r\n/g, '\n'), name);
    await page.click('#message-ok');
    await h.waitIdle(page);
    assert.deepEqual(await h.boxTexts(page), before, `${name} changed nothing`);
  }
  // a short file: what it leaves out takes the default, m3 typed before included
  const short = path.join(dir, 'short.txt');
  fs.writeFileSync(short, 'vendrimar-setup 1\nm1 = 7\n');
  await (await page.$('#open-file')).uploadFile(short);
  await h.waitIdle(page);
  assert.equal(await h.messageShown(page), null);
  assert.deepEqual([await h.text(page, 1), await h.text(page, 3)], ['7', '3']);
  await h.assertSameTexts(page, h.reference('-', `open=${short}`));
  fs.rmSync(dir, { recursive: true, force: true });
  await w.close();
});

test('the page names the desktop program\'s version, in its head and in the About window', async () => {
  const { execFileSync } = require('node:child_process');
  const version = execFileSync(process.env.VENDRIMAR, ['--version'], { encoding: 'utf8' }).trim().split(' ').pop();
  assert.match(version, /^\d+\.\d+\.\d+$/);
  const w = await h.openPage();
  const { page } = w;
  assert.equal(await page.$eval('meta[name="version"]', (m) => m.content), version);
  await page.click('#Command6');  // "About"
  await h.waitFor(page, () => document.getElementById('about').open, 'the About window');
  assert.equal(await page.$eval('#about-version', (e) => (e.checkVisibility() ? e.textContent : null)), `Vendrimar ${version}`);
  await w.close();
});
