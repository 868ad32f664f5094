// The daily leaderboard and the player's own keys, in the page against the real server
// (the native build's pairlink-server on 127.0.0.1, SQLite in a temporary folder, the
// test site's origin allowed for CORS: the site and the server are on different ports,
// so every request is cross-origin, the games' POST with its preflight). The site is a
// copy of the test site whose services.json names the server, as a site's operator
// sets it. A player who opted in plays the day's Classic to its end by touch: the server
// ranks the nickname with the game's money, and the share card goes to the device's
// share sheet. The day's Journey is played in German in a browser without a share sheet:
// its card lands in the clipboard, in German (also when a share sheet refuses it; a
// clipboard that refuses it is not said to have it). A game finished while the server is down
// waits in the store and goes once it is back; a page on an origin the server does not
// allow keeps its game and says it cannot reach the board. Last, a key remapped in the
// Keys panel by keyboard moves the board's highlight after a reload, and the old key no
// longer does. The site's services.json serves offline from the service worker, and one
// that is not sound leaves the packaged settings.
import {spawn, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import {pageButtons} from './access.mjs';

// The server of the native test build, built here when it is missing.
function serverBinary(root) {
  const bin = process.env.PAIRLINK_SERVER || path.join(root, 'build-test', 'pairlink-server');
  if (!fs.existsSync(bin) && fs.existsSync(path.join(root, 'build-test', 'build.ninja')))
    execFileSync('cmake', ['--build', path.join(root, 'build-test'), '--target', 'pairlink-server'],
                 {stdio: 'inherit'});
  if (!fs.existsSync(bin))
    throw new Error(`no leaderboard server at ${bin}: build it first (cmake --build build-test ` +
                    `--target pairlink-server, or ./scripts/test.sh)`);
  return bin;
}

// The server on 127.0.0.1 (`port` 0: a free one), answering once it says it listens.
function startServer(bin, data, port, origins) {
  const args = ['--listen', `127.0.0.1:${port}`, '--data', data];
  for (const o of origins) args.push('--cors-origin', o);
  const proc = spawn(bin, args, {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({input: proc.stdout});
    const timer = setTimeout(() => { proc.kill('SIGKILL'); reject(new Error('the server did not start')); }, 15000);
    proc.on('exit', (code) => reject(new Error(`the server ended at its start (${code})`)));
    lines.on('line', (l) => {
      const m = /^listening on 127\.0\.0\.1:(\d+)$/.exec(l);
      if (!m) return;
      clearTimeout(timer);
      resolve({
        port: Number(m[1]),
        stop: () => new Promise((r) => {
          if (proc.exitCode !== null) return r();
          proc.once('exit', () => r());
          proc.kill('SIGTERM');
        }),
      });
    });
  });
}

const todayUtc = () => new Date().toISOString().slice(0, 10);

// Before the page's scripts: a device's share sheet that records what it is handed, or
// a browser that has none.
function shareSheet(present) {
  window.plShared = [];
  if (present) {
    Object.defineProperty(Navigator.prototype, 'share', {
      configurable: true,
      value(data) { window.plShared.push(data); return Promise.resolve(); },
    });
  } else {
    delete Navigator.prototype.share;
  }
}

export async function leaderboard(browser, {Game, open, serve, until, check, sleep, SITE, ROOT}) {
  const bin = serverBinary(ROOT);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pairlink-board-'));
  const siteDir = path.join(tmp, 'site');
  fs.cpSync(SITE, siteDir, {recursive: true});
  const host = await serve(siteDir);
  const origin = host.url.replace(/\/$/, '');
  const data = path.join(tmp, 'server');
  let server = await startServer(bin, data, 0, [origin]);
  const port = server.port;
  const base = `http://127.0.0.1:${port}`;
  // The operator's change: the site's services.json names the server.
  const services = JSON.parse(fs.readFileSync(path.join(siteDir, 'services.json'), 'utf8'));
  services.leaderboard = {url: base};
  fs.writeFileSync(path.join(siteDir, 'services.json'), JSON.stringify(services, null, 1));
  const other = await serve(siteDir);  // the same site on an origin the server does not allow
  const contexts = [];
  const context = async (permissions) => {
    const c = await browser.createBrowserContext();
    contexts.push(c);
    if (permissions) await c.overridePermissions(permissions.origin, permissions.list);
    return c;
  };
  const top = async (date, mode) => {
    const r = await fetch(`${base}/v1/daily/${date}/top?mode=${mode}&n=20`);
    return r.ok ? r.json() : null;
  };
  const textOf = async (game, label) => {
    const d = await game.json('dump ' + label).catch(() => null);
    const t = d && (d.components || []).find((c) => c.type === 'TextMesh');
    return t ? t.fields.text : '';
  };
  // A page of the game whose player has taken the consent and opted in with a nickname.
  const player = async (c, name, site, nickname, {languages = ['en-US'], share = true} = {}) => {
    const game = await open(c, name, site, {languages, before: [shareSheet, share]});
    await until('the first scene', async () => (await game.scene()) !== '');
    await game.command('store set policy_accept int 1');
    await game.command('store set leaderboard int 1');
    await game.command('store set nickname string ' + nickname);
    return game;
  };
  // The day's game by touch, pair by pair in the solver's order, to its end.
  const playDay = async (game, mode) => {
    await game.command('daily ' + mode);
    await until('the day\'s game', async () => (await game.scene()) === 'Game' &&
                                                (await game.gameField('mode')) === 'daily');
    await sleep(600);
    const date = await game.gameField('date');
    const key = (what) => mode === 'classic' ? `daily.${date}.${what}` : `daily.${mode}.${date}.${what}`;
    for (let round = 0; round < 120; ++round) {
      if ((await game.store())[key('score')]) break;
      const plan = await game.json('solve');
      if (!plan.order || !plan.order.length) break;
      const [r1, c1, r2, c2] = plan.order[0];
      await game.touch(`cell${r1}${c1}`);
      await game.touch(`cell${r2}${c2}`);
      await sleep(120);
    }
    await until('the day\'s game to end', async () => (await game.store())[key('score')], 10000).catch(() => {});
    const st = await game.store();
    return {date, key, money: st[key('score')]?.value, shown: await game.gameField('SCORE'), store: st};
  };
  const sent = (game, key) => until('the game to be sent', async () => (await game.store())[key('sent')], 20000)
      .then(() => true, () => false);

  const only = process.env.PAIRLINK_BOARD_ONLY;  // one part, while working on it
  try {
    if (!only || only === 'board') {
    // --- Classic, sent and ranked; the card to the share sheet, in English ------------
    {
      const c = await context();
      const game = await player(c, 'board-classic', host, 'Web Tester');
      const day = await playDay(game, 'classic');
      check(day.date === todayUtc() && day.money > 0 && day.money === day.shown &&
            day.store[day.key('outcome')]?.value === 'won',
            `leaderboard: the day's Classic played to its end by touch (${day.date}, ${day.money} coins, ` +
            `the game shows ${day.shown})`);
      const went = await sent(game, day.key);
      const t = await top(day.date, 'classic');
      const mine = t?.top?.find((e) => e.nickname === 'Web Tester');
      check(went && (await game.store())['daily.queue']?.value === '' && mine && mine.score === day.money,
            `leaderboard: the game is sent cross-origin and the server's top lists the nickname with the ` +
            `game's money (${JSON.stringify(t?.top)})`);
      await game.shot('1-classic-won');
      await game.touch('B_board');
      await until('the leaderboard', async () => (await game.scene()) === 'Leaderboard');
      const row = await until('the day\'s top on the board', async () => {
        const r = await textOf(game, 'L_lb_row0');
        return r ? r : undefined;
      }, 10000).catch(() => '');
      check(row === `1. Web Tester  ${day.money}`, `leaderboard: the board shows the day's top (${row})`);
      await game.shot('2-board');
      await game.touch('B_lb_share');
      const shared = await until('the share sheet', () => game.page.evaluate(() => window.plShared[0]), 3000)
          .catch(() => undefined);
      const card = shared?.text || '';
      check(card.includes(day.date) && card.includes(`Coins: ${day.money}`) && card.includes('Board cleared!') &&
            (await textOf(game, 'L_lb_copied')) === 'Copied',
            `share: the card goes to the device's share sheet, with the date and the result (${JSON.stringify(card)})`);
      await game.shot('3-shared');
      check(game.errors.length === 0, `leaderboard: no console error (${game.errors.join(' | ')})`);
      // With the network cut the service worker's copy of the site's settings stands.
      await until('the service worker\'s copy of the settings', () => game.page.evaluate(async () => {
        const keys = await caches.keys();
        const cache = await caches.open(keys.find((k) => k.startsWith('pairlink-')));
        return !!navigator.serviceWorker.controller && !!(await cache.match('services.json'));
      }), 20000);
      await game.page.setOfflineMode(true);
      game.messages.length = 0;
      await game.page.reload();
      await game.ready();
      const offline = await until('the game\'s settings line', async () =>
        game.messages.map((m) => m.text).find((t) => /services config /.test(t)), 5000).catch(() => '');
      check(offline.endsWith('services config /site/services.json'),
            `settings: offline, the site's services.json comes from the service worker (${offline})`);
      await game.page.setOfflineMode(false);
    }

    // --- Journey in German, no share sheet: the card lands in the clipboard ----------
    {
      const c = await context({origin, list: ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']});
      const game = await player(c, 'board-journey-de', host, 'Kleiner Fuchs',
                                {languages: ['de-DE', 'de'], share: false});
      const day = await playDay(game, 'journey');
      const went = await sent(game, day.key);
      const t = await top(day.date, 'journey');
      const mine = t?.top?.find((e) => e.nickname === 'Kleiner Fuchs');
      check(day.money > 0 && went && mine && mine.score === day.money,
            `leaderboard: the day's Journey is sent and ranked in its mode (${day.money} coins; ` +
            `${JSON.stringify(t?.top)})`);
      await game.touch('B_board');
      await until('the leaderboard', async () => (await game.scene()) === 'Leaderboard');
      await sleep(500);
      await game.page.bringToFront();
      await game.touch('B_lb_share');
      await sleep(300);
      const pasted = await game.page.evaluate(() => navigator.clipboard.readText()).catch((e) => 'failed: ' + e);
      check(pasted.includes(day.date) && pasted.includes('Tagesspiel') && pasted.includes(`Münzen: ${day.money}`) &&
            (await textOf(game, 'L_lb_copied')) === 'Kopiert',
            `share: without a share sheet the card is in the clipboard, in German (${JSON.stringify(pasted)})`);
      await game.shot('4-clipboard-de');
      // A share sheet that refuses (no user activation left, say) hands the card to the clipboard.
      await game.page.evaluate(() => {
        navigator.clipboard.writeText('');
        Object.defineProperty(Navigator.prototype, 'share', {
          configurable: true,
          value: () => Promise.reject(new DOMException('no activation', 'NotAllowedError')),
        });
      });
      await game.touch('B_lb_share');
      await sleep(300);
      const again = await game.page.evaluate(() => navigator.clipboard.readText()).catch((e) => 'failed: ' + e);
      check(again === pasted, `share: a share sheet that refuses leaves the card in the clipboard (${JSON.stringify(again)})`);
      // A clipboard that refuses the card: the board takes its "Kopiert" back.
      await game.page.evaluate(() => {
        delete Navigator.prototype.share;
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
      });
      await game.touch('B_lb_share');
      const refused = await until('the board to take it back', async () => {
        const t = await textOf(game, 'L_lb_copied');
        return t !== 'Kopiert' ? t : undefined;
      }, 3000).catch(() => 'Kopiert');
      check(refused === 'Kopieren nicht möglich',
            `share: a clipboard that refuses the card is not said to have it (${refused})`);
      await game.shot('4b-not-copied-de');
      const unexpected = game.errors.filter((e) => !/could not be copied/.test(e));
      check(unexpected.length === 0, `leaderboard: no console error in German (${unexpected.join(' | ')})`);
    }

    // --- the server away: the game waits in the store, and goes once it is back ------
    {
      await server.stop();
      const c = await context();
      const game = await player(c, 'board-offline', host, 'Night Owl');
      const day = await playDay(game, 'classic');
      await sleep(1500);
      const st = await game.store();
      check(day.money > 0 && st['daily.queue']?.value === day.date && !st[day.key('sent')],
            `offline: a day's game finished with the server away is kept in the queue ` +
            `(${st['daily.queue']?.value}, sent ${st[day.key('sent')]?.value})`);
      await game.touch('B_board');
      await until('the leaderboard', async () => (await game.scene()) === 'Leaderboard');
      const waiting = await until('the board\'s word', async () => {
        const s = await textOf(game, 'L_lb_status');
        return s && s !== 'Loading' && !s.startsWith('Loading') ? s : undefined;
      }, 15000).catch(() => '');
      check(/cannot be reached/.test(waiting) && /waits to be sent/.test(waiting),
            `offline: the board says it cannot reach the server and that the game waits (${waiting})`);
      await game.shot('5-offline-board');
      server = await startServer(bin, data, port, [origin]);
      await game.page.reload();
      await game.ready();
      const went = await sent(game, day.key);
      const t = await top(day.date, 'classic');
      check(went && t?.top?.some((e) => e.nickname === 'Night Owl' && e.score === day.money) &&
            (await game.store())['daily.queue']?.value === '',
            `offline: once the server is back the queued game is sent and ranked (${JSON.stringify(t?.top)})`);
      const unexpected = game.errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to fetch/.test(e));
      check(unexpected.length === 0, `offline: no console error but the refused connections (${unexpected.join(' | ')})`);
    }

    // --- an origin the server does not allow -----------------------------------------
    {
      const c = await context();
      const game = await player(c, 'board-foreign', other, 'Stray Cat');
      const day = await playDay(game, 'classic');
      await sleep(2000);
      const st = await game.store();
      const log = (await game.json('log')).log.join('\n');
      check(day.money > 0 && st['daily.queue']?.value === day.date && !st[day.key('sent')] &&
            /waits/.test(log) && !/ is in \(/.test(log),
            `foreign origin: the game stays queued, nothing said sent (${st['daily.queue']?.value})`);
      await game.touch('B_board');
      await until('the leaderboard', async () => (await game.scene()) === 'Leaderboard');
      const said = await until('the board\'s word', async () => {
        const s = await textOf(game, 'L_lb_status');
        return s && !s.startsWith('Loading') ? s : undefined;
      }, 15000).catch(() => '');
      const t = await top(day.date, 'classic');
      check(/cannot be reached/.test(said) && /waits to be sent/.test(said) &&
            !t?.top?.some((e) => e.nickname === 'Stray Cat') && (await game.scene()) === 'Leaderboard',
            `foreign origin: the board says it cannot reach the server, the game waits (${said})`);
      await game.shot('6-foreign-origin');
      const unexpected = game.errors.filter((e) => !/CORS|Failed to fetch|ERR_FAILED/.test(e));
      check(unexpected.length === 0, `foreign origin: no console error but the refused requests ` +
                                     `(${unexpected.join(' | ')})`);
    }
    }
    if (!only || only === 'settings') {
    // --- the site's settings: taken when sound, the packaged ones when not -----------
    const broken = path.join(tmp, 'broken');
    fs.cpSync(siteDir, broken, {recursive: true});
    fs.writeFileSync(path.join(broken, 'services.json'), '{"leaderboard": {"url": ');
    const bad = await serve(broken);
    try {
      for (const [site, file, what] of [[host, '/site/services.json', 'the site\'s services.json is read'],
                                        [bad, '/config/services.json',
                                         'a site\'s broken services.json leaves the packaged one']]) {
        const c = await context();
        const game = await open(c, 'board-settings', site, {languages: ['en-US']});
        const said = await until('the game\'s settings line', async () =>
          game.messages.map((m) => m.text).find((t) => /services config /.test(t)), 5000).catch(() => '');
        const warned = game.messages.some((m) => m.type === 'warn' && /services\.json is not a JSON object/.test(m.text));
        check(said.endsWith('services config ' + file) && warned === (site === bad) && game.errors.length === 0,
              `settings: ${what} (${said}${warned ? '; warned' : ''})`);
      }
    } finally {
      await bad.close();
    }
    }
    if (!only || only === 'keys') {
    // --- a key of the player's own: chosen by keyboard, kept across a reload --------
    {
      const c = await context();
      const page = await c.newPage();
      await page.setViewport({width: 1024, height: 640, deviceScaleFactor: 1});
      await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['en-US']}));
      const game = new Game(page, 'keys');
      await page.goto(host.url);
      await game.ready();
      await until('the first scene', async () => (await game.scene()) !== '');
      await game.command('store set policy_accept int 1');
      await game.command('scene Menu');
      const {mirrored, press} = pageButtons(page, {until, sleep});
      await press((t) => t === 'Settings', 'Settings');
      await press((t) => t === 'Accessibility', 'Accessibility');
      await press((t) => t === 'Keys', 'Keys');
      await press((t) => /^Right\b/.test(t), 'the key for Right');
      await game.shot('1-press-a-key');
      await page.keyboard.press('KeyD');
      await sleep(300);
      const chosen = (await game.store())['keys.right']?.value;
      const plate = (await mirrored()).find((t) => /^Right\b/.test(t));
      const focused = await page.evaluate(() => document.activeElement?.textContent);
      await game.shot('2-right-is-d');
      check(chosen === 'D' && /\bD$/.test(plate || '') && focused === plate,
            `keys: Right remapped to D in the Keys panel by keyboard (stored ${chosen}, the panel says ` +
            `${plate}, the focus back on ${focused})`);
      await page.reload();
      await game.ready();
      await until('the menu', async () => (await game.scene()) === 'Menu');
      check((await game.store())['keys.right']?.value === 'D', 'keys: the mapping is kept across a reload');
      await press((t) => t === 'Play', 'Play');
      await until('the game screen', async () => (await game.scene()) === 'Game');
      await sleep(500);
      await page.focus('#canvas');
      const highlight = async () => {
        const tree = await game.json('dump');
        let fields;
        const walk = (o) => {
          const k = (o.components || []).find((x) => x.type === 'KeyboardPlay');
          if (k) fields = k.fields;
          (o.children || []).forEach(walk);
        };
        tree.objects.forEach(walk);
        return fields;
      };
      const key = async (name) => {
        await page.keyboard.press(name);
        await sleep(250);
        return highlight();
      };
      await key('ArrowDown');  // shows the highlight
      const start = await key('ArrowLeft');
      const byD = await key('KeyD');
      const byArrow = await key('ArrowRight');
      await game.shot('3-played-with-d');
      check(start?.shown && byD.row === start.row && byD.col === start.col + 1 &&
            byArrow.row === byD.row && byArrow.col === byD.col,
            `keys: after the reload D moves the highlight right and the arrow no longer does ` +
            `(column ${start?.col} -> D ${byD?.col} -> arrow ${byArrow?.col})`);
      check(game.errors.length === 0, `keys: no console error (${game.errors.join(' | ')})`);
    }
    }
  } finally {
    for (const c of contexts) await c.close().catch(() => {});
    await server.stop();
    await host.close();
    await other.close();
    fs.rmSync(tmp, {recursive: true, force: true});
  }
}
