// Plays the browser build by touch in Debian's Chromium, as a phone in portrait and in
// landscape: the loading bar, the privacy consent, a level until pairs are removed and
// money grows, a reload that resumes the same level, money, clock and board, a hidden
// tab that pauses the clock and the sound, and a second visit with the network cut; the
// page's sound on a phone that starts audio only from a user's activation, the safe
// areas of a phone with a notch and a home bar, the page's language. Then what happens
// around the game: two tabs of it, the browser's back, a damaged or out-of-date copy of
// the save, a download that fails, a browser without WebAssembly or WebGL, and a new
// build deployed on a host that sends no Cache-Control, and the page for a screen reader,
// a switch, the keyboard and zoom (access.mjs). Screenshots of every step go to
// OUT (default build-web/browser-test). Prints what it measured: the first frame, frame
// cost in play, memory, the size of what the first frame waits for (under 3 MB gzipped).
//
//   node play.test.mjs BUILD SITE [OUT]   (BUILD: the test build's folder, SITE: its
//                                          site, both made by scripts/web.sh --test)
import {execFileSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {access} from './access.mjs';
import {leaderboard} from './leaderboard.mjs';
import {checker, sleep, waitFor} from './checks.mjs';
import {serve} from './serve.mjs';

const BUILD = path.resolve(process.argv[2] || '../../build-web/test');
const SITE = path.resolve(process.argv[3] || '../../build-web/test-site');
const OUT = path.resolve(process.argv[4] || '../../build-web/browser-test');
// Debian's python, with the packages the site's script uses.
const PYTHON = process.env.PAIRLINK_PYTHON || '/usr/bin/python3';
const ROOT = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
fs.mkdirSync(OUT, {recursive: true});
const failures = [];
const check = checker(failures);
const until = (what, fn, ms = 15000) => waitFor(what, fn, ms);

const PHONES = {
  portrait: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  landscape: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
              isLandscape: true},
};
// An iPhone's notch and home bar, in CSS pixels.
const INSETS = {top: 47, bottom: 34, left: 0, right: 0};

// Before the page's own scripts: a phone as the test needs it. Its audio contexts start
// suspended and resume only with a user's activation (the autoplay rule of phone
// browsers), and a touch on the canvas brings no mouse events after it (the game
// cancels its touches; CDP's injected ones cannot be); navigator.storage.persist is counted; the loading text is recorded as it
// changes; the browser's languages are the ones asked for.
function phone(languages) {
  const t = window.plTest = {contexts: [], persisted: 0, loading: []};
  if (languages) Object.defineProperty(navigator, 'languages', {get: () => languages});
  // Only the events that give the page a user's activation count: a touch's start does
  // not. (The browser's own flag cannot tell: the test's evaluations set it.)
  const activating = () => {
    const e = window.event;
    if (!e || !e.isTrusted) return false;
    if (e.type === 'pointerup') return e.pointerType !== 'mouse';
    if (e.type === 'pointerdown') return e.pointerType === 'mouse';
    return ['touchend', 'keydown', 'mousedown'].includes(e.type);
  };
  const Real = window.AudioContext;
  if (Real) {
    window.AudioContext = class extends Real {
      constructor(o) {
        super(o);
        this.modelled = 'suspended';
        super.suspend();
        t.contexts.push(this);
      }
      get state() { return this.modelled; }
      resume() {
        if (!activating()) return Promise.resolve();
        this.modelled = 'running';
        return super.resume();
      }
      suspend() {
        this.modelled = 'suspended';
        return super.suspend();
      }
    };
  }
  for (const type of ['mousedown', 'mouseup', 'click']) {
    window.addEventListener(type, (e) => {
      if (e.target && e.target.id === 'canvas') e.stopImmediatePropagation();
    }, true);
  }
  if (navigator.storage) navigator.storage.persist = () => { t.persisted += 1; return Promise.resolve(true); };
  let last = null;
  new MutationObserver(() => {
    const el = document.getElementById('loading-text');
    if (el && el.textContent !== last) t.loading.push(last = el.textContent);
  }).observe(document, {subtree: true, childList: true, characterData: true});
}

