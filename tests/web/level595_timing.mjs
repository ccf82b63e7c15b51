// The engine's share of a frame in the browser at a late battle: level 595, sixteen
// turrets at level 30 on every cell, a castle that holds, from a store written into the
// page's storage before it loads. In headless Chromium as a landscape phone (844 x 390
// at pixel ratio 3), it waits for the battle to fill, then averages the page's frame
// times over a few seconds: the engine's (the status's gameMs: input, game and
// interface, without the drawing), the drawing calls', and the whole frame's (software
// WebGL draws slowly here, so the whole frame is reported, not held to a target).
//   node tests/web/level595_timing.mjs [--seconds 6] [--settle 8]
// (GATEHOLD_PAGE names the page folder, CHROMIUM the browser.) Exits 1 when the engine
// takes 2 ms or more.
import { serveFolder } from "../../web/serve.mjs";
import { launchChromium, openGame, pageDir, status, storeEntries, waitForScene } from "./touch.mjs";

const kTargetGameMs = 2;
const option = (name, fallback) => {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};

// Level 595 with the castle's upgrades of a long game, and sixteen level-30 turrets of
// every kind, one on each cell.
function lateBattle() {
  const store = {
    "prefs/Init": "i:2", "prefs/greenhand": "i:1", "prefs/Leve": "i:595", "prefs/TurretNums": "i:16",
    "prefs/MyHP": "i:400000", "prefs/MyHPLV": "i:41", "prefs/BigCB": "i:4", "prefs/MFLV": "i:41",
    "prefs/Energy": "i:100",
  };
  const kinds = [1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6];
  const owned = {};
  for (const kind of kinds) {
    const ids = (owned[kind] ??= []);
    const id = ids.length + 1;
    ids.push(id);
    store[`prefs/T${kind}${id}`] = "i:30";
    store[`prefs/WarehouseT${kind}${id}`] = "i:1";
  }
  for (const [kind, ids] of Object.entries(owned)) {
    store[`prefs/T${kind}`] = `t:${ids.join("|")}`;
    store[`prefs/T${kind}Name`] = `i:${ids.length}`;
  }
  return store;
}

const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

const server = await serveFolder(pageDir);
const browser = await launchChromium();
let failed = false;
try {
  const { page, log } = await openGame(browser, server.url, lateBattle());
  await waitForScene(page, "Game");
  await page.waitForTimeout(option("settle", 8) * 1000);  // the waves come in, the turrets fire
  const samples = [];
  const first = await status(page);
  const started = Date.now();
  while (Date.now() - started < option("seconds", 6) * 1000) {
    await page.waitForTimeout(250);
    samples.push(await status(page));
  }
  const last = samples[samples.length - 1];
  const elapsedMs = Date.now() - started;
  const store = await storeEntries(page);
  const figures = {
    level: Number(store["prefs/Leve"].slice(2)),
    scene: last.scene,
    frames: last.frames - first.frames,
    gameMs: mean(samples.map((s) => s.gameMs)),
    drawMs: mean(samples.map((s) => s.drawMs)),
    frameMs: mean(samples.map((s) => s.frameMs)),
    frameMsByCount: elapsedMs / (last.frames - first.frames),
    errors: log.error,
  };
  console.log(JSON.stringify(figures, null, 2));
  console.log(`level ${figures.level}: the engine ${figures.gameMs.toFixed(2)} ms a frame (target under ` +
    `${kTargetGameMs}), the drawing calls ${figures.drawMs.toFixed(2)} ms, the whole frame ` +
    `${figures.frameMs.toFixed(1)} ms (${figures.frames} frames in ${(elapsedMs / 1000).toFixed(1)} s)`);
  failed = figures.gameMs >= kTargetGameMs || figures.scene !== "Game" || log.error.length > 0;
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
