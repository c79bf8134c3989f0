// Keeps the site's files so that the page opens without a network after its
// first visit. The network is asked first, so a new build of the site is
// taken as soon as it is there; the kept copy answers when it fails.
"use strict";

const cacheName = "vergo-site";
const siteFiles = ["./", "index.html", "page.js", "vergo.js", "vergo.wasm", "vergo.data",
  "vergo.png", "vergo-128.png", "vergo-256.png", "manifest.webmanifest", "vergo_8.set.txt",
  "LICENSE.txt", "LICENCE-fonts.txt"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

// One copy per file: the page's address carries ?lang= and ?keys=.
function keptAddress(url) {
  const address = new URL(url);
  address.search = "";
  return address.href;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(keptAddress(request.url), copy)));
    }
    return response;
  }).catch(() => caches.match(keptAddress(request.url))
    .then((kept) => kept || Response.error())));
});
