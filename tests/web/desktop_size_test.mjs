// The page in a desktop browser window of 1280x720 at pixel ratio 1, the engine's own
// starting screen size: the canvas's drawing buffer must still follow the window (it once
// kept the browser's 300x150 default, and the game showed a corner of itself magnified).
//   GATEHOLD_PAGE=build-web/page CHROMIUM=/usr/bin/chromium node --test tests/web/
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { serveFolder } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = process.env.GATEHOLD_PAGE ?? join(here, "../../build-web/page");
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

test("a 1280x720 desktop window gets a 1280x720 drawing buffer", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.firstFrameMs !== undefined, null, { timeout: 30000 });
  const size = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    return [canvas.width, canvas.height];
  });
  assert.deepEqual(size, [1280, 720]);
  await context.close();
});
