// Runs before the game: the saved game, one tab at a time, and the page's sound.
//
// The saved game's folder lives in IndexedDB. It is mounted and read back before main
// runs, so the game opens its store on what the last visit saved. IndexedDB is
// asynchronous, so a page being left also keeps a copy in localStorage, which the next
// visit takes when IndexedDB's copy of that moment did not land.
//
// Which copy is newer is told by a write number, never by the clock: every write of
// the save takes the next number of a counter all tabs share (localStorage), and the
// number goes with the copy. A tab writes only while it holds the game's lock (one
// tab at a time), and never when another tab wrote since this one last read or wrote:
// an out-of-date tab cannot overwrite a newer save. A second tab says that the game is
// open elsewhere, and takes over when the player asks (or the other tab closes).
Module.plSave = (function() {
  var DIR = '/data', FILE = '/data/settings.db', NUMBER = '/data/save-number';
  var COPY = 'pairlink-last-save', COUNTER = 'pairlink-save-counter', LOCK = 'pairlink-game';
  var self = {
    base: 0,         // the write number of what this tab last read or wrote
    owner: null,     // holds the lock: true, false, or null while not known yet
    read: false,     // the saved game is read
    waiting: false,  // a write asked for while the lock's answer is not known
    writes: 0,       // copies written to IndexedDB (for whoever measures the page)
  };
  var release = null, channel = null;

  function counter() {
    try {
      var n = Number(localStorage.getItem(COUNTER));
      return isFinite(n) && n > 0 ? n : 0;
    } catch (e) {
      return 0;  // storage switched off: this tab's own numbers are all there is
    }
  }
  // The number for a write by this tab, or 0 when it must not write.
  function claim() {
    if (self.owner === false) return 0;
    if (counter() > self.base) {
      console.log('The saved game was changed in another tab: this tab no longer saves.');
      stale();
      return 0;
    }
    var n = self.base + 1;
    try { localStorage.setItem(COUNTER, String(n)); } catch (e) {}
    self.base = n;
    return n;
  }

  // The copy's bytes when it decodes and holds a whole SQLite database; else null.
  function decode(text) {
    var raw;
    try { raw = atob(text); } catch (e) { return null; }
    var bytes = new Uint8Array(raw.length);
    for (var i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    var magic = 'SQLite format 3\0';
    if (bytes.length < 100) return null;
    for (var j = 0; j < magic.length; ++j)
      if (bytes[j] !== magic.charCodeAt(j)) return null;
    var page = (bytes[16] << 8) | bytes[17];
    if (page === 1) page = 65536;
    if (page < 512 || (page & (page - 1)) !== 0 || bytes.length % page !== 0) return null;
    var view = new DataView(bytes.buffer);
    var pages = view.getUint32(28), change = view.getUint32(24), valid = view.getUint32(92);
    if (change === valid && pages * page !== bytes.length) return null;
    return bytes;
  }

  function numberOnDisk() {
    try {
      var n = Number(new TextDecoder().decode(FS.readFile(NUMBER)));
      return isFinite(n) && n > 0 ? n : 0;
    } catch (e) {
      return 0;
    }
  }

  // Before main: IndexedDB's copy, or localStorage's when that is newer and sound.
  self.load = function(done) {
    FS.mkdir(DIR);
    FS.mount(IDBFS, {}, DIR);
    FS.syncfs(true, function(err) {
      if (err) console.warn('The saved game could not be read: ' + err);
      self.base = numberOnDisk();
      var last = null;
      try { last = JSON.parse(localStorage.getItem(COPY) || 'null'); } catch (e) {}
      if (last && typeof last === 'object') {
        var n = Number(last.number), newer = n > self.base;
        if (!('number' in last) && typeof last.time === 'number') {
          // A copy left by a build before the write numbers: its time against the file's.
          var stored = 0;
          try { stored = FS.stat(FILE).mtime.getTime(); } catch (e) {}
          newer = last.time >= stored;
          n = self.base + 1;
        }
        var bytes = newer && typeof last.data === 'string' ? decode(last.data) : null;
        if (bytes) {
          FS.writeFile(FILE, bytes);
          FS.writeFile(NUMBER, String(n));
          self.base = n;
          FS.syncfs(false, function(e2) {
            if (e2) return;
            try {
              var still = JSON.parse(localStorage.getItem(COPY) || 'null');
              if (still && (Number(still.number) === n || !('number' in still)))
                localStorage.removeItem(COPY);
            } catch (e) {}
          });
        } else {
          if (newer)
            console.warn('The copy of the saved game kept when the page was left is damaged: ' +
                         'it is dropped, and the saved game in IndexedDB stands.');
          try { localStorage.removeItem(COPY); } catch (e) {}
        }
      }
      self.read = true;
      settle();
      done();
    });
  };

  // The folder to IndexedDB; one copy at a time, and a request made while one runs is
  // done after it.
  var busy = false, again = false;
  self.persist = function() {
    if (self.owner === null) { self.waiting = true; return; }
    if (busy) { again = true; return; }
    var n = claim();
    if (!n) return;
    FS.writeFile(NUMBER, String(n));
    busy = true;
    FS.syncfs(false, function(err) {
      busy = false;
      if (err) console.warn('Saving the game to IndexedDB failed: ' + err);
      else self.writes += 1;
      if (again) { again = false; self.persist(); }
    });
  };

  // The store's file to localStorage at once (synchronous, and small enough: a few KB).
  self.snapshot = function(file) {
    if (self.owner === null && counter() > self.base) return;
    var n = claim();
    if (!n) return;
    try {
      var bytes = FS.readFile(file), text = '';
      for (var i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      localStorage.setItem(COPY, JSON.stringify({number: n, data: btoa(text)}));
    } catch (e) {
      console.warn('The game could not keep a copy for leaving the page: ' + e);
    }
  };

  // --- one tab at a time -------------------------------------------------------------
  function notice() { return document.getElementById('elsewhere'); }
  function showNotice(on) {
    var el = notice();
    if (el) el.hidden = !on;
  }
  // This tab's copy is out of date: it says so, and takes over only by reloading.
  function stale() {
    self.owner = false;
    showNotice(true);
  }
  function hold(lock) {
    return new Promise(function(resolve) { release = resolve; });
  }
  // The lock's answer and the read are both in: the owner adopts the shared counter (a
  // number whose write never landed belongs to no copy), a late owner reloads when
  // another tab wrote meanwhile.
  var first = true;
  function settle() {
    if (!self.read || self.owner === null) return;
    if (self.owner) {
      if (first) self.base = Math.max(self.base, counter());
      else if (counter() > self.base) { location.reload(); return; }
      else if (yieldedOnce && document.visibilityState === 'visible' && Module._pairlink_page_shown)
        Module._pairlink_page_shown();  // frames again, after the step back stopped them
      showNotice(false);
      if (channel) channel.postMessage('taken');
    } else {
      showNotice(true);
    }
    first = false;
    if (self.waiting && self.owner) { self.waiting = false; self.persist(); }
  }
  var queued = false;
  function wait() {
    if (queued) return;
    queued = true;
    navigator.locks.request(LOCK, function(lock) {
      queued = false;
      self.owner = true;
      first = false;
      settle();
      return hold(lock);
    });
  }
  // Another tab asks for the game: this one saves now and steps back. It waits for the
  // lock only once the other tab holds it (that one may reload to read the save first).
  var yielded = false, yieldedOnce = false;
  function yieldGame() {
    if (!self.owner) return;
    if (Module._pairlink_page_hidden) Module._pairlink_page_hidden();
    self.owner = false;
    yielded = yieldedOnce = true;
    showNotice(true);
    if (release) { release(); release = null; }
  }
  self.playHere = function() {
    if (!channel) return;
    yielded = false;
    wait();
    channel.postMessage('yield');
  };
  if (typeof navigator !== 'undefined' && navigator.locks && typeof BroadcastChannel !== 'undefined') {
    channel = new BroadcastChannel(LOCK);
    channel.onmessage = function(e) {
      if (e.data === 'yield') yieldGame();
      if (e.data === 'taken' && yielded) { yielded = false; wait(); }
    };
    navigator.locks.request(LOCK, {ifAvailable: true}, function(lock) {
      if (!lock) {
        self.owner = false;
        first = false;
        settle();
        wait();
        return undefined;
      }
      self.owner = true;
      settle();
      return hold(lock);
    });
  } else {
    self.owner = true;  // no locks here: the write numbers alone keep the newer save
  }
  return self;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  // The site's services.json (index.html fetched it), read by the game in place of the
  // packaged one.
  if (typeof Module.plServices === 'string') {
    FS.mkdirTree('/site');
    FS.writeFile('/site/services.json', Module.plServices);
  }
  addRunDependency('saved-game');
  Module.plSave.load(function() {
    // A player with a saved game may have chosen another tile set, which the menu draws:
    // the second file comes before the game starts (at once when the service worker has
    // it; if it cannot come now, the game starts and it comes after the first frame).
    var saved = false;
    try { saved = !!FS.stat('/data/settings.db'); } catch (e) {}
    if (saved && Module.plRest && !Module.plRest.mounted) {
      addRunDependency('second-file');
      Module.plRest.beforeStart(function() { removeRunDependency('second-file'); });
    }
    removeRunDependency('saved-game');
  });
});

// --- sound -------------------------------------------------------------------------
// Phone browsers start an audio context only from a user activation (a touch's end, a
// click, a key), which the first touch's start is not yet. Every context the game makes
// is resumed at each such gesture until it runs, and suspended the moment the page is
// hidden (no frame runs then to do it).
Module.plAudio = (function() {
  var contexts = [];
  var Base = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
  if (!Base) return contexts;
  var Tracked = function(options) {
    var c = options === undefined ? new Base() : new Base(options);
    contexts.push(c);
    if (document.visibilityState === 'hidden') c.suspend();
    return c;
  };
  Tracked.prototype = Base.prototype;
  window.AudioContext = Tracked;
  if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  function resume() {
    if (document.visibilityState === 'hidden') return;
    contexts.forEach(function(c) { if (c.state !== 'running' && c.state !== 'closed') c.resume(); });
  }
  ['pointerup', 'touchend', 'mouseup', 'click', 'keydown'].forEach(function(type) {
    window.addEventListener(type, resume, true);
  });
  document.addEventListener('visibilitychange', function() {
    if (document.visibilityState === 'hidden')
      contexts.forEach(function(c) { if (c.state === 'running') c.suspend(); });
    else
      resume();
  });
  window.addEventListener('pagehide', function() {
    contexts.forEach(function(c) { if (c.state === 'running') c.suspend(); });
  });
  return contexts;
})();

// --- assistive technology ----------------------------------------------------------
// What the game says goes to a polite live region, one paragraph a frame (a screen
// reader reads what is added; the last few stay). The buttons in view are mirrored by
// page buttons in the same order, out of sight but focusable: a screen reader, a switch
// or the Tab key reaches them, a press on one presses the game's button, and the one in
// focus carries the game's focus ring, for a player who also looks. They are
// made again only when the game's list changes, keeping the element (and the focus) of
// a button that stays.
Module.plAccess = (function() {
  var KEEP = 6;
  var self = {revision: 0};
  function $(id) { return document.getElementById(id); }
  self.say = function(text) {
    var region = $('said');
    if (!region || !text) return;
    var p = document.createElement('p');
    p.textContent = text;
    region.appendChild(p);
    while (region.childElementCount > KEEP) region.removeChild(region.firstElementChild);
  };
  self.name = function(text) {
    var canvas = $('canvas');
    if (canvas && text) canvas.setAttribute('aria-label', text);
  };
  // The game waits for a key to be chosen: only the canvas hears keys, so a page button
  // that asked for it hands the focus to the canvas until the key is in (or Escape),
  // and then takes it back.
  var lent = null;
  self.awaitKey = function(on) {
    var canvas = $('canvas'), box = $('controls');
    if (!canvas) return;
    if (on) {
      var at = document.activeElement;
      if (!box || !at || at.parentNode !== box) return;
      lent = at.dataset.id;
      canvas.focus();
      return;
    }
    var id = lent;
    lent = null;
    if (id === null || document.activeElement !== canvas || !box) return;
    var back = Array.prototype.find.call(box.children, function(b) { return b.dataset.id === id; });
    if (back) back.focus();
  };
  self.controls = function(revision, list) {
    var box = $('controls');
    if (!box) return;
    self.revision = revision;
    var had = {};
    Array.prototype.forEach.call(box.children, function(b) { had[b.dataset.id] = b; });
    var focused = document.activeElement && document.activeElement.parentNode === box;
    var kept = false;
    list.forEach(function(c, i) {
      var b = had[c[0]];
      if (b) {
        delete had[c[0]];
      } else {
        b = document.createElement('button');
        b.type = 'button';
        b.dataset.id = c[0];
        b.addEventListener('click', function() {
          Module._pairlink_press_control(self.revision, Number(b.dataset.index));
        });
        b.addEventListener('focus', function() {
          Module._pairlink_focus_control(self.revision, Number(b.dataset.index));
        });
      }
      b.dataset.index = String(i);
      if (b.textContent !== c[1]) b.textContent = c[1];
      if (c[2] >= 0) b.setAttribute('aria-pressed', c[2] ? 'true' : 'false');
      else b.removeAttribute('aria-pressed');
      if (box.children[i] !== b) box.insertBefore(b, box.children[i] || null);
      if (b === document.activeElement) kept = true;
    });
    for (var id in had) box.removeChild(had[id]);
    // The button pressed went with its panel: the focus goes on to the new first one.
    if (focused && !kept && box.firstElementChild) box.firstElementChild.focus();
  };
  return self;
})();

// The game repaints only the rectangles that changed: the canvas must keep its pixels
// from one frame to the next, which WebGL does only when asked at the context's birth.
(function() {
  var get = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(kind, attributes) {
    if (this.id === 'canvas' && /^(webgl2?|experimental-webgl)$/.test(kind))
      attributes = Object.assign({}, attributes || {}, {preserveDrawingBuffer: true});
    return get.call(this, kind, attributes);
  };
})();
