// Plays the browser build by touch in Debian's Chromium, as a phone in portrait and in
// landscape: the privacy consent, a level until pairs are removed and money grows, a
// reload that resumes the same level, money, clock and board, a hidden tab that pauses
// the clock, and a second visit with the network cut. Screenshots of every step go to
// OUT (default build-web/browser-test). Prints what it measured: the first frame, frame
// cost in play, memory, the size of what the page loads (under 3 MB gzipped).
//
//   node play.test.mjs SITE [OUT]      (SITE: a test build, scripts/web.sh --test)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {serve} from './serve.mjs';

const SITE = path.resolve(process.argv[2] || '../../build-web/test-site');
const OUT = path.resolve(process.argv[3] || '../../build-web/browser-test');
fs.mkdirSync(OUT, {recursive: true});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

async function until(what, fn, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn().catch(() => undefined);
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

const PHONES = {
  portrait: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  landscape: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
              isLandscape: true},
};

class Game {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.errors = [];
    page.on('console', (m) => {
      // Chromium's own note about the touches CDP injects (they arrive as not cancelable
      // while it thinks a scroll may start); a finger on the canvas is cancelable.
      const injected = /^Ignored attempt to cancel a touch\w+ event with cancelable=false/;
      if (m.type() === 'error' && !injected.test(m.text())) this.errors.push(m.text());
      const first = /first frame drawn after (\d+) ms/.exec(m.text());
      if (first) this.firstFrame = Number(first[1]);
    });
    page.on('pageerror', (e) => this.errors.push(e.message));
  }
  command(line) {
    return this.page.evaluate((l) => Module.pairlinkCommand(l), line);
  }
  async json(line) {
    return JSON.parse((await this.command(line)).trim().split('\n').pop());
  }
  async store() {
    return (await this.json('store dump')).store;
  }
  async ready() {
    await until('the game', () => this.page.evaluate(
        () => typeof Module !== 'undefined' && !!Module.pairlinkCommand && !!Module.plFrameMs));
  }
  async scene() {
    return (await this.json('dump')).scene;
  }
  // A touch at the centre of the named object, where a finger would press it.
  async touch(objectName) {
    const at = await this.page.evaluate((n) => Module.pairlinkScreenPoint(n), objectName);
    if (!at) throw new Error('no object ' + objectName);
    const [x, y, w, h] = at.split(' ').map(Number);
    const vp = this.page.viewport();
    await this.page.touchscreen.tap(x * vp.width / w, (h - y) * vp.height / h);
    await sleep(120);
  }
  async shot(step) {
    await this.page.screenshot({path: path.join(OUT, `${this.name}-${step}.png`)});
  }
  // The board's cells as the object tree holds them.
  async cells() {
    const tree = await this.json('dump');
    const found = [];
    const walk = (o) => {
      const gl = (o.components || []).find((c) => c.type === 'GL');
      if (gl && /^cell\d\d$/.test(o.name)) found.push({name: o.name, ...gl.fields});
      (o.children || []).forEach(walk);
    };
    tree.objects.forEach(walk);
    return found;
  }
  async gameField(field) {
    const tree = await this.json('dump');
    let value;
    const walk = (o) => {
      const g = (o.components || []).find((c) => c.type === 'Game');
      if (g) value = g.fields[field];
      (o.children || []).forEach(walk);
    };
    tree.objects.forEach(walk);
    return value;
  }
}

function boardOf(store) {
  const b = {};
  for (const [k, v] of Object.entries(store)) if (/^(icon|active)\d\d$/.test(k)) b[k] = v.value;
  return b;
}

