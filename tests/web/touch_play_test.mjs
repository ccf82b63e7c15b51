// The game played by touch only, in headless Chromium as a landscape phone (touch,
// 844 x 390 CSS pixels at pixel ratio 3): a first launch through the whole tutorial to
// the real game, a card dragged to the warehouse, a pinch and a pan of the battlefield,
// the language switch, a block of six levels from a returning player's store, and a long
// press that names a button instead of pressing it.
// Where each control is on that screen is measured before the tests with the native
// headless game at the same screen size (touch.mjs, measureControls); the game's state
// is read from its status, its storage and the canvas's pixels.
//   GATEHOLD_PAGE=build-web/page GATEHOLD_NATIVE=build/gatehold node --test tests/web/touch_play_test.mjs
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { serveFolder } from "../../web/serve.mjs";
import {
  around, canvasShot, changedShare, launchChromium, line, measureControls, openGame, pageDir, status, storeEntries,
  waitForScene,
} from "./touch.mjs";

const tutorialScript = readFileSync(join(dirname(fileURLToPath(import.meta.url)),
  "../scenarios/tutorial_script.txt"), "utf8");

// After the tutorial's script, in the game it ends in: the shop's cells and warehouse,
// the settings' language, the speed, and the win panel at the end of the first block
// (one cannon at four times the speed holds the six levels).
const gameScript = `
at 33 click Canvasui/ShopBar/Cells/Cell1/Slot
at 33.2 click Canvasui/Purchase/Box/Buy2
at 33.4 click Canvasui/NoCoin
at 33.6 click Canvasui/Purchase/Box/Close
at 33.8 click Canvasui/ShopBar/Cells/Cell2/Slot
at 34 click Canvasui/Purchase/Box/Close
at 34.2 click Canvasui/ShopBar/Cells/Cell3/Slot
at 34.4 click Canvasui/Purchase/Box/Close
at 35 drag Canvasui/ShopBar/Cells/Cell0/Slot/1 Canvasui/ShopBar/Warehouse/Depot0/Slot
at 36 drag Canvasui/ShopBar/Warehouse/Depot0/Slot/1 Canvasui/ShopBar/Cells/Cell0/Slot
at 37 click Canvasui/MenuBtn
at 38 click Canvasui/MainMenu/Settings
at 39 click Canvasui/Settings/Box/Language/Chinese
at 40 click Canvasui/Settings/Box/Language/English
at 41 click Canvasui/Settings/Box/Close
at 42 click Canvasui/SpeedBar/Speed4
at 190 click Canvasui/Win/Box/MyTogg
at 191 click Canvasui/Win/Box/Btn
`;

let server, browser, controls;

// The measured centre of the control at `path` (CSS pixels), and a drag's release.
const at = (path) => {
  const control = controls.find((c) => c.path === path);
  if (!control) throw new Error(`no measured control ${path}`);
  return control.at;
};
const dropOf = (path) => controls.find((c) => c.path === path && c.to).to;

