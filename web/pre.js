// Before main runs: the saved game's folder lives in IndexedDB. It is mounted and read
// back first, so the game opens its store on what the last visit saved. A copy left in
// localStorage as the page was hidden or closed is newer when IndexedDB's copy of that
// moment did not finish: it then replaces the file, and is dropped once it is in
// IndexedDB too.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  var DIR = '/data', FILE = '/data/settings.db', KEY = 'pairlink-last-save';
  FS.mkdir(DIR);
  FS.mount(IDBFS, {}, DIR);
  addRunDependency('saved-game');
  FS.syncfs(true, function(err) {
    if (err) console.warn('The saved game could not be read: ' + err);
    var last = null;
    try { last = JSON.parse(localStorage.getItem(KEY) || 'null'); } catch (e) {}
    if (last && last.data) {
      var stored = 0;
      try { stored = FS.stat(FILE).mtime.getTime(); } catch (e) {}
      if (last.time >= stored) {
        var text = atob(last.data), bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(FILE, bytes);
        FS.syncfs(false, function(e2) { if (!e2) localStorage.removeItem(KEY); });
      } else {
        localStorage.removeItem(KEY);
      }
    }
    removeRunDependency('saved-game');
  });
});
