// The seeded runs that the native headless game and the web builds must report alike, and
// the comparison of two reports.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The reference battle of the scenario tests (keys, an advert button, a host callback and
// a press on the field), and a first launch left to run through its opening scenes.
export const runs = [
  {
    name: "battle",
    options: { scene: "Game", seed: "11", seconds: "40" },
    script: "every 0.5 from 3 to 25 key A\nat 6 click /Canvasui/AdMagicBtn\nat 9 host IosData Call ok\n" +
      "at 12 press 640 360\nat 12.5 release\n",
  },
  { name: "first launch", options: { seed: "3", seconds: "20" }, script: "" },
];

// Fields that are allowed to differ: the wall-clock time of the run.
export const clockFields = new Set(["wall_ms"]);

// The report of `run` from a headless game started as `command prefix... --headless ...`
// (prefix: [] for a native game, [the .js program] under Node).
export function headlessReport(command, prefix, run) {
  const folder = mkdtempSync(join(tmpdir(), "gatehold-web-report-"));
  try {
    const script = join(folder, "script.txt");
    const report = join(folder, "report.json");
    writeFileSync(script, run.script);
    const options = Object.entries(run.options).flatMap(([name, value]) => [`--${name}`, value]);
    const dataDir = new URL("../../data", import.meta.url).pathname;
    execFileSync(command, [...prefix, "--headless", "--memory-store", "--data", dataDir, "--script", script,
      "--report", report, ...options], { stdio: "pipe" });
    return JSON.parse(readFileSync(report, "utf8"));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// "field: native X, web Y" for every field but the clock's that the two reports differ in.
export function differences(native, web) {
  const fields = new Set([...Object.keys(native), ...Object.keys(web)]);
  return [...fields]
    .filter((f) => !clockFields.has(f) && JSON.stringify(native[f]) !== JSON.stringify(web[f]))
    .map((f) => `${f}: native ${JSON.stringify(native[f])}, web ${JSON.stringify(web[f])}`);
}
