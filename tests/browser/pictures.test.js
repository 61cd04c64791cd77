// The oscillogram saved for a worksheet: the picture's own pixels inside a margin of axis numbers;
// with the legend on, the legend and the traces' names over the picture as the page shows them.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

async function chord(page, ...keys) {
  for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
}

// The saved PNG against the canvas: its size, whether the canvas's pixels are there unchanged at the
// margin's corner (and how many differ), and the dark pixels in the left and bottom margins.
function compare(page, png, left, top) {
  return page.evaluate(async (png, left, top) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const canvas = document.getElementById('Picture2');
    const own = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const inner = g.getImageData(left, top, canvas.width, canvas.height).data;
    let differ = 0;
    for (let i = 0; i < own.length; i += 4) if (own[i] !== inner[i] || own[i + 1] !== inner[i + 1] || own[i + 2] !== inner[i + 2]) ++differ;
    const ink = (x, y, w, hh) => {
      const d = g.getImageData(x, y, w, hh).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 300) ++n;
      return n;
    };
    return { width: image.width, height: image.height, differ, leftInk: ink(0, top, left, canvas.height),
      bottomInk: ink(0, top + canvas.height, image.width, image.height - top - canvas.height) };
  }, png.toString('base64'), left, top);
}

test('the saved oscillogram has its axis numbers, and the legend with the traces\' names when on', async () => {
  const w = await h.openPage();
  const { page } = w;
  await page.click('#Command1');
  await h.waitFor(page, () => Number(document.getElementById('Text10').value.replace(',', '.')) > 1, 'T > 1');
  await page.click('#Command2');
  await h.waitIdle(page);

  await chord(page, 'Control', 'Alt', 'Digit2');  // "Сохранить изображение…"
  const plain = await h.downloaded(w, 'the oscillogram');
  assert.match(plain.name, /^осциллограмма \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$/);
  const a = await compare(page, plain.bytes, 22, 8);
  assert.deepEqual([a.width, a.height, a.differ], [409 + 32, 241 + 36, 0], 'the picture\'s pixels inside the margin');
  assert.ok(a.leftInk > 50 && a.bottomInk > 100, `the numbers in the margin: ${a.leftInk}, ${a.bottomInk}`);

  const picture = await page.$('#Picture2');
  await picture.click({ button: 'right' });
  await page.evaluate(() => [...document.querySelectorAll('body > .menu .item')]
    .find((e) => e.textContent.includes('Легенда цветов и масштабов')).click());
  await h.waitIdle(page);
  const names = await page.$$eval('.legend text', (ts) => ts.map((t) => t.textContent));
  // the legend's rows (T and the four traces), then the names at the ends
  assert.deepEqual(names.filter((n) => /^(fi1|w1|fi2|w2)$/.test(n)).sort(), ['fi1', 'fi1', 'fi2', 'fi2', 'w1', 'w1', 'w2', 'w2']);
  await chord(page, 'Control', 'Alt', 'Digit2');
  const withLegend = await h.downloaded(w, 'the oscillogram with its legend');
  const b = await compare(page, withLegend.bytes, 22, 8);
  assert.deepEqual([b.width, b.height], [a.width, a.height]);
  assert.ok(b.differ > 500, `the legend over the picture: ${b.differ} pixels`);
  assert.ok(b.leftInk === a.leftInk, 'the same margin');
  await w.close();
});
