// The built page in headless Chromium, as a phone held landscape (touch, 19.5:9, pixel
// ratio 3): it loads without console errors, its canvas fills the window in device
// pixels, the title scene's colour is on screen, and after the title's seconds the next
// scene's is.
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
// The title scene's night sky, and the default sky of a camera, which the battlefield has.
const kTitleColour = [20, 23, 41];
const kBattlefieldColour = [48, 77, 120];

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

async function canvasPixels() {
  const shot = decodePng(await page.locator("#canvas").screenshot());
  return [[0.5, 0.5], [0.05, 0.05], [0.95, 0.9]].map(([x, y]) =>
    shot.pixel(Math.floor(x * (shot.width - 1)), Math.floor(y * (shot.height - 1))));
}

const isColour = (pixel, colour) => pixel.every((value, i) => Math.abs(value - colour[i]) <= 2);

test("the title scene's colour fills the canvas", async () => {
  for (const pixel of await canvasPixels()) assert.ok(isColour(pixel, kTitleColour), `pixel ${pixel}`);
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

test("the title gives way to the next scene, without errors", async () => {
  const deadline = Date.now() + 20000;
  let pixels = await canvasPixels();
  while (!pixels.every((pixel) => isColour(pixel, kBattlefieldColour)) && Date.now() < deadline) {
    await page.waitForTimeout(250);
    pixels = await canvasPixels();
  }
  assert.ok(pixels.every((pixel) => isColour(pixel, kBattlefieldColour)), `pixels ${pixels.join(" / ")}`);
  assert.deepEqual(consoleErrors, []);
});
