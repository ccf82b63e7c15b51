// The page around the game: its claim on the saved progress, a loading bar while the
// program and its data come, and a message when the game cannot start.
"use strict";

var Module = (function () {
  var bar = document.querySelector("#loading div");
  var waiting = 0;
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
    // Emscripten counts what it still waits for (the program, the data package).
    monitorRunDependencies: function (left) {
      waiting = Math.max(waiting, left);
      bar.style.width = (waiting ? (100 * (waiting - left)) / waiting : 100) + "%";
    },
    // Called by the game once its first frame is drawn.
    onFirstFrame: function () {
      Module.firstFrameMs = performance.now();
      document.getElementById("loading").hidden = true;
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

// A tab claims the saved progress for as long as it is open, and the browser lets go of
// the claim however the tab ends (closed, reloaded, crashed), so a second tab is told
// at once and no stale claim outlives its tab. A heartbeat entry in the storage would
// keep writing and, after a crash, refuse the next tab until it went stale. The claim
// is settled before the game starts, as the game's store reads it at once.
(function () {
  var storeName = "gatehold";
  function startGame() {
    var script = document.createElement("script");
    script.src = "game.js";
    document.body.appendChild(script);
  }
  if (!navigator.locks) return startGame();
  navigator.locks.request("gatehold-store:" + storeName, { ifAvailable: true }, function (lock) {
    Module.storeClaims[storeName] = lock ? "held" : "taken";
    startGame();
    // Held until the tab goes.
    return lock ? new Promise(function () {}) : undefined;
  });
})();
