// Runs before the game starts: the saved progress lives in the browser's IndexedDB, so the data
// folder is mounted from it and read back in before the game reads its settings. The game copies
// it back after every save (engine/platform/browser_web.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/quibbo';
  ENV.QUIBBO_DATA_DIR = folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('quibbo-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('quibbo: the browser did not give back the saved progress: ' +
                    (error.message || error));
    }
    removeRunDependency('quibbo-saves');
  });
});
