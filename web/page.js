// The page around the game: its claim on the saved progress, a loading bar while the
// program and its data come, a fullscreen button, the service worker that keeps the game
// for play without a network, and a message when the game cannot start.
// Its performance marks time the start: "gatehold-files" (program and data here) and
// "gatehold-first-frame", both from the moment the address was opened.
"use strict";

var Module = (function () {
  function showMessage(text) {
    var message = document.getElementById("message");
    message.textContent = text;
    message.hidden = false;
    document.getElementById("loading").hidden = true;
  }
  return {
    canvas: document.getElementById("canvas"),
    // The store's claims, by store name, as the game's store reads them: "held" by this
    // tab, "taken" by another, or none where the browser has no Web Locks.
    storeClaims: {},
    showMessage: showMessage,
    // The game's simulated advert ({title, note, countdown}) over the canvas, or none.
    showAdvert: function (advert) {
      var box = document.getElementById("advert");
      box.hidden = !advert;
      if (!advert) return;
      box.querySelector(".title").textContent = advert.title;
      box.querySelector(".note").textContent = advert.note;
      box.querySelector(".countdown").textContent = advert.countdown;
    },
    // Called by the game once its first frame is drawn.
    onFirstFrame: function () {
      performance.mark("gatehold-first-frame");
      Module.firstFrameMs = performance.now();
      document.getElementById("loading").hidden = true;
      GateholdPage.showFullscreenButton();
      GateholdPage.keepForOffline();
    },
    onAbort: function () {
      showMessage("Gatehold stopped with an error. Reload the page to play again.");
    },
    print: function (text) { console.log(text); },
    // The engine's log lines say their level.
    printErr: function (text) {
      if (text.startsWith("[info]")) console.log(text);
      else if (text.startsWith("[warning]")) console.warn(text);
      else console.error(text);
    },
  };
})();

var GateholdPage = (function () {
  // The big files, fetched by the page itself so that the bar can follow their bytes; the
  // program takes them from here instead of fetching them again.
  var kDownloads = ["game.wasm", "game.data"];

  function download(name, progress) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ": " + response.status);
      // Content-Length is the size on the wire: with compression the bar runs ahead.
      progress.expect(name, Number(response.headers.get("Content-Length")) || 0);
      if (!response.body) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) return concatenate(chunks, received);
          chunks.push(part.value);
          received += part.value.length;
          progress.received(name, received);
          return next();
        });
      }
      return next();
    });
  }

  function concatenate(chunks, length) {
    var whole = new Uint8Array(length);
    var at = 0;
    chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
    return whole.buffer;
  }

  // The bar's share of every file's bytes received so far, once every file's size is
  // known (before that, a second file's size would make the bar go back).
  function loadingBar() {
    var bar = document.querySelector("#loading div");
    var expected = {};
    var received = {};
    function show() {
      var total = 0, done = 0, sized = 0;
      kDownloads.forEach(function (name) {
        if (expected[name] !== undefined) ++sized;
        total += expected[name] || 0;
        done += Math.min(received[name] || 0, expected[name] || 0);
      });
      bar.style.width = (sized === kDownloads.length && total ? (100 * done) / total : 0) + "%";
    }
    return {
      expect: function (name, bytes) { expected[name] = bytes; show(); },
      received: function (name, bytes) { received[name] = bytes; show(); },
    };
  }

  function downloadGame() {
    var progress = loadingBar();
    return Promise.all(kDownloads.map(function (name) { return download(name, progress); }))
      .then(function (files) {
        performance.mark("gatehold-files");
        Module.wasmBinary = files[0];
        Module.getPreloadedPackage = function () {
          var data = files[1];
          files[1] = null;  // the file system holds it from here
          return data;
        };
      });
  }

  // A tab claims the saved progress for as long as it is open, and the browser lets go of
  // the claim however the tab ends (closed, reloaded, crashed), so a second tab is told
  // at once and no stale claim outlives its tab. A heartbeat entry in the storage would
  // keep writing and, after a crash, refuse the next tab until it went stale. The claim
  // is settled before the game starts, as the game's store reads it at once. A tab that
  // was just closed or reloaded may still hold it for a moment (a page reloaded from the
  // service worker's cache comes back sooner than that), so the claim waits a little
  // before it counts as taken.
  var kClaimWaitMs = 1500;
  function claimStore() {
    var storeName = "gatehold";
    if (!navigator.locks) return Promise.resolve();
    var giveUp = new AbortController();
    var timer = setTimeout(function () { giveUp.abort(); }, kClaimWaitMs);
    return new Promise(function (claimed) {
      navigator.locks.request("gatehold-store:" + storeName, { signal: giveUp.signal }, function () {
        clearTimeout(timer);
        Module.storeClaims[storeName] = "held";
        claimed();
        return new Promise(function () {});  // held until the tab goes
      }).catch(function () {
        Module.storeClaims[storeName] = "taken";
        claimed();
      });
    });
  }

  var gameLoaded = false;
  function startGame() {
    var script = document.createElement("script");
    script.src = "game.js";
    script.onload = function () { gameLoaded = true; };
    script.onerror = cannotLoad;
    document.body.appendChild(script);
  }

  function cannotLoad() {
    Module.showMessage("Gatehold could not load its files. Check the connection and reload the page.");
  }

  // The button is offered where the page can go fullscreen and is not already (an app
  // started from the home screen is). Fullscreen, a phone also keeps to landscape where
  // the browser allows it.
  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement || null;
  }

  function showFullscreenButton() {
    var button = document.getElementById("fullscreen");
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || !(document.fullscreenEnabled || document.webkitFullscreenEnabled)) return;
    function update() { button.hidden = fullscreenElement() !== null; }
    button.onclick = function () {
      Promise.resolve(request.call(root)).then(function () {
        if (screen.orientation && screen.orientation.lock)
          return screen.orientation.lock("landscape").catch(function () {});
      }).catch(function (error) { console.warn("Fullscreen refused: " + error); });
    };
    document.addEventListener("fullscreenchange", update);
    document.addEventListener("webkitfullscreenchange", update);
    update();
  }

  // Registered once the game runs, so that the worker's own copy of the files does not
  // compete with the page's first download; then asked for a new build, which it keeps
  // for the next start. Browsers offer service workers only on https and on localhost.
  function keepForOffline() {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      // Offline there is nothing to ask, and nothing to tell.
      return registration.update().catch(function () {});
    }, function (error) {
      console.warn("The game is not kept for play without a network: " + error);
    });
  }

  // A new build's worker takes over the page as soon as it has all its files. A page that
  // has not loaded all of its program by then could mix two builds' files: it starts
  // again, from the new build's. One that has plays on, and the next start is the new build.
  if (navigator.serviceWorker) {
    var controlled = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (controlled && !gameLoaded) location.reload();
    });
  }

  Promise.all([downloadGame(), claimStore()]).then(startGame, cannotLoad);

  return { showFullscreenButton: showFullscreenButton, keepForOffline: keepForOffline };
})();
