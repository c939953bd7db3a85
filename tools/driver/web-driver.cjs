#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless driver's protocol from the WebAssembly build: one command per
// line on standard input, one answer per line on standard output, answered
// as each line arrives. The folder node was started from is the game's
// working directory, so the save file lands where the native driver puts it.
'use strict';

const fs = require('fs');
const path = require('path');

const here = __dirname;
const createDriver = require(path.join(here, 'kite-web-driver.js'));

createDriver({
  // Handing over the bytes keeps the runtime from fetching the file by path.
  wasmBinary: fs.readFileSync(path.join(here, 'kite-web-driver.wasm')),
  print: (text) => process.stderr.write(text + '\n'),
  printErr: (text) => process.stderr.write(text + '\n'),
}).then((driver) => {
  driver.FS.mkdir('/cwd');
  driver.FS.mount(driver.NODEFS, { root: process.cwd() }, '/cwd');
  driver.FS.chdir('/cwd');
  // Lines are handed over as the bytes that came, as the native driver reads them.
  const answerLine = (bytes) => {
    const at = driver._malloc(bytes.length + 1);
    driver.HEAPU8.set(bytes, at);
    driver.HEAPU8[at + bytes.length] = 0;
    const answer = driver.UTF8ToString(driver._kite_driver_line(at));
    driver._free(at);
    if (answer !== '') process.stdout.write(answer + '\n');
  };
  let pending = Buffer.alloc(0);
  process.stdin.on('data', (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    let end;
    while ((end = pending.indexOf(10)) >= 0) {
      answerLine(pending.subarray(0, end));
      pending = pending.subarray(end + 1);
    }
  });
  process.stdin.on('end', () => {
    if (pending.length > 0) answerLine(pending);
  });
});
