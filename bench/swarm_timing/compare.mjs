// Times the swarm natively and as WebAssembly side by side: the two programs take turns,
// each run doing ROUNDS swarms of every N; the first round of each run (the WebAssembly
// engine still compiling its hot code, the native caches cold) is left out, and the
// median of the rest is the figure. Prints one line per N with the ratio.
//   node compare.mjs NATIVE_PROGRAM WASM_PROGRAM.js DATA_DIR [TURNS] [ROUNDS] [N...]
import { execFileSync } from "node:child_process";

const [nativeProgram, wasmProgram, dataDir, turnsArg = "3", roundsArg = "4", ...sizesArg] = process.argv.slice(2);
if (!wasmProgram || !dataDir) {
  console.error("usage: node compare.mjs NATIVE_PROGRAM WASM_PROGRAM.js DATA_DIR [TURNS] [ROUNDS] [N...]");
  process.exit(2);
}
const sizes = sizesArg.length ? sizesArg : ["1000", "4000"];
const turns = Number(turnsArg);
const rounds = Number(roundsArg);

// The runs of one program call: {enemies -> [ms per frame, ...]} and the counts it saw.
function timeOnce(command, args) {
  const output = execFileSync(command, [...args, dataDir, String(rounds), ...sizes], { encoding: "utf8" });
  const runs = output.trim().split("\n").map((line) => JSON.parse(line));
  return runs.slice(sizes.length);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const times = { native: {}, wasm: {} };
const counts = { native: {}, wasm: {} };
for (let turn = 0; turn < turns; ++turn) {
  for (const [name, command, args] of [["native", nativeProgram, []], ["wasm", process.execPath, [wasmProgram]]]) {
    for (const run of timeOnce(command, args)) {
      (times[name][run.enemies] ??= []).push(run.ms_per_frame);
      counts[name][run.enemies] = `${run.shots} shots, ${run.kills} kills`;
    }
  }
}

let same = true;
for (const size of sizes) {
  const native = median(times.native[size]);
  const wasm = median(times.wasm[size]);
  console.log(`N=${size}: native ${native.toFixed(3)} ms/frame, wasm ${wasm.toFixed(3)} ms/frame, ` +
    `wasm/native ${(wasm / native).toFixed(2)} (${times.native[size].length} runs each; ${counts.wasm[size]})`);
  if (counts.native[size] !== counts.wasm[size]) {
    console.log(`N=${size}: the swarms differ: native ${counts.native[size]}, wasm ${counts.wasm[size]}`);
    same = false;
  }
}
process.exit(same ? 0 : 1);
