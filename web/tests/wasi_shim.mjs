// Module hooks for the tests under Node.js: program.js imports the WASI
// shim from beside it, where the page's build bundles it from npm; here
// it is npm's, from PIECEWISE_NPM.

import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const shim = createRequire(join(process.env.PIECEWISE_NPM, 'package.json')).resolve(
  '@bjorn3/browser_wasi_shim',
);

export function resolve(specifier, context, next) {
  if (specifier === './browser_wasi_shim/index.js') {
    return { url: pathToFileURL(shim).href, shortCircuit: true };
  }
  return next(specifier, context);
}
