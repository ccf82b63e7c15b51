// The test page plays the seeded runs of reports.mjs in headless Chromium; each report
// must equal the native headless game's, field by field, but for the wall-clock time.
//   GATEHOLD_NATIVE=build/gatehold GATEHOLD_TEST_PAGE=build-web/test-page node --test tests/web/
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { chromium } from "playwright-core";

import { serveFolder } from "../../web/serve.mjs";
import { differences, headlessReport, runs } from "./reports.mjs";

const nativeGame = process.env.GATEHOLD_NATIVE ?? new URL("../../build/gatehold", import.meta.url).pathname;
const testPageDir = process.env.GATEHOLD_TEST_PAGE ?? new URL("../../build-web/test-page", import.meta.url).pathname;

let server, browser;

before(async () => {
  assert.ok(existsSync(nativeGame), `no native game at ${nativeGame} (set GATEHOLD_NATIVE)`);
  server = await serveFolder(testPageDir);
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function browserReport(run) {
  const page = await browser.newPage();
  try {
    const query = new URLSearchParams({ ...run.options, script: run.script });
    await page.goto(`${server.url}?${query}`);
    await page.waitForFunction(() => window.gateholdRun !== undefined, null, { timeout: 60000 });
    return await page.evaluate(() => window.gateholdRun);
  } finally {
    await page.close();
  }
}

for (const run of runs) {
  test(`the ${run.name} reports alike in the browser and natively`, async () => {
    const web = await browserReport(run);
    const native = headlessReport(nativeGame, [], run);
    assert.equal(web.exitCode, 0, web.log.join("\n"));
    assert.deepEqual(differences(native, web.report), []);
    console.log(`${run.name}: wall ms native ${native.wall_ms}, browser ${web.report.wall_ms}`);
  });
}
