// What the browser build costs, in Debian's headless Chromium as a phone in portrait
// (390 x 844 at 3x, software WebGL): the GPU process's CPU while a level rests (its
// clock running) and while pairs are removed by touch, and the first frame on a slow
// line (9 Mbit/s, 70 ms, a CPU 4 times slower, through the DevTools protocol; from a host
// that sends the files as they are and from one that gzips them) and from
// the service worker's copy, and the bytes of a first visit. Prints the figures beside
// their aims (figures of a shared machine, not pass or fail); fails when it cannot
// measure them (no GPU process, no first frame, a second visit the service worker does
// not serve).
//
//   node perf.test.mjs SITE    (SITE: the test site made by scripts/web.sh --test)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {checker, sleep, waitFor} from './checks.mjs';
import {serve} from './serve.mjs';

const SITE = path.resolve(process.argv[2] || '../../build-web/test-site');
const failures = [];
const check = checker(failures);
const until = (what, fn, ms = 30000) => waitFor(what, fn, ms);
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// Aims: the GPU process's share of a core at rest and in play.
const IDLE_AIM = 5, PLAY_AIM = 60;

function parentOf(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
}
// The browser's GPU process: a descendant of the launched one (Debian's wrapper script
// may stand between).
function gpuProcess(browserPid) {
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=gpu-process')) continue;
      for (let p = Number(pid); p > 1; p = parentOf(p))
        if (p === browserPid) return Number(pid);
    } catch { /* gone meanwhile */ }
  }
  return 0;
}
// Nanoseconds on a CPU of every thread of a process.
function cpuNs(pid) {
  let n = 0;
  for (const t of fs.readdirSync(`/proc/${pid}/task`)) {
    try {
      n += Number(fs.readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'utf8').split(' ')[0]);
    } catch { /* a thread that ended */ }
  }
  return n;
}
// The GPU process's share of one core while `during` runs.
async function gpuShare(pid, during) {
  const c0 = cpuNs(pid), t0 = process.hrtime.bigint();
  await during();
  const c1 = cpuNs(pid), t1 = process.hrtime.bigint();
  return (100 * (c1 - c0)) / Number(t1 - t0);
}

class Game {
  constructor(page) {
    this.page = page;
    page.on('console', (m) => {
      const first = /first frame drawn after (\d+) ms/.exec(m.text());
      if (first) this.firstFrame = Number(first[1]);
    });
  }
  command(line) {
    return this.page.evaluate((l) => Module.pairlinkCommand(l), line);
  }
  async json(line) {
    return JSON.parse((await this.command(line)).trim().split('\n').pop());
  }
  async ready() {
    await until('the game', () => this.page.evaluate(
        () => typeof Module !== 'undefined' && !!Module.pairlinkCommand));
  }
  async shown(name) {
    return (await this.page.evaluate((n) => Module.pairlinkScreenPoint(n), name)) !== '';
  }
  async touch(name) {
    const at = await this.page.evaluate((n) => {
      const r = Module.canvas.getBoundingClientRect();
      return [Module.pairlinkScreenPoint(n), r.left, r.top, r.width, r.height];
    }, name);
    if (!at[0]) throw new Error('no object ' + name);
    const [x, y, w, h] = at[0].split(' ').map(Number);
    const [left, top, width, height] = at.slice(1);
    await this.page.touchscreen.tap(left + x * width / w, top + (h - y) * height / h);
  }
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
  // Pairs of the board as it is now, each once.
  async pairs() {
    const cells = (await this.cells()).filter((c) => c.active_on && c.icon > 0);
    const byIcon = new Map();
    for (const c of cells) byIcon.set(c.icon, [...(byIcon.get(c.icon) || []), c.name]);
    return [...byIcon.values()].filter((l) => l.length >= 2).map((l) => l.slice(0, 2));
  }
}

async function open(context, url) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const game = new Game(page);
  return {page, game, cdp: await page.createCDPSession(), url};
}

// The bytes of a first visit: what must arrive before the first frame (the page, the
// script, the WebAssembly, the first package), gzipped.
let firstVisit = 0;
for (const f of fs.readdirSync(SITE))
  if (f === 'index.html' || /^pairlink\.[0-9a-f]+\.(js|wasm|data)$/.test(f))
    firstVisit += zlib.gzipSync(fs.readFileSync(path.join(SITE, f)), {level: 9}).length;
