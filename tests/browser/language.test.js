// The page in English: the browser's language as the first guess, the switch outside the window and
// the window's menu, each choice remembered by the browser; the numbers follow the language's form.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

const caption = (page, id) => page.evaluate((id) => document.getElementById(id).textContent, id);
const value = (page, id) => page.evaluate((id) => document.getElementById(id).value, id);

test('an English browser gets the English window; the switch turns it Russian and back', async () => {
  const w = await h.openPage({ languages: ['en-GB', 'en'] });
  const { page } = w;
  assert.equal(await caption(page, 'Command1'), 'Start');
  assert.equal(await value(page, 'Text18'), '0.00001');  // the step's default in the English form
  assert.equal(await page.evaluate(() => document.getElementById('Command6').title), 'A window of help about the program');

  // typed in the English form, the number runs; then the switch to Russian keeps its value
  await page.click('#Text11', { clickCount: 3 });
  await page.keyboard.type('0.25');
  await page.click('#languages button[data-language="ru"]');
  await h.waitIdle(page);
  assert.equal(await caption(page, 'Command1'), 'Начать');
  assert.equal(await value(page, 'Text11'), '0,25');
  assert.equal(await value(page, 'Text18'), '0,00001');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ru');
  await w.close();
});

test('a Russian browser gets the Russian window; the menu\'s English is remembered by the page', async () => {
  const w = await h.openPage({ languages: ['de-DE', 'ru'] });
  const { page } = w;
  assert.equal(await caption(page, 'Command1'), 'Начать');
  // the window's menu: the language entries name themselves in both languages
  await page.click('#Command1', { button: 'right' });
  const entry = await page.evaluateHandle(() => [...document.querySelectorAll('.menu .item')]
    .find((e) => e.textContent.includes('Язык / Language: English')));
  assert.ok(entry.asElement(), 'the menu lists English');
  await entry.asElement().click();
  await h.waitIdle(page);
  assert.equal(await caption(page, 'Command1'), 'Start');
  assert.equal(await caption(page, 'Command5'), 'Clear graphs');
  // a run in English shows its time with a decimal point, and the message is English
  await page.click('#Text12', { clickCount: 3 });
  await page.keyboard.type('0,5');  // the Russian form is not an English number
  await page.click('#Command1');
  await h.waitIdle(page, 60000, { orMessage: true });
  assert.equal(await page.evaluate(() => document.getElementById('message-text').textContent), 'Enter the data correctly');
  // the choice outlives the page: opened again, it is English though the browser is not
  await page.reload();
  await page.waitForFunction(() => document.getElementById('Command1')
    && document.getElementById('Command1').textContent === 'Start', { timeout: 30000 });
  await w.close();
});

test('a browser in neither language gets Russian', async () => {
  const w = await h.openPage({ languages: ['de-DE', 'fr'] });
  assert.equal(await caption(w.page, 'Command1'), 'Начать');
  await w.close();
});
