// Keeps every file of the site in a cache named after this build's version, so the
// game starts with no network after its first visit. A new build is a new cache,
// filled completely before it takes over; the old one is then deleted.
//
// The page is fetched past the browser's own cache (a host that sends no Cache-Control
// lets the browser keep an old copy for hours). A file whose address carries its
// content's hash is taken from the browser's cache when it is there (the page has just
// downloaded it: a second download would cost the first visit twice its bytes), and
// from the network when not, or when the cached copy is not the content its address
// names. Every file is checked: its hash, or the page's build version. A cache that would
// hold one old file is never made; the worker before stays until a visit finds the
// whole new build.
const VERSION = '@VERSION@';
const CACHE = 'pairlink-' + VERSION;
const FILES = @FILES@;  // address -> the start of its content's SHA-256 (null: the page)

async function hashOf(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fill() {
  const cache = await caches.open(CACHE);
  try {
    const fitting = async (address, hash, mode) => {
      const response = await fetch(address, {cache: mode});
      if (!response.ok) throw new Error(address + ': ' + response.status);
      const fits = hash ? (await hashOf(response)).startsWith(hash)
                        : (await response.clone().text()).includes(VERSION);
      return fits ? response : null;
    };
    await Promise.all(Object.entries(FILES).map(async ([address, hash]) => {
      const response = (hash && await fitting(address, hash, 'force-cache').catch(() => null)) ||
                       await fitting(address, hash, 'reload');
      if (!response) throw new Error(address + ' is not of build ' + VERSION);
      await cache.put(address, response);
    }));
    const settings = await fetch('services.json', {cache: 'no-cache'}).catch(() => null);
    if (settings && settings.ok) await cache.put('services.json', settings);
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

// The site's services.json is its operator's, not the build's. A visit takes the copy
// last seen at once and fetches the file again for the next one: waiting for the network
// here would hold up the game's start on a slow or dead line. Only a first visit waits.
const SERVICES = new URL('services.json', self.location).pathname;

async function services(event) {
  const cache = await caches.open(CACHE);
  const fresh = fetch(event.request).then(async (response) => {
    if (response.ok) await cache.put('services.json', response.clone());
    return response;
  });
  const seen = await cache.match('services.json');
  if (!seen) return fresh.catch(() => Response.error());
  event.waitUntil(fresh.catch(() => null));
  return seen;
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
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
  if (url.pathname === SERVICES) return event.respondWith(services(event));
  // The page under any address of the site's folder ('./', 'index.html', '?from=app').
  const page = event.request.mode === 'navigate' ? './' : event.request;
  event.respondWith(caches.open(CACHE).then((c) =>
    c.match(page, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
