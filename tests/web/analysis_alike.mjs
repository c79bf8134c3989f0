// `vergo analyze` compiled to WebAssembly (the browser build's program, run
// in Node.js) against the native program: on seeded random problems of both
// beam types and on grids whose points fall on a load's place by truncation
// (N = 100, L = 2.9 puts 2.9 m at point 99, not 100), the JSON with every
// grid point and the exit status must be the same, byte for byte.
// Usage: node analysis_alike.mjs NODE_VERGO_JS NATIVE_VERGO
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [moduleFile, vergo] = process.argv.slice(2);
if (!vergo) throw new Error("usage: node analysis_alike.mjs NODE_VERGO_JS NATIVE_VERGO");
const createVergo = createRequire(import.meta.url)(path.resolve(moduleFile));
// Compiled once; each problem runs in a fresh instance of it.
const compiled = new WebAssembly.Module(fs.readFileSync(moduleFile.replace(/\.js$/, ".wasm")));
const randomProblems = 500;

// xorshift32: the same problems on every machine.
let state = 2463534242;
function random(below) {
  state ^= state << 13; state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5; state >>>= 0;
  return state % below;
}

// A length or place with up to three decimals, as a student types it.
function metres(limit) {
  const places = random(3) + 1;
  return (random(Math.round(limit * 10 ** places) + 1) / 10 ** places).toFixed(places);
}

function randomProblem() {
  const length = metres(20);
  const within = () => metres(Number(length));
  const [a, b] = [within(), within()].sort((x, y) => Number(x) - Number(y));
  const load = () => (random(4) === 0 ? 0 : random(2001) - 1000);
  return ["--type", String(1 + random(2)), "--length", length, "--force", `${load()}@${within()}`,
    "--load", `${load()}@${a}..${b}`, "--moment", `${load()}@${within()}`,
    "--grid", String([100, 240, 640][random(4)] || 1 + random(640))];
}

// Loads at the ends of short beams on coarse grids, where a place's grid
// point comes from truncating L / N steps.
function truncationProblems() {
  const problems = [];
  for (const length of ["2.9", "0.3", "1.1", "5.7", "9.9", "0.7"]) {
    for (const grid of ["100", "10", "30", "240", "640", "7"]) {
      for (const type of ["1", "2"]) {
        problems.push(["--type", type, "--length", length, "--force", `20@${length}`,
          "--load", `10@0..${length}`, "--moment", `-40@${length}`, "--grid", grid]);
      }
    }
  }
  return problems;
}

function native(args) {
  const run = spawnSync(vergo, ["analyze", ...args, "--json", "--points"], { encoding: "utf8" });
  return { status: run.status, output: run.stdout + run.stderr };
}

async function webAssembly(args) {
  let output = "";
  let status = null;
  const module = {
    arguments: ["analyze", ...args, "--json", "--points"],
    print: (line) => { output += `${line}\n`; },
    printErr: (line) => { output += `${line}\n`; },
    onExit: (code) => { status = code; },
    quit: (code, exitStatus) => { throw exitStatus; },  // the run ends, not this process
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance));
      return {};
    },
  };
  await createVergo(module);
  return { status: status ?? 0, output };
}

async function main() {
  const problems = [...truncationProblems()];
  for (let i = 0; i < randomProblems; i += 1) problems.push(randomProblem());
  let differing = 0, refused = 0;
  for (const args of problems) {
    const [mine, theirs] = [await webAssembly(args), native(args)];
    if (theirs.status !== 0) refused += 1;
    if (mine.status === theirs.status && mine.output === theirs.output) continue;
    if (differing++ < 3) {
      console.log(`FAIL vergo analyze ${args.join(" ")}: status ${mine.status} / native ${theirs.status}`);
      const mineLines = mine.output.split("\n"), theirLines = theirs.output.split("\n");
      const at = mineLines.findIndex((line, i) => line !== theirLines[i]);
      console.log(`  first differing line ${at + 1}:\n  ${mineLines[at]}\n  ${theirLines[at]}`);
    }
  }
  console.log(`analysis in WebAssembly: ${problems.length} problems (${refused} refused), ${differing} differ from the native program`);
  console.log(`${problems.length - differing} passed, ${differing} failed`);
  process.exit(differing === 0 ? 0 : 1);
}

await main();
