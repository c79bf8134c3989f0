// The page of the browser build in headless chromium, served by python3's
// http.server on 127.0.0.1. Real key events, clicks on the key bar and
// files picked through the page's own button drive the program; at each stop
// the screen canvas must hold, pixel for pixel, what the native program's
// headless screenshot of the same keys (and language) holds through the
// palette, and the live region the words of the screen.
// Usage: node browser_test.mjs SITE_DIR NATIVE_VERGO WORK_DIR
//
// Sections: the native program; the server and the browser; keys and stops;
// the tours (keyboard, ?keys=, key bar, picked settings, refused settings,
// a picked file longer than the program reads, one the browser cannot read);
// the page's languages; offline.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

import { readPalettePng } from "./palette_png.mjs";

const [site, vergo, work] = process.argv.slice(2);
if (!work) throw new Error("usage: node browser_test.mjs SITE_DIR NATIVE_VERGO WORK_DIR");
const require = createRequire(path.join(work, "package.json"));
const puppeteer = require("puppeteer-core");

const screenWidth = 640, screenHeight = 350;
const stopTimeoutMs = 10000;
const shippedSettings = fs.readFileSync(path.join(site, "..", "share", "vergo", "vergo_8.set"), "latin1");
let failures = 0, checks = 0;

function check(ok, what) {
  checks += 1;
  if (!ok) failures += 1;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  return ok;
}

// --- The native program ---------------------------------------------------

// Runs the native program headless in its own directory (with a settings
// file there when given); returns its status and error output.
function runNative(name, args, settings) {
  const directory = path.join(work, "native", name);
  fs.rmSync(directory, { recursive: true, force: true });
  fs.mkdirSync(directory, { recursive: true });
  if (settings !== undefined) fs.writeFileSync(path.join(directory, "vergo_8.set"), settings, "latin1");
  const run = spawnSync(vergo, ["--headless", ...args], { cwd: directory, encoding: "utf8" });
  return { directory, status: run.status, stderr: run.stderr.trim() };
}

// A tour: key-script tokens, and "stop:NAME" where the screens are compared.
// The native run takes a screenshot at each stop.
function nativeStops(name, tour, settings, options = []) {
  const directory = path.join(work, "native", name);
  const script = tour.map((step) => (step.startsWith("stop:") ? `shot:${directory}/${step.slice(5)}.png` : step));
  const run = runNative(name, [...options, "--keys", script.join(" ")], settings);
  if (run.status !== 0 && run.status !== 3) throw new Error(`native ${name} ended with ${run.status}: ${run.stderr}`);
  return directory;
}

// --- The server and the browser -------------------------------------------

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
    server.on("exit", (status) => reject(new Error(`http.server ended with ${status}`)));
    setTimeout(() => reject(new Error("http.server did not start")), 10000);
  });
}

async function startBrowser() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.geteuid() === 0) args.push("--no-sandbox");  // chromium's sandbox refuses root
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "vergo-chromium-"));
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
    args, userDataDir, protocolTimeout: 60000 });
  return { browser, userDataDir };
}

// A page whose browser prefers `languages` (navigator.languages).
async function openPage(browser, address, languages = ["ru-RU", "ru"]) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((preferred) => {
    Object.defineProperty(navigator, "languages", { get: () => preferred });
    Object.defineProperty(navigator, "language", { get: () => preferred[0] });
  }, languages);
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") page.problems.push(`console: ${message.text()}`);
  });
  page.on("requestfailed", (request) => page.problems.push(`request failed: ${request.url()}`));
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(address);
  return page;
}

// --- Keys and stops -------------------------------------------------------

const keyNames = { enter: "Enter", esc: "Escape", up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft",
  right: "ArrowRight", home: "Home", end: "End", ins: "Insert", del: "Delete", bksp: "Backspace",
  tab: "Tab", space: "Space", pgup: "PageUp", pgdn: "PageDown" };
for (let n = 1; n <= 10; n += 1) keyNames[`f${n}`] = `F${n}`;

