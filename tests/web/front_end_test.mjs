// The page's front end in headless Chromium as a landscape phone: progress kept in the
// browser's storage across a reload, a stored entry of the wrong type, a second tab,
// touch, mouse, wheel and keys reaching the engine's input, and the sound waiting for the
// first tap and pausing with a hidden tab. The canvas draws only the clear colour so far:
// the checks read the game's state from the page (Module.gateholdStatus()).
//   GATEHOLD_PAGE=build-web/page CHROMIUM=/usr/bin/chromium node --test tests/web/
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { serveFolder } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = process.env.GATEHOLD_PAGE ?? join(here, "../../build-web/page");
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let server, browser;

before(async () => {
  server = await serveFolder(pageDir);
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A tab of the game; `log` gathers its console lines by type.
async function openGame(context) {
  const page = await context.newPage();
  const log = { error: [], warning: [] };
  page.on("console", (m) => (log[m.type()] ??= []).push(m.text()));
  page.on("pageerror", (e) => log.error.push(String(e)));
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.firstFrameMs !== undefined, null, { timeout: 30000 });
  return { page, log };
}

const status = (page) => page.evaluate(() => Module.gateholdStatus());

async function waitForScene(page, scene) {
  await page.waitForFunction((s) => Module.gateholdStatus().scene === s, scene, { timeout: 20000 });
}

const entries = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

test("progress and settings survive a reload; the first launch's wipe keeps the settings", async () => {
  const context = await browser.newContext(phone);
  const { page, log } = await openGame(context);
  await waitForScene(page, "GreenHand");  // a first launch opens the tutorial
  assert.equal((await entries(page))["gatehold/prefs/greenhand"], "i:1");
  // The settings panel's write, made by hand: the canvas cannot show the panel yet.
  await page.evaluate(() => localStorage.setItem("gatehold/settings/master_volume", "i:50"));
  await page.reload();
  await page.waitForFunction(() => window.Module?.firstFrameMs !== undefined);
  await waitForScene(page, "Game");  // read back: the tutorial was begun, the battle comes
  await page.waitForFunction(() => localStorage.getItem("gatehold/prefs/Init") === "i:2");
  const after = await entries(page);
  assert.equal(after["gatehold/settings/master_volume"], "i:50");
  assert.equal((await status(page)).masterVolume, 0.5);
  assert.deepEqual(log.error, []);
  await context.close();
});

test("a stored entry of the wrong type is warned about, read at its default and kept", async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    localStorage.setItem("gatehold/prefs/greenhand", "t:yes");
    localStorage.setItem("gatehold/settings/master_volume", "i:loud");
  });
  const { page, log } = await openGame(context);
  await waitForScene(page, "GreenHand");  // greenhand read at its default 0: a first launch
  assert.ok(log.warning.some((w) => w.includes("'greenhand' holds the text \"yes\", not a whole number")),
    log.warning.join("\n"));
  assert.ok(log.warning.some((w) => w.includes("'master_volume' is \"i:loud\"")), log.warning.join("\n"));
  assert.equal((await status(page)).masterVolume, 1);
  assert.equal((await entries(page))["gatehold/settings/master_volume"], "i:loud");
  assert.deepEqual(log.error, []);
  await context.close();
});

test("a second tab on the same storage is refused with a message, and plays once the first is closed", async () => {
  const context = await browser.newContext(phone);
  const first = await openGame(context);
  const second = await context.newPage();
  await second.goto(server.url);
  await second.waitForSelector("#message:not([hidden])");
  assert.match(await second.locator("#message").textContent(), /in use by the game in another tab/);
  assert.equal(await second.evaluate(() => window.Module.gateholdStatus), undefined);
  await first.page.close();
  await second.reload();
  await second.waitForFunction(() => window.Module?.firstFrameMs !== undefined);
  await context.close();
});

test("touch, mouse, wheel and keys reach the engine's input in device pixels, y up", async () => {
  const context = await browser.newContext(phone);
  const { page, log } = await openGame(context);
  const height = phone.viewport.height * 3;
  const seen = async (count) => {
    await page.waitForFunction((n) => Module.gateholdStatus().input.length >= n, count);
    return (await status(page)).input;
  };
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });

  await page.touchscreen.tap(100, 50);
  let input = await seen(2);
  assert.deepEqual(input.slice(0, 2).map((i) => [i.touch, i.phase, i.at]),
    [[0, "began", [300, height - 1 - 150]], [0, "ended", [300, height - 1 - 150]]]);
  assert.equal(input[1].frame, input[0].frame + 1, "a tap ends in the frame after it began");

  // A pinch: two fingers, the lowest free ids, spreading apart.
  await touch("touchStart", [{ x: 300, y: 200, id: 7 }, { x: 400, y: 200, id: 9 }]);
  await page.waitForTimeout(100);
  await touch("touchMove", [{ x: 250, y: 200, id: 7 }, { x: 450, y: 200, id: 9 }]);
  await page.waitForTimeout(100);
  await touch("touchEnd", []);
  input = (await seen(8)).filter((i) => i.touch !== undefined).slice(2);
  assert.deepEqual([...new Set(input.map((i) => i.touch))], [0, 1]);
  const moved = input.filter((i) => i.phase === "moved");
  assert.deepEqual(moved.map((i) => i.at[0]).sort((a, b) => a - b), [750, 1350]);
  assert.ok(input.some((i) => i.phase === "ended"));

  const before = (await status(page)).input.length;
  await page.mouse.click(10, 20);
  await page.mouse.wheel(0, -100);
  await page.keyboard.press("KeyA");
  input = (await seen(before + 4)).slice(before);
  assert.deepEqual(input.filter((i) => i.button === 0).map((i) => [i.down, i.at]),
    [[true, [30, height - 1 - 60]], [false, [30, height - 1 - 60]]]);
  assert.ok(input.some((i) => i.wheel > 0), "the wheel turned away from the player");
  assert.ok(input.some((i) => i.key === "A"));
  assert.deepEqual(log.error, []);
  await context.close();
});

test("sound starts with the first tap and a hidden tab pauses it", async () => {
  const context = await browser.newContext(phone);
  const { page } = await openGame(context);
  assert.equal((await status(page)).soundUnlocked, false);
  await page.touchscreen.tap(200, 200);
  await page.waitForFunction(() => Module.gateholdStatus().soundUnlocked);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  assert.equal((await status(page)).soundPaused, true);
  await setHidden(false);
  assert.equal((await status(page)).soundPaused, false);
  await context.close();
});
