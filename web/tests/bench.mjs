// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's budgets, measured in headless Chromium on loopback: the
// bytes sent before the first window is drawn (compressed, as the site's
// server sends its pre-compressed copies, like a static host), the time from
// navigation to that window, and the time from a press of 继续 to the next
// frame that shows its text. Every load is a first visit: no cache and no
// offline worker.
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
    for (let run = 0; run < 5; run++) {
        const page = await chrome.browser.newPage();
        await page.setCacheEnabled(false);
        await page.setBypassServiceWorker(true);
        // Notes the frame that first shows a window; no measuring code in the page.
        await page.evaluateOnNewDocument(() => {
            new MutationObserver((_, observer) => {
                if (!document.querySelector('section.window')) return;
                observer.disconnect();
                requestAnimationFrame(() => {
                    /** @type {any} */ (window).firstWindowMs = performance.now();
                });
            }).observe(document, { childList: true, subtree: true });
        });
        await page.goto(`${server.url}?seed=1`);
        await page.waitForFunction(() => /** @type {any} */ (window).firstWindowMs !== undefined);
        const { first, total } = await page.evaluate(() => {
            const first = /** @type {any} */ (window).firstWindowMs;
            // The bodies as they came over the line, the page's own first.
            const entries = [
                ...performance.getEntriesByType('navigation'),
                ...performance.getEntriesByType('resource').filter((e) => e.startTime < first),
            ];
            const total = entries.reduce(
                (sum, e) => sum + /** @type {PerformanceResourceTiming} */ (e).encodedBodySize,
                0,
            );
            return { first, total };
        });
        loads.push(first);
        bytes.push(total);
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
} finally {
    await chrome.close();
    await server.close();
}
