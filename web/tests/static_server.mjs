// The page served for the tests by serve-static, as any static server
// would serve it: each file of the directory with its type and its
// validators. A test may answer a path its own way: answers maps a path
// to a function of the response that writes its answer, which no static
// server does. The server counts the paths asked for and the bytes of
// the files it sent.

import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const serveStatic = createRequire(join(process.env.PIECEWISE_NPM, 'package.json'))('serve-static');

export function servePage(directory, answers = {}) {
  const files = serveStatic(directory);
  const server = createServer(async (request, response) => {
    server.paths.push(request.url);
    const answer = answers[new URL(request.url, 'http://x').pathname];
    if (answer) {
      await answer(response);
      return;
    }
    response.on('finish', () => {
      if (response.statusCode === 200) {
        server.bytes += Number(response.getHeader('Content-Length'));
      }
    });
    files(request, response, () => {
      response.writeHead(404);
      response.end();
    });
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
