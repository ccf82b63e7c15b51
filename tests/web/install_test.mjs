// The page as a phone gets it, in headless Chromium on 127.0.0.1: installable (Chromium's
// own check of the manifest, the icons it names), kept by its service worker so that it
// starts with the network cut, a new build replacing the old one's cache, what it
// downloads and how soon it draws, the loading bar, and the fullscreen button.
//   GATEHOLD_PAGE=build-web/page CHROMIUM=/usr/bin/chromium node --test tests/web/
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { decodePng } from "./png.mjs";
import { serveFolder } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = process.env.GATEHOLD_PAGE ?? join(here, "../../build-web/page");
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const launchOptions = {
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  // Software WebGL 2; as root Chromium runs only without its sandbox.
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
};
const kMaxDownloadBytes = 8 * 1000 * 1000;
const kMaxFirstFrameMs = 2000;

let browser;
const scratch = mkdtempSync(join(tmpdir(), "gatehold-install-"));

before(async () => {
  browser = await chromium.launch(launchOptions);
});

after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The build name and kept files that the build wrote into a page folder's service worker.
function keptBy(dir) {
  const worker = readFileSync(join(dir, "sw.js"), "utf8");
  return {
    build: worker.match(/const kBuild = "([^"]+)"/)[1],
    files: JSON.parse(worker.match(/const kFiles = (\[[^\]]*\])/)[1]),
  };
}

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

// A tab of the game on `url`; its console errors gathered in `errors`.
async function openGame(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url);
  await waitForFirstFrame(page);
  return { page, errors };
}

const waitForFirstFrame = (page) =>
  page.waitForFunction(() => window.Module?.firstFrameMs !== undefined, null, { timeout: 30000 });

// Evaluates `check(arg)` in the page until it gives something true (it may give a promise,
// which page.waitForFunction would take as true at once).
async function pollPage(page, what, check, arg) {
  const deadline = Date.now() + 30000;
  while (!(await page.evaluate(check, arg))) {
    assert.ok(Date.now() < deadline, `still waiting for ${what}`);
    await page.waitForTimeout(200);
  }
}

// Once the service worker runs the page and the build's cache is the only one (a new
// worker drops the older caches as it takes over).
async function waitUntilKept(page, build) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await pollPage(page, `the cache of build ${build} alone`,
    (name) => caches.keys().then((names) => names.join() === name), `gatehold-${build}`);
}

const cachedFiles = (page, build) => page.evaluate(async (name) => {
  const cache = await caches.open(name);
  return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
}, `gatehold-${build}`);

test("Chromium finds the page installable, and the manifest's icons are the sizes it says", async () => {
  const server = await serveFolder(pageDir);
  // Chromium installs nothing from a private window, which is what a plain context is.
  const profile = mkdtempSync(join(scratch, "profile-"));
  const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...phone });
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await waitForFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send("Page.getAppManifest")).errors, []);
    assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  } finally {
    await context.close();
    await server.close();
  }
  const manifest = JSON.parse(readFileSync(join(pageDir, "manifest.webmanifest"), "utf8"));
  const purposes = new Set();
  for (const icon of manifest.icons) {
    const image = decodePng(readFileSync(join(pageDir, icon.src)));
    assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
    // A phone crops a maskable icon to its own shape: it must reach every edge.
    if (icon.purpose === "maskable")
      for (const [x, y] of [[0, 0], [image.width - 1, 0], [0, image.height - 1], [image.width - 1, image.height - 1]])
        assert.equal(image.alpha(x, y), 255, `${icon.src} corner ${x},${y}`);
    purposes.add(`${icon.purpose} ${icon.sizes}`);
  }
  for (const size of ["192x192", "512x512"]) {
    assert.ok(purposes.has(`any ${size}`), `a plain icon of ${size}`);
    assert.ok(purposes.has(`maskable ${size}`), `a maskable icon of ${size}`);
  }
});