class Game {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.errors = [];
    this.messages = [];
    page.on('console', (m) => {
      // Chromium's own note about the touches CDP injects (they arrive as not cancelable
      // while it thinks a scroll may start); a finger on the canvas is cancelable.
      const injected = /^Ignored attempt to cancel a touch\w+ event with cancelable=false/;
      if (m.type() === 'error' && !injected.test(m.text()) &&
          !/Failed to load resource: the server responded with a status of 503/.test(m.text()))
        this.errors.push(m.text());
      this.messages.push({type: m.type(), text: m.text()});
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
  async shown(objectName) {
    return (await this.page.evaluate((n) => Module.pairlinkScreenPoint(n), objectName)) !== '';
  }
  // A touch at the centre of the named object, where a finger would press it.
  async touch(objectName) {
    const at = await this.page.evaluate((n) => {
      const r = Module.canvas.getBoundingClientRect();
      return [Module.pairlinkScreenPoint(n), r.left, r.top, r.width, r.height];
    }, objectName);
    if (!at[0]) throw new Error('no object ' + objectName);
    const [x, y, w, h] = at[0].split(' ').map(Number);
    const [left, top, width, height] = at.slice(1);
    await this.page.touchscreen.tap(left + x * width / w, top + (h - y) * height / h);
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
  // The consent, by touch; the menu after it.
  async consent() {
    await until('the consent dialog', () => this.shown('policy_toggle'));
    await this.touch('policy_toggle');
    await until('the accept button', () => this.shown('B_policy_yes'));
    await this.shot('consent-ticked');
    await this.touch('B_policy_yes');
    await until('the consent to be stored', async () => (await this.store()).policy_accept?.value === 1);
  }
  // Pairs removed by touch on the game screen (at most `want`); how many went.
  async removePairs(want) {
    let removed = 0;
    const tried = new Set();
    for (let round = 0; round < 40 && removed < want; ++round) {
      const cells = (await this.cells()).filter((c) => c.active_on && c.icon > 0);
      let pair = null;
      for (let a = 0; a < cells.length && !pair; ++a)
        for (let b = a + 1; b < cells.length && !pair; ++b)
          if (cells[a].icon === cells[b].icon && !tried.has(cells[a].name + cells[b].name))
            pair = [cells[a], cells[b]];
      if (!pair) break;
      tried.add(pair[0].name + pair[1].name);
      await this.touch(pair[0].name);
      await this.touch(pair[1].name);
      await sleep(250);
      const after = (await this.cells()).find((c) => c.name === pair[0].name);
      if (!after.active_on) ++removed;
    }
    return removed;
  }
}

// A page of the game in the context, as the named phone, loaded and ready.
async function open(context, name, site, {device = 'portrait', languages = null, insets = null, before = null} = {}) {
  const page = await context.newPage();
  await page.setViewport(PHONES[device]);
  await page.evaluateOnNewDocument(phone, languages);
  if (before) await page.evaluateOnNewDocument(...before);  // more of the device, before the page's scripts
  if (insets) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
  }
  const game = new Game(page, name);
  game.t0 = Date.now();
  await page.goto(site.url);
  await game.ready();
  return game;
}

function boardOf(store) {
  const b = {};
  for (const [k, v] of Object.entries(store)) if (/^(icon|active)\d\d$/.test(k)) b[k] = v.value;
  return b;
}

const visible = (page, selector) => page.evaluate((s) => {
  const el = document.querySelector(s);
  return !!el && !el.hidden && el.getBoundingClientRect().width > 0;
}, selector);
const textOf = (page, selector) => page.evaluate((s) => document.querySelector(s)?.textContent, selector);

async function scenario(browser, phoneName, site) {
  const context = await browser.createBrowserContext();
  // Portrait: an iPhone with its notch and home bar, in English; landscape in German.
  const insets = phoneName === 'portrait' ? INSETS : null;
  const german = phoneName === 'landscape';
  const game = await open(context, phoneName, site,
                          {device: phoneName, insets, languages: german ? ['de-DE', 'de'] : ['en-US']});
  const page = game.page;
  await until('the first frame', async () => game.firstFrame !== undefined);
  console.log(`${phoneName}: first frame ${game.firstFrame} ms after the page started loading` +
              ` (${Date.now() - game.t0} ms from the test's navigation)`);
  if (phoneName === 'portrait') {
    // The consent's "Read the privacy policy" opens the site's own page beside the game.
    const policy = await page.evaluate(async () => {
      const r = await fetch('privacy-policy.html');
      return {status: r.status, named: (await r.text()).includes('Pairlink')};
    });
    check(policy.status === 200 && policy.named,
          `the site serves its privacy policy (${policy.status})`);
  }
  const vp = PHONES[phoneName];
  const inset = insets || {top: 0, bottom: 0, left: 0, right: 0};
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const cssW = vp.width - inset.left - inset.right, cssH = vp.height - inset.top - inset.bottom;
  check(size[0] === cssW * vp.deviceScaleFactor && size[1] === cssH * vp.deviceScaleFactor,
        `${phoneName}: the canvas fills the safe area at the pixel ratio (${size.join('x')})`);
  const rect = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {top: r.top, bottom: r.bottom, left: r.left, right: r.right};
  });
  check(rect.top >= inset.top && rect.bottom <= vp.height - inset.bottom,
        `${phoneName}: the game (HUD and bonuses too) stays out of the notch and the home bar ` +
        `(${rect.top}..${rect.bottom} of ${vp.height})`);
  const loading = await page.evaluate(() => plTest.loading);
  const bytes = loading.filter((l) => /\d+\.\d \/ \d+\.\d MB/.test(l));
  check(bytes.length >= 2 && bytes[bytes.length - 1] !== bytes[0] && !(await visible(page, '#loading')),
        `${phoneName}: a loading bar with the bytes loaded (${bytes[0]} ... ${bytes[bytes.length - 1]}), ` +
        `gone once the game runs`);
  await game.shot('1-consent');

