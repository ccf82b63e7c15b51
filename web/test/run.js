// The test page (never part of the installed page): runs the headless game in the browser
// with the scenario script, seed and seconds of its address, on a memory store, and hands
// out the same JSON report as a native headless run:
//   index.html?seed=11&seconds=40&scene=Game&script=<the script's text, URL-encoded>
// When the run ends, window.gateholdRun is {exitCode, report, log}.
"use strict";

var Module = (function () {
  var query = new URLSearchParams(location.search);
  var args = ["--headless", "--memory-store", "--data", "/data", "--report", "-"];
  ["seed", "seconds", "scene", "dt"].forEach(function (name) {
    if (query.has(name)) args.push("--" + name, query.get(name));
  });
  if (query.has("script")) args.push("--script", "/script.txt");
  var reportLines = [];
  var logLines = [];
  return {
    arguments: args,
    preRun: [function () {
      if (query.has("script")) FS.writeFile("/script.txt", query.get("script"));
    }],
    print: function (line) { reportLines.push(line); },
    printErr: function (line) { logLines.push(line); },
    onExit: function (code) {
      var text = reportLines.join("\n");
      document.getElementById("report").textContent = text;
      window.gateholdRun = { exitCode: code, report: text ? JSON.parse(text) : null, log: logLines };
    },
  };
})();
