// Keeps every file of the site in a cache named after this build's content, so the
// game starts with no network after its first visit. A new build is a new cache: it is
// filled completely before it takes over, and the old one is then deleted.
const CACHE = 'pairlink-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('pairlink-') && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;  // the cross-promotion's own servers
  event.respondWith(caches.open(CACHE).then((c) =>
    c.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
