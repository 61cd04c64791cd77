// The page during a run: the run leaves the browser its turn at every screen update, so a click on
// a check box is served while the run goes on, Stop ends the run, and closing the tab in mid-run
// is clean. How quickly a click is served is bench/web's to measure.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

const moreThan = (t) => Number(document.getElementById('Text10').value.replace(',', '.')) > t;

test('a click is served during a run, and Stop ends it', async () => {
  const w = await h.openPage();
  const { page } = w;
  await page.click('#Command1');
  await h.waitFor(page, moreThan, 'T > 0,1', { arg: 0.1 });
  assert.equal(await page.$eval('#Check15', (e) => e.checked), false);
  await page.click('#Check15');  // VX1 onto the oscillogram, in mid-run
  await h.waitFor(page, () => document.getElementById('Check15').checked, 'VX1 ticked');
  const tickedAt = await h.time(page);
  await h.waitFor(page, moreThan, 'the run going on', { arg: tickedAt + 0.1 });
  assert.equal(await page.evaluate(() => window.vendrimarCalls), 1, 'the run is under way');

  await page.click('#Command2');
  await h.waitIdle(page, 10000);
  const stoppedAt = await h.text(page, 10);
  await h.sleep(300);
  assert.equal(await h.text(page, 10), stoppedAt, 'the run has ended');
  await w.close();
});

test('closing the tab in mid-run is clean', async () => {
  const w = await h.openPage();
  const { page } = w;
  await page.click('#Command1');
  await h.waitFor(page, moreThan, 'T > 0,1', { arg: 0.1 });
  await page.close({ runBeforeUnload: true });
  assert.deepEqual(w.problems, []);
  await w.close();
});