before(async () => {
  controls = measureControls(tutorialScript + gameScript, { seconds: 192 });
  server = await serveFolder(pageDir);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const gold = ([r, g, b]) => r > 200 && g > 150 && b < 100;

// The share of a box's pixels (CSS pixels) that are the buttons' gold.
function goldShare(shot, [left, top, right, bottom]) {
  let taken = 0, seen = 0;
  for (let y = Math.floor(top * 3); y < Math.floor(bottom * 3); y += 2)
    for (let x = Math.floor(left * 3); x < Math.floor(right * 3); x += 2, ++seen) taken += gold(shot.pixel(x, y)) ? 1 : 0;
  return taken / seen;
}

// Waits until the gold button at `point` is drawn (the game's frames are slow in
// software WebGL, and some buttons wait for the game).
async function waitForGold(page, point, { timeout = 30000, half = 8 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const share = goldShare(await canvasShot(page), around(point, half));
    if (share > 0.5) return;
    if (Date.now() > deadline) throw new Error(`no gold button at ${point} (${share})`);
    await page.waitForTimeout(250);
  }
}

async function waitForEntry(page, key, wanted, timeout = 30000) {
  await page.waitForFunction(([k, v]) => localStorage.getItem(`gatehold/${k}`) === v, [key, wanted], { timeout });
}

// A returning player's store: the real game begun, at `level`, with cannons of
// `turretLevel` on the first cells.
function returningPlayer({ level = 1, cannons = 2, turretLevel = 10 } = {}) {
  const store = { "prefs/Init": "i:2", "prefs/greenhand": "i:1", "prefs/Leve": `i:${level}` };
  const ids = Array.from({ length: cannons }, (_, i) => i + 1);
  store["prefs/T1"] = `t:${ids.join("|")}`;
  store["prefs/T1Name"] = `i:${cannons}`;
  for (const id of ids) {
    store[`prefs/T1${id}`] = `i:${turretLevel}`;
    store[`prefs/WarehouseT1${id}`] = "i:1";
  }
  return store;
}

async function openBattle(store) {
  const game = await openGame(browser, server.url, store);
  await waitForScene(game.page, "Game");
  await waitForGold(game.page, at("Canvasui/MenuBtn"));  // the battle screen is drawn
  return game;
}

test("a first launch played by touch through the tutorial reaches the game with the starter cannon on cell 0",
  { timeout: 240000 }, async () => {
    const { context, page, log, fingers } = await openGame(browser, server.url);
    await waitForScene(page, "GreenHand");
    const tapGold = async (path, half = 8) => {
      await waitForGold(page, at(path), { timeout: 60000, half });
      await fingers.tap(at(path));
      await page.waitForTimeout(1200);
    };
    const tapForKey = async (path, key) => {
      await fingers.tap(at(path));
      await waitForEntry(page, `prefs/${key}`, "i:1");
      await page.waitForTimeout(800);
    };
    for (let i = 0; i < 3; ++i) await tapGold("Canvas/Intro/Next");
    await tapGold("Canvas/Intro/Page3/ShowMe");
    await tapGold("Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn", 2);  // the card's small badge
    await tapGold("Canvasui/Reinforce/Hint/Btn");
    await tapForKey("Canvasui/Reinforce/Info/Close", "InitClose");
    await waitForGold(page, at("Canvas/NewbieClose/Btn"));
    await tapForKey("Canvas/NewbieClose/Btn", "Fisrcl");
    await waitForGold(page, at("Canvas/Xinshoumf/Hint/Btn"));
    await tapForKey("Canvas/Xinshoumf/Hint/Btn", "FirstCloseBtnint");
    await tapForKey("Canvasui/SpellBar/Magic1", "FirstMoFa");
    // The aimed-spell hint shows its button once the energy for the frost is there.
    await tapGold("Canvas/FirstNewMoFa/Btn");
    // The frost: held on its button, dragged onto the crowd at the castle, let go there.
    const frost = at("Canvasui/SpellBar/Magic4");
    await fingers.drag(frost, line(frost, [422, 190], 10), { holdMs: 300 });
    await tapGold("Canvas/Start");
    await waitForScene(page, "Game");
    await waitForEntry(page, "prefs/Init", "i:2");

    // The first-run wipe left only the real game's start: the tutorial's showcase stock
    // and its once-only keys are gone, and the player owns one cannon, on a cell.
    const prefs = Object.fromEntries(Object.entries(await storeEntries(page))
      .filter(([k]) => k.startsWith("prefs/")));
    assert.deepEqual(prefs, {
      "prefs/Init": "i:2", "prefs/greenhand": "i:1", "prefs/T1": "t:1", "prefs/T1Name": "i:1",
      "prefs/WarehouseT11": "i:1",
    });
    // On the shop bar the card lies on cell 0; cells 1 and 2 are free alike.
    await waitForGold(page, at("Canvasui/MenuBtn"));
    const shot = await canvasShot(page);
    const cell = (path) => around(at(path), 12);
    const [cell0, cell1, cell2] = ["Cell0/Slot/1", "Cell1/Slot", "Cell2/Slot"].map((c) => cell(`Canvasui/ShopBar/Cells/${c}`));
    const card = regionsDiffer(shot, cell0, cell1), free = regionsDiffer(shot, cell1, cell2);
    assert.ok(card > 0.3 && free < 0.1, `cell 0 against cell 1: ${card}, cell 1 against cell 2: ${free}`);
    assert.deepEqual(log.error, []);
    await context.close();
  });

// The share of pixels that differ between two boxes of one shot of the same size.
function regionsDiffer(shot, a, b, tolerance = 30) {
  let changed = 0, seen = 0;
  const dx = Math.round((b[0] - a[0]) * 3), dy = Math.round((b[1] - a[1]) * 3);
  for (let y = Math.floor(a[1] * 3); y < Math.floor(a[3] * 3); y += 2)
    for (let x = Math.floor(a[0] * 3); x < Math.floor(a[2] * 3); x += 2, ++seen) {
      const p = shot.pixel(x, y), q = shot.pixel(x + dx, y + dy);
      changed += p.some((v, i) => Math.abs(v - q[i]) > tolerance) ? 1 : 0;
    }
  return changed / seen;
}

// How much of the battlefield's picture changes over `waitMs` with nothing touched (the
// enemies and the effects move), and over the same time around `touching`.
async function fieldChange(page, box, touching, waitMs = 600) {
  const a = await canvasShot(page);
  await page.waitForTimeout(waitMs);
  const b = await canvasShot(page);
  await touching();
  await page.waitForTimeout(waitMs);
  const c = await canvasShot(page);
  return { still: changedShare(a, b, box), touched: changedShare(b, c, box) };
}

test("a card dragged by touch to the warehouse; a pinch zooms the battlefield and one finger pans it",
  { timeout: 120000 }, async () => {
    const { context, page, log, fingers } = await openBattle(returningPlayer({ cannons: 2 }));
    const card = at("Canvasui/ShopBar/Cells/Cell0/Slot/1");
    await fingers.drag(card, line(card, dropOf("Canvasui/ShopBar/Cells/Cell0/Slot/1"), 10));
    await page.waitForFunction(() => [localStorage.getItem("gatehold/prefs/WarehouseT11"),
      localStorage.getItem("gatehold/prefs/WarehouseT12")].sort().join() === "i:1,i:2", null, { timeout: 10000 });

    // The battlefield between the counters and the bars: the castle, the worn ground, trees.
    // Much of it is the worn ground's even brown, so a pan changes a fifth of it or less:
    // what tells a touch from none is the change against the still field's.
    const field = [0, 130, 780, 290];
    const zoom = await fieldChange(page, field, () => fingers.pinch([200, 200], 60, 300));
    const pan = await fieldChange(page, field, () => fingers.drag([150, 200], line([150, 200], [300, 160], 10)));
    for (const [what, change] of Object.entries({ zoom, pan }))
      assert.ok(change.touched > 0.1 && change.touched > 3 * change.still, `${what}: ${JSON.stringify(change)}`);
    assert.deepEqual(log.error, []);
    await context.close();
  });

test("the language switch, by touch in the settings, shows the Chinese labels and back", { timeout: 120000 }, async () => {
  const { context, page, log, fingers } = await openBattle(returningPlayer());
  const tapAndWait = async (path) => {
    await fingers.tap(at(path));
    await page.waitForTimeout(1500);
  };
  await tapAndWait("Canvasui/MenuBtn");
  await tapAndWait("Canvasui/MainMenu/Settings");
  // The settings box over the dimmed battle: its rows' labels and values.
  const box = [250, 60, 600, 320];
  const english = await canvasShot(page);
  await tapAndWait("Canvasui/Settings/Box/Language/Chinese");
  const chinese = await canvasShot(page);
  const chosen = (await storeEntries(page))["settings/language"];
  await tapAndWait("Canvasui/Settings/Box/Language/English");
  const back = await canvasShot(page);
  const toChinese = changedShare(english, chinese, box), toEnglish = changedShare(english, back, box);
  assert.ok(toChinese > 0.02 && toEnglish < toChinese / 10,
    `changed pixels: English to Chinese ${toChinese}, back to English ${toEnglish}`);
  assert.notEqual(chosen, (await storeEntries(page))["settings/language"]);
  assert.deepEqual(log.error, []);
  await context.close();
});

test("six levels played by touch from a returning player's level 1 reach level 7", { timeout: 300000 }, async () => {
  const { context, page, log, fingers } = await openBattle(returningPlayer({ cannons: 4 }));
  await fingers.tap(at("Canvasui/SpeedBar/Speed4"));
  // Level 7 begins a block: it is saved, and the win panel stops the battle.
  await waitForEntry(page, "prefs/Leve", "i:7", 240000);
  const claim = at("Canvasui/Win/Box/Btn");
  await waitForGold(page, claim);
  const energy = async () => Number((await storeEntries(page))["prefs/Energy"]?.slice(2) ?? 0);
  const before = await energy();
  // The video tick off, the reward taken at once: the panel goes and the battle runs on.
  await fingers.tap(at("Canvasui/Win/Box/MyTogg"));
  await page.waitForTimeout(800);
  await fingers.tap(claim);
  await page.waitForFunction((e) => Number(localStorage.getItem("gatehold/prefs/Energy")?.slice(2)) >= e,
    before + 30, { timeout: 10000 });
  assert.ok(await page.locator("#advert").isHidden(), "no video asked for");
  await page.waitForTimeout(1500);
  assert.ok(goldShare(await canvasShot(page), around(claim, 8)) < 0.2, "the win panel is gone");
  assert.equal((await status(page)).scene, "Game");
  assert.deepEqual(log.error, []);
  await context.close();
});

// The share of a box's pixels (CSS pixels) that are the menu page's parchment or its
// shaded sections.
function menuPageShare(shot, [left, top, right, bottom]) {
  const near = ([r, g, b], [pr, pg, pb]) => Math.abs(r - pr) < 20 && Math.abs(g - pg) < 20 && Math.abs(b - pb) < 25;
  let taken = 0, seen = 0;
  for (let y = Math.floor(top * 3); y < Math.floor(bottom * 3); y += 2)
    for (let x = Math.floor(left * 3); x < Math.floor(right * 3); x += 2, ++seen) {
      const p = shot.pixel(x, y);
      taken += near(p, [245, 232, 199]) || near(p, [224, 207, 168]) ? 1 : 0;
    }
  return taken / seen;
}

test("a long press by touch names the Upgrades button and opens nothing; a tap then opens the menu",
  { timeout: 120000 }, async () => {
    const { context, page, log, fingers } = await openBattle(returningPlayer());
    const button = at("Canvasui/MenuBtn");
    // Where a tip may lie: left of the button and below it, the button itself left out.
    const near = [button[0] - 260, button[1] - 25, button[0] - 60, button[1] + 110];
    const middle = [300, 130, 540, 260];
    const still = changedShare(await canvasShot(page), (await page.waitForTimeout(1500), await canvasShot(page)), near);
    const before = await canvasShot(page);
    await fingers.send("touchStart", [button]);
    await page.waitForTimeout(1500);
    const held = await canvasShot(page);
    await fingers.send("touchEnd", []);
    await page.waitForTimeout(1500);
    const tip = changedShare(before, held, near);
    assert.ok(tip > 0.05 && tip > 3 * still, `the tip: ${tip} of the place changed while held, ${still} untouched`);
    assert.ok(menuPageShare(await canvasShot(page), middle) < 0.2, "the long press opened the menu");
    await fingers.tap(button);
    await page.waitForTimeout(1500);
    const menu = menuPageShare(await canvasShot(page), middle);
    assert.ok(menu > 0.5, `a tap did not open the menu (${menu} of the middle is the menu's page)`);
    assert.deepEqual(log.error, []);
    await context.close();
  });
