// SPDX-License-Identifier: GPL-3.0-or-later
// Every call into the game goes through this one queue. A call may wait for
// the player (the name box, a message box); while it waits the module must
// not be entered again, so the next call starts only when it has returned.

/** @type {Promise<unknown>} */
let tail = Promise.resolve();
let waiting = 0;

/**
 * Runs `job` after every job queued before it.
 * @template T
 * @param {() => T | Promise<T>} job
 * @returns {Promise<T>}
 */
export function enqueue(job) {
    waiting += 1;
    const run = tail.then(job);
    tail = run.then(
        () => {
            waiting -= 1;
        },
        (error) => {
            waiting -= 1;
            reportError(error);
        },
    );
    return run;
}

/** Whether nothing is queued or running. */
export function idle() {
    return waiting === 0;
}

/** @param {unknown} error */
function reportError(error) {
    console.error('kite: a call into the game failed', error);
}