// The key of a Russian layout that types these letters (its keyCode is the
// Latin letter on the same key).
const russianKeys = { т: "KeyN", и: "KeyB", п: "KeyG", Ж: "Semicolon" };

// One character as a real key press; Cyrillic as a Russian layout types it.
async function typeCharacter(page, character) {
  if (character.charCodeAt(0) < 128) return page.keyboard.press(character);
  const code = russianKeys[character];
  const keyCode = code.startsWith("Key") ? code.charCodeAt(3) : 186;
  const session = await page.createCDPSession();
  const event = { key: character, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", text: character, ...event });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...event });
  await session.detach();
}

// Presses the keys of one script token; returns how many keys it gave.
async function pressToken(page, token) {
  if (token.toLowerCase().startsWith("text:")) {
    const characters = [...token.slice(5)];
    for (const character of characters) await typeCharacter(page, character);
    return characters.length;
  }
  const name = keyNames[token.toLowerCase()];
  if (!name) throw new Error(`no key for ${token}`);
  await page.keyboard.press(name);
  return 1;
}

// Waits until the program of the page's current run waits for a key with
// keys taken; false when it does not within the time.
async function settled(page, keysTaken) {
  try {
    await page.waitForFunction((keys) => window.vergo && window.vergo.waiting && window.vergo.keysRead === keys,
      { timeout: stopTimeoutMs, polling: 10 }, keysTaken);
    return true;
  } catch {
    return false;
  }
}

async function canvasPixels(page, id) {
  const text = await page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let bytes = "";
    for (let at = 0; at < data.length; at += 0x8000) bytes += String.fromCharCode(...data.subarray(at, at + 0x8000));
    return btoa(bytes);
  }, id);
  return Buffer.from(text, "base64");
}

// Compares the screen canvas with RGB bytes; a line naming the first
// differing pixel, or "" when all are equal.
function difference(rgba, rgb) {
  if (rgba.length !== screenWidth * screenHeight * 4) return `the canvas holds ${rgba.length / 4} pixels`;
  let differing = 0, first = "";
  for (let i = 0; i < screenWidth * screenHeight; i += 1) {
    const same = rgba[i * 4] === rgb[i * 3] && rgba[i * 4 + 1] === rgb[i * 3 + 1] &&
      rgba[i * 4 + 2] === rgb[i * 3 + 2] && rgba[i * 4 + 3] === 255;
    if (!same && differing++ === 0) first = ` first at (${i % screenWidth}, ${Math.floor(i / screenWidth)})`;
  }
  return differing ? `${differing} pixels differ,${first}` : "";
}

async function expectScreen(page, pngFile, what) {
  const expected = readPalettePng(pngFile);
  const differs = difference(await canvasPixels(page, "screen"), expected.rgb);
  return check(differs === "", `${what}: the screen canvas equals the native screenshot${differs ? ` (${differs})` : ""}`);
}

