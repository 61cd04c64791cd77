// The page on every screen: fitted to the browser's area at any size and density (the largest factor
// at which the window fits, the pictures sharp), switched back to the exact size, the About window
// with «Закрыть» in sight; the context menus within the area wherever they open, from the mouse and
// from the keyboard, without scrolling the page.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const h = require('./harness');

const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const area = (page) => page.evaluate(() => ({
  width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
  scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
  scrollX: window.scrollX, scrollY: window.scrollY,
}));
const within = (r, a) => r.left >= 0 && r.top >= 0 && r.right <= a.width + 0.01 && r.bottom <= a.height + 0.01;
const openMenu = (page) => page.evaluate(() => {
  const m = document.querySelector('body > .menu');
  return m && { text: m.textContent, focused: m.contains(document.activeElement) };
});

// The colours of a picture's raster, and of the device pixels the screen shows it with.
async function shownColours(w, n, rect, dpr) {
  const { page } = w;
  const shot = await page.screenshot({ encoding: 'base64', captureBeyondViewport: false });
  return page.evaluate(async (shot, n, rect, dpr) => {
    const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + shot)).blob());
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    // the device pixels inside the picture, one in from its edges, which the browser snaps to device pixels
    const x0 = Math.ceil(rect.left * dpr) + 1, y0 = Math.ceil(rect.top * dpr) + 1;
    const x1 = Math.floor(rect.right * dpr) - 1, y1 = Math.floor(rect.bottom * dpr) - 1;
    const shown = g.getImageData(x0, y0, x1 - x0, y1 - y0).data;
    const picture = document.getElementById('Picture' + n);
    const own = picture.getContext('2d').getImageData(0, 0, picture.width, picture.height).data;
    const colours = new Set();
    for (let i = 0; i < own.length; i += 4) colours.add((own[i] << 16) | (own[i + 1] << 8) | own[i + 2]);
    let foreign = 0;
    for (let i = 0; i < shown.length; i += 4) if (!colours.has((shown[i] << 16) | (shown[i + 1] << 8) | shown[i + 2])) ++foreign;
    return { foreign, devicePixels: shown.length / 4, colours: colours.size };
  }, shot, n, rect, dpr);
}

// [width, height, device pixels per CSS pixel]: a projector, a laptop's browser area, the same laptop
// at 200 % zoom, a laptop at Windows' 125 %, a 4K screen at 200 %, a small window
const screens = [[1920, 1080, 1], [1366, 617, 1], [683, 308, 2], [1093, 494, 1.25], [1920, 1080, 2], [600, 420, 1]];

test('the window fits the browser\'s area at the largest factor, its pictures sharp, About in sight', async () => {
  const w = await h.openPage({ viewport: { width: 800, height: 600 } });
  const { page } = w;
  await page.click('#Command1');  // a run's traces on the pictures, then stopped
  await h.waitFor(page, () => Number(document.getElementById('Text10').value.replace(',', '.')) > 0.3, 'T > 0,3');
  await page.click('#Command2');
  await h.waitIdle(page);
  for (const [width, height, dpr] of screens) {
    const where = `${width} × ${height} at ${dpr}`;
    await page.setViewport({ width, height, deviceScaleFactor: dpr });
    await h.waitFor(page, (dpr) => window.devicePixelRatio === dpr, 'the density', { arg: dpr });
    await h.sleep(100);
    const a = await area(page), win = await rectOf(page, '#window');
    const factor = Number(await page.$eval('#window', (e) => e.style.zoom || 1));
    const natural = { width: win.width / factor, height: win.height / factor };
    assert.ok(within(win, a), `${where}: the window ${JSON.stringify(win)} lies within the area`);
    assert.ok(a.scrollWidth <= a.width && a.scrollHeight <= a.height, `${where}: the page does not scroll`);
    // a quarter of a device pixel a pixel more and it would not fit, margins (8 CSS pixels) included
    const more = factor + 0.25 / dpr;
    assert.ok((natural.width + 16) * more > a.width || (natural.height + 16) * more > a.height,
      `${where}: factor ${factor} is the largest that fits`);
    const form = await rectOf(page, '#Form1');
    assert.ok(Math.abs(form.width - 796 * factor) < 1, `${where}: the window's own size times ${factor}`);

    const scale = factor * dpr;
    for (const n of [1, 2]) {
      const shown = await shownColours(w, n, await rectOf(page, '#Picture' + n), dpr);
      if (scale >= 1) assert.equal(shown.foreign, 0, `${where}: Picture${n} shown with colours of its own pixels only, no smoothing`);
      else assert.ok(shown.foreign > 0, `${where}: Picture${n} reduced, smoothed`);
    }

    await page.click('#Command6');  // "About"
    await h.waitIdle(page);
    const about = await rectOf(page, '#about'), close = await rectOf(page, '#about-close');
    assert.ok(within(about, a) && within(close, a), `${where}: About ${JSON.stringify(about)} and «Закрыть» in sight`);
    await page.click('#about-close');
    await h.waitIdle(page);
  }
  await w.close();
});

