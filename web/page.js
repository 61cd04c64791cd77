// The page's script: builds the window from the layout the program hands over, queues what the
// user does for the program's event pump, and carries out what the program shows and asks for
// (texts, ticks, pictures, the message box, the About window, files and the clipboard).
//
// The program owns every control's state: a click or a typed text is queued and the program, when
// it serves the queue, puts the result back on the page. So the page shows what the run reads.
'use strict';

var VendrimarPage = (function () {
  var EVENT = { Click: 0, Input: 1, Command: 2, OpenFile: 3, AboutClosed: 4, FileUnreadable: 5 };
  var queue = [];
  var busy = false;   // a call of the program is under way (a run sleeping in its pump included)
  var ready = false;  // the program has started
  var encoder = new TextEncoder();
  var boxes = {}, options = {}, checks = {}, pictures = {};
  var form = null, fileLimit = 0, mainLoaded = true;
  var legendSvg = '', legendLayer = null;
  var pageTexts = {};  // the page's own texts, from the program (web/PageTexts.h)

  function el(tag, attrs, text) {
    var e = document.createElement(tag);
    for (var k in attrs || {}) e.setAttribute(k, attrs[k]);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function place(e, c) {
    e.style.left = c.x + 'px';
    e.style.top = c.y + 'px';
    e.style.width = c.w + 'px';
    e.style.height = c.h + 'px';
  }

  // --- the queue and the program's turn ---

  function post(kind, target, data) {
    if (!mainLoaded && kind !== EVENT.AboutClosed) return;
    queue.push({ kind: kind, target: target, data: data === undefined ? '' : data });
    kick();
  }

  // Between runs the page hands the queue over itself, in a task of its own: after the event that
  // queued it has been dispatched to its end (a check box's click is undone by then, and only then
  // may the program tick it). During a run the run's pump takes the queue.
  var serveChannel = new MessageChannel(), serveAsked = false;
  serveChannel.port1.onmessage = function () {
    serveAsked = false;
    serve();
  };
  function kick() {
    if (busy || !ready || queue.length === 0 || serveAsked) return;
    serveAsked = true;
    serveChannel.port2.postMessage(0);
  }
  function serve() {
    if (busy || !ready || queue.length === 0) return;
    busy = true;
    lastFrame = performance.now();
    requestAnimationFrame(frameLoop);
    Promise.resolve(Module.ccall('vendrimar_serve', null, [], [], { async: true })).then(function () {
      busy = false;
      kick();
    });
  }

  function nextEvent() {
    var e = queue.shift();
    if (!e) return 0;
    var target = encoder.encode(e.target);
    var data = e.data instanceof Uint8Array ? e.data : encoder.encode(e.data);
    var p = _malloc(12 + target.length + data.length);
    HEAP32[p >> 2] = e.kind;
    HEAP32[(p >> 2) + 1] = target.length;
    HEAP32[(p >> 2) + 2] = data.length;
    HEAPU8.set(target, p + 12);
    HEAPU8.set(data, p + 12 + target.length);
    return p;
  }

  // The browser's turn: a message to ourselves lets it serve input and paint and comes straight
  // back; a frame that is overdue is waited for, so that a long run still paints.
  var channel = new MessageChannel(), wakeUps = [], lastFrame = performance.now();
  channel.port1.onmessage = function () {
    var f = wakeUps.shift();
    if (f) f();
  };
  // while the program works, the page notes when the browser last painted
  function frameLoop() {
    lastFrame = performance.now();
    if (busy) requestAnimationFrame(frameLoop);
  }
  function yieldThen(wakeUp) {
    if (!document.hidden && performance.now() - lastFrame > 40) {
      requestAnimationFrame(function () { setTimeout(wakeUp, 0); });
      return;
    }
    wakeUps.push(wakeUp);
    channel.port2.postMessage(0);
  }

  // --- building the window ---

  function build(layoutJson, limit) {
    var layout = JSON.parse(layoutJson);
    fileLimit = limit;
    form = document.getElementById('Form1');
    form.style.width = layout.width + 'px';
    form.style.height = layout.height + 'px';
    form.setAttribute('aria-label', layout.title);
    document.title = layout.title;
    var frames = {}, lastInTabOrder = [];
    built = [];
    // in the page's order: what is drawn behind first, then the controls in the tab order
    layout.controls.forEach(function (c) {
      var e;
      switch (c.kind) {
        case 'frame':
          // drawn behind its options, which are the window's own controls in the tab order
          e = el('div', { id: c.id, class: 'frame', role: 'radiogroup', 'aria-label': c.caption });
          e.appendChild(el('span', { class: 'caption', 'aria-hidden': 'true' }, c.caption));
          frames[c.id] = e;
          break;
        case 'label':
          e = el('label', { class: 'label' }, c.caption);
          if (c.for) e.htmlFor = c.for;
          break;
        case 'text':
          e = el('input', { id: c.id, type: 'text', class: 'text', spellcheck: 'false', autocomplete: 'off' });
          e.value = c.caption;
          e.addEventListener('input', function () { post(EVENT.Input, c.id, e.value); });
          boxes[c.number] = e;
          break;
        case 'option':
        case 'check': {
          var box = el('input', { id: c.id, type: c.kind === 'option' ? 'radio' : 'checkbox' });
          if (c.kind === 'option') box.name = c.group;
          box.addEventListener('click', function (ev) {
            ev.preventDefault();  // the program decides, and shows it
            post(EVENT.Click, c.id);
          });
          e = el('label', { class: c.kind });
          e.appendChild(box);
          if (c.caption) e.appendChild(el('span', {}, c.caption));
          (c.kind === 'option' ? options : checks)[c.number] = box;
          if (c.kind === 'check' && !c.caption) box.setAttribute('aria-label', c.name);
          break;
        }
        case 'button':
          e = el('button', { id: c.id, type: 'button', class: 'button' }, c.caption);
          e.addEventListener('click', function () { post(EVENT.Click, c.id); });
          break;
        case 'picture':
          // focusable, for the keyboard's context menu; last in the tab order (see below)
          e = el('canvas', { id: c.id, class: 'picture', width: c.w, height: c.h, role: 'img', tabindex: '0' });
          pictures[c.number] = e;
          if (c.number === 2) {  // the legend's layer over the oscillogram, transparent for the mouse
            legendLayer = el('div', { class: 'legend', 'aria-hidden': 'true' });
            legendLayer.hidden = true;
            place(legendLayer, c);
          }
          e.addEventListener('contextmenu', function (ev) { openMenu(ev, c.number === 1 ? menus.picture1 : menus.picture2); });
          break;
        case 'sketch':
          e = el('div', { id: c.id, class: 'sketch', role: 'img' });
          e.innerHTML = c.svg;
          break;
        default:
          return;
      }
      built.push({ kind: c.kind, element: e });
      place(e, c);
      if (c.tip) e.title = c.tip;
      if (c.name && c.kind !== 'check') e.setAttribute('aria-label', c.name);
      if (c.description) e.setAttribute('aria-description', c.description);
      if (c.kind === 'picture') lastInTabOrder.push(e);
      else form.appendChild(e);
      if (c.kind === 'picture' && c.number === 2) lastInTabOrder.push(legendLayer);
      if (c.frame) {
        var owns = frames[c.frame].getAttribute('aria-owns');
        frames[c.frame].setAttribute('aria-owns', (owns ? owns + ' ' : '') + c.id);
      }
    });
    // the pictures after the desktop's tab stops, so that Tab walks those first
    lastInTabOrder.forEach(function (e) { form.appendChild(e); });
    // A right click, Shift+F10 or the Menu key on any control but a text box (which has the browser's
    // own menu, as a box on the desktop has its own) opens the window's menu, as on the desktop.
    form.addEventListener('contextmenu', function (ev) {
      if (ev.target.classList.contains('text')) return;
      openMenu(ev, menus.window);
    });
    buildAbout(layout.about);
    document.getElementById('about-close').addEventListener('click', closeAbout);
    takeTexts(layout);
    document.documentElement.lang = layout.language;
    showLanguage(layout.language);
    ticked['page-fit'] = sizing.fitted;
    startSizing();
  }

  // The About window: a dialog over the page, at the desktop window's place from the main window.
  function buildAbout(a) {
    var d = document.getElementById('about');
    aboutPlace = a;
    d.style.width = a.w + 'px';
    document.getElementById('about-title').textContent = a.title;
    var body = d.querySelector('.body');
    body.style.height = a.h + 'px';
    var text = document.getElementById('about-text');
    place(text, a.text);
    text.setAttribute('aria-label', a.text.name);
    text.title = a.text.description;
    var credit = document.getElementById('about-credit');
    place(credit, a.credit);
    credit.textContent = a.credit.caption;
    var close = document.getElementById('about-close');
    place(close, a.close);
    close.textContent = a.close.caption;
    close.title = a.close.tip;
  }

  // --- the language: the program's texts in it, chosen outside the window or in its menu ---

  var built = [];  // the controls as build() made them, in the layout's order
  var kLanguageKey = 'vendrimar.language';
  // The language chosen on this browser before; else the first of the browser's own that the program
  // offers; else Russian.
  function language() {
    var chosen = null;
    try { chosen = localStorage.getItem(kLanguageKey); } catch (e) { /* storage refused: nothing chosen */ }
    if (chosen === 'ru' || chosen === 'en') return chosen;
    var wanted = navigator.languages || [navigator.language || ''];
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i]).toLowerCase().slice(0, 2);
      if (code === 'ru' || code === 'en') return code;
    }
    return 'ru';
  }
  function chooseLanguage(code) { post(EVENT.Command, 'lang-' + code); }
  // the program has switched: the page remembers it, however it was chosen
  function rememberLanguage(code) {
    try { localStorage.setItem(kLanguageKey, code); } catch (e) { /* not remembered, still switched */ }
  }
  // the menus and the page's own texts of a layout
  function takeTexts(layout) {
    menus = layout.menus;
    pageTexts = layout.texts;
    menus.window = menus.window.concat([null, { text: pageTexts.fitted, tip: pageTexts.fittedTip, tick: 'toggle', command: 'page-fit', page: true }]);
    allEntries = [].concat(menus.picture1, menus.picture2, menus.window).filter(function (e) { return e && e.keys; });
    document.getElementById('closed-text').textContent = pageTexts.closed;
    document.getElementById('restart').textContent = pageTexts.restart;
    document.getElementById('languages').setAttribute('aria-label', pageTexts.languages);
  }
  // The window's texts again, from the layout in another language: the same controls in the same
  // order, only their captions, names and tips change (the boxes' texts come from the program).
  function relabel(layoutJson) {
    var layout = JSON.parse(layoutJson);
    layout.controls.forEach(function (c, i) {
      var e = built[i] && built[i].element;
      if (!e) return;
      switch (c.kind) {
        case 'frame':
          e.setAttribute('aria-label', c.caption);
          e.querySelector('.caption').textContent = c.caption;
          break;
        case 'label':
        case 'button':
          e.textContent = c.caption;
          break;
        case 'option':
        case 'check': {
          var span = e.querySelector('span');
          if (span) span.textContent = c.caption;
          if (c.kind === 'check' && !c.caption) e.querySelector('input').setAttribute('aria-label', c.name);
          break;
        }
      }
      if (c.tip) e.title = c.tip;
      if (c.name && c.kind !== 'check') e.setAttribute('aria-label', c.name);
      if (c.description) e.setAttribute('aria-description', c.description);
    });
    buildAbout(layout.about);
    takeTexts(layout);
    document.documentElement.lang = layout.language;
    showLanguage(layout.language);
    rememberLanguage(layout.language);
  }
  function showLanguage(code) {
    document.querySelectorAll('#languages button').forEach(function (b) {
      b.setAttribute('aria-pressed', b.dataset.language === code ? 'true' : 'false');
    });
  }

  // --- the window's size: fitted to the browser's area, or the desktop's exact size ---
  //
  // Fitted (as the page opens), the window and its dialogs are enlarged or reduced by the largest
  // factor at which the window fits the browser's area, as the desktop's --scale fit finds it: in
  // steps of a quarter of a device pixel per pixel of the window, so that at every fourth step a
  // picture's pixel is a whole square of device pixels and between them the blocks repeat evenly.
  // The pictures keep their own pixels and are shown without smoothing (each pixel a sharp block of
  // device pixels); only below one device pixel a pixel are they smoothed, so that no point of a trace
  // is dropped. The texts and the sketch are laid out again at the factor and stay sharp.
  var sizing = { fitted: true, factor: 1, natural: null };
  var kMinFactor = 0.25, kFactorSteps = 4;
  function fittingFactor() {
    var area = document.documentElement;
    var room = Math.min(area.clientWidth / sizing.natural.width, area.clientHeight / sizing.natural.height);
    var step = 1 / (kFactorSteps * (window.devicePixelRatio || 1));
    return Math.max(kMinFactor, Math.floor(room / step + 1e-9) * step);
  }
  function applySize() {
    var win = document.getElementById('window');
    var f = sizing.fitted ? fittingFactor() : 1;
    sizing.factor = f;
    win.style.zoom = f === 1 ? '' : String(f);
    document.getElementById('message').style.zoom = win.style.zoom;
    win.classList.toggle('reduced', f * (window.devicePixelRatio || 1) < 1);
    // fitted, the window is centred and the page never scrolls
    document.documentElement.classList.toggle('fitted', sizing.fitted && f > kMinFactor);
    closeMenu();
    placeAbout();
  }
  function setFitted(on) {
    sizing.fitted = on;
    ticked['page-fit'] = on;
    applySize();
  }
  // the window's size at factor 1, margins included, measured once; then fitted, and again at every
  // change of the browser's area, its zoom or the screen's density
  function startSizing() {
    var win = document.getElementById('window');
    var r = win.getBoundingClientRect(), margin = parseFloat(getComputedStyle(win).marginTop) || 0;
    sizing.natural = { width: r.width + 2 * margin, height: r.height + 2 * margin };
    window.addEventListener('resize', applySize);
    (function watchDensity() {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function once() {
        query.removeEventListener('change', once);
        applySize();
        watchDensity();
      });
    })();
    document.getElementById('titlebar').addEventListener('dblclick', function () { setFitted(!sizing.fitted); });
    applySize();
  }

  // --- what the program shows ---

  // A long number shows its leading digits: each changed box is scrolled back to its start. Setting
  // scrollLeft lays the page out again, so the boxes a turn of the program changed are scrolled back
  // together once the turn is over, one layout a turn rather than one a box.
  var unscrolled = new Set();
  function scrollBack() {
    unscrolled.forEach(function (e) {
      if (document.activeElement !== e) e.scrollLeft = 0;
      else e.setSelectionRange(0, 0);
    });
    unscrolled.clear();
  }
  function setText(box, text) {
    var e = boxes[box];
    if (!e || e.value === text) return;
    e.value = text;
    if (unscrolled.size === 0) queueMicrotask(scrollBack);
    unscrolled.add(e);
  }
  function setVisible(box, visible) {
    var e = boxes[box];
    if (!e) return;
    e.hidden = !visible;
  }
  function setOption(option, checked, enabled) {
    var e = options[option];
    if (!e) return;
    e.checked = checked;
    e.disabled = !enabled;
    e.parentNode.classList.toggle('disabled', !enabled);
  }
  function setCheck(box, checked) {
    var e = checks[box];
    if (e) e.checked = checked;
  }
  function markOption(option, note) {
    var e = options[option];
    if (!e) return;
    var label = e.parentNode;
    if (label.dataset.tip === undefined) label.dataset.tip = label.title;
    label.classList.toggle('marked', note !== '');
    label.title = note ? note + '\n' + label.dataset.tip : label.dataset.tip;
  }
  function focusBox(box) {
    var e = boxes[box];
    if (!e || e.hidden) return;
    e.focus();
    e.select();
  }
  function showPicture(picture, rgba, left, top, width, height) {
    var canvas = pictures[picture];
    if (!canvas) return;
    var image = new ImageData(new Uint8ClampedArray(rgba), width, height);
    canvas.getContext('2d').putImageData(image, left, top);
  }
  function showLegend(svg) {
    legendSvg = svg;
    legendLayer.innerHTML = svg;
    legendLayer.hidden = !svg;
  }
  function closeMainWindow() {
    mainLoaded = false;
    queue = queue.filter(function (e) { return e.kind === EVENT.AboutClosed; });
    closeMenu();
    form.hidden = true;
    document.getElementById('window').hidden = true;
    document.getElementById('closed').hidden = false;
  }

  // --- the message box: modal, one OK button; the run waits until it is dismissed ---

  var messageIsOpen = false, focusBefore = null;
  function openMessage(text, title) {
    var d = document.getElementById('message');
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text.replace(/\r\n/g, '\n');
    focusBefore = document.activeElement;
    messageIsOpen = true;
    closeMenu();
    d.showModal();
    document.getElementById('message-ok').focus();
  }
  function messageOpen() { return messageIsOpen; }

  // --- the About window: modeless, its text editable until it is closed ---

  var aboutPlace = null;
  function openAbout(text) {
    var d = document.getElementById('about');
    if (!d.open) {
      var help = document.getElementById('about-text');
      help.value = text.replace(/\r\n/g, '\n');
      help.setSelectionRange(0, 0);
      help.scrollTop = 0;
      d.show();
      placeAbout();
    }
    document.getElementById('about-close').focus();
  }
  // The desktop's place on the screen, here from the main window's corner at the window's factor,
  // moved back inside the browser's area where it would reach past its edge (the upper-left corner
  // wins), so that «Закрыть» is always in sight.
  function placeAbout() {
    var d = document.getElementById('about');
    if (!d.open) return;
    var f = sizing.factor, area = document.documentElement;
    d.style.zoom = f === 1 ? '' : String(f);
    var r = form.getBoundingClientRect(), size = d.getBoundingClientRect();
    var left = Math.max(0, Math.min(r.left + aboutPlace.x * f, area.clientWidth - size.width));
    var top = Math.max(0, Math.min(r.top + aboutPlace.y * f, area.clientHeight - size.height));
    // a zoomed element's own lengths are zoomed too
    d.style.left = (left + window.scrollX) / f + 'px';
    d.style.top = (top + window.scrollY) / f + 'px';
  }
  function closeAbout() {
    var d = document.getElementById('about');
    if (!d.open) return;
    d.close();
  }

  // --- context menus and shortcuts ---

  // the menus' entries, from the program's table of commands (layout/Commands.h); ticks by command
  var menus = { picture1: [], picture2: [], window: [] }, allEntries = [];
  var ticked = { 'pace-max': true };

  function run(entry, entries) {
    closeMenu();
    if (entry.page) {  // the page's own: the window's size
      if (entry.command === 'page-fit') setFitted(!sizing.fitted);
    } else if (entry.tick === 'radio') {  // one of its menu's radio entries
      entries.forEach(function (e) { if (e && e.tick === 'radio') ticked[e.command] = false; });
      ticked[entry.command] = true;
      post(EVENT.Command, entry.command);
    } else if (entry.tick === 'toggle') {
      ticked[entry.command] = !ticked[entry.command];
      post(EVENT.Command, entry.command + (ticked[entry.command] ? '-on' : '-off'));
    } else if (entry.command === 'copy-picture1' || entry.command === 'copy-picture2') {
      copyPicture(entry.command === 'copy-picture1' ? 1 : 2);  // within the user's gesture
    } else if (entry.command === 'open-setup') {
      chooseFile();  // a browser opens its file picker only within the user's gesture
    } else {
      post(EVENT.Command, entry.command);
    }
  }

  function menuElement(entries) {
    var m = el('div', { class: 'menu', role: 'menu' });
    entries.forEach(function (entry) {
      if (!entry) {
        m.appendChild(el('div', { class: 'separator', role: 'separator' }));
        return;
      }
      var on = !!(entry.tick && ticked[entry.command]);
      var role = entry.tick === 'radio' ? 'menuitemradio' : entry.tick ? 'menuitemcheckbox' : 'menuitem';
      var item = el('div', { class: 'item', role: role, tabindex: '-1' });
      item.appendChild(el('span', { class: 'menu-tick' }, on ? (entry.tick === 'radio' ? '●' : '✓') : ''));
      item.appendChild(el('span', { class: 'menu-text' }, entry.text));
      item.appendChild(el('span', { class: 'menu-keys' }, entry.keys || (entry.submenu ? '▸' : '')));
      if (entry.tick) item.setAttribute('aria-checked', String(on));
      if (entry.tip) item.title = entry.tip;
      if (entry.submenu) {
        item.setAttribute('aria-haspopup', 'menu');
        var sub = menuElement(entry.submenu);
        sub.classList.add('submenu');
        item.appendChild(sub);
        item.addEventListener('click', function (ev) {
          ev.stopPropagation();
          if (ev.target === item || !sub.contains(ev.target)) toggleSubmenu(item, sub, !sub.classList.contains('shown'));
        });
        item.addEventListener('mouseenter', function () { placeSubmenu(item, sub); });
      } else {
        item.addEventListener('click', function (ev) { ev.stopPropagation(); run(entry, entries); });
      }
      item.addEventListener('keydown', function (ev) {
        if (ev.key === 'Enter' || ev.key === ' ') { ev.preventDefault(); item.click(); }
      });
      m.appendChild(item);
    });
    m.addEventListener('keydown', function (ev) {
      var items = Array.prototype.filter.call(m.children, function (c) { return c.classList.contains('item'); });
      var i = items.indexOf(document.activeElement), n = items.length;
      var to = ev.key === 'ArrowDown' ? (i + 1) % n : ev.key === 'ArrowUp' ? (i + n - 1) % n
        : ev.key === 'Home' ? 0 : ev.key === 'End' ? n - 1 : -1;
      var current = items[i], sub = current && current.querySelector(':scope > .submenu');
      if (to >= 0) {
        items[to].focus({ preventScroll: true });
      } else if (ev.key === 'ArrowRight' && sub) {
        toggleSubmenu(current, sub, true);
      } else if ((ev.key === 'ArrowLeft' || ev.key === 'Escape') && m.classList.contains('submenu')) {
        m.classList.remove('shown');
        m.parentNode.focus({ preventScroll: true });
      } else {
        return;
      }
      ev.preventDefault();
      ev.stopPropagation();
    });
    return m;
  }
  function toggleSubmenu(item, sub, show) {
    placeSubmenu(item, sub);
    sub.classList.toggle('shown', show);
    var first = show && sub.querySelector('.item');
    if (first) first.focus({ preventScroll: true });
  }
  // A submenu opens to the right of its entry, or to the left where the area ends, and moves up as
  // far as it would reach past the area's bottom.
  function placeSubmenu(item, sub) {
    var area = document.documentElement, r = item.getBoundingClientRect();
    sub.style.visibility = 'hidden';
    sub.style.top = '';
    sub.classList.add('measured');
    var size = sub.getBoundingClientRect();
    sub.classList.remove('measured');
    sub.style.visibility = '';
    sub.classList.toggle('leftward', r.right + size.width > area.clientWidth && r.left - size.width >= 0);
    var below = r.top + size.height - area.clientHeight;
    if (below > 0) sub.style.top = (-4 - below) / menuZoom() + 'px';
  }

  // A menu opens where the click is, or from the keyboard at the focused control, within the
  // browser's area: flipped up or left where it would reach past an edge. It is fixed to the area and
  // takes the focus without scrolling the page; closed, it gives the focus back.
  var openedMenu = null, focusBeforeMenu = null;
  function menuZoom() { return Math.max(1, sizing.factor); }  // as large as the window, at least as the browser's
  function openMenu(ev, entries) {
    ev.preventDefault();
    ev.stopPropagation();
    if (!mainLoaded || messageIsOpen) return;
    closeMenu();
    focusBeforeMenu = document.activeElement;
    openedMenu = menuElement(entries);
    var z = menuZoom();
    openedMenu.style.zoom = z === 1 ? '' : String(z);
    openedMenu.style.visibility = 'hidden';
    document.body.appendChild(openedMenu);
    var x = ev.clientX, y = ev.clientY;
    var fromKeys = ev.button === -1 || (ev.clientX === 0 && ev.clientY === 0);
    if (fromKeys && ev.target.getBoundingClientRect) {  // Shift+F10 or the Menu key
      var r = ev.target.getBoundingClientRect();
      x = r.left + Math.min(4 * z, r.width / 2);
      y = r.top + Math.min(4 * z, r.height / 2);
    }
    var area = document.documentElement, size = openedMenu.getBoundingClientRect();
    if (x + size.width > area.clientWidth) x = Math.max(0, x - size.width);
    if (y + size.height > area.clientHeight) y = Math.max(0, y - size.height);
    openedMenu.style.left = x / z + 'px';
    openedMenu.style.top = y / z + 'px';
    openedMenu.style.visibility = '';
    var first = openedMenu.querySelector('.item');
    if (first) first.focus({ preventScroll: true });
  }
  function closeMenu() {
    if (!openedMenu) return;
    var hadFocus = openedMenu.contains(document.activeElement);
    openedMenu.remove();
    openedMenu = null;
    if (hadFocus && focusBeforeMenu && focusBeforeMenu.isConnected) focusBeforeMenu.focus({ preventScroll: true });
  }
  document.addEventListener('click', closeMenu);
  // the page scrolled by the user takes the menu's place away; opening a menu never scrolls it
  document.addEventListener('scroll', function (ev) {
    if (!openedMenu || !openedMenu.contains(ev.target)) closeMenu();
  }, true);

  // the run buttons' function keys and the tools' shortcuts, from anywhere in the window
  var runKeys = { F5: 'Command1', F6: 'Command2', F7: 'Command3', F8: 'Command10' };
  function shortcut(ev) {
    var key = ev.key.length === 1 ? ev.key.toUpperCase() : ev.key;
    if (ev.code && /^Digit[12]$/.test(ev.code)) key = ev.code.slice(5);
    if (ev.code === 'KeyS') key = 'S';
    if (ev.code === 'KeyO') key = 'O';
    if (ev.code === 'KeyC') key = 'C';
    var name = (ev.ctrlKey ? 'Ctrl+' : '') + (ev.altKey ? 'Alt+' : '') + (ev.shiftKey ? 'Shift+' : '') + key;
    return name;
  }
  document.addEventListener('keydown', function (ev) {
    if (!mainLoaded || messageIsOpen) return;
    if (ev.key === 'Escape' && openedMenu) { closeMenu(); return; }
    if (ev.key === 'Escape' && document.getElementById('about').open
        && document.getElementById('about').contains(document.activeElement)) { closeAbout(); return; }
    if (runKeys[ev.key] && !ev.ctrlKey && !ev.altKey && !ev.shiftKey && !ev.metaKey) {
      ev.preventDefault();
      if (!ev.repeat) post(EVENT.Click, runKeys[ev.key]);
      return;
    }
    var name = shortcut(ev);
    for (var i = 0; i < allEntries.length; ++i) {
      if (allEntries[i].keys === name) {
        ev.preventDefault();
        if (!ev.repeat) run(allEntries[i], []);
        return;
      }
    }
  });

  // --- files and the clipboard ---

  function download(name, type, bytes) {
    var blob = bytes instanceof Blob ? bytes : new Blob([bytes], { type: type });
    var url = URL.createObjectURL(blob);
    var a = el('a', { href: url, download: name });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  function copyText(text) {
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(clipboardRefused);
    else clipboardRefused();
  }
  // An SVG picture drawn into a canvas's 2D context at (x, y); resolves once it is there (or could
  // not be drawn).
  function drawSvg(g, svg, x, y) {
    return new Promise(function (resolve) {
      var image = new Image();
      image.onload = function () { g.drawImage(image, x, y); resolve(); };
      image.onerror = function () { resolve(); };
      image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svg);
    });
  }
  // The picture's pixels, with the oscillogram's legend over them where the page shows it; with a
  // frame (the saved oscillogram's margin of axis numbers), inside it on white.
  function pictureCanvas(picture, frame) {
    var canvas = pictures[picture];
    var legend = picture === 2 ? legendSvg : '';
    if (!legend && !(frame && frame.svg)) return Promise.resolve(canvas);
    var c = document.createElement('canvas'), g = c.getContext('2d');
    var left = frame && frame.svg ? frame.left : 0, top = frame && frame.svg ? frame.top : 0;
    var drawn = Promise.resolve();
    if (frame && frame.svg) {
      var size = /width="(\d+)" height="(\d+)"/.exec(frame.svg);
      c.width = Number(size[1]);
      c.height = Number(size[2]);
      g.fillStyle = '#ffffff';
      g.fillRect(0, 0, c.width, c.height);
      drawn = drawSvg(g, frame.svg, 0, 0);
    } else {
      c.width = canvas.width;
      c.height = canvas.height;
    }
    return drawn.then(function () {
      g.drawImage(canvas, left, top);
      return legend ? drawSvg(g, legend, left, top) : null;
    }).then(function () { return c; });
  }
  function pictureBlob(picture, frame) {
    return pictureCanvas(picture, frame).then(function (c) {
      return new Promise(function (resolve) { c.toBlob(resolve, 'image/png'); });
    });
  }
  function savePicture(picture, name, frame) {
    pictureBlob(picture, frame).then(function (blob) { download(name, 'image/png', blob); });
  }
  // exactly the picture's pixels, as the page shows them
  function copyPicture(picture) {
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return clipboardRefused();
    navigator.clipboard.write([new ClipboardItem({ 'image/png': pictureBlob(picture) })]).catch(clipboardRefused);
  }
  function clipboardRefused() {
    pageMessage(pageTexts.clipboard);
  }
  // a message of the page itself, shown when the program's box is not open
  function pageMessage(text) {
    if (messageIsOpen) return;
    openMessage(text, document.title);
  }

  function chooseFile() {
    var input = document.getElementById('open-file');
    input.value = '';
    input.click();
  }
  function openFile(file) {
    if (!file || !mainLoaded) return;
    file.slice(0, fileLimit).arrayBuffer().then(function (buffer) {
      post(EVENT.OpenFile, file.name, new Uint8Array(buffer));
    }, function (error) {
      post(EVENT.FileUnreadable, file.name, String(error && error.message || error));
    });
  }

  function two(n) { return (n < 10 ? '0' : '') + n; }
  function timestamp() {
    var d = new Date();
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + ' '
      + two(d.getHours()) + '-' + two(d.getMinutes()) + '-' + two(d.getSeconds());
  }

  // the page's own elements (web/shell.html), there before this script runs
  (function () {
    var message = document.getElementById('message');
    document.getElementById('message-ok').addEventListener('click', function () { message.close(); });
    message.addEventListener('close', function () {
      messageIsOpen = false;
      if (focusBefore && focusBefore.focus) focusBefore.focus();
    });
    var about = document.getElementById('about');
    about.addEventListener('close', function () { post(EVENT.AboutClosed, 'Form2'); });
    document.getElementById('open-file').addEventListener('change', function (ev) { openFile(ev.target.files[0]); });
    document.addEventListener('dragover', function (ev) { ev.preventDefault(); });
    document.addEventListener('drop', function (ev) {
      ev.preventDefault();
      if (!messageIsOpen && ev.dataTransfer.files.length) openFile(ev.dataTransfer.files[0]);
    });
    document.getElementById('restart').addEventListener('click', function () { location.reload(); });
    document.querySelectorAll('#languages button').forEach(function (b) {
      b.addEventListener('click', function () { chooseLanguage(b.dataset.language); });
    });
    showLanguage(language());
  })();

  return {
    build: build, relabel: relabel, language: language, setText: setText, setVisible: setVisible, setOption: setOption, setCheck: setCheck,
    focusBox: focusBox, markOption: markOption, showPicture: showPicture, showLegend: showLegend, closeMainWindow: closeMainWindow,
    openMessage: openMessage, messageOpen: messageOpen, openAbout: openAbout, nextEvent: nextEvent,
    yieldThen: yieldThen, download: download, copyText: copyText, savePicture: savePicture,
    copyPicture: copyPicture, chooseFile: chooseFile, timestamp: timestamp,
    command: function (name) { post(EVENT.Command, name); },  // the comparison panel's (web/compare.js)
    started: function () { ready = true; kick(); },
  };
})();

Module['postRun'] = [function () { VendrimarPage.started(); }];

// The WebAssembly that the page's first script is compiling (shell.html), instantiated with the
// imports of Emscripten's runtime, in place of the runtime's own way from the script's data: address.
Module['instantiateWasm'] = function (imports, receive) {
  VendrimarWasm.then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
  });
  return {};
};
