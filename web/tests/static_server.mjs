// A static file server for the tests, as any static server would serve
// the page: each file of the directory with its type, nothing else. A
// test may answer a path its own way: answers maps a path to a function
// of the response that writes its answer.

import { readFile } from 'node:fs/promises';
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
      const body = await readFile(join(directory, path));
      server.bytes += body.length;
      response.writeHead(200, {
        'Content-Type': types[extname(path)] ?? 'application/octet-stream',
      });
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