async function scenario(browser, phone, site) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONES[phone]);
  const game = new Game(page, phone);
  const t0 = Date.now();
  await page.goto(site.url);
  await game.ready();
  await until('the first frame', async () => game.firstFrame !== undefined);
  console.log(`${phone}: first frame ${game.firstFrame} ms after the page started loading` +
              ` (${Date.now() - t0} ms from the test's navigation)`);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const vp = PHONES[phone];
  check(size[0] === vp.width * vp.deviceScaleFactor && size[1] === vp.height * vp.deviceScaleFactor,
        `${phone}: the canvas fills the page at the pixel ratio (${size.join('x')})`);
  await game.shot('1-consent');

  // The consent, by touch.
  await until('the consent dialog', async () => await game.page.evaluate(
      () => Module.pairlinkScreenPoint('policy_toggle')) !== '');
  await game.touch('policy_toggle');
  await until('the accept button', async () => await game.page.evaluate(
      () => Module.pairlinkScreenPoint('B_policy_yes')) !== '');
  await game.shot('2-consent-ticked');
  await game.touch('B_policy_yes');
  await until('the consent to be stored', async () => (await game.store()).policy_accept?.value === 1);
  check(true, `${phone}: the consent is given by touch`);
  await game.shot('2-menu');

  // A level by touch.
  await game.touch('B_play');
  await until('the game screen', async () => (await game.scene()) === 'Game');
  await sleep(600);
  await game.shot('3-level');
  const money0 = await game.gameField('SCORE');
  let removed = 0;
  const tried = new Set();
  for (let round = 0; round < 40 && removed < 3; ++round) {
    const cells = (await game.cells()).filter((c) => c.active_on && c.icon > 0);
    let pair = null;
    for (let a = 0; a < cells.length && !pair; ++a)
      for (let b = a + 1; b < cells.length && !pair; ++b)
        if (cells[a].icon === cells[b].icon && !tried.has(cells[a].name + cells[b].name))
          pair = [cells[a], cells[b]];
    if (!pair) break;
    tried.add(pair[0].name + pair[1].name);
    await game.touch(pair[0].name);
    await game.touch(pair[1].name);
    await sleep(250);
    const after = (await game.cells()).find((c) => c.name === pair[0].name);
    if (!after.active_on) ++removed;
  }
  await sleep(400);
  const money1 = await game.gameField('SCORE');
  check(removed >= 1 && money1 > money0,
        `${phone}: pairs removed by touch (${removed}) and money grew (${money0} -> ${money1})`);
  await game.shot('4-pairs-removed');
  // The page's sounds are Ogg Vorbis: every one played so far loaded, with its length.
  const trouble = (await game.json('log')).log.filter(
      (l) => /^(Sound|Music) |taken as 1 second/.test(l));
  check(trouble.length === 0, `${phone}: the sounds load and play (${trouble.join(' | ')})`);
  const costs = await page.evaluate(() => Module.plFrameMs.slice(-120));
  costs.sort((a, b) => a - b);
  const heap = await page.evaluate(() => ({
    wasm: HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0}));
  console.log(`${phone}: frame in play ${costs[costs.length >> 1].toFixed(2)} ms median, ` +
              `${costs[Math.floor(costs.length * 0.95)].toFixed(2)} ms 95th; memory ` +
              `${(heap.wasm / 2 ** 20).toFixed(0)} MB wasm + ${(heap.js / 2 ** 20).toFixed(0)} MB JS`);

  // A reload right after: the same level, money, clock and board as in play.
  const level = await game.gameField('LEVEL');
  const board = {};
  for (const c of await game.cells()) {
    board['icon' + c.name.slice(4)] = c.icon;
    board['active' + c.name.slice(4)] = c.active_on ? 1 : 0;
  }
  const clock = await game.gameField('timer1');
  await page.reload();
  game.firstFrame = undefined;
  await game.ready();
  const after = await game.store();
  check(after.level?.value === level && after.money?.value === money1,
        `${phone}: the reload keeps level ${after.level?.value} and money ${after.money?.value}`);
  check(JSON.stringify(boardOf(after)) === JSON.stringify(Object.fromEntries(
            Object.entries(board).sort(([a], [b]) => (a < b ? -1 : 1)))) &&
        Object.keys(board).length === 140, `${phone}: the reload keeps the board`);
  check(Math.abs(after.timer1?.value - clock) < 0.5,
        `${phone}: the reload keeps the clock (${clock?.toFixed(2)} -> ${after.timer1?.value?.toFixed(2)})`);
  await game.shot('5-reloaded');
  await game.touch('B_play');
  await until('the game screen again', async () => (await game.scene()) === 'Game');
  await sleep(500);
  const resumed = await game.gameField('timer1');
  check(Math.abs(resumed - clock) < 1.5, `${phone}: the level resumes at its clock (${resumed?.toFixed(2)})`);
  await game.shot('6-resumed');

  // A hidden tab pauses the clock.
  const other = await context.newPage();
  await other.bringToFront();
  await until('the game tab to be hidden', () => page.evaluate(() => document.visibilityState === 'hidden'));
  const hiddenAt = await game.gameField('timer1');
  await sleep(2000);
  await page.bringToFront();
  await until('the game tab to be seen', () => page.evaluate(() => document.visibilityState === 'visible'));
  await sleep(1000);
  const shownAt = await game.gameField('timer1');
  check(Math.abs(hiddenAt - shownAt) < 0.05,
        `${phone}: a hidden tab pauses the clock (${hiddenAt?.toFixed(2)} -> ${shownAt?.toFixed(2)})`);
  await game.shot('7-paused-after-hiding');
  await other.close();

  // The network cut: the service worker starts the game.
  await until('the service worker', () => page.evaluate(async () => {
    const r = await navigator.serviceWorker.ready;
    const keys = await caches.keys();
    const c = await caches.open(keys.find((k) => k.startsWith('pairlink-')));
    return r.active && navigator.serviceWorker.controller && (await c.keys()).length >= 8;
  }));
  await page.setOfflineMode(true);
  await page.reload();
  await game.ready();
  await until('the menu offline', async () => (await game.scene()) === 'Menu');
  check(true, `${phone}: the game starts with the network cut`);
  await sleep(300);
  await game.shot('8-offline');
  check(game.errors.length === 0, `${phone}: no console error (${game.errors.join(' | ')})`);
  await context.close();
}

const site = await serve(SITE);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-chromium-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        headless: true, userDataDir: profile, args});
let total = 0;
for (const f of fs.readdirSync(SITE)) total += zlib.gzipSync(fs.readFileSync(path.join(SITE, f)), {level: 9}).length;
check(total < 3e6, `everything the page loads: ${total} bytes gzipped, under 3 MB`);
try {
  for (const phone of ['portrait', 'landscape']) await scenario(browser, phone, site);
} catch (e) {
  failures.push(e.message);
  console.log('FAIL ' + e.stack);
} finally {
  await browser.close();
  await site.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(failures.length ? `${failures.length} failed` : 'all passed');
process.exit(failures.length ? 1 : 0);
