// The page around the game: a loading bar while the program and its data come, and a
// message when the game cannot start.
"use strict";

var Module = (function () {
  var bar = document.querySelector("#loading div");
  var waiting = 0;
  function showMessage(text) {
    var message = document.getElementById("message");
    message.textContent = text;
    message.hidden = false;
  }
  return {
    canvas: document.getElementById("canvas"),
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