  await game.consent();
  check(true, `${phoneName}: the consent is given by touch`);
  // The touches' ends were user activations: the game's sound runs.
  const audio = await page.evaluate(() => plTest.contexts.map((c) => c.state));
  check(audio.length > 0 && audio.every((s) => s === 'running'),
        `${phoneName}: the sound starts with the first touches on a phone's autoplay rule (${audio.join(', ')})`);
  await game.shot('2-menu');
  check(await page.evaluate(() => document.documentElement.lang) === (german ? 'de' : 'en'),
        `${phoneName}: the page's language is the game's (${german ? 'de' : 'en'})`);
  const first = game.messages.find((m) => /first frame drawn/.test(m.text));
  check(first && first.type === 'log' &&
        !game.messages.some((m) => m.type === 'warn' && /first frame|^Menu|^Game/.test(m.text)),
        `${phoneName}: the game's log shows as information, not as warnings (${first?.type})`);
  check(await page.evaluate(() => plTest.persisted) === 0,
        `${phoneName}: no persistent storage asked before the player has played`);

  // A level by touch.
  await game.touch('B_play');
  await until('the game screen', async () => (await game.scene()) === 'Game');
  await sleep(600);
  await game.shot('3-level');
  await until('persistent storage to be asked', () => page.evaluate(() => plTest.persisted === 1), 3000)
      .catch(() => {});
  check(await page.evaluate(() => plTest.persisted) === 1,
        `${phoneName}: persistent storage is asked for once the player plays`);
  const money0 = await game.gameField('SCORE');
  const removed = await game.removePairs(3);
  await sleep(400);
  const money1 = await game.gameField('SCORE');
  check(removed >= 1 && money1 > money0,
        `${phoneName}: pairs removed by touch (${removed}) and money grew (${money0} -> ${money1})`);
  await game.shot('4-pairs-removed');
  // The page's sounds are Ogg Vorbis: every one played so far loaded, with its length.
  const trouble = (await game.json('log')).log.filter(
      (l) => /^(Sound|Music) |taken as 1 second/.test(l));
  check(trouble.length === 0, `${phoneName}: the sounds load and play (${trouble.join(' | ')})`);
  const costs = await page.evaluate(() => Module.plFrameMs.slice(-120));
  costs.sort((a, b) => a - b);
  const heap = await page.evaluate(() => ({
    wasm: HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0}));
  console.log(`${phoneName}: frame in play ${costs[costs.length >> 1].toFixed(2)} ms median, ` +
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
        `${phoneName}: the reload keeps level ${after.level?.value} and money ${after.money?.value}`);
  check(JSON.stringify(boardOf(after)) === JSON.stringify(Object.fromEntries(
            Object.entries(board).sort(([a], [b]) => (a < b ? -1 : 1)))) &&
        Object.keys(board).length === 140, `${phoneName}: the reload keeps the board`);
  check(Math.abs(after.timer1?.value - clock) < 0.5,
        `${phoneName}: the reload keeps the clock (${clock?.toFixed(2)} -> ${after.timer1?.value?.toFixed(2)})`);
  await game.shot('5-reloaded');
  await game.touch('B_play');
  await until('the game screen again', async () => (await game.scene()) === 'Game');
  await sleep(500);
  const resumed = await game.gameField('timer1');
  check(Math.abs(resumed - clock) < 1.5, `${phoneName}: the level resumes at its clock (${resumed?.toFixed(2)})`);
  await game.shot('6-resumed');

