// The built page in headless Chromium, as a phone held landscape (touch, 19.5:9, pixel
// ratio 3): it loads without console errors, its canvas fills the window in device
// pixels, the title screen is drawn (its night sky, the golden name and the motto), and
// after the title's seconds the battlefield with the battle's interface over it. It
// prints the frame times there: software WebGL draws slowly, so only the engine's share
// is the game's to keep small.
//   GATEHOLD_PAGE=build-web/page CHROMIUM=/usr/bin/chromium node --test tests/web/
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { decodePng } from "./png.mjs";
import { serveFolder } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = process.env.GATEHOLD_PAGE ?? join(here, "../../build-web/page");
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The title scene's night sky.
const kTitleColour = [20, 23, 41];

let server, browser, page;
const consoleErrors = [];

before(async () => {
  server = await serveFolder(pageDir);
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    // Software WebGL 2; as root Chromium runs only without its sandbox.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
  const context = await browser.newContext(phone);
  page = await context.newPage();
  page.on("console", (message) => message.type() === "error" && consoleErrors.push(message.text()));
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.firstFrameMs !== undefined, null, { timeout: 30000 });
  const started = await page.evaluate(() => Module.firstFrameMs);
  console.log(`first frame drawn ${started.toFixed(0)} ms after the page was opened`);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test("the page starts without console errors", () => {
  assert.deepEqual(consoleErrors, []);
});

const canvasSize = () => page.evaluate(() => [document.getElementById("canvas").width,
  document.getElementById("canvas").height]);

test("the canvas's drawing buffer is the window in device pixels", async () => {
  assert.deepEqual(await canvasSize(), [phone.viewport.width * 3, phone.viewport.height * 3]);
});

async function canvasShot() {
  return decodePng(await page.locator("#canvas").screenshot());
}

function cornerPixels(shot) {
  return [[0.05, 0.05], [0.95, 0.05], [0.05, 0.95], [0.95, 0.95]].map(([x, y]) =>
    shot.pixel(Math.floor(x * (shot.width - 1)), Math.floor(y * (shot.height - 1))));
}

const isColour = (pixel, colour) => pixel.every((value, i) => Math.abs(value - colour[i]) <= 2);

// The share of a region's pixels (fractions of the canvas: left, top, right, bottom) that
// `kind` accepts.
function share(shot, [left, top, right, bottom], kind) {
  let taken = 0, seen = 0;
  for (let y = Math.floor(top * shot.height); y < Math.floor(bottom * shot.height); y += 2)
    for (let x = Math.floor(left * shot.width); x < Math.floor(right * shot.width); x += 2, ++seen)
      taken += kind(shot.pixel(x, y)) ? 1 : 0;
  return taken / seen;
}

const gold = ([r, g, b]) => r > 200 && g > 150 && b < 100;
const light = ([r, g, b]) => r > 200 && g > 200 && b > 180;
const grass = ([r, g, b]) => g > r + 10 && g > b + 10;

// What the title screen shows: its sky, "Gatehold" in gold in the middle, the motto
// in light letters below it.
function titleLook(shot) {
  return {
    sky: cornerPixels(shot).every((pixel) => isColour(pixel, kTitleColour)),
    name: share(shot, [0.35, 0.48, 0.65, 0.64], gold),
    motto: share(shot, [0.33, 0.66, 0.67, 0.72], light),
  };
}

// What the battle shows: the field's grass at the left, the turret cells' bar over it at
// the bottom left and the spells' at the bottom right.
function battleLook(shot) {
  return {
    field: share(shot, [0, 0.1, 0.25, 0.7], grass),
    cellBar: share(shot, [0, 0.78, 0.33, 0.97], grass),
    spellBar: share(shot, [0.72, 0.8, 0.98, 0.97], grass),
  };
}

const looksLikeBattle = (look) => look.field > 0.8 && look.cellBar < 0.2 && look.spellBar < 0.3;

test("the title screen is drawn: its sky, the game's name and the motto", async () => {
  const look = titleLook(await canvasShot());
  assert.ok(look.sky, "the corners show the title's sky");
  assert.ok(look.name > 0.1, `golden name pixels: ${look.name}`);
  assert.ok(look.motto > 0.03, `motto pixels: ${look.motto}`);
});

test("held upright the page asks for a turn, and the canvas follows the window", async () => {
  const { width, height } = phone.viewport;
  await page.setViewportSize({ width: height, height: width });
  assert.equal(await page.locator("#turn").textContent(), "turn your phone");
  assert.ok(await page.locator("#turn").isVisible());
  await page.waitForFunction((w) => document.getElementById("canvas").width === w, height * 3);
  assert.deepEqual(await canvasSize(), [height * 3, width * 3]);
  await page.setViewportSize(phone.viewport);
  assert.ok(!(await page.locator("#turn").isVisible()));
  await page.waitForFunction((w) => document.getElementById("canvas").width === w, width * 3);
});

test("the title gives way to the battlefield and the battle's interface, without errors", async () => {
  const deadline = Date.now() + 20000;
  let look = battleLook(await canvasShot());
  while (!looksLikeBattle(look) && Date.now() < deadline) {
    await page.waitForTimeout(250);
    look = battleLook(await canvasShot());
  }
  assert.ok(looksLikeBattle(look), `grass shares: ${JSON.stringify(look)}`);
  assert.ok(!titleLook(await canvasShot()).sky);
  assert.deepEqual(consoleErrors, []);
  await page.waitForTimeout(2000);
  const status = await page.evaluate(() => Module.gateholdStatus());
  console.log(`in the battle (${status.scene}): ${status.frameMs.toFixed(1)} ms a frame, the engine ` +
    `${status.gameMs.toFixed(2)} ms of it, the drawing calls ${status.drawMs.toFixed(2)} ms`);
});
