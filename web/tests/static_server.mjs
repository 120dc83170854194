// A static file server for the tests, as any static server would serve
// the page (Python's http.server for one): each file of the directory with
// its type and the time it was last modified, and no body for a request
// that has the file as it is; nothing else. A
// test may answer a path its own way: answers maps a path to a function
// of the response that writes its answer.

import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

export function servePage(directory, answers = {}) {
  const server = createServer(async (request, response) => {
    server.paths.push(request.url);
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (answers[path]) {
      await answers[path](response);
      return;
    }
    try {
      const file = join(directory, path);
      // HTTP dates are to the second.
      const modified = new Date(Math.floor((await stat(file)).mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      const headers = {
        'Content-Type': types[extname(path)] ?? 'application/octet-stream',
        'Last-Modified': modified.toUTCString(),
      };
      if (since >= modified.getTime()) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      const body = await readFile(file);
      server.bytes += body.length;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.bytes = 0;
  server.paths = [];
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      server.origin = `http://127.0.0.1:${server.address().port}`;
      resolve(server);
    });
  });
}
