// The page's service worker: it keeps every file of one build of the game in a cache named
// after that build, and answers from it first, so the game installed to a home screen
// starts without a network. A new build is a new worker (its build name differs): it fills
// its own cache, takes over the open pages at once and drops the caches of older builds.
// A page already playing has all of its files and plays on; one still loading them starts
// again (web/page.js), so no start mixes the files of two builds.
// The build writes the two names below (web/stamp_service_worker.cmake).
"use strict";

const kBuild = "@GATEHOLD_BUILD@";
const kFiles = [@GATEHOLD_FILES@];
const kCachePrefix = "gatehold-";
const kCache = kCachePrefix + kBuild;

self.addEventListener("install", (event) => {
  // "no-cache": the server is asked each time, so no file of an older build that the
  // browser's own cache still holds slips into this build's cache.
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

// The pages are taken over before the old caches go, so that a page still loading gets
// every file after the change from this build, and the change tells it to start again.
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim()
    .then(() => caches.keys())
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
      .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address, with or without a query or its file name, opens the cached page.
  const opensPage = request.mode === "navigate" && /\/(index\.html)?$/.test(new URL(request.url).pathname);
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(opensPage ? "index.html" : request, { ignoreSearch: opensPage }))
    .then((cached) => cached || fetch(request)));
});