console.log(`first visit: ${(firstVisit / 1e6).toFixed(2)} MB gzipped (aim: under 2 MB)`);

const site = await serve(SITE);
const squeezed = await serve(SITE, {gzip: true});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-chromium-'));
// Software WebGL in the GPU process, as on a machine without a GPU.
const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
              '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        headless: true, userDataDir: profile, args});
try {
  const context = await browser.createBrowserContext();

  // The slow line first, on an empty cache; then the same page from the service worker.
  const slow = await open(context, site.url);
  await slow.cdp.send('Network.enable');
  await slow.cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 70, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8});
  await slow.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await slow.page.goto(site.url);
  await until('the first frame on the slow line', async () => slow.game.firstFrame !== undefined, 60000);
  console.log(`first frame at 9 Mbit/s, 70 ms, 4x CPU: ${slow.game.firstFrame} ms (aim: under 2000 ms)`);
  // The same from a host that compresses the page, the script and the WebAssembly (the
  // aim counts gzipped bytes), on an empty cache of its own.
  {
    const squeezedContext = await browser.createBrowserContext();
    const line = await open(squeezedContext, squeezed.url);
    await line.cdp.send('Network.enable');
    await line.cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 70, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8});
    await line.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await line.page.goto(squeezed.url);
    await until('the first frame from a compressing host', async () => line.game.firstFrame !== undefined, 60000);
    console.log(`first frame at 9 Mbit/s, 70 ms, 4x CPU from a host that gzips: ${line.game.firstFrame} ms ` +
                `(aim: under 2000 ms)`);
    await squeezedContext.close();
  }
  await slow.cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await slow.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await until('the service worker', () => slow.page.evaluate(async () =>
    !!(navigator.serviceWorker && (await navigator.serviceWorker.getRegistration())?.active)));
  await slow.page.close();
  const again = await open(context, site.url);
  await again.page.goto(site.url);
  await until('the first frame from the service worker', async () => again.game.firstFrame !== undefined);
  const fromWorker = await again.page.evaluate(() => !!navigator.serviceWorker.controller);
  check(fromWorker, 'the second visit is served by the service worker');
  console.log(`first frame from the service worker: ${again.game.firstFrame} ms (aim: under 250 ms)`);
  const {game, page} = again;
  await game.ready();
  const gpu = gpuProcess(browser.process().pid);
  check(gpu > 0, `the browser's GPU process is found (${gpu})`);
  if (!gpu) throw new Error('no GPU process to measure');

  // The consent by touch, then a level.
  await until('the consent dialog', () => game.shown('policy_toggle'));
  await game.touch('policy_toggle');
  await sleep(200);
  await until('the accept button', () => game.shown('B_policy_yes'));
  await game.touch('B_policy_yes');
  await until('the menu', () => game.shown('B_play'));
  await sleep(1000);
  const menu = await gpuShare(gpu, () => sleep(3000));
  await game.touch('B_play');
  await until('the game screen', async () => (await game.json('dump')).scene === 'Game');
  await sleep(1500);
  const idle = await gpuShare(gpu, () => sleep(3000));
  // A pair every half second for six seconds (the combo bar runs, tiles fade).
  const pairs = await game.pairs();
  let removed = 0;
  const playing = await gpuShare(gpu, async () => {
    const start = Date.now();
    for (let n = 0; n < 12 && n < pairs.length; ++n) {
      await game.touch(pairs[n][0]);
      await game.touch(pairs[n][1]);
      ++removed;
      const wait = start + (n + 1) * 500 - Date.now();
      if (wait > 0) await sleep(wait);
    }
  });
  await page.screenshot({path: path.join(os.tmpdir(), 'pairlink-perf-after-pairs.png')});
  console.log(`GPU process: menu at rest ${menu.toFixed(1)} %, level at rest ${idle.toFixed(1)} %, ` +
              `playing ${playing.toFixed(1)} % of a core (${removed} pairs touched in 6 s)`);
  console.log(`(aims: under ${IDLE_AIM} % at rest, under ${PLAY_AIM} % in play)`);
} finally {
  await browser.close();
  await site.close();
  await squeezed.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(failures.length ? `${failures.length} failed` : 'all passed');
process.exit(failures.length ? 1 : 0);