test('the window\'s menu switches back to the exact size, and to the fitted one', async () => {
  const w = await h.openPage({ viewport: { width: 1920, height: 1080 } });
  const { page } = w;
  const fitted = await rectOf(page, '#Form1');
  assert.equal(fitted.width, 796 * 1.75);
  const toggle = async () => {
    await page.mouse.click(10, 1070, { button: 'right' });  // the free area: outside the window
    assert.equal(await openMenu(page), null, 'no menu outside the window');
    const free = await rectOf(page, '#Form1');
    await page.mouse.click(free.left + 2, free.bottom - 2, { button: 'right' });
    const item = await page.evaluateHandle(() => [...document.querySelectorAll('body > .menu > .item')]
      .find((e) => e.textContent.includes('По размеру окна браузера')));
    const checked = await item.evaluate((e) => e.getAttribute('aria-checked'));
    await item.click();
    return checked;
  };
  assert.equal(await toggle(), 'true');
  assert.deepEqual([(await rectOf(page, '#Form1')).width, (await rectOf(page, '#Form1')).height], [796, 556]);
  assert.equal(await toggle(), 'false');
  assert.equal((await rectOf(page, '#Form1')).width, fitted.width);
  // the title bar's double click, as a desktop's
  await page.click('#titlebar', { clickCount: 2 });
  assert.equal((await rectOf(page, '#Form1')).width, 796);
  await w.close();
});

test('a context menu opens within the area wherever the click is, and the page does not scroll', async () => {
  const w = await h.openPage({ viewport: { width: 1000, height: 650 } });
  const { page } = w;
  const form = await rectOf(page, '#Form1');
  // the corners of the window: each menu flipped up or left to stay inside
  const corners = [['#Form1', form.right - 3, form.bottom - 3], ['#Form1', form.left + 3, form.bottom - 3],
    ['#Picture1', form.right - 3, form.top + 3], ['#Picture2', form.left + 100, form.bottom - 40],
    ['#Command1', null, null]];
  for (const [selector, x, y] of corners) {
    const at = x === null ? await rectOf(page, selector) : null;
    await page.mouse.click(at ? at.left + 3 : x, at ? at.bottom - 3 : y, { button: 'right' });
    const menu = await rectOf(page, 'body > .menu');
    assert.ok(within(menu, await area(page)), `${selector}: the menu ${JSON.stringify(menu)} within the area`);
    assert.ok((await openMenu(page)).focused, `${selector}: the menu has the focus`);
    await page.keyboard.press('Escape');
    assert.equal(await openMenu(page), null);
  }
  // at the exact size in a small area the page scrolls; a menu at the bottom keeps it where it is
  await page.setViewport({ width: 500, height: 400 });
  await page.click('#titlebar', { clickCount: 2 });
  await page.evaluate(() => window.scrollTo(10000, 10000));
  await h.sleep(100);  // its scroll event, which comes with the next frame, over
  const a = await area(page);
  assert.ok(a.scrollX > 0 && a.scrollY > 0, 'the page scrolls at the exact size');
  const corner = await rectOf(page, '#Form1');
  await page.mouse.click(corner.right - 3, corner.bottom - 3, { button: 'right' });
  await h.sleep(100);
  const menu = await openMenu(page);
  assert.ok(menu && menu.text.includes('Темп показа'), 'the window\'s menu stays open');
  assert.ok(within(await rectOf(page, 'body > .menu'), a));
  const after = await area(page);
  assert.deepEqual([after.scrollX, after.scrollY], [a.scrollX, a.scrollY]);
  // its submenu opens to the left, the area's right edge being near
  await page.keyboard.press('ArrowRight');
  const sub = await rectOf(page, '.menu .submenu.shown');
  assert.ok(within(sub, a), `the submenu ${JSON.stringify(sub)} within the area`);
  await w.close({ allowProblems: false });
});

test('Shift+F10 and the Menu key open the focused control\'s menu; Escape gives the focus back', async () => {
  const w = await h.openPage();
  const { page } = w;
  const cases = [['Command1', 'Темп показа'], ['Option9', 'Темп показа'], ['Check15', 'Открыть параметры'],
    ['Picture1', 'Копировать изображение'], ['Picture2', 'Копировать данные']];
  for (const [id, entry] of cases) {
    for (const keys of [['Shift', 'F10'], ['ContextMenu']]) {
      await page.focus('#' + id);
      for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(keys[keys.length - 1]);
      for (const k of keys.slice(0, -1)) await page.keyboard.up(k);
      const menu = await openMenu(page);
      assert.ok(menu && menu.text.includes(entry) && menu.focused, `${keys.join('+')} on ${id}: ${menu && menu.text}`);
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => document.activeElement.id), id);
    }
  }
  // the pictures are the last tab stops, after the desktop's
  await page.focus('#Command6');
  const stops = [];
  for (let i = 0; i < 120 && stops[stops.length - 1] !== 'Picture2'; ++i) {
    await page.keyboard.press('Tab');
    stops.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(stops.slice(-2), ['Picture1', 'Picture2']);
  // a text box keeps the browser's own menu
  await page.click('#Text1', { button: 'right' });
  assert.equal(await openMenu(page), null);
  await w.close();
});
