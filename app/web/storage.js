// The game's data folder (/data) in the browser's IndexedDB, through
// emscripten's IDBFS: read in before the game starts, and written through by
// Module.ruboutStorage.write(), which the game calls after each save of its
// stored settings and on going to the background. Writes are never dropped:
// one under way queues the next; a failed one is logged and tried again.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('rubout-data');
  FS.syncfs(true, function (error) {
    if (error) {
      // Starting on an empty folder must not end with it written over the stored one.
      Module.ruboutStorage.readFailed = true;
      console.error('storage: cannot read the saved game from the browser storage (' + error +
                    '); playing on without saving, the stored data is left as it is');
    }
    removeRunDependency('rubout-data');
  });
});

Module.ruboutStorage = {
  readFailed: false,
  writing: false,
  again: false,
  failures: 0,
  writes: 0,  // finished writes, for the tests
  write: function () {
    var storage = Module.ruboutStorage;
    if (storage.readFailed) return;
    if (storage.writing) {
      storage.again = true;
      return;
    }
    storage.writing = true;
    storage.again = false;
    FS.syncfs(false, function (error) {
      storage.writing = false;
      if (error) {
        storage.failures++;
        if (storage.failures === 1)
          console.error('storage: cannot write the saved game to the browser storage (' + error +
                        '); it stays in memory and is tried again every second');
        setTimeout(storage.write, 1000);
        return;
      }
      if (storage.failures > 0) console.info('storage: writing to the browser storage works again');
      storage.failures = 0;
      storage.writes++;
      if (storage.again) storage.write();
    });
  },
};
