// A static server for the site on 127.0.0.1, as plain as a web host: the files with
// their types, nothing else. Returns {url, close, root, fail, requests}:
//   plain: true sends Last-Modified and no Cache-Control, as an ordinary host does (the
//          browser may then keep a copy for a tenth of the file's age); otherwise
//          every answer says no-cache
//   gzip:  true compresses the page, the script and the WebAssembly for a browser that
//          accepts it, as most hosts do (the data files are mostly compressed images and
//          sounds: they go as they are here, and gain little at a host that does)
//   root:  the folder served, which a test may change (a new build deployed)
//   fail:  a pattern of addresses answered 503 (a download that fails), or null
//   hold:  a pattern of addresses answered only once letGo() is called (a slow file)
//   requests: every address asked for, in order
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

const SQUEEZED = new Set(['.html', '.js', '.wasm', '.webmanifest']);

export function serve(root, {plain = false, port = 0, gzip = false} = {}) {
  const site = {root, fail: null, hold: null, requests: []};
  let held = [];
  site.letGo = () => {
    const go = held;
    held = [];
    site.hold = null;
    go.forEach((answer) => answer());
  };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    site.requests.push(name);
    if (site.hold && site.hold.test(name)) {
      held.push(() => answer(name, req, res));
      return;
    }
    answer(name, req, res);
  });
  const squeezed = new Map();  // file -> [mtime, gzipped bytes]
  function answer(name, req, res) {
    const file = path.join(site.root, name.endsWith('/') ? name + 'index.html' : name);
    if (site.fail && site.fail.test(name)) {
      res.writeHead(503).end();
      return;
    }
    if (!file.startsWith(site.root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'};
    if (plain) headers['Last-Modified'] = fs.statSync(file).mtime.toUTCString();
    else headers['Cache-Control'] = 'no-cache';
    if (gzip && SQUEEZED.has(path.extname(file)) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const mtime = fs.statSync(file).mtimeMs;
      let kept = squeezed.get(file);
      if (!kept || kept[0] !== mtime) squeezed.set(file, kept = [mtime, zlib.gzipSync(fs.readFileSync(file))]);
      headers['Content-Encoding'] = 'gzip';
      res.writeHead(200, headers);
      res.end(kept[1]);
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  }
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
    site.url = `http://127.0.0.1:${server.address().port}/`;
    site.close = () => new Promise((r) => { server.closeAllConnections(); server.close(r); });
    resolve(site);
  }));
}