// The blinking cursor lies on its own canvas: when drawn, one block of scan
// lines 0..7 of a text cell (8 x 14 pixels).
async function expectCursorCell(page, what) {
  try {
    await page.waitForFunction(() => {
      const canvas = document.getElementById("cursor");
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      return data.some((value, at) => at % 4 === 3 && value !== 0);
    }, { timeout: 2000, polling: 20 });
  } catch {
    return check(false, `${what}: the cursor is drawn on its canvas`);
  }
  const rgba = await canvasPixels(page, "cursor");
  let left = screenWidth, top = screenHeight, right = -1, bottom = -1, painted = 0;
  for (let i = 0; i < screenWidth * screenHeight; i += 1) {
    if (rgba[i * 4 + 3] === 0) continue;
    const x = i % screenWidth, y = Math.floor(i / screenWidth);
    [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
    painted += 1;
  }
  const block = right - left === 7 && bottom - top === 7 && painted === 64 && left % 8 === 0 && top % 14 === 0;
  return check(block, `${what}: the cursor canvas holds one cell's scan lines 0..7`);
}

// Replays a tour with real key presses, comparing at each stop (and the
// cursor canvas at the cursor stops); returns the keys it gave.
async function driveTour(page, tour, nativeDirectory, name, cursorStops = []) {
  let keys = 0;
  for (const step of tour) {
    if (!step.startsWith("stop:")) {
      keys += await pressToken(page, step);
      continue;
    }
    const stop = step.slice(5);
    if (!check(await settled(page, keys), `${name} ${stop}: the program waits for a key`)) return keys;
    await expectScreen(page, path.join(nativeDirectory, `${stop}.png`), `${name} ${stop}`);
    if (cursorStops.includes(stop)) await expectCursorCell(page, `${name} ${stop}`);
  }
  return keys;
}

async function waitForEnd(page) {
  try {
    await page.waitForSelector("#end:not([hidden])", { timeout: stopTimeoutMs });
    return await page.$eval("#end-line", (line) => line.textContent);
  } catch {
    return null;
  }
}

// The main thread's task time over a while: what an idle page costs.
async function idleTaskSeconds(page, seconds) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const taskTime = async () => (await session.send("Performance.getMetrics")).metrics
    .find((metric) => metric.name === "TaskDuration").value;
  const before = await taskTime();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const spent = (await taskTime()) - before;
  await session.detach();
  return spent;
}

// Does what starts a new run of the program (a pick, a click) and waits
// until the page has made it its current run.
async function startsNewRun(page, action) {
  await page.evaluate(() => { window.previousRun = window.vergo; });
  await action();
  await page.waitForFunction(() => window.vergo !== window.previousRun, { timeout: stopTimeoutMs });
}

async function pickFile(page, file) {
  await startsNewRun(page, async () => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#settings")]);
    await chooser.accept([file]);
  });
}

// --- The tours ------------------------------------------------------------

// Title, beam type, an edit in insert and in overwrite mode, a refused
// problem and its correction, the diagrams, F1 and F2, the check screen
// (F3: typed, checked, left), the exit.
const keyboardTour = ["stop:title", "Space", "stop:beam-type", "Enter", "stop:scene",
  "Enter", "Del", "text:8", "Down", "Ins", "text:5", "stop:edited", "Esc", "stop:accepted",
  "Left", "Enter", "Down", "Down", "Down", "Down", "Down", "text:9", "Esc", "stop:refused",
  "Del", "Esc", "stop:corrected", "Enter", "stop:diagrams", "F1", "stop:f1", "Esc", "F2",
  "stop:f2", "PgDn", "stop:f2-next", "Esc", "stop:back", "F3", "stop:f3", "text:36,7", "Down", "text:23.3",
  "stop:f3-typed", "F10", "stop:f3-checked", "Esc", "stop:f3-back", "End", "Enter"];

async function expectBlackScreen(page, what) {
  const rgba = await canvasPixels(page, "screen");
  const black = rgba.every((value, at) => (at % 4 === 3 ? value === 255 : value === 0));
  return check(black, `${what}: the screen canvas is cleared to black`);
}

function expectNoProblems(page, what) {
  check(page.problems.length === 0, `${what}: no errors on the page${page.problems.length ? `: ${page.problems.join("; ")}` : ""}`);
}

// The screen shown at 4:3 inside the window, pixels kept crisp, and the
// full-screen button working both ways.
async function layoutTest(page) {
  const shown = await page.$eval("#screen", (canvas) => {
    const box = canvas.getBoundingClientRect();
    return { ratio: box.width / box.height, fits: box.right <= innerWidth && box.bottom <= innerHeight,
      rendering: getComputedStyle(canvas).imageRendering, cursorOver: document.getElementById("cursor")
        .getBoundingClientRect().toJSON().width === box.width };
  });
  check(Math.abs(shown.ratio - 4 / 3) < 0.01 && shown.fits && shown.rendering === "pixelated" && shown.cursorOver,
    `layout: the screen fits the window at 4:3, pixelated, the cursor canvas over it (${JSON.stringify(shown)})`);
  await page.click("#fullscreen");
  const full = await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 2000 }).then(() => true, () => false);
  await page.click("#fullscreen");
  const back = await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 2000 }).then(() => true, () => false);
  check(full && back, "layout: the full-screen button enters and leaves full screen");
}

