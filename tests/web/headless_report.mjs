// Plays the same seeded scripts with the native headless game and with the WebAssembly
// build under Node, both on a memory store, and compares their JSON reports field by
// field. Only the wall-clock time may differ; any other field that differs is listed and
// fails the run.
//   node headless_report.mjs NATIVE_GATEHOLD WASM_GATEHOLD.js DATA_DIR
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [nativeGame, wasmGame, dataDir] = process.argv.slice(2);
if (!dataDir) {
  console.error("usage: node headless_report.mjs NATIVE_GATEHOLD WASM_GATEHOLD.js DATA_DIR");
  process.exit(2);
}

// The reference battle of the scenario tests (keys, an advert button, a host callback and
// a press on the field), and a first launch left to run through its opening scenes.
const runs = [
  {
    name: "battle",
    args: ["--scene", "Game", "--seed", "11", "--seconds", "40"],
    script: "every 0.5 from 3 to 25 key A\nat 6 click /Canvasui/AdMagicBtn\nat 9 host IosData Call ok\n" +
      "at 12 press 640 360\nat 12.5 release\n",
  },
  { name: "first launch", args: ["--seed", "3", "--seconds", "20"], script: "" },
];
const kClockFields = new Set(["wall_ms"]);

const folder = mkdtempSync(join(tmpdir(), "gatehold-web-report-"));
function report(command, prefix, run, tag) {
  const script = join(folder, `${tag}.txt`);
  const out = join(folder, `${tag}-${prefix.length ? "wasm" : "native"}.json`);
  writeFileSync(script, run.script);
  const args = [...prefix, "--headless", "--memory-store", "--data", dataDir, "--script", script, "--report", out, ...run.args];
  execFileSync(command, args, { stdio: "pipe" });
  return JSON.parse(readFileSync(out, "utf8"));
}

let failed = false;
try {
  runs.forEach((run, i) => {
    const native = report(nativeGame, [], run, `run${i}`);
    const wasm = report(process.execPath, [wasmGame], run, `run${i}`);
    const fields = new Set([...Object.keys(native), ...Object.keys(wasm)]);
    const differing = [...fields].filter((f) => !kClockFields.has(f) &&
      JSON.stringify(native[f]) !== JSON.stringify(wasm[f]));
    for (const field of differing)
      console.log(`${run.name}: ${field}: native ${JSON.stringify(native[field])}, wasm ${JSON.stringify(wasm[field])}`);
    console.log(`${run.name}: ${fields.size} fields, ${differing.length} differ besides ${[...kClockFields].join(", ")} ` +
      `(scene ${wasm.scene}, level ${wasm.level}, coin ${wasm.coin}, wall ms native ${native.wall_ms}, wasm ${wasm.wall_ms})`);
    failed ||= differing.length > 0;
  });
} finally {
  rmSync(folder, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
