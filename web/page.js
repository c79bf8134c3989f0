// The page around the program: starts a run of it (at load, again after it
// has ended, and with a settings file picked here), hands it the key bar's
// keys, and shows how it ended. The program itself draws the screen and
// reads the keyboard (vergo.js, built from src/).
"use strict";

const screenCanvas = document.getElementById("screen");
const cursorCanvas = document.getElementById("cursor");
const endPanel = document.getElementById("end");
const endLine = document.getElementById("end-line");
const consoleLine = document.getElementById("console");
const settingsInput = document.getElementById("settings-file");
const settingsName = document.getElementById("settings-name");

// The program finds its files as it does on Linux, from its own place: the
// packed share folder is /usr/share/vergo, so /proc/self/exe names
// /usr/bin/vergo. A picked settings file lies in the current directory,
// where the program looks first.
const programPath = "/usr/bin/vergo";
const currentDirectory = "/home/web_user";

// The program reads no more of a settings file than its first MiB
// (settings_file.cpp): the page hands over no more either.
const settingsBytesRead = 1 << 20;
// A picked file the browser could not read lies there without read
// permission, so that the program refuses it in its own words.
const unreadableSettings = "unreadable";

let run = null;             // the run that owns the screen (window.vergo, for the tests)
let pickedSettings = null;  // a picked vergo_8.set's bytes (or unreadableSettings), used by every start until refused
let keysReplayed = false;   // ?keys= is replayed by the first run only

function layOutFiles(module) {
  module.FS.symlink(programPath, "/proc/self/exe");
  module.FS.chdir(currentDirectory);
  const settingsPath = currentDirectory + "/vergo_8.set";
  if (pickedSettings === unreadableSettings) {
    module.FS.writeFile(settingsPath, new Uint8Array(0));
    module.FS.chmod(settingsPath, 0);
  } else if (pickedSettings) {
    module.FS.writeFile(settingsPath, pickedSettings);
  }
}

function showConsole(lines) {
  consoleLine.textContent = lines.join("\n");
  consoleLine.hidden = lines.length === 0;
}

function ended(module, status, lines) {
  if (module !== run) return;
  endLine.textContent = status === 0 ? "Программа завершена." : lines.join("\n");
  consoleLine.hidden = true;
  endPanel.hidden = false;
  if (status !== 0 && pickedSettings) forgetSettings();
  document.getElementById("restart").focus();
}

function forgetSettings() {
  pickedSettings = null;
  settingsName.textContent = "";
}

function leave(module) {
  if (module.runtimeReady && !module.exited) module._vergo_leave();
}

function start() {
  if (run) leave(run);
  endPanel.hidden = true;
  const lines = [];
  showConsole(lines);
  const args = [];
  const keys = new URLSearchParams(location.search).get("keys");
  if (keys && !keysReplayed) args.push("--keys", keys);
  keysReplayed = true;
  const module = {
    canvas: screenCanvas,
    cursorCanvas: cursorCanvas,
    arguments: args,
    preRun: [layOutFiles],
    print: (line) => lines.push(line),
    printErr: (line) => {
      lines.push(line);
      if (module === run) showConsole(lines);
    },
    // A run replaced while it was still loading leaves as soon as it can.
    onRuntimeInitialized: () => {
      module.runtimeReady = true;
      if (module !== run) leave(module);
    },
    onExit: (status) => {
      module.exited = true;
      ended(module, status, lines);
    },
    onAbort: (what) => ended(module, 1, lines.concat([`vergo: stopped: ${what}`])),
  };
  run = module;
  window.vergo = module;
  screenCanvas.focus();
  createVergo(module).catch((error) => ended(module, 1, [`vergo: cannot start: ${error}`]));
}

function pressKeys(script) {
  if (run && run.runtimeReady) run.ccall("vergo_press_keys", "boolean", ["string"], [script]);
}

for (const button of document.querySelectorAll("button[data-key]")) {
  button.addEventListener("click", () => {
    pressKeys(button.dataset.key);
    screenCanvas.focus();  // Enter on the keyboard goes to the program, not to this button
  });
}

document.getElementById("restart").addEventListener("click", start);

// A run that cannot load its files has nothing to end it: its error does.
window.addEventListener("error", (event) => {
  const why = event.error ? event.error.message : event.message;
  if (run && !run.runtimeReady) ended(run, 1, [`vergo: cannot start: ${why}`]);
});

// A run ends (onExit) by throwing its exit status out of the key wait that
// resumed it last: that is its normal end, not an error of the page.
window.addEventListener("unhandledrejection", (event) => {
  if (event.reason && event.reason.name === "ExitStatus") event.preventDefault();
});

document.getElementById("fullscreen").addEventListener("click", () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen();
  screenCanvas.focus();
});

document.getElementById("settings").addEventListener("click", () => settingsInput.click());

settingsInput.addEventListener("change", async () => {
  const file = settingsInput.files[0];
  if (!file) return;
  try {
    pickedSettings = new Uint8Array(await file.slice(0, settingsBytesRead).arrayBuffer());
  } catch {
    pickedSettings = unreadableSettings;  // gone, moved, or not the browser's to read
  }
  settingsName.textContent = file.name;
  settingsInput.value = "";  // picking the same file again starts again too
  start();
});

start();
