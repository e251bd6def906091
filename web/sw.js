// Caches the whole game when the page is first visited, so that it starts again without a
// connection: every file is answered from the cache of this version, the network only for what
// the cache lacks. A new version's cache replaces the old one once it is complete.
'use strict';
importScripts('cache-list.js');

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(self.OE_VERSION).then((cache) => cache.addAll(self.OE_FILES))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                    .then((names) => Promise.all(names.filter((n) => n !== self.OE_VERSION).map((n) => caches.delete(n))))
                    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(self.OE_VERSION)
                      .then((cache) => cache.match(event.request, {ignoreSearch: event.request.mode === 'navigate'}))
                      .then((hit) => hit || fetch(event.request)));
});