test("the service worker keeps every file of the build, and the game starts again with the server gone", async () => {
  const { build, files } = keptBy(pageDir);
  assert.deepEqual([...files].sort(),
    filesUnder(pageDir).map((file) => relative(pageDir, file)).filter((file) => file !== "sw.js").sort(),
    "the worker keeps every file of the page");
  const server = await serveFolder(pageDir);
  const context = await browser.newContext(phone);
  try {
    const { page, errors } = await openGame(context, server.url);
    await waitUntilKept(page, build);
    assert.deepEqual(await cachedFiles(page, build), [...files].sort());

    await server.close();
    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    // The game runs: its scenes go on from the title.
    await page.waitForFunction(() => Module.gateholdStatus?.().scene !== undefined);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("a new build's worker replaces the old build's cache, and the next start is the new build", async () => {
  const dir = join(scratch, "page");
  cpSync(pageDir, dir, { recursive: true });
  const first = keptBy(dir);
  const server = await serveFolder(dir);
  const context = await browser.newContext(phone);
  try {
    const { page, errors } = await openGame(context, server.url);
    await waitUntilKept(page, first.build);
    // The next build: a changed page script that says so, and a new build name.
    const nextBuild = `${first.build}-next`;
    writeFileSync(join(dir, "page.js"), readFileSync(join(dir, "page.js"), "utf8") + "\nwindow.nextBuild = true;\n");
    const worker = readFileSync(join(dir, "sw.js"), "utf8");
    writeFileSync(join(dir, "sw.js"), worker.replace(`"${first.build}"`, `"${nextBuild}"`));

    // This start finds the new build, whose worker keeps it and takes over.
    await page.reload();
    await waitForFirstFrame(page);
    await waitUntilKept(page, nextBuild);
    const kept = await page.evaluate(async (name) =>
      (await (await caches.open(name)).match("page.js")).text(), `gatehold-${nextBuild}`);
    assert.ok(kept.endsWith("window.nextBuild = true;\n"), "the new cache holds the new build's files");
    // The next start runs it, from the new cache alone.
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.nextBuild), true);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("the page downloads at most 8 MB and draws its first frame within 2 s of opening", async () => {
  const sizes = filesUnder(pageDir).map((file) => [relative(pageDir, file), statSync(file).size]);
  const total = sizes.reduce((sum, [, size]) => sum + size, 0);
  console.log(`page files: ${sizes.map(([file, size]) => `${file} ${(size / 1e6).toFixed(3)} MB`).join(", ")}`);
  console.log(`page total ${(total / 1e6).toFixed(2)} MB (at most ${kMaxDownloadBytes / 1e6} MB)`);
  assert.ok(total <= kMaxDownloadBytes, `${total} bytes`);

  const server = await serveFolder(pageDir);
  const context = await browser.newContext(phone);
  try {
    const { page, errors } = await openGame(context, server.url);
    const [files, firstFrame] = await page.evaluate(() =>
      ["gatehold-files", "gatehold-first-frame"].map((name) => performance.getEntriesByName(name)[0].startTime));
    // What the page fetched is all in the folder measured above.
    const fetched = await page.evaluate(() => performance.getEntriesByType("resource")
      .filter((entry) => new URL(entry.name).origin === location.origin)
      .map((entry) => new URL(entry.name).pathname.slice(1)));
    for (const file of fetched) assert.ok(sizes.some(([name]) => name === file), `${file} is a page file`);
    console.log(`files in ${files.toFixed(0)} ms, first frame ${firstFrame.toFixed(0)} ms after opening`);
    assert.ok(firstFrame <= kMaxFirstFrameMs, `first frame after ${firstFrame} ms`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("the loading bar follows the files' bytes and goes with the first frame", async () => {
  const server = await serveFolder(pageDir);
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    // A slow line, so that the files take a second or two to come.
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: 20, downloadThroughput: 3e6, uploadThroughput: 3e6 });
    await page.goto(server.url);
    const widths = [];
    while (!(await page.evaluate(() => window.Module?.firstFrameMs !== undefined))) {
      const width = await page.evaluate(() => parseFloat(document.querySelector("#loading div").style.width));
      if (!Number.isNaN(width)) widths.push(width);
      await page.waitForTimeout(50);
    }
    assert.ok(widths.some((w) => w > 5 && w < 95), `the bar's widths: ${widths.join(" ")}`);
    assert.deepEqual(widths, [...widths].sort((a, b) => a - b), "the bar never goes back");
    assert.ok(await page.locator("#loading").isHidden());
  } finally {
    await context.close();
    await server.close();
  }
});

test("the fullscreen button takes the page fullscreen, and is gone while it is", async () => {
  const server = await serveFolder(pageDir);
  const context = await browser.newContext(phone);
  try {
    const { page, errors } = await openGame(context, server.url);
    const button = page.locator("#fullscreen");
    assert.ok(await button.isVisible());
    await button.tap();
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    await button.waitFor({ state: "hidden", timeout: 5000 });
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => document.fullscreenElement === null);
    await button.waitFor({ state: "visible", timeout: 5000 });
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});