async function keyboardTourTest(browser, base) {
  const native = nativeStops("keyboard", keyboardTour);
  const page = await openPage(browser, base);
  await layoutTest(page);
  await driveTour(page, keyboardTour, native, "keyboard", ["edited"]);
  const line = await waitForEnd(page);
  check(line === "Программа завершена.", `keyboard exit: the page says the program has ended (${line})`);
  await expectBlackScreen(page, "keyboard exit");
  check(await page.$eval("#cursor", (canvas) => canvas.getContext("2d")
    .getImageData(0, 0, canvas.width, canvas.height).data.every((v, at) => at % 4 !== 3 || v === 0)),
    "keyboard exit: no cursor is left on its canvas");
  await startsNewRun(page, () => page.click("#restart"));
  check(await settled(page, 0), "restart: the program starts again and waits for a key");
  await expectScreen(page, path.join(native, "title.png"), "restart title");
  const spent = await idleTaskSeconds(page, 2);
  check(spent < 0.05, `idle title screen: ${(spent * 1000).toFixed(1)} ms of main-thread work in 2 s`);
  await page.screenshot({ path: path.join(work, "page-title.png") });
  expectNoProblems(page, "keyboard tour");
  await page.close();
}

// A teacher's link: ?keys= replays a script before the keyboard.
async function linkTest(browser, base) {
  const script = "Space Enter Right Enter";
  const run = runNative("link", ["--keys", script, "--screenshot", "link.png"]);
  const page = await openPage(browser, `${base}?keys=${encodeURIComponent(script)}`);
  check(await settled(page, 0), "?keys=: the program waits for a key after the script");
  await expectScreen(page, path.join(run.directory, "link.png"), "?keys=");
  await page.screenshot({ path: path.join(work, "page-diagrams.png") });
  expectNoProblems(page, "?keys=");
  await page.close();

  // A script the program refuses: its own line, as on the command line.
  const bad = "Space Sapce";
  const refusal = runNative("bad-link", ["--keys", bad]);
  const refused = await openPage(browser, `${base}?keys=${encodeURIComponent(bad)}`);
  const line = await waitForEnd(refused);
  check(refusal.status === 2 && line === refusal.stderr, `?keys= refused: the page shows the program's line (${line})`);
  await refused.close();
}

// The key bar: clicked buttons give the keys of their data-key tokens.
async function keyBarTest(browser, base) {
  const page = await openPage(browser, base);
  const buttons = await page.$$eval("button[data-key]", (all) => all.map((b) => [b.dataset.key, b.getAttribute("aria-label")]));
  check(buttons.every(([, label]) => label), "key bar: every button has an aria-label");
  const tokens = buttons.map(([token]) => token);
  const parse = runNative("key-bar-tokens", ["--keys", `${tokens.join(" ")}`]);
  check(parse.status !== 2, `key bar: the native program reads every data-key token (${parse.stderr})`);
  const clicks = ["Enter", "Right", "Enter", "Enter", "Del", "text:8", "text:-", "Bksp", "Esc", "Enter"];
  const run = runNative("key-bar", ["--keys", clicks.join(" "), "--screenshot", "key-bar.png"]);
  check(await settled(page, 0), "key bar: the program waits for a key");
  for (const token of clicks) await page.click(`button[data-key="${token}"]`);
  check(await settled(page, clicks.length), "key bar: the program took the clicked keys");
  await expectScreen(page, path.join(run.directory, "key-bar.png"), "key bar");
  expectNoProblems(page, "key bar");
  await page.close();
}

