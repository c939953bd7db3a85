// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's budgets, measured in headless Chromium on loopback: the
// bytes sent before the first window is drawn (compressed, as the site's
// server sends its pre-compressed copies, like a static host), the time from
// navigation to that window, the same two until the game has started and
// answers a press (the module come, compiled and started), and the time
// from a press of 继续 to the next frame that shows its text. Every load is
// a first visit: no cache and no offline worker.
//
// Usage: node bench.mjs SITE_DIR [PRESSES]
// Prints key=value lines for bench/run_bench.py.

import { resolve } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { serveSite } from './site_server.mjs';

const site = resolve(process.argv[2] ?? 'build/web');
const presses = Number(process.argv[3] ?? 20);
const server = await serveSite(site);
const chrome = await launchChromium();

/** @param {number[]} values */
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

try {
    const loads = [];
    const bytes = [];
    const starts = [];
    const startBytes = [];
    for (let run = 0; run < 5; run++) {
        const page = await chrome.browser.newPage();
        await page.setCacheEnabled(false);
        await page.setBypassServiceWorker(true);
        // Notes the frame that first shows a window, and the one after the
        // game has started (the stage no longer busy, the toolbar shown); no
        // measuring code in the page.
        await page.evaluateOnNewDocument(() => {
            const noted = /** @type {any} */ (window);
            new MutationObserver((_, observer) => {
                const started =
                    document.querySelector('#settings-button:not([hidden])') &&
                    !document.getElementById('stage')?.hasAttribute('aria-busy');
                if (noted.firstWindowAt === undefined && document.querySelector('section.window')) {
                    noted.firstWindowAt = 0;
                    requestAnimationFrame(() => (noted.firstWindowMs = performance.now()));
                }
                if (!started) return;
                observer.disconnect();
                requestAnimationFrame(() => (noted.startedMs = performance.now()));
            }).observe(document, { childList: true, subtree: true, attributes: true });
        });
        await page.goto(`${server.url}?seed=1`);
        await page.waitForFunction(() => /** @type {any} */ (window).startedMs !== undefined);
        const measured = await page.evaluate(() => {
            const noted = /** @type {any} */ (window);
            /** The bodies as they came over the line before `at`, the page's own first. @param {number} at */
            const sentBefore = (at) =>
                [
                    ...performance.getEntriesByType('navigation'),
                    ...performance.getEntriesByType('resource').filter((e) => e.startTime < at),
                ].reduce((sum, e) => sum + /** @type {PerformanceResourceTiming} */ (e).encodedBodySize, 0);
            return {
                first: noted.firstWindowMs,
                total: sentBefore(noted.firstWindowMs),
                started: noted.startedMs,
                startedTotal: sentBefore(noted.startedMs),
            };
        });
        loads.push(measured.first);
        bytes.push(measured.total);
        starts.push(measured.started);
        startBytes.push(measured.startedTotal);
        if (run < 4) await page.close();
        else {
            // The room's story: each press of 继续 to the frame that shows its text.
            const at = (/** @type {string} */ control) =>
                `section[data-form="Form4"] [data-control="${control}"]`;
            await page.click('section[data-form="Form1"] [data-control="Command1"]');
            await page.waitForSelector('section[data-form="Form2"] [data-control="Command1"]');
            await page.click('section[data-form="Form2"] [data-control="Command1"]');
            await page.waitForSelector('.veil input');
            await page.type('.veil input', '小明');
            await page.keyboard.press('Enter');
            await page.waitForSelector(at('Command17'));
            await page.click(at('Command17'));
            await page.click(at('Option1'));
            const frames = [];
            for (let press = 0; press < presses; press++) {
                const ms = await page.evaluate((selector) => {
                    const button = /** @type {HTMLElement} */ (document.querySelector(selector));
                    const panel = /** @type {HTMLElement} */ (
                        document.querySelector('section[data-form="Form4"] [data-control="Text1"]')
                    );
                    const before = panel.textContent;
                    return new Promise((done) => {
                        const start = performance.now();
                        const look = () => {
                            if (panel.textContent !== before) done(performance.now() - start);
                            else requestAnimationFrame(look);
                        };
                        button.click();
                        requestAnimationFrame(look);
                    });
                }, at('Command17'));
                frames.push(/** @type {number} */ (ms));
            }
            console.log(`continue_frame_median_ms=${median(frames).toFixed(1)}`);
            console.log(`continue_frame_worst_ms=${Math.max(...frames).toFixed(1)}`);
        }
    }
    console.log(`first_window_ms=${median(loads).toFixed(1)}`);
    console.log(`first_window_compressed_kb=${(median(bytes) / 1024).toFixed(1)}`);
    console.log(`game_started_ms=${median(starts).toFixed(1)}`);
    console.log(`game_started_compressed_kb=${(median(startBytes) / 1024).toFixed(1)}`);
} finally {
    await chrome.close();
    await server.close();
}
