// The default lesson by clicks, as a user gives it: Start, Stop, Continue, the NC0 step; both
// pictures and every box against the desktop program after the same presses, every text and pixel
// exactly.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

const moreThan = (t) => Number(document.getElementById('Text10').value.replace(',', '.')) > t;

test('the default lesson by clicks shows the desktop program\'s pictures and read-outs', async () => {
  const w = await h.openPage();
  const { page } = w;
  assert.equal(await page.title(), 'Vendrimar1');

  await page.click('#Command1');  // "Начать"
  await h.waitFor(page, moreThan, 'T > 0,3', { arg: 0.3 });
  await page.click('#Command2');  // "Остановить", served while the run is under way
  await h.waitIdle(page);
  const stoppedAt = await h.text(page, 10);

  await page.click('#Command3');  // "Продолжить"
  await h.waitFor(page, moreThan, 'T 0,2 s on', { arg: (await h.time(page)) + 0.2 });
  await page.click('#Command2');
  await h.waitIdle(page);
  const continuedTo = await h.text(page, 10);

  await page.click('#Command10');  // "Сделать NC0 шагов решения": 100 steps more
  await h.waitIdle(page);
  assert.notEqual(await h.text(page, 10), continuedTo);

  const ref = h.reference('-', `start=${stoppedAt}`, `continue=${continuedTo}`, 'nc0');
  await h.assertSamePictures(page, ref);
  await h.assertSameTexts(page, ref);
  assert.equal(await h.messageShown(page), null);
  await w.close();
});