// A picked settings file that asks for the beam type as a typed number,
// where typed Cyrillic shows; then one the program refuses.
async function settingsTest(browser, base) {
  const typedMode = shippedSettings.replace(/^( *)2(   14\r?\n)/m, "$11$2");
  if (!check(typedMode !== shippedSettings, "settings: the typed-number settings differ from the shipped")) return;
  const typedFile = path.join(work, "typed-mode.set");
  fs.writeFileSync(typedFile, typedMode, "latin1");
  const tour = ["stop:title", "Space", "stop:typed", "text:тип", "stop:cyrillic", "Bksp", "Bksp", "Bksp",
    "text:2", "Enter", "stop:type-two"];
  const native = nativeStops("typed", tour, typedMode);
  const page = await openPage(browser, base);
  check(await settled(page, 0), "settings: the first run waits for a key");
  await pickFile(page, typedFile);
  const name = await page.$eval("#settings-name", (element) => element.textContent);
  check(name === "typed-mode.set", `settings: the page names the picked file (${name})`);
  await driveTour(page, tour, native, "picked settings");

  const refused = shippedSettings.replace(/^( *60 +100) +240/m, "$1    0");
  const refusedFile = path.join(work, "refused.set");
  fs.writeFileSync(refusedFile, refused, "latin1");
  const nativeRefusal = runNative("refused", [], refused);
  await pickFile(page, refusedFile);
  const line = await waitForEnd(page);
  check(nativeRefusal.status === 1 && line === nativeRefusal.stderr,
    `refused settings: the page shows the program's line (${line})`);
  await page.screenshot({ path: path.join(work, "page-refused.png") });
  await startsNewRun(page, () => page.click("#restart"));
  check(await settled(page, 0), "refused settings: start again with the shipped settings");
  await expectScreen(page, path.join(work, "native", "keyboard", "title.png"), "after the refused settings");
  expectNoProblems(page, "settings");
  await page.close();
}

// A picked file far longer than the program reads: the page hands over its
// first MiB only, and the run answers as the native program does to the
// whole file (here: its first record runs past the MiB). Then a file the
// browser cannot read: the program's own refusal of an unreadable file.
async function largeAndUnreadableSettingsTest(browser, base) {
  const mib = 1 << 20;
  const long = shippedSettings.replace(/\r?\n/, " ".repeat(3 * mib) + "\r\n");
  const longFile = path.join(work, "long.set");
  fs.writeFileSync(longFile, long, "latin1");
  const nativeLong = runNative("long", [], long);
  const page = await openPage(browser, base);
  check(await settled(page, 0), "long settings: the first run waits for a key");
  await pickFile(page, longFile);
  // The new run lays out its files once its runtime has loaded (through the
  // service worker, after the first tour): wait for them.
  const handed = await page.waitForFunction(() => window.vergo.FS && window.vergo.runtimeReady &&
    window.vergo.FS.stat("/home/web_user/vergo_8.set").size, { timeout: stopTimeoutMs })
    .then((size) => size.jsonValue(), () => null);
  check(handed === mib, `long settings: the page hands over the first MiB only (${handed} bytes)`);
  const line = await waitForEnd(page);
  check(nativeLong.status === 1 && line === nativeLong.stderr,
    `long settings: the page shows the program's line for the whole file (${line} / ${nativeLong.stderr})`);

  // A file gone or locked away after the pick: its read fails in the browser.
  await page.evaluate(() => {
    Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException("gone", "NotReadableError"));
  });
  await pickFile(page, longFile);
  const refusal = await waitForEnd(page);
  check(refusal === "vergo: vergo_8.set: cannot be opened (Permission denied)",
    `unreadable settings: the page shows the program's refusal (${refusal})`);
  await page.close();
}

// --- The page's languages ------------------------------------------------

// The live region's rows, as a screen reader gets them.
async function liveText(page) {
  return page.$eval("#screen-text", (region) => [...region.children].map((row) => row.textContent).join("\n"));
}

async function expectLive(page, wanted, what) {
  const text = await liveText(page);
  const missing = wanted.filter((words) => !text.includes(words));
  return check(missing.length === 0, `${what}: the live region holds ${JSON.stringify(wanted)}` +
    (missing.length ? ` (missing ${JSON.stringify(missing)} in ${JSON.stringify(text)})` : ""));
}

