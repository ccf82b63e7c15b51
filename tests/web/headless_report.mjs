// Plays the same seeded scripts with the native headless game and with the WebAssembly
// build under Node, both on a memory store, and compares their JSON reports field by
// field. Only the wall-clock time may differ; any other field that differs is listed and
// fails the run.
//   node headless_report.mjs NATIVE_GATEHOLD WASM_GATEHOLD.js
import { differences, headlessReport, runs } from "./reports.mjs";

const [nativeGame, wasmGame] = process.argv.slice(2);
if (!wasmGame) {
  console.error("usage: node headless_report.mjs NATIVE_GATEHOLD WASM_GATEHOLD.js");
  process.exit(2);
}

let failed = false;
for (const run of runs) {
  const native = headlessReport(nativeGame, [], run);
  const wasm = headlessReport(process.execPath, [wasmGame], run);
  const differing = differences(native, wasm);
  for (const line of differing) console.log(`${run.name}: ${line}`);
  console.log(`${run.name}: ${Object.keys(native).length} fields, ${differing.length} differ besides wall_ms ` +
    `(scene ${wasm.scene}, level ${wasm.level}, coin ${wasm.coin}; wall ms native ${native.wall_ms}, ` +
    `wasm ${wasm.wall_ms})`);
  failed ||= differing.length > 0;
}
process.exit(failed ? 1 : 0);
