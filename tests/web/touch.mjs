// Playing the page by touch in headless Chromium as a landscape phone (844 x 390 CSS
// pixels at pixel ratio 3, 19.5:9): the browser, the fingers (Chrome's own touch events,
// nothing of the mouse), where the game's controls are on that screen, and what the
// canvas shows.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { decodePng } from "./png.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const pageDir = process.env.GATEHOLD_PAGE ?? join(here, "../../build-web/page");
export const nativeGame = process.env.GATEHOLD_NATIVE ?? join(here, "../../build/gatehold");
export const dataDir = join(here, "../../data");

export const kPixelRatio = 3;
export const phone = {
  viewport: { width: 844, height: 390 }, deviceScaleFactor: kPixelRatio, isMobile: true, hasTouch: true,
};
// The canvas in device pixels, as the game sees it.
export const screen = { width: phone.viewport.width * kPixelRatio, height: phone.viewport.height * kPixelRatio };

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    // Software WebGL 2; as root Chromium runs only without its sandbox.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });
}

// A phone's tab of the game, its storage holding `store` ({"prefs/Leve": "i:1", ...})
// before the game starts; `log` gathers the console's errors and warnings.
export async function openGame(browser, url, store = null) {
  const context = await browser.newContext(phone);
  if (store) {
    await context.addInitScript((entries) => {
      if (sessionStorage.getItem("gatehold-seeded")) return;
      sessionStorage.setItem("gatehold-seeded", "1");
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(`gatehold/${key}`, value);
    }, store);
  }
  const page = await context.newPage();
  const log = { error: [], warning: [] };
  page.on("console", (m) => (log[m.type()] ??= []).push(m.text()));
  page.on("pageerror", (e) => log.error.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.Module?.firstFrameMs !== undefined, null, { timeout: 30000 });
  const fingers = new Fingers(page, await context.newCDPSession(page));
  return { context, page, log, fingers };
}

export const status = (page) => page.evaluate(() => Module.gateholdStatus());

export async function waitForScene(page, scene, timeout = 30000) {
  await page.waitForFunction((s) => Module.gateholdStatus().scene === s, scene, { timeout });
}

// The game's entries in the page's storage, without their "gatehold/" lead.
export async function storeEntries(page) {
  const all = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  return Object.fromEntries(Object.entries(all).filter(([k]) => k.startsWith("gatehold/"))
    .map(([k, v]) => [k.slice("gatehold/".length), v]));
}