// Every screen in English, chosen by the browser's language: the canvas as
// the native program's with --lang en, the words in the live region.
const englishTour = ["stop:title", "Space", "stop:type", "Enter", "stop:menu", "Enter", "Down", "Down",
  "text:9", "Esc", "stop:refused", "Del", "Esc", "stop:accepted", "Enter", "stop:diagrams", "F1", "stop:f1",
  "Esc", "F2", "stop:f2", "Esc", "stop:back", "End", "Enter"];
const englishWords = {
  title: ["PRESS ANY KEY TO CONTINUE", "SHEAR FORCE AND BENDING MOMENT"],
  type: ["Specify beam type:", "No. 1", "No. 2"],
  menu: ["Change beam", "Problem data", "View diagrams", "Exit", "PROBLEM DATA", "Beam length (m) . . . . . . .  = 6.0\n",
    "Point force (kN)  . . . . . .  = 20\n"],
  refused: ["ERROR IN THE INPUT DATA:", "Check the beam length and the load points!", "its point (m)"],
  f1: ["HELP", "Main menu: pick an item", "Sign rules"],
  f2: ["WORKED SOLUTION", "Reactions of the clamp"],
};

// The menu item highlighted, or the field edited, at a stop, as the page tells it.
const englishFocus = { type: "No. 1", menu: "Problem data", refused: "its point (m)", diagrams: "Change beam" };

async function englishTest(browser, base) {
  const native = nativeStops("english", englishTour, undefined, ["--lang", "en"]);
  const page = await openPage(browser, base, ["en-GB", "en"]);
  const shown = await page.evaluate(() => ({ lang: document.documentElement.lang,
    heading: document.querySelector("h1").textContent, intro: document.querySelector("header p").textContent,
    live: document.getElementById("screen-text").getAttribute("aria-live"),
    picker: document.getElementById("tools").textContent, about: document.querySelector("a[href='vergo_8.set.txt']") !== null }));
  check(shown.lang === "en" && shown.heading.includes("diagrams") && /F1.*F2.*F3/.test(shown.intro),
    `english: the page speaks English to an English browser (${shown.lang}: ${shown.heading})`);
  check(shown.live === "polite", "english: the screen's words are in a polite live region");
  check(shown.picker.includes("Your own colours and grid: a vergo_8.set file") && shown.about,
    "english: the settings picker says what it is for and links to its description");
  let keys = 0;
  for (const step of englishTour) {
    if (!step.startsWith("stop:")) {
      keys += await pressToken(page, step);
      continue;
    }
    const stop = step.slice(5);
    if (!check(await settled(page, keys), `english ${stop}: the program waits for a key`)) break;
    await expectScreen(page, path.join(native, `${stop}.png`), `english ${stop}`);
    if (englishWords[stop]) await expectLive(page, englishWords[stop], `english ${stop}`);
    if (englishFocus[stop]) {
      const focus = await page.$eval("#screen-focus", (region) => region.textContent);
      check(focus === englishFocus[stop], `english ${stop}: the item or field the keys act on is told (${focus})`);
    }
  }
  const line = await waitForEnd(page);
  check(line === "The program has ended.", `english exit: the page says so in English (${line})`);
  check((await liveText(page)) === "", "english exit: the live region is emptied");
  expectNoProblems(page, "english");
  await page.close();

  const russian = await openPage(browser, base, ["ru-RU", "en"]);
  check(await settled(russian, 0), "russian: the program waits for a key");
  await expectScreen(russian, path.join(work, "native", "keyboard", "title.png"), "russian title");
  await expectLive(russian, ["ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ЛЮБУЮ КЛАВИШУ"], "russian title");
  check(await russian.$eval("html", (html) => html.lang) === "ru", "russian: a ru browser gets the page in Russian");
  await russian.close();
}