  // A hidden tab pauses the clock and silences the sound at once.
  const playing = await page.evaluate(() => plTest.contexts.map((c) => c.state));
  const other = await context.newPage();
  await other.bringToFront();
  await until('the game tab to be hidden', () => page.evaluate(() => document.visibilityState === 'hidden'));
  const silent = await page.evaluate(() => plTest.contexts.map((c) => c.state));
  check(playing.every((s) => s === 'running') && silent.length > 0 && silent.every((s) => s === 'suspended'),
        `${phoneName}: a hidden tab suspends the sound at once (${playing.join(', ')} -> ${silent.join(', ')})`);
  const hiddenAt = await game.gameField('timer1');
  await sleep(2000);
  await page.bringToFront();
  await until('the game tab to be seen', () => page.evaluate(() => document.visibilityState === 'visible'));
  await sleep(1000);
  const shownAt = await game.gameField('timer1');
  check(Math.abs(hiddenAt - shownAt) < 0.05,
        `${phoneName}: a hidden tab pauses the clock (${hiddenAt?.toFixed(2)} -> ${shownAt?.toFixed(2)})`);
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
  check(true, `${phoneName}: the game starts with the network cut`);
  await sleep(300);
  await game.shot('8-offline');
  check(game.errors.length === 0, `${phoneName}: no console error (${game.errors.join(' | ')})`);
  await context.close();
}

// Two tabs of the game, and the browser's back. Tab B is on the menu when tab A opens:
// A says that the game is open elsewhere until the player plays there; then B says so.
// In A, back pauses the level, closes the pause, and on the menu leaves the page. B
// then takes over on the save A left, and neither tab's close loses A's progress.
async function tabs(browser, site) {
  const context = await browser.createBrowserContext();
  const b = await open(context, 'tabs-B', site);
  await b.consent();
  const a = await open(context, 'tabs-A', site);
  await until('the second tab to say the game is open elsewhere', () => visible(a.page, '#elsewhere'), 5000)
      .catch(() => {});
  check(await visible(a.page, '#elsewhere') && !(await visible(b.page, '#elsewhere')) &&
        (await textOf(a.page, '#elsewhere-text')) === 'The game is open in another tab.',
        'two tabs: the second says that the game is open in another tab, the first plays on');
  await a.shot('1-elsewhere');
  // "Play here" moves the game to the tab asked, back and forth.
  const playHere = async (to, from) => {
    await to.page.bringToFront();
    await to.page.evaluate(() => { window.plBefore = true; });
    await to.page.tap('#play-here');
    await until('the other tab to step back', () => visible(from.page, '#elsewhere'));
    await until('the tab asked to start again on the save', () => to.page.evaluate(
        () => !window.plBefore && typeof Module !== 'undefined' && !!Module.pairlinkCommand &&
              document.getElementById('elsewhere').hidden));
  };
  await playHere(a, b);
  await playHere(b, a);
  await playHere(a, b);
  check(true, 'two tabs: "play here" moves the game to the tab asked, back and forth');

  // The browser's back is the game's back key.
  await a.touch('B_play');
  await until('the game screen', async () => (await a.scene()) === 'Game');
  await sleep(300);
  await a.page.evaluate(() => history.back());
  await sleep(500);
  check(a.page.url() === site.url && (await a.scene()) === 'Game' && (await a.shown('B_back_P')),
        'back: pauses the level and stays on the page');
  await a.shot('2-back-paused');
  await a.page.evaluate(() => history.back());
  await sleep(500);
  check(a.page.url() === site.url && (await a.scene()) === 'Game' && !(await a.shown('B_back_P')),
        'back: closes the pause');
  const removed = await a.removePairs(1);
  await sleep(300);
  const money = await a.gameField('SCORE');
  const level = await a.gameField('LEVEL');
  await a.touch('B_pause');
  await until('the pause', () => a.shown('B_menu_P'));
  await a.touch('B_menu_P');
  await until('the menu', async () => (await a.scene()) === 'Menu');
  await sleep(300);
  await a.page.evaluate(() => history.back());
  await until('the page to be left', async () => a.page.url() === 'about:blank', 5000).catch(() => {});
  check(a.page.url() === 'about:blank', `back: on the menu it leaves the page (${a.page.url()})`);
  await a.page.close();

  await until('the first tab to take over', async () => !(await visible(b.page, '#elsewhere')) &&
      (await b.page.evaluate(() => typeof Module !== 'undefined' && !!Module.pairlinkCommand)), 10000)
      .catch(() => {});
  const inB = await b.store().catch(() => ({}));
  check(removed >= 1 && inB.money?.value === money,
        `two tabs: the first takes over on the other's save (money ${money}: ${inB.money?.value})`);
  await b.page.close();
  const c = await open(context, 'tabs-C', site);
  const kept = await c.store();
  check(kept.money?.value === money && kept.level?.value === level,
        `two tabs: both closed, the game reopens with the progress made (level ${kept.level?.value}, ` +
        `money ${kept.money?.value} of ${money})`);
  check([a, b, c].every((g) => g.errors.length === 0),
        `two tabs: no console error (${[a, b, c].flatMap((g) => g.errors).join(' | ')})`);
  await context.close();
}

