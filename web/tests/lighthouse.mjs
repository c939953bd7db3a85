// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's mobile preset (its default: a mid-range phone on a slow 4G
// line, simulated) on the built site, served as a static host serves it:
// the categories' scores and the paint times, for bench/run_bench.py.
//
// Usage: node lighthouse.mjs SITE_DIR [REPORT.json]
// Prints key=value lines; exit status 77 when Lighthouse or the browser is missing.

import { existsSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

const [siteArg, reportArg] = process.argv.slice(2);
const site = resolve(siteArg ?? 'build/web');
const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
if (!existsSync(chromium)) {
    console.log(`skipped: no browser at ${chromium}`);
    process.exit(77);
}
const tools = await Promise.all([import('lighthouse'), import('chrome-launcher')]).catch(() => {
    console.log('skipped: Lighthouse is not installed (npm ci in web/)');
    process.exit(77);
});
const [{ default: lighthouse }, chromeLauncher] = tools;

const server = await serveSite(site);
const chrome = await chromeLauncher.launch({
    chromePath: chromium,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic'],
});
try {
    const result = await lighthouse(`${server.url}?seed=1`, {
        port: chrome.port,
        output: 'json',
        logLevel: 'error',
        onlyCategories: ['performance', 'accessibility', 'best-practices'],
    });
    if (!result) throw new Error('Lighthouse gave no result');
    const { lhr } = result;
    if (reportArg) writeFileSync(resolve(reportArg), JSON.stringify(lhr, null, 1));
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
    const score = (/** @type {string} */ id) => Math.round((lhr.categories[id]?.score ?? 0) * 100);
    const ms = (/** @type {string} */ id) => lhr.audits[id]?.numericValue ?? NaN;
    console.log(`lighthouse_version=${lhr.lighthouseVersion.replace(/\./g, '')}`);
    console.log(`performance=${score('performance')}`);
    console.log(`accessibility=${score('accessibility')}`);
    console.log(`best_practices=${score('best-practices')}`);
    console.log(`fcp_ms=${ms('first-contentful-paint').toFixed(0)}`);
    console.log(`lcp_ms=${ms('largest-contentful-paint').toFixed(0)}`);
    console.log(`tbt_ms=${ms('total-blocking-time').toFixed(0)}`);
    console.log(`cls=${ms('cumulative-layout-shift').toFixed(3)}`);
    // What fell short, for whoever reads the bench's output.
    for (const id of ['performance', 'accessibility', 'best-practices']) {
        for (const ref of lhr.categories[id]?.auditRefs ?? []) {
            const audit = lhr.audits[ref.id];
            if (ref.weight > 0 && audit.score !== null && audit.score < 1)
                console.error(`lighthouse: ${id}: ${audit.title} (${audit.displayValue ?? audit.score})`);
        }
    }
} finally {
    await chrome.kill();
    await server.close();
}
