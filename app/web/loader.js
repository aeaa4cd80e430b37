// Starts Rubout in the page: one tab at a time, the content and the code
// downloaded with a progress bar (compressed when the browser can unpack it),
// then rubout.js with the page's query as the game's arguments. Once the game
// runs, the art of the later levels (rubout-later.data) comes in the
// background; a level that needs it sooner waits with the bar up.
(function () {
  'use strict';
  var bar = document.getElementById('bar');
  var status = document.getElementById('status');
  var loading = document.getElementById('loading');
  var canvas = document.getElementById('canvas');

  // Shows why the game does not start; a fault of the page is a console error too.
  function stop(text, isFault) {
    status.textContent = text;
    loading.classList.add('failed');
    (isFault ? console.error : console.info)('rubout: ' + text);
  }
  function fail(text) { stop(text, true); }

  function showProgress(text, done, all) {
    bar.style.width = (all > 0 ? 100 * done / all : 0).toFixed(1) + '%';
    status.textContent = text + ' ' + (done / 1048576).toFixed(1) + ' MB';
  }

  var compressed = typeof DecompressionStream === 'function';
  var suffix = compressed ? '.gz' : '';
  // The packages the game's runtime asks for by name, unpacked (getPreloadedPackage).
  var packages = {};

  // The later package: the game calls waitFor when a level needs it before it
  // is in; the bar, over a shade that keeps touches off the game, shows until then.
  var later = {
    arrived: false,
    waiting: false,
    done: 0,
    all: 0,
    waitFor: function () {
      if (later.arrived || later.waiting) return;
      later.waiting = true;
      document.body.classList.add('waiting');
      loading.style.display = '';
      showProgress('Loading levels…', later.done, later.all);
    },
  };
  function laterArrived() {
    later.arrived = true;
    if (!later.waiting) return;
    later.waiting = false;
    document.body.classList.remove('waiting');
    loading.style.display = 'none';
  }
  // A download that fails (the line dropped) is tried again; the game plays on meanwhile.
  function fetchLater() {
    var name = 'rubout-later.data';
    function again(error) {
      console.warn('rubout: the later levels cannot be downloaded yet (' + error + '); trying again in 3 s');
      setTimeout(fetchLater, 3000);
    }
    download([name + suffix], function (done, all) {
      later.done = done;
      later.all = all;
      if (later.waiting) showProgress('Loading levels…', done, all);
    }).then(function (blobs) {
      return unpack(blobs[0], compressed);
    }).then(function (data) {
      packages[name] = data;
      // The packager's script puts the files under /content as it runs.
      var script = document.createElement('script');
      script.src = 'rubout-later.js';
      script.onload = laterArrived;
      script.onerror = function () {
        delete packages[name];
        script.remove();
        again('rubout-later.js cannot be loaded');
      };
      document.body.appendChild(script);
    }, function (error) { again(error.message); });
  }

  // ?start-level=main:3&for-testing gives --start-level main:3 --for-testing
  function argumentsOfQuery() {
    var args = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    });
    return args;
  }

  // Fetches every file at once, reporting the bytes of all of them together.
  function download(names, progress) {
    var loaded = {}, total = {};
    function report() {
      var done = 0, all = 0;
      names.forEach(function (n) { done += loaded[n] || 0; all += total[n] || 0; });
      progress(done, all);
    }
    return Promise.all(names.map(function (name) {
      return fetch(name).then(function (response) {
        if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
        total[name] = Number(response.headers.get('Content-Length')) || 0;
        var reader = response.body.getReader(), chunks = [];
        function pump() {
          return reader.read().then(function (part) {
            if (part.done) return new Blob(chunks);
            chunks.push(part.value);
            loaded[name] = (loaded[name] || 0) + part.value.length;
            report();
            return pump();
          });
        }
        return pump();
      });
    }));
  }

  function unpack(blob, compressed) {
    if (!compressed) return blob.arrayBuffer();
    return new Response(blob.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }

  // Sound may only start after the player touches the page.
  function resumeSoundOnFirstTouch() {
    function resume() {
      var sdl = window.Module && Module.SDL2;
      if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    }
    ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
      document.addEventListener(type, resume, {capture: true});
    });
  }

  function start(files) {
    var wasm = files[1];
    packages['rubout.data'] = files[0];
    window.Module = {
      canvas: canvas,
      arguments: argumentsOfQuery(),
      print: function (line) { console.log(line); },
      // The game's own error lines are the page's errors; the rest is information.
      printErr: function (line) { (/\[error\]/.test(line) ? console.error : console.warn)(line); },
      getPreloadedPackage: function (name) {
        var data = packages[name];
        delete packages[name];
        return data;
      },
      ruboutLater: later,
      instantiateWasm: function (imports, receive) {
        WebAssembly.instantiate(wasm, imports).then(function (result) {
          receive(result.instance, result.module);
        }, function (error) { fail('the game cannot start here: ' + error); });
        return {};
      },
      onRuntimeInitialized: function () {
        loading.style.display = 'none';
        fetchLater();
      },
      onAbort: function (what) { fail('the game stopped: ' + what); },
    };
    resumeSoundOnFirstTouch();
    var script = document.createElement('script');
    script.src = 'rubout.js';
    script.onerror = function () { fail('rubout.js cannot be loaded'); };
    document.body.appendChild(script);
  }

  function load() {
    download(['rubout.data' + suffix, 'rubout.wasm' + suffix], function (done, all) {
      showProgress('Loading…', done, all);
    }).then(function (blobs) {
      status.textContent = 'Starting…';
      return Promise.all(blobs.map(function (blob) { return unpack(blob, compressed); }));
    }).then(start, function (error) { fail('the game cannot be downloaded: ' + error.message); });
  }

  // One tab at a time plays on the stored game, as one game a data folder on
  // the desktop; the lock goes when the tab closes. A reload or a tab closed a
  // moment ago may still hold it: it is waited for a few seconds.
  if (!navigator.locks) {
    load();
    return;
  }
  var waiting = new AbortController();
  var giveUp = setTimeout(function () { waiting.abort(); }, 5000);
  navigator.locks.request('rubout-game', {signal: waiting.signal}, function () {
    clearTimeout(giveUp);
    load();
    return new Promise(function () {});  // held for the page's life
  }).catch(function (error) {
    if (error.name === 'AbortError') stop('The game is already open in another tab or window.', false);
    else fail('the game cannot start here: ' + error);
  });
})();
