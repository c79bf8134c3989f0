// The page's cost to a student: the bytes a first visit transfers (goal:
// under 2 MB) and the time from navigation to the first drawn title screen
// in headless chromium (goal: under 1 s), with an empty cache and with the
// files cached. A benchmark, not a test: it reports and never fails on a figure.
// Usage: node page_bench.mjs SITE_DIR NODE_MODULES_PARENT [RUNS]
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const [site, modules, runsText] = process.argv.slice(2);
if (!modules) throw new Error("usage: node page_bench.mjs SITE_DIR NODE_MODULES_PARENT [RUNS]");
const runs = Number(runsText || 10);
const puppeteer = createRequire(path.join(modules, "package.json"))("puppeteer-core");

function startServer() {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
    { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = said.match(/port (\d+)/);
      if (port) resolve({ server, base: `http://127.0.0.1:${port[1]}/` });
    });
    setTimeout(() => reject(new Error("http.server did not start")), 10000);
  });
}

// The first putImageData on the screen canvas is the title screen drawn.
function markFirstFrame() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (window.firstFrameAt === undefined) window.firstFrameAt = performance.now();
    return put.apply(this, args);
  };
}

async function visit(browser, base, cached) {
  const page = await browser.newPage();
  await page.setCacheEnabled(cached);
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  const sizes = new Map();
  const urls = new Map();
  session.on("Network.responseReceived", (event) => urls.set(event.requestId, event.response.url));
  session.on("Network.loadingFinished", (event) => sizes.set(urls.get(event.requestId), event.encodedDataLength));
  await page.evaluateOnNewDocument(markFirstFrame);
  await page.goto(base);
  await page.waitForFunction(() => window.vergo && window.vergo.waiting, { timeout: 30000, polling: 5 });
  const firstFrame = await page.evaluate(() => window.firstFrameAt);
  await page.close();
  return { firstFrame, sizes };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const { server, base } = await startServer();
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.geteuid() === 0) args.push("--no-sandbox");
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "vergo-bench-"));
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, userDataDir });
  try {
    const first = await visit(browser, base, false);
    let total = 0;
    console.log("== transferred on a first visit (bytes, headers included)");
    for (const [url, size] of first.sizes) {
      console.log(`${String(size).padStart(9)}  ${url.replace(base, "") || "(the page)"}`);
      total += size;
    }
    console.log(`${String(total).padStart(9)}  in all: ${(total / 1e6).toFixed(2)} MB (goal under 2 MB)`);
    for (const cached of [false, true]) {
      const times = [];
      for (let i = 0; i < runs; i += 1) times.push((await visit(browser, base, cached)).firstFrame);
      console.log(`== navigation to the first drawn title screen, ${cached ? "cached" : "empty cache"}, ` +
        `${runs} runs: median ${median(times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms (goal under 1000 ms)`);
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

await main();