// The switch restarts in the other language with the accepted problem,
// and the address it leaves opens the same screen anew.
async function switchTest(browser, base) {
  const page = await openPage(browser, `${base}?lang=en`, ["ru-RU"]);
  const tour = ["Space", "Right", "Enter", "Enter", "Del", "Del", "Del", "Del", "text:7.5", "Down", "Down",
    "Down", "Down", "Down", "Del", "Del", "Del", "Del", "text:7.5", "Esc"];
  let keys = 0;
  check(await settled(page, 0), "switch: the English page waits for a key");
  for (const step of tour) keys += await pressToken(page, step);
  check(await settled(page, keys), "switch: the problem is accepted");
  await expectLive(page, ["Beam length (m) . . . . . . .  = 7.5", "end (m) . . . . . . . . . . .  = 7.5"],
    "switch before");
  await startsNewRun(page, () => page.click("#language"));
  check(await settled(page, 0), "switch: the Russian run waits in the menu");
  const address = new URL(page.url());
  const kept = address.searchParams.get("keys") || "";
  check(address.searchParams.get("lang") === "ru" && kept !== "", `switch: the address holds the language and the problem (${address.search})`);
  const native = runNative("switch", ["--lang", "ru", "--keys", kept, "--screenshot", "switch.png"]);
  await expectScreen(page, path.join(native.directory, "switch.png"), "switch to Russian");
  await expectLive(page, ["Параметры задачи", "Длина балки (м) . . . . . . .  = 7.5", "конец (м)   . . . . . . . . .  = 7.5"],
    "switch after");
  check(await page.$eval("h1", (h) => h.textContent.includes("балки")) &&
    await page.$eval("#language", (a) => a.textContent === "English"), "switch: the page's words follow");
  const again = await openPage(browser, address.href, ["en"]);
  check(await settled(again, 0), "switch: the address opens the program in the menu");
  await expectScreen(again, path.join(native.directory, "switch.png"), "switch's address");
  expectNoProblems(page, "switch");
  expectNoProblems(again, "switch's address");
  await again.close();
  await page.close();
}

// --- Offline --------------------------------------------------------------

// After one visit the service worker keeps the site: with its server gone
// the page opens and the program runs. A server of its own, so that the
// other tours keep theirs.
async function offlineTest(browser) {
  // The program with its answer checker (F3) and commands is about 1.03 MB.
  const budget = 1.1e6;
  const total = fs.readdirSync(site).reduce((sum, name) => sum + fs.statSync(path.join(site, name)).size, 0);
  check(total < budget, `offline: the site is ${(total / 1e6).toFixed(2)} MB, under ${(2 * budget / 1e6).toFixed(1)} MB with the worker's own copy`);
  const manifest = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  check(manifest.icons.every((icon) => fs.existsSync(path.join(site, icon.src))) && manifest.start_url === "./",
    "offline: the manifest's icons are on the site");
  const { server, base } = await startServer();
  const page = await openPage(browser, `${base}?lang=en`);
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: stopTimeoutMs }).then(() => true, () => false);
  check(controlled, "offline: the service worker controls the page after the first visit");
  check(await settled(page, 0), "offline: the first visit's program waits for a key");
  server.kill();
  await new Promise((resolve) => server.once("exit", resolve));
  page.problems = [];
  await page.reload();
  check(await settled(page, 0), "offline: with no server the page opens and the program waits for a key");
  await expectScreen(page, path.join(work, "native", "english", "title.png"), "offline title");
  await pressToken(page, "Space");
  check(await settled(page, 1), "offline: the program takes keys");
  expectNoProblems(page, "offline");
  await page.close();
}

async function main() {
  const { server, base } = await startServer();
  const { browser, userDataDir } = await startBrowser();
  try {
    await keyboardTourTest(browser, base);
    await linkTest(browser, base);
    await keyBarTest(browser, base);
    await settingsTest(browser, base);
    await largeAndUnreadableSettingsTest(browser, base);
    await englishTest(browser, base);
    await switchTest(browser, base);
    await offlineTest(browser);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
  console.log(`${checks - failures} passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

await main();