// The copy kept in localStorage when the page is left: an older one stamped later is
// not taken (the write number tells, not the clock), a damaged one is dropped with a
// console line, and the save in IndexedDB stands.
async function copies(browser, site) {
  const context = await browser.createBrowserContext();
  const g = await open(context, 'copies', site);
  await g.consent();
  const old = await g.page.evaluate(() => {
    const bytes = FS.readFile('/data/settings.db');
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return btoa(text);
  });
  await g.touch('B_play');
  await until('the game screen', async () => (await g.scene()) === 'Game');
  await g.removePairs(1);
  const money = await g.gameField('SCORE');
  const later = Date.now() + 1e9;
  const cases = [
    ['an older copy stamped with a later time', {time: later, number: 1, data: old}, false, money],
    ['a copy that is not base64', {time: later, number: 1e9, data: '%% not base64 %%'}, true, money],
    ['a copy that decodes to no database', {time: later, number: 1e9, data: btoa('x'.repeat(8192))}, true,
     money],
    // One left by a build before the write numbers still counts by its time, once.
    ['a copy of the build before, newer by its time', {time: later, data: old}, false, 0],
  ];
  for (const [what, copy, damaged, expected] of cases) {
    // The level saved as a hidden page saves it, all in IndexedDB; then this page
    // writes nothing more as it goes.
    await g.page.evaluate(async (c) => {
      const before = Module.plSave.writes;
      Module._pairlink_page_hidden();
      Module._pairlink_page_shown();
      Module.plSave.persist();
      while (Module.plSave.writes === before) await new Promise((r) => setTimeout(r, 20));
      Module.plSave.persist = Module.plSave.snapshot = () => {};
      localStorage.setItem('pairlink-last-save', JSON.stringify(c));
    }, copy);
    g.messages = [];
    await g.page.reload();
    let started = true;
    await g.ready().catch(() => { started = false; });
    const now = started ? await g.store() : {};
    const line = g.messages.some((m) => /damaged: it is dropped/.test(m.text));
    await sleep(300);  // a copy taken is dropped once it is in IndexedDB
    check(started && now.money?.value === expected && line === damaged &&
          (await g.page.evaluate(() => localStorage.getItem('pairlink-last-save'))) === null,
          `the copy left in localStorage: ${what} is ${expected === money ? 'not ' : ''}taken` +
          `${damaged ? ', with a console line' : ''} (money ${now.money?.value}, expected ${expected})`);
  }
  check(g.errors.length === 0, `the copies: no console error (${g.errors.join(' | ')})`);
  await context.close();
}

