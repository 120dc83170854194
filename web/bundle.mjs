// The page's scripts as it ships them, by esbuild: the classic script
// minified alone, and each module bundled with every module it imports,
// minified, so that a first visit asks for one file of each. The WASI
// shim, which program.js imports from beside it, is taken from npm.
// Writes a depfile of every file read, so that the build follows each
// module imported without a list of them.
//
// node bundle.mjs --npm=DIR --outdir=DIR --depfile=FILE --script=FILE MODULE...

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

const { values, positionals: modules } = parseArgs({
  options: {
    npm: { type: 'string' },
    outdir: { type: 'string' },
    depfile: { type: 'string' },
    script: { type: 'string' },
  },
  allowPositionals: true,
});
const required = createRequire(join(values.npm, 'package.json'));
const esbuild = required('esbuild');
const shim = required.resolve('@bjorn3/browser_wasi_shim');

const fromNpm = {
  name: 'browser_wasi_shim from npm',
  setup(build) {
    build.onResolve({ filter: /^\.\/browser_wasi_shim\/index\.js$/ }, () => ({ path: shim }));
  },
};
const common = { minify: true, metafile: true, logLevel: 'warning', outdir: values.outdir };
const built = await Promise.all([
  esbuild.build({ ...common, entryPoints: [values.script] }),
  esbuild.build({
    ...common,
    entryPoints: modules,
    bundle: true,
    format: 'esm',
    plugins: [fromNpm],
  }),
]);

const path = (file) => resolve(file).replaceAll(' ', '\\ ');
const outputs = built.flatMap(({ metafile }) => Object.keys(metafile.outputs));
const inputs = built.flatMap(({ metafile }) => Object.keys(metafile.inputs));
writeFileSync(
  values.depfile,
  `${outputs.map(path).join(' ')}: ${inputs.map(path).join(' \\\n  ')}\n`,
);