// Touches through Chrome's touch events (Input.dispatchTouchEvent), at CSS pixels of the
// page. A finger held or moving stays on the screen over several of the game's frames,
// as a real one does.
export class Fingers {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  send(type, points) {
    return this.cdp.send("Input.dispatchTouchEvent",
      { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  }

  async tap([x, y]) {
    await this.send("touchStart", [[x, y]]);
    await this.page.waitForTimeout(60);
    await this.send("touchEnd", []);
  }

  // One finger put down at `from`, slid through `path` point by point (a pause between
  // each), held there `holdMs`, and lifted.
  async drag(from, path, { stepMs = 50, holdMs = 100 } = {}) {
    await this.send("touchStart", [from]);
    await this.page.waitForTimeout(stepMs * 2);
    for (const point of path) {
      await this.send("touchMove", [point]);
      await this.page.waitForTimeout(stepMs);
    }
    await this.page.waitForTimeout(holdMs);
    await this.send("touchEnd", []);
  }

  // Two fingers about `centre`, `fromGap` apart across it, spread (or closed) to `toGap`.
  async pinch([cx, cy], fromGap, toGap, { steps = 8, stepMs = 50 } = {}) {
    const at = (gap) => [[cx - gap / 2, cy], [cx + gap / 2, cy]];
    await this.send("touchStart", at(fromGap));
    await this.page.waitForTimeout(stepMs * 2);
    for (let i = 1; i <= steps; ++i) {
      await this.send("touchMove", at(fromGap + ((toGap - fromGap) * i) / steps));
      await this.page.waitForTimeout(stepMs);
    }
    await this.send("touchEnd", []);
  }
}

// A straight line of `steps` points from `from` to `to`, `to` included.
export function line(from, to, steps = 8) {
  return Array.from({ length: steps }, (_, i) =>
    [from[0] + ((to[0] - from[0]) * (i + 1)) / steps, from[1] + ((to[1] - from[1]) * (i + 1)) / steps]);
}

// A point of the game's screen (device pixels, y up) as a CSS pixel of the page.
export const toPage = ([x, y]) => [x / kPixelRatio, (screen.height - 1 - y) / kPixelRatio];

// Where the game's controls are on the phone's screen. The layout is the engine's, the
// same for the same screen size on every front end, so it is measured with the native
// headless game: `script` (scenario commands, "click PATH", "press PATH", "drag PATH
// PATH") is played at the phone's screen size with the session recorded, and each of
// its presses on a widget comes back in the recording as a press at the widget's centre.
// Returns, in the order of the script's widget commands, {path, at} (at: CSS pixels),
// drags with `to` too.
export function measureControls(script, { seed = 13, seconds, scene = null, storeFile = null } = {}) {
  const folder = mkdtempSync(join(tmpdir(), "gatehold-touch-"));
  try {
    const scriptFile = join(folder, "script.txt");
    const recording = join(folder, "recording.txt");
    writeFileSync(scriptFile, `at 0 screen ${screen.width} ${screen.height}\n${script}`);
    execFileSync(nativeGame, ["--headless", "--seed", String(seed), "--data", dataDir,
      ...(storeFile ? ["--store", storeFile] : ["--store", join(folder, "store.db")]),
      ...(scene ? ["--scene", scene] : []), "--seconds", String(seconds),
      "--script", scriptFile, "--record", recording, "--report", join(folder, "report.json")], { stdio: "pipe" });
    return pairWithPresses(script, readFileSync(recording, "utf8"));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The script's widget commands, each with the press (and a drag's release) the
// recording has at its time.
function pairWithPresses(script, recording) {
  const events = recording.split("\n").map((l) => l.split(" "))
    .filter((w) => w[0] === "at" && (w[2] === "press" || w[2] === "release"))
    .map((w) => ({ time: Number(w[1]), kind: w[2], at: toPage([Number(w[3]), Number(w[4])]) }));
  const controls = [];
  for (const words of script.split("\n").map((l) => l.trim().split(/\s+/))) {
    if (words[0] !== "at" || !["click", "press", "drag"].includes(words[2]) || !words[3]) continue;
    if (words[2] === "press" && !Number.isNaN(Number(words[3]))) continue;  // a press at a point
    const time = Number(words[1]);
    const press = events.find((e) => e.kind === "press" && Math.abs(e.time - time) < 1e-3);
    if (!press) throw new Error(`the recording has no press at ${time} for ${words[3]}`);
    const control = { path: words[3].replace(/^\//, ""), at: press.at };
    if (words[2] === "drag")
      control.to = events.find((e) => e.kind === "release" && e.time > time).at;
    controls.push(control);
  }
  return controls;
}

// The canvas as a picture, in device pixels.
export async function canvasShot(page) {
  return decodePng(await page.locator("#canvas").screenshot());
}

// How far two shots differ inside `box` (CSS pixels: [left, top, right, bottom]): the
// share of sampled pixels whose colour moved by more than `tolerance` in any channel.
export function changedShare(a, b, [left, top, right, bottom], tolerance = 24) {
  let changed = 0, seen = 0;
  for (let y = Math.floor(top * kPixelRatio); y < Math.floor(bottom * kPixelRatio); y += 3)
    for (let x = Math.floor(left * kPixelRatio); x < Math.floor(right * kPixelRatio); x += 3, ++seen) {
      const p = a.pixel(x, y), q = b.pixel(x, y);
      changed += p.some((v, i) => Math.abs(v - q[i]) > tolerance) ? 1 : 0;
    }
  return changed / seen;
}

// A box of `half` CSS pixels each side of a point.
export const around = ([x, y], half) => [x - half, y - half, x + half, y + half];