// The load: a download that fails says so in the player's language and retries; a
// browser without WebAssembly or WebGL is told what is missing.
async function loading(browser, site) {
  const context = await browser.createBrowserContext();
  site.fail = /^\/pairlink\.[0-9a-f]+\.data$/;
  const page = await context.newPage();
  await page.setViewport(PHONES.portrait);
  await page.evaluateOnNewDocument(phone, ['de-DE']);
  const game = new Game(page, 'loading');
  await page.goto(site.url);
  await until('the download to fail', () => visible(page, '#problem'), 10000).catch(() => {});
  check((await visible(page, '#retry')) &&
        (await textOf(page, '#problem-text')) ===
            'Das Spiel konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.' &&
        (await textOf(page, '#retry')) === 'Noch einmal',
        'loading: a failed download says so in the player\'s language, with a retry');
  await game.shot('1-failed');
  site.fail = null;
  await page.tap('#retry').catch(() => {});
  let started = true;
  await game.ready().catch(() => { started = false; });
  check(started && !(await visible(page, '#problem')), 'loading: the retry starts the game');
  await page.close();
  const missing = [
    ['WebAssembly', () => { delete window.WebAssembly; },
     'Dieser Browser kann das Spiel nicht ausführen: Ihm fehlt WebAssembly.'],
    ['WebGL', () => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return /webgl/.test(kind) ? null : get.call(this, kind, ...rest);
      };
    }, 'Dieser Browser kann das Spiel nicht anzeigen: WebGL ist ausgeschaltet oder fehlt.'],
  ];
  for (const [what, take, says] of missing) {
    const p = await context.newPage();
    await p.evaluateOnNewDocument(phone, ['de-DE']);
    await p.evaluateOnNewDocument(take);
    await p.goto(site.url);
    await until(`the note on ${what}`, () => visible(p, '#problem'), 5000).catch(() => {});
    const text = await textOf(p, '#problem-text');
    check((text || '').startsWith(says) && !(await visible(p, '#retry')),
          `loading: without ${what} the player is told so in their language (${text})`);
    await p.close();
  }
  await context.close();
}

// The second file (the level's images, the sounds, the music) held back by the host:
// the first frame does not wait for it, the consent and the menu work without it, Play
// waits with the menu on screen, and the level comes once the file is in, with no
// image or sound missing (but the menu's music, which a first visit goes without).
async function rest(browser, site) {
  const context = await browser.createBrowserContext();
  const second = /^\/pairlink-rest\.[0-9a-f]+\.data$/;
  site.hold = second;
  try {
    const game = await open(context, 'rest', site);
    await game.consent();
    await until('the menu', () => game.shown('B_play'));
    await until('the page to ask for the second file', async () => site.requests.some((r) => second.test(r)));
    await game.touch('B_play');
    await sleep(1500);
    const waiting = {scene: await game.scene(), play: await game.shown('B_play'),
                     mounted: await game.page.evaluate(() => Module.plRest.mounted)};
    await game.shot('1-play-waits');
    check(waiting.scene === 'Menu' && waiting.play && !waiting.mounted,
          `rest: Play waits on the menu while the second file is on its way (${JSON.stringify(waiting)})`);
    site.letGo();
    await until('the level', async () => (await game.scene()) === 'Game', 10000).catch(() => {});
    await sleep(800);
    await game.shot('2-level');
    const cells = (await game.cells()).filter((c) => c.active_on && c.icon > 0);
    // (The menu's music is in the second file: a first visit's menu is silent.)
    const missing = game.messages.filter((m) => /Resource not found: image|cannot be read/.test(m.text) ||
                                                (/Resource not found: sound/.test(m.text) && !/"sounds\/music"/.test(m.text)));
    check((await game.scene()) === 'Game' && cells.length > 0 && missing.length === 0,
          `rest: the level comes once the second file is in, nothing missing ` +
          `(${cells.length} tiles; ${missing.map((m) => m.text).join(' | ')})`);
    const timing = await game.page.evaluate(() => {
      const e = performance.getEntriesByType('resource').find((r) => /pairlink-rest\./.test(r.name));
      return e ? e.startTime : -1;
    });
    check(timing >= game.firstFrame,
          `rest: the second file is asked for after the first frame (${timing.toFixed(0)} ms, first frame ${game.firstFrame} ms)`);
    check(game.errors.length === 0, `rest: no console error (${game.errors.join(' | ')})`);

    // A player who chose another tile set comes back without the service worker's copy:
    // the menu draws that set, so the game starts only once the second file is in.
    await game.command('store set tileset string fruit');
    await sleep(500);
    await game.page.setBypassServiceWorker(true);
    site.hold = second;
    game.firstFrame = undefined;
    game.messages.length = 0;
    await game.page.reload();
    await sleep(1500);
    const before = game.firstFrame;
    site.letGo();
    await game.ready();
    await until('the menu', () => game.shown('B_play'));
    await sleep(500);
    await game.shot('3-fruit-menu');
    const missed = game.messages.filter((m) => /Resource not found: image/.test(m.text));
    const back = await game.page.evaluate(() => Module.plRest.mounted);
    check(before === undefined && back && missed.length === 0 && (await game.store()).tileset?.value === 'fruit',
          `rest: a returning player's menu waits for the second file and draws their tile set ` +
          `(first frame before it: ${before}; ${missed.map((m) => m.text).join(' | ')})`);
  } finally {
    site.letGo();
    await context.close();
  }
}

