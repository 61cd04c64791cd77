// The page's comparison panel, "Сравнить методы…" (F9): its controls send the program commands
// ("compare-run:2", web/WebCompare.h) through the page's queue, and the program hands back what the
// panel shows as one JSON text: the state, the plots and the mechanisms as SVG, the table. The
// drawings are the program's own (graphics/); the panel only places them and reads the controls.
var VendrimarCompare = (function () {
  'use strict';
  var panel = null, parts = {}, state = null;
  var replay = null;  // the replay's timer and where it started

  var STYLE =
    '#compare{position:fixed;inset:2vh 2vw;margin:0;padding:8px;border:1px solid #808080;background:#f0f0f0;' +
    'font:13px sans-serif;z-index:20;overflow:auto;box-shadow:0 4px 16px rgba(0,0,0,.3)}' +
    '#compare .bar{display:flex;flex-wrap:wrap;gap:6px;align-items:center;margin-bottom:4px}' +
    '#compare .bar progress{flex:1;min-width:120px}' +
    '#compare .main{display:grid;grid-template-columns:3fr 2fr;gap:8px}' +
    '#compare .plot svg,#compare .mechanisms svg{width:100%;height:auto;display:block;background:#fff}' +
    '#compare table{border-collapse:collapse;margin-top:6px;background:#fff}' +
    '#compare td,#compare th{border:1px solid #c0c0c0;padding:2px 6px;text-align:left;white-space:nowrap}' +
    '#compare .close{margin-left:auto}';

  function el(tag, attrs, text) {
    var e = document.createElement(tag);
    Object.keys(attrs || {}).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (text !== undefined) e.textContent = text;
    return e;
  }
  function send(name) { VendrimarPage.command(name); }

  function button(id, onClick) {
    var b = el('button', { id: id, type: 'button' });
    b.addEventListener('click', onClick);
    return b;
  }

  function build() {
    var style = el('style');
    style.textContent = STYLE;
    document.head.appendChild(style);
    panel = el('div', { id: 'compare', role: 'dialog' });
    var bar = el('div', { 'class': 'bar' });
    parts.secondsLabel = el('label', { 'for': 'compare-seconds' });
    parts.seconds = el('input', { id: 'compare-seconds', type: 'text', size: '6' });
    parts.seconds.addEventListener('keydown', function (ev) { if (ev.key === 'Enter') run(); });
    parts.run = button('compare-run', run);
    parts.cancel = button('compare-cancel', function () { send('compare-cancel'); });
    parts.progress = el('progress', { id: 'compare-progress', max: '1000', value: '0' });
    parts.csv = button('compare-csv', function () { send('compare-csv'); });
    parts.setup = button('compare-setup', function () { send('compare-setup'); });
    parts.close = button('compare-close', function () { stopReplay(); send('compare-close'); });
    parts.close.className = 'close';
    parts.close.textContent = '×';
    [parts.secondsLabel, parts.seconds, parts.run, parts.cancel, parts.progress, parts.csv, parts.setup, parts.close]
      .forEach(function (e) { bar.appendChild(e); });
    parts.status = el('div', { id: 'compare-status', role: 'status' });

    var main = el('div', { 'class': 'main' });
    var left = el('div'), right = el('div');
    var choose = el('div', { 'class': 'bar' });
    parts.quantityLabel = el('label', { 'for': 'compare-quantity' });
    parts.quantity = el('select', { id: 'compare-quantity' });
    parts.quantity.addEventListener('change', function () { send('compare-quantity:' + parts.quantity.value); });
    parts.log = el('input', { id: 'compare-log', type: 'checkbox' });
    parts.log.addEventListener('change', function () { send('compare-log:' + (parts.log.checked ? 1 : 0)); });
    parts.logLabel = el('label', { 'for': 'compare-log' });
    [parts.quantityLabel, parts.quantity, parts.log, parts.logLabel].forEach(function (e) { choose.appendChild(e); });
    parts.quantityPlot = el('div', { id: 'compare-quantity-plot', 'class': 'plot' });
    parts.deviationPlot = el('div', { id: 'compare-deviation-plot', 'class': 'plot' });
    [choose, parts.quantityPlot, saveBar('quantity'), parts.deviationPlot, saveBar('deviation')]
      .forEach(function (e) { left.appendChild(e); });

    parts.mechanisms = el('div', { id: 'compare-mechanisms', 'class': 'mechanisms' });
    var replayBar = el('div', { 'class': 'bar' });
    parts.play = button('compare-play', function () { if (replay) stopReplay(); else startReplay(); });
    parts.time = el('input', { id: 'compare-time', type: 'range', min: '0', max: '0', value: '0' });
    parts.time.addEventListener('input', function () { stopReplay(); send('compare-time:' + parts.time.value); });
    [parts.play, parts.time].forEach(function (e) { replayBar.appendChild(e); });
    var viewBar = el('div', { 'class': 'bar' });
    parts.paceLabel = el('label', { 'for': 'compare-pace' });
    parts.pace = el('select', { id: 'compare-pace' });
    parts.pace.addEventListener('change', function () { stopReplay(); send('compare-pace:' + parts.pace.value); });
    parts.zoomLabel = el('label', { 'for': 'compare-zoom' });
    parts.zoom = el('input', { id: 'compare-zoom', type: 'range', min: '1', max: '8', step: '0.25', value: '1' });
    parts.zoom.addEventListener('input', function () { send('compare-zoom:' + parts.zoom.value); });
    [parts.paceLabel, parts.pace, parts.zoomLabel, parts.zoom].forEach(function (e) { viewBar.appendChild(e); });
    [parts.mechanisms, replayBar, viewBar, saveBar('mechanisms')].forEach(function (e) { right.appendChild(e); });
    main.appendChild(left);
    main.appendChild(right);
    parts.table = el('table', { id: 'compare-table' });
    [bar, parts.status, main, parts.table].forEach(function (e) { panel.appendChild(e); });
    document.body.appendChild(panel);
  }

  // PNG and SVG of a drawing: the SVG is the program's; the PNG is that SVG drawn on a canvas
  function saveBar(which) {
    var b = el('div', { 'class': 'bar' });
    var png = button('compare-png-' + which, function () { savePng(which); });
    var svg = button('compare-svg-' + which, function () { send('compare-svg:' + which); });
    png.dataset.text = 'png';
    svg.dataset.text = 'svg';
    b.appendChild(png);
    b.appendChild(svg);
    return b;
  }
  function savePng(which) {
    var holder = { quantity: parts.quantityPlot, deviation: parts.deviationPlot, mechanisms: parts.mechanisms }[which];
    var svg = holder.querySelector('svg');
    if (!svg) return;
    var w = Number(svg.getAttribute('width')), h = Number(svg.getAttribute('height'));
    var image = new Image();
    image.onload = function () {
      var canvas = el('canvas', { width: String(w), height: String(h) });
      var g = canvas.getContext('2d');
      g.fillStyle = '#fff';
      g.fillRect(0, 0, w, h);
      g.drawImage(image, 0, 0, w, h);
      canvas.toBlob(function (blob) {
        blob.arrayBuffer().then(function (buffer) {
          VendrimarPage.download(state.texts.stem + ' ' + which + ' ' + VendrimarPage.timestamp() + '.png', 'image/png',
                                 new Uint8Array(buffer));
        });
      }, 'image/png');
    };
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(holder.innerHTML);
  }

  function run() {
    stopReplay();
    send('compare-run:' + parts.seconds.value);
  }

  // the replay: the model time goes at the pace, and the program draws the update it has reached
  function startReplay() {
    if (!state || !state.samples) return;
    var from = Number(parts.time.value) >= state.samples - 1 ? 0 : Number(parts.time.value);
    var lastTime = Number(String(state.lastTime).replace(',', '.'));
    var rate = Number(String(state.paceRate).replace(',', '.'));
    var begun = performance.now(), fromTime = (from + 1) / state.samples * lastTime;
    replay = setInterval(function () {
      var t = fromTime + (performance.now() - begun) / 1000 * rate;
      var sample = Math.min(state.samples - 1, Math.max(0, Math.round(t / lastTime * state.samples) - 1));
      parts.time.value = String(sample);
      send('compare-time:' + sample);
      if (sample >= state.samples - 1) stopReplay();
    }, 40);
    parts.play.textContent = state.texts.pause;
  }
  function stopReplay() {
    if (replay) clearInterval(replay);
    replay = null;
    if (state) parts.play.textContent = state.texts.play;
  }

  function fill(select, items) {
    if (select.options.length === items.length) return;
    select.textContent = '';
    items.forEach(function (text, i) { select.appendChild(el('option', { value: String(i) }, text)); });
  }

  function show(json) {
    var s = JSON.parse(json);
    if (!panel) build();
    var t = s.texts;
    panel.hidden = !s.open;
    panel.setAttribute('aria-label', t.title);
    parts.secondsLabel.textContent = t.seconds;
    parts.run.textContent = t.run;
    parts.cancel.textContent = t.cancel;
    parts.csv.textContent = t.csv;
    parts.setup.textContent = t.setup;
    parts.quantityLabel.textContent = t.quantity;
    parts.logLabel.textContent = t.log;
    parts.paceLabel.textContent = t.pace;
    parts.zoomLabel.textContent = t.zoom;
    panel.querySelectorAll('[data-text]').forEach(function (b) { b.textContent = t[b.dataset.text]; });
    if (!replay) parts.play.textContent = t.play;
    fill(parts.quantity, s.quantities);
    fill(parts.pace, s.paces);
    if (document.activeElement !== parts.seconds) parts.seconds.value = s.seconds;
    parts.quantity.value = String(s.quantity);
    parts.log.checked = s.log;
    parts.pace.value = String(s.pace);
    parts.zoom.value = String(s.zoom).replace(',', '.');
    parts.run.disabled = s.running;
    parts.cancel.disabled = !s.running;
    parts.progress.value = s.progress;
    parts.status.textContent = s.status;
    if (s.mechanismsSvg !== undefined) parts.mechanisms.innerHTML = s.mechanismsSvg;
    if (s.quantitySvg !== undefined) {
      parts.quantityPlot.innerHTML = s.quantitySvg;
      parts.deviationPlot.innerHTML = s.deviationSvg;
      parts.table.textContent = '';
      s.table.forEach(function (row, r) {
        var tr = el('tr');
        row.forEach(function (cell) { tr.appendChild(el(r === 0 ? 'th' : 'td', {}, cell)); });
        parts.table.appendChild(tr);
      });
      parts.time.max = String(Math.max(0, s.samples - 1));
    }
    if (s.samples !== undefined && !replay) parts.time.value = String(s.sample);
    state = s.samples !== undefined ? s : Object.assign(state || {}, { texts: s.texts });
    if (!s.open) stopReplay();
  }

  return { show: show };
})();
