// A static file server for the browser build's folder, on 127.0.0.1 only, at
// a port the system picks free. ./play --web and the browser test use it.
//   node tests/web/serve.mjs FOLDER [PORT]   prints "serving FOLDER at http://127.0.0.1:PORT/"
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.gz': 'application/gzip', '.png': 'image/png', '.json': 'application/json',
};

// Resolves with the listening server; every request is counted in server.sent
// (bytes by path). While server.hold is set, a request whose path it returns a
// promise for is answered once that promise settles (a slow line, for a test).
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size = -1;
    try {
      if (file.startsWith(root + sep) && statSync(file).isFile()) size = statSync(file).size;
    } catch {}
    if (size < 0) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    const send = () => {
      server.sent[path] = (server.sent[path] || 0) + size;
      response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream',
                               'Content-Length': size, 'Cache-Control': 'no-cache'});
      createReadStream(file).pipe(response);
    };
    const held = server.hold && server.hold(path);
    if (held) held.then(send, send);
    else send();
  });
  server.sent = {};
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tests/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 0));
  console.log(`serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