// A new build deployed on a host that sends Last-Modified and no Cache-Control: the
// next visits reach it, whole. And two builds of the same sources are the same site.
async function update(browser) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-update-'));
  try {
    const sitePy = path.join(ROOT, 'scripts/web/site.py');
    const versionOf = (dir) => /name="pairlink-build" content="([0-9a-f]+)"/.exec(
        fs.readFileSync(path.join(dir, 'index.html'), 'utf8'))?.[1];
    const copyBuild = (dir, change) => {
      fs.mkdirSync(dir);
      for (const f of ['pairlink.js', 'pairlink.wasm', 'pairlink.data', 'pairlink-rest.data'])
        fs.writeFileSync(path.join(dir, f), change(f, fs.readFileSync(path.join(BUILD, f))));
    };
    // The same sources linked again: the file packager draws another package id.
    copyBuild(path.join(tmp, 'again'), (f, b) => f !== 'pairlink.js' ? b : Buffer.from(
        b.toString('latin1').replace(/("package_uuid"\s*:\s*")[0-9a-f-]{36}/, `$1${crypto.randomUUID()}`),
        'latin1'));
    execFileSync(PYTHON, [sitePy, 'site', path.join(tmp, 'again'), path.join(tmp, 'site-again')],
                 {stdio: 'ignore'});
    check(versionOf(path.join(tmp, 'site-again')) === versionOf(SITE) &&
          fs.readdirSync(path.join(tmp, 'site-again')).join() === fs.readdirSync(SITE).join(),
          'update: two builds of the same sources are the same site, at the same addresses');
    // Build B: other bytes in each of the game's four files (a custom section in the
    // WebAssembly, a comment in the script, a tail in the package, a space in the
    // second file's list of what it holds).
    const spaced = (bytes) => {
      const length = bytes.readUInt32LE(0);
      const list = Buffer.from(bytes.subarray(4, 4 + length).toString() + ' ');
      const head = Buffer.alloc(4);
      head.writeUInt32LE(list.length);
      return Buffer.concat([head, list, bytes.subarray(4 + length)]);
    };
    copyBuild(path.join(tmp, 'b'), (f, bytes) => f === 'pairlink-rest.data' ? spaced(bytes) : Buffer.concat([bytes, {
      'pairlink.js': Buffer.from('\n// build B\n'),
      'pairlink.wasm': Buffer.from([0, 6, 4, 0x70, 0x6c, 0x2d, 0x62, 0x42]),
      'pairlink.data': Buffer.alloc(64, 0x42),
    }[f]]));
    execFileSync(PYTHON, [sitePy, 'site', path.join(tmp, 'b'), path.join(tmp, 'site-b')], {stdio: 'ignore'});
    // Build A, deployed a month ago: a browser takes it as fresh for days.
    const siteA = path.join(tmp, 'site-a');
    fs.cpSync(SITE, siteA, {recursive: true});
    const month = new Date(Date.now() - 30 * 86400e3);
    for (const f of fs.readdirSync(siteA)) fs.utimesSync(path.join(siteA, f), month, month);
    const A = versionOf(siteA), B = versionOf(path.join(tmp, 'site-b'));
    const host = await serve(siteA, {plain: true});
    const context = await browser.createBrowserContext();
    try {
      const game = await open(context, 'update', host);
      const settled = () => until('the service worker to settle', () => game.page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return r && r.active && !r.installing && !r.waiting && navigator.serviceWorker.controller &&
               (await caches.keys()).length === 1;
      }), 20000);
      await settled();
      host.root = path.join(tmp, 'site-b');
      let visits = 0, version = A;
      while (version !== B && visits < 4) {
        ++visits;
        const asked = host.requests.length;
        await game.page.reload();
        await game.ready();
        await until('the worker\'s update check', async () => host.requests.slice(asked).includes('/sw.js'),
                    5000).catch(() => {});
        version = await game.page.evaluate(
            () => document.querySelector('meta[name="pairlink-build"]').content);
        await settled().catch(() => {});
      }
      const cached = await game.page.evaluate(async () => {
        const keys = await caches.keys();
        const c = await caches.open(keys[0]);
        const page = await (await c.match('./')).text();
        return {keys, files: (await c.keys()).map((r) => new URL(r.url).pathname.slice(1)), page};
      });
      const inB = new Set(fs.readdirSync(path.join(tmp, 'site-b')));
      const loaded = await game.page.evaluate(() => performance.getEntriesByType('resource')
          .map((e) => new URL(e.name).pathname.slice(1)).filter((n) => /^pairlink\./.test(n)));
      check(version === B && visits <= 2 && cached.keys.join() === `pairlink-${B}` &&
            cached.page.includes(B) && cached.files.every((f) => f === '' || inB.has(f)) &&
            loaded.length >= 3 && loaded.every((f) => inB.has(f)),
            `update: a new build reaches the player whole by the second visit on a plain host ` +
            `(${version === B ? 'new' : 'old'} build after ${visits} visits; cache ${cached.keys.join()})`);
      check(game.errors.length === 0, `update: no console error (${game.errors.join(' | ')})`);
      const mounted = await game.page.evaluate(() => Module.plRest.mounted);
      check(mounted, 'update: the new build\'s second file is mounted');
    } finally {
      await context.close();
      await host.close();
    }
    // Build B replaces A on the host while a first visit of A waits for its second file:
    // A's is gone, the page takes B whole (it reloads) and never mounts B's file under
    // A's game.
    const late = await serve(siteA, {plain: true});
    const fresh = await browser.createBrowserContext();
    try {
      late.hold = /^\/pairlink-rest\./;
      const game = await open(fresh, 'update-late', late);
      await until('A\'s second file to be asked for', async () => late.requests.some((r) => /^\/pairlink-rest\./.test(r)));
      late.root = path.join(tmp, 'site-b');
      late.letGo();
      await until('B to be loaded', async () => (await game.page.evaluate(
          () => document.querySelector('meta[name="pairlink-build"]').content)) === B, 15000).catch(() => {});
      await game.ready();
      await until('B\'s second file', () => game.page.evaluate(() => Module.plRest.mounted), 10000).catch(() => {});
      const seen = await game.page.evaluate(() => ({
        version: document.querySelector('meta[name="pairlink-build"]').content, mounted: Module.plRest.mounted,
        loaded: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))
            .filter((n) => /^pairlink/.test(n))}));
      const inB = new Set(fs.readdirSync(path.join(tmp, 'site-b')));
      check(seen.version === B && seen.mounted && seen.loaded.length === 4 && seen.loaded.every((f) => inB.has(f)),
            `update: a build replaced while its second file is on the way is taken whole, the new one ` +
            `(${JSON.stringify(seen)})`);
    } finally {
      await fresh.close();
      await late.close();
    }
  } finally {
    fs.rmSync(tmp, {recursive: true, force: true});
  }
}

