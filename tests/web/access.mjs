// The page for a player who uses a screen reader, a switch, the keyboard or zoom: the
// accessibility tree as Chromium hands it to a screen reader (the canvas named, the
// page's language, the game's buttons mirrored in their order), the live region's texts
// through a level played by keyboard alone (the level, cell by cell, a pair removed, a
// panel's title), the language changed in the settings, the layout at 200 % zoom, and
// the system's wish for reduced motion starting the game's choice.
// The tile kinds' names as the game says them in English (icons/icon_NN).
const ANIMALS = ['dog', 'cat', 'mouse', 'rabbit', 'fox', 'bear', 'panda', 'whale', 'tiger', 'lion', 'bee',
                 'pig', 'frog', 'ladybug', 'chicken', 'penguin', 'owl', 'turtle', 'octopus', 'unicorn'];
const NAME_EN = 'Pairlink, a puzzle game: join pairs of equal tiles';
const NAME_ES = 'Pairlink, un juego de lógica: une parejas de fichas iguales';
// The settings' order of the languages, each in its own name.
const LANGUAGES = ['中文', 'Deutsch', 'English', 'Español', 'Français', 'Italiano', '日本語', '한국어', 'Polski',
                   'Português', 'Русский'];
// A desktop window, and the same window zoomed to 200 %: half the CSS pixels, twice the ratio.
const WINDOW = {width: 1024, height: 640, deviceScaleFactor: 1};
const ZOOMED = {width: 512, height: 320, deviceScaleFactor: 2};

// Before the page's scripts: every text the live region gets, in order.
function recordSaid() {
  window.plSaid = [];
  new MutationObserver((changes) => {
    for (const c of changes)
      for (const n of c.addedNodes)
        if (n.parentNode && n.parentNode.id === 'said') window.plSaid.push(n.textContent);
  }).observe(document, {subtree: true, childList: true});
}

// The page's mirrored buttons: their texts in order, and one pressed as a screen reader, a
// switch or the keyboard does (focus, then Enter), found by its text.
export function pageButtons(page, {until, sleep}) {
  const mirrored = () => page.evaluate(() => Array.from(document.querySelectorAll('#controls button'),
                                                        (b) => b.textContent));
  const press = async (pick, what) => {
    const index = await until(`the page button ${what}`, async () => {
      const i = (await mirrored()).findIndex(pick);
      return i >= 0 ? i + 1 : 0;
    }, 5000);
    await page.focus(`#controls button:nth-child(${index})`);
    await page.keyboard.press('Enter');
    await sleep(200);
  };
  return {mirrored, press};
}

