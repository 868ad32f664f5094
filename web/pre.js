// Before main runs: the saved game's folder lives in IndexedDB. It is mounted and read
// back first, so the game opens its store on what the last visit saved.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saved-game');
  FS.syncfs(true, function(err) {
    if (err) console.warn('The saved game could not be read: ' + err);
    removeRunDependency('saved-game');
  });
});