const site = await serve(SITE);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-chromium-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root has no sandbox
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        headless: true, userDataDir: profile, args});
// What the first frame waits for: the page, the script, the WebAssembly and the first
// package (the second file, the icons and the worker come after it).
let total = 0, first = 0;
for (const f of fs.readdirSync(SITE)) {
  const n = zlib.gzipSync(fs.readFileSync(path.join(SITE, f)), {level: 9}).length;
  total += n;
  if (f === 'index.html' || /^pairlink\.[0-9a-f]+\.(js|wasm|data)$/.test(f)) first += n;
}
check(first < 3e6, `what the first frame waits for: ${first} bytes gzipped, under 3 MB ` +
                   `(everything the site holds: ${total})`);
const only = process.env.PAIRLINK_WEB_ONLY;  // one part, while working on it
const parts = [['portrait', () => scenario(browser, 'portrait', site)],
               ['landscape', () => scenario(browser, 'landscape', site)],
               ['tabs', () => tabs(browser, site)], ['copies', () => copies(browser, site)],
               ['loading', () => loading(browser, site)], ['rest', () => rest(browser, site)],
               ['update', () => update(browser)],
               ['access', () => access(browser, site, {Game, until, check, sleep})],
               ['leaderboard', () => leaderboard(browser, {Game, open, serve, until, check, sleep, SITE, ROOT})]];
try {
  for (const [name, run] of parts) {
    if (only && only !== name) continue;
    const t = Date.now();
    try {
      await run();
    } catch (e) {
      failures.push(`${name}: ${e.message}`);
      console.log(`FAIL ${name}: ${e.stack}`);
    }
    console.log(`(${name}: ${((Date.now() - t) / 1000).toFixed(1)} s)`);
  }
} finally {
  await browser.close();
  await site.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(failures.length ? `${failures.length} failed` : 'all passed');
process.exit(failures.length ? 1 : 0);
