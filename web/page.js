// The page around the program: starts a run of it (at load, again after it
// has ended, with a settings file picked here, and in the other language),
// hands it the key bar's keys, shows how it ended, and keeps the screen's
// words in a live region for screen readers. The program itself draws the
// screen and reads the keyboard (vergo.js, built from src/).
"use strict";

// The page's own words; the program's come from the program (--lang).
const pageTexts = {
  ru: {
    title: "vergo — эпюры поперечных сил и изгибающих моментов",
    heading: "vergo: эпюры Q и M однопролётной балки",
    intro: "Программа показывает, как из нагрузок на балку получаются эпюры поперечной силы Q " +
      "и изгибающего момента M. Выберите консоль или балку на двух опорах, задайте длину и " +
      "нагрузки и посмотрите эпюры со значениями в характерных точках. Управление — с " +
      "клавиатуры или кнопками под экраном: F1 — справка, F2 — решение по шагам, " +
      "F3 — проверка своего ответа.",
    switch: "English", switchLabel: "English: the program in English",
    screen: "Экран программы: управление с клавиатуры или кнопками ниже",
    keys: "Клавиши", digits: "Цифры", left: "Стрелка влево", up: "Стрелка вверх",
    down: "Стрелка вниз", right: "Стрелка вправо", point: "Точка", minus: "Минус",
    fullscreen: "Во весь экран", settingsWhat: "Свои цвета и сетка: файл vergo_8.set",
    settingsLabel: "Загрузить файл настроек vergo_8.set и начать снова", settingsAbout: "что в нём",
    licence: "Лицензия программы", fontsLicence: "лицензия шрифтов",
    restart: "Начать снова", ended: "Программа завершена.",
  },
  en: {
    title: "vergo — shear force and bending moment diagrams",
    heading: "vergo: the Q and M diagrams of a single-span beam",
    intro: "The program shows how the shear force (Q) and bending moment (M) diagrams of a beam " +
      "come out of its loads. Choose a cantilever or a beam on two supports, set its length and " +
      "loads, and see the diagrams with their values at the characteristic points. Drive it " +
      "with the keyboard or the buttons below the screen: F1 help, F2 the worked solution, " +
      "F3 check your own answer.",
    switch: "Русский", switchLabel: "Русский: программа на русском языке",
    screen: "The program's screen: use the keyboard or the buttons below",
    keys: "Keys", digits: "Digits", left: "Left arrow", up: "Up arrow", down: "Down arrow",
    right: "Right arrow", point: "Point", minus: "Minus",
    fullscreen: "Full screen", settingsWhat: "Your own colours and grid: a vergo_8.set file",
    settingsLabel: "Load a vergo_8.set settings file and start again", settingsAbout: "what is in it",
    licence: "Licence of the program", fontsLicence: "licence of the fonts",
    restart: "Start again", ended: "The program has ended.",
  },
};

// ?lang= first, else the browser's first preferred language.
function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (asked === "ru" || asked === "en") return asked;
  const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  return preferred.toLowerCase().startsWith("ru") ? "ru" : "en";
}

let language = chosenLanguage();

const screenCanvas = document.getElementById("screen");
const cursorCanvas = document.getElementById("cursor");
const endPanel = document.getElementById("end");
const endLine = document.getElementById("end-line");
const consoleLine = document.getElementById("console");
const settingsInput = document.getElementById("settings-file");
const settingsName = document.getElementById("settings-name");
const screenText = document.getElementById("screen-text");
const screenFocus = document.getElementById("screen-focus");
const languageSwitch = document.getElementById("language");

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
let problemKeys = "";       // the keys that bring a fresh run to the accepted problem

function otherLanguage() {
  return language === "ru" ? "en" : "ru";
}

// The address that opens the page as it stands: its language and, once a
// problem is accepted, the keys that bring a new run to it.
function addressFor(lang) {
  const query = new URLSearchParams({ lang });
  if (problemKeys) query.set("keys", problemKeys);
  return `?${query}`;
}

function showPageTexts() {
  const texts = pageTexts[language];
  document.documentElement.lang = language;
  document.title = texts.title;
  for (const element of document.querySelectorAll("[data-text]")) element.textContent = texts[element.dataset.text];
  for (const element of document.querySelectorAll("[data-aria]")) element.setAttribute("aria-label", texts[element.dataset.aria]);
  languageSwitch.lang = otherLanguage();
  languageSwitch.hreflang = otherLanguage();
  languageSwitch.href = addressFor(otherLanguage());
}

// One element per row of the screen: only changed rows are rewritten, so a
// screen reader reads out what changed, not the whole screen each time. The
// value fields' fill marks (░) show free places to the eye; read aloud they
// would only be noise.
function showScreenText(text) {
  const rows = text === "" ? [] : text.split("\n").map((row) => row.replace(/░+/g, "").trimEnd());
  while (screenText.children.length > rows.length) screenText.lastChild.remove();
  rows.forEach((row, at) => {
    let line = screenText.children[at];
    if (!line) line = screenText.appendChild(document.createElement("div"));
    if (line.textContent !== row) line.textContent = row;
  });
}

function problemAccepted(keys) {
  problemKeys = keys;
  history.replaceState(null, "", addressFor(language));
  languageSwitch.href = addressFor(otherLanguage());
}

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
  endLine.textContent = status === 0 ? pageTexts[language].ended : lines.join("\n");
  showScreenText("");
  screenFocus.textContent = "";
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

// A new run; `keys`, when given, are replayed before the keyboard.
function start(keys = null) {
  if (run) leave(run);
  endPanel.hidden = true;
  const lines = [];
  showConsole(lines);
  const args = ["--lang", language];
  const linked = new URLSearchParams(location.search).get("keys");
  if (keys) args.push("--keys", keys);
  else if (linked && !keysReplayed) args.push("--keys", linked);
  keysReplayed = true;
  const module = {
    canvas: screenCanvas,
    cursorCanvas: cursorCanvas,
    arguments: args,
    preRun: [layOutFiles],
    onScreenText: (text) => {
      if (module === run) showScreenText(text);
    },
    onProblemKeys: (keys) => {
      if (module === run) problemAccepted(keys);
    },
    // A menu's highlight and the field being edited show only in colours and
    // the cursor: their words, for screen readers.
    onFocus: (words) => {
      if (module === run) screenFocus.textContent = words.trim();
    },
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

document.getElementById("restart").addEventListener("click", () => start());

// The other language: the page's words at once, and a new run brought to
// the accepted problem, if any.
languageSwitch.addEventListener("click", (event) => {
  event.preventDefault();
  language = otherLanguage();
  history.replaceState(null, "", addressFor(language));
  showPageTexts();
  start(problemKeys || null);
});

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

// Offline after the first visit: the service worker keeps the site's files.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js").catch(() => {});
}

showPageTexts();
start();
