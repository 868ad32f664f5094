// A static server for the site on 127.0.0.1, as plain as a web host: the files with
// their types, nothing else. Returns {url, close, root, fail, requests}:
//   plain: true sends Last-Modified and no Cache-Control, as an ordinary host does (the
//          browser may then keep a copy for a tenth of the file's age); otherwise
//          every answer says no-cache
//   root:  the folder served, which a test may change (a new build deployed)
//   fail:  a pattern of addresses answered 503 (a download that fails), or null
//   hold:  a pattern of addresses answered only once letGo() is called (a slow file)
//   requests: every address asked for, in order
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export function serve(root, {plain = false, port = 0} = {}) {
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
      held.push(() => answer(name, res));
      return;
    }
    answer(name, res);
  });
  function answer(name, res) {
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
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  }
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
    site.url = `http://127.0.0.1:${server.address().port}/`;
    site.close = () => new Promise((r) => { server.closeAllConnections(); server.close(r); });
    resolve(site);
  }));
}