export async function access(browser, site, {Game, until, check, sleep}) {
  // --- reduced motion: the system's wish starts the game's choice, once ------------
  for (const reduce of [true, false]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(WINDOW);
    if (reduce) await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    const game = new Game(page, `access-motion-${reduce ? 'reduce' : 'none'}`);
    await page.goto(site.url);
    await game.ready();
    await until('the first frame', async () => (await game.scene()) !== '');
    const stored = (await game.store()).reduceMotion?.value;
    check(reduce ? stored === 1 : stored === undefined,
          `reduced motion: a system that ${reduce ? 'asks for it starts' : 'does not ask leaves'} ` +
          `the game's choice ${reduce ? 'on' : 'unset'} (stored ${stored})`);
    await context.close();
  }

  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(WINDOW);
  await page.evaluateOnNewDocument(recordSaid);
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', {get: () => ['en-US']}));
  const game = new Game(page, 'access');
  await page.goto(site.url);
  await game.ready();
  const said = () => page.evaluate(() => window.plSaid.slice());
  const {mirrored, press} = pageButtons(page, {until, sleep});
  const saidLater = async (from, test, what) => {
    try {
      return await until(what, async () => (await said()).slice(from).find(test), 4000);
    } catch (e) {
      return undefined;
    }
  };
  const tree = async () => {
    const root = await page.accessibility.snapshot({interestingOnly: true});
    const out = [];
    const walk = (n) => {
      out.push(n);
      (n.children || []).forEach(walk);
    };
    walk(root);
    return out;
  };

  // The consent, by its mirrored buttons: the check box says whether it is ticked.
  // The buttons come first, their states with the next mirroring: wait for both.
  await until('the consent\'s buttons', async () => (await mirrored()).length >= 2);
  const box = await until('the check box\'s state', () => page.evaluate(
      () => document.querySelector('#controls button').getAttribute('aria-pressed')), 3000)
      .catch(() => null);
  await press((t, i) => i === 0, 'the consent\'s check box');
  await until('the box ticked', () => page.evaluate(
      () => document.querySelector('#controls button').getAttribute('aria-pressed') === 'true'), 3000)
      .catch(() => {});
  const ticked = await page.evaluate(
      () => document.querySelector('#controls button').getAttribute('aria-pressed'));
  await press((t, i) => i === 1, 'the consent\'s accept button');
  await until('the consent to be stored', async () => (await game.store()).policy_accept?.value === 1, 5000)
      .catch(() => {});
  check(box === 'false' && ticked === 'true' && (await game.store()).policy_accept?.value === 1,
        `consent by page buttons: the box is a switch (${box} -> ${ticked}) and the accept button takes it`);

  // The menu as a screen reader finds it.
  await until('the menu', async () => (await game.scene()) === 'Menu');
  await until('the menu\'s buttons', async () => (await mirrored()).includes('Play'));
  const nodes = await tree();
  const canvas = nodes.find((n) => n.name === NAME_EN);
  const buttons = nodes.filter((n) => n.role === 'button').map((n) => n.name);
  const dom = await mirrored();
  check(!!canvas && canvas.role === 'application',
        `the accessibility tree: the canvas is named "${canvas?.name}" (${canvas?.role})`);
  check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page\'s language is the game\'s (en)');
  check(['Play', 'Settings', 'Help', 'Best games'].every((b) => buttons.includes(b)) &&
        JSON.stringify(buttons) === JSON.stringify(dom),
        `the accessibility tree: the menu's buttons in the game's order (${buttons.join(', ')})`);

  // A page button in focus carries the game's focus ring, for a switch player who looks.
  const help = (await mirrored()).indexOf('Help') + 1;
  await page.focus(`#controls button:nth-child(${help})`);
  const ring = await until('the focus ring on Help', async () => {
    const f = (await game.json('dump keyboard_focus')).components?.find((c) => c.type === 'ButtonFocus')?.fields;
    return f && f.active && f.focused === 'B_help' ? f : undefined;
  }, 3000).catch(() => undefined);
  const marker = await game.command('dump focus_marker');
  check(help > 0 && ring?.focused === 'B_help' && marker.includes('"name":"focus_marker"'),
        `a page button in focus shows the game's focus ring on its button (${ring?.focused})`);

  // The settings by page buttons: the panel's title is said, its buttons replace the
  // menu's, and the language chosen there becomes the page's.
  let from = (await said()).length;
  await press((t) => t === 'Settings', 'Settings');
  const title = await saidLater(from, (t) => t === 'Settings', 'the settings\' title');
  await until('the settings\' buttons', async () => (await mirrored()).some((t) => t.startsWith('Language:')), 4000)
      .catch(() => {});
  const panel = await mirrored();
  check(title === 'Settings' && !panel.includes('Play') && panel.includes('Language: English'),
        `the settings panel: its title said (${title}), its buttons mirrored (${panel.join(', ')})`);
  await game.shot('1-settings');
  for (let k = 0; k < LANGUAGES.length; ++k) {
    const own = LANGUAGES[(LANGUAGES.indexOf('English') + k) % LANGUAGES.length];
    const next = LANGUAGES[(LANGUAGES.indexOf('English') + k + 1) % LANGUAGES.length];
    await press((t) => t.endsWith(': ' + own), `the language (${own})`);
    await until(`the language ${next}`, async () => (await mirrored()).some((t) => t.endsWith(': ' + next)), 5000);
    if (next === 'Español') {
      const [lang, name] = await page.evaluate(
          () => [document.documentElement.lang, document.getElementById('canvas').getAttribute('aria-label')]);
      check(lang === 'es' && name === NAME_ES,
            `a language chosen in the settings is the page's (${lang}) and names the canvas (${name})`);
    }
  }
  check(await page.evaluate(() => document.documentElement.lang) === 'en',
        'every language in turn, and back to English');
  await press((t) => t === 'Back', 'Back');
  await until('the menu again', async () => (await mirrored()).includes('Play'));

  // A level by keyboard alone.
  from = (await said()).length;
  await press((t) => t === 'Play', 'Play');
  await until('the game screen', async () => (await game.scene()) === 'Game');
  const level = await saidLater(from, (t) => /^Level \d+$/.test(t), 'the level said');
  check(level === 'Level 1', `the level is said as it starts (${level})`);
  await sleep(400);
  const keyField = async () => {
    const tree = await game.json('dump');
    let fields;
    const walk = (o) => {
      const k = (o.components || []).find((c) => c.type === 'KeyboardPlay');
      if (k) fields = k.fields;
      (o.children || []).forEach(walk);
    };
    tree.objects.forEach(walk);
    return fields;
  };
  await page.focus('#canvas');
  const icons = {};
  for (const c of await game.cells()) icons[c.name.slice(4)] = c.active_on ? c.icon : 0;
  const cellSaid = (r, c) => {
    const icon = icons[String(r) + String(c)];
    return `Row ${r + 1}, column ${c + 1}, ${icon ? ANIMALS[icon - 1] : 'empty'}`;
  };
  let cellsOk = true, moves = 0;
  const walkTo = async (row, col) => {
    for (let guard = 0; guard < 30; ++guard) {
      const k = await keyField();
      if (k.shown && k.row === row && k.col === col) return;
      const key = !k.shown ? 'ArrowDown' : k.col < col ? 'ArrowRight' : k.col > col ? 'ArrowLeft'
                : k.row < row ? 'ArrowDown' : 'ArrowUp';
      const before = (await said()).length;
      await page.keyboard.press(key);
      const k2 = await until('the highlight to move', async () => {
        const f = await keyField();
        return (f.shown && (f.row !== k.row || f.col !== k.col || !k.shown)) ? f : undefined;
      }, 3000);
      const text = await saidLater(before, (t) => t.startsWith('Row '), 'the cell said');
      ++moves;
      if (text !== cellSaid(k2.row, k2.col)) {
        cellsOk = false;
        console.log(`  said "${text}", expected "${cellSaid(k2.row, k2.col)}"`);
      }
    }
    throw new Error(`the highlight did not reach row ${row}, column ${col}`);
  };
  const solved = await game.json('solve');
  const [r1, c1, r2, c2] = solved.order[0];
  from = (await said()).length;
  await walkTo(r1, c1);
  await page.keyboard.press('Enter');
  await sleep(100);
  await walkTo(r2, c2);
  await page.keyboard.press('Enter');
  const removed = await saidLater(from, (t) => t.startsWith('Pair removed'), 'the pair said');
  const left = (await game.cells()).filter((c) => c.active_on && c.icon > 0).length;
  check(cellsOk && moves >= 1, `keyboard play is said cell by cell (${moves} moves, the last ` +
                               `"${(await said()).filter((t) => t.startsWith('Row ')).pop()}")`);
  check(removed === `Pair removed, ${left / 2} left`, `a pair removed by keyboard is said (${removed})`);
  await game.shot('2-keyboard');

  // The pause by its page button: its title said, its buttons mirrored.
  from = (await said()).length;
  await press((t) => t === 'Pause', 'Pause');
  const paused = await saidLater(from, (t) => t === 'Pause', 'the pause\'s title');
  await until('the pause\'s buttons', async () => (await mirrored()).includes('Resume'), 4000).catch(() => {});
  const pauseButtons = await mirrored();
  check(paused === 'Pause' && ['Sound', 'Music', 'Menu', 'Resume', 'New Game'].every((b) => pauseButtons.includes(b)),
        `the pause panel: its title said, its buttons mirrored (${pauseButtons.join(', ')})`);
  await press((t) => t === 'Resume', 'Resume');
  await until('the game\'s buttons again', async () => (await mirrored()).includes('Pause'), 4000).catch(() => {});

  // Zoomed to 200 %: the canvas still fills the page at the new ratio, and the controls
  // and every cell lie inside it.
  await page.setViewport(ZOOMED);
  await sleep(800);
  const zoomed = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    const inside = (name) => {
      const at = Module.pairlinkScreenPoint(name);
      if (!at) return null;
      const [x, y, w, h] = at.split(' ').map(Number);
      return x > 0 && y > 0 && x < w && y < h;
    };
    const names = ['B_pause', 's_bonus1', 's_bonus2', 's_bonus3', 's_bonus4'];
    for (let i = 0; i < 7; ++i)
      for (let j = 0; j < 10; ++j) names.push(`cell${i}${j}`);
    const outside = names.filter((n) => inside(n) === false);
    return {css: [r.width, r.height], pixels: [Module.canvas.width, Module.canvas.height], outside,
            meta: document.querySelector('meta[name=viewport]').content,
            touch: getComputedStyle(Module.canvas).touchAction};
  });
  await game.shot('3-zoom-200');
  check(zoomed.css[0] === ZOOMED.width && zoomed.css[1] === ZOOMED.height &&
        zoomed.pixels[0] === WINDOW.width && zoomed.pixels[1] === WINDOW.height && zoomed.outside.length === 0,
        `200 % zoom: the canvas fills the page (${zoomed.css.join('x')} CSS px, ${zoomed.pixels.join('x')} ` +
        `pixels) with the HUD, the bonuses and the board inside (${zoomed.outside.join(', ') || 'none outside'})`);
  check(!/user-scalable\s*=\s*no|maximum-scale/.test(zoomed.meta) && zoomed.touch === 'pinch-zoom',
        `zoom is allowed: viewport "${zoomed.meta}", the canvas's touch-action ${zoomed.touch}`);
  const again = await mirrored();
  check(again.includes('Pause'), `200 % zoom: the game's buttons still mirrored (${again.join(', ')})`);
  console.log(`live region, in order: ${(await said()).join(' | ')}`);
  check(game.errors.length === 0, `access: no console error (${game.errors.join(' | ')})`);
  await context.close();
}
