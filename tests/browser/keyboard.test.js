// The window by keyboard alone: Tab walks the desktop's tab order (an option group is one stop, at
// its selected option; past the last control the focus leaves the page, where the desktop window
// comes back to its first), the run buttons' keys F5 to F8 run the lesson from anywhere, Enter and
// Space press a focused button; the result is the desktop's after the same presses.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

const moreThan = (t) => Number(document.getElementById('Text10').value.replace(',', '.')) > t;
const focused = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

// The desktop's tab stops now: an enabled, shown control; of an option group the selected option.
function tabStops(page, order) {
  return page.evaluate((order) => order.filter((id) => {
    const e = document.getElementById(id);
    if (!e || e.disabled || e.hidden || e.offsetParent === null) return false;
    return e.type !== 'radio' || e.checked;
  }), order);
}

test('Tab walks the desktop\'s tab order, and Shift+Tab back', async () => {
  const w = await h.openPage();
  const { page } = w;
  const ref = h.reference('-');
  const expected = await tabStops(page, ref.tabOrder);
  assert.ok(expected.length > 50);
  const walked = [];
  for (let i = 0; i < expected.length; ++i) {
    await page.keyboard.press('Tab');
    walked.push(await focused(page));
  }
  // past the last control the page hands the focus on to the browser, as pages do
  assert.deepEqual(walked, expected);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(page), expected[expected.length - 2]);
  await w.close();
});

test('a lesson by keyboard alone: F5, F6, F7, F8, Enter and Space', async () => {
  const w = await h.openPage();
  const { page } = w;
  await page.keyboard.press('Tab');  // into the window; from here on no mouse
  await page.keyboard.press('F5');  // "Начать"
  await h.waitFor(page, moreThan, 'T > 0,2', { arg: 0.2 });
  await page.keyboard.press('F6');  // "Остановить"
  await h.waitIdle(page);
  const stoppedAt = await h.text(page, 10);
  await page.keyboard.press('F7');  // "Продолжить"
  await h.waitFor(page, moreThan, 'T 0,1 s on', { arg: (await h.time(page)) + 0.1 });
  await page.keyboard.press('F6');
  await h.waitIdle(page);
  const continuedTo = await h.text(page, 10);
  await page.keyboard.press('F8');  // "Сделать NC0 шагов решения"
  await h.waitIdle(page);

  // Tab to "Сделать NC0 шагов решения" and press it with Space, then with Enter
  for (let i = 0; i < 200 && (await focused(page)) !== 'Command10'; ++i) await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'Command10');
  await page.keyboard.press('Space');
  await h.waitIdle(page);
  await page.keyboard.press('Enter');
  await h.waitIdle(page);

  const ref = h.reference('-', `start=${stoppedAt}`, `continue=${continuedTo}`, 'nc0', 'nc0', 'nc0');
  await h.assertSamePictures(page, ref);
  await h.assertSameTexts(page, ref);
  await w.close();
});
