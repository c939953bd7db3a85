// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests that play the site in headless Chromium start with: the
// built site served on a loopback port, the browser, a page whose errors,
// failed requests and error messages are written down, and the waits that
// go on as soon as what they wait for happens. A missing site, browser or
// tooling skips the test (exit status 77).

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

// How long anything a test waits for may take on a busy machine before it
// counts as never happening; the test goes on as soon as it happens.
export const patience = 60000;

/**
 * The site and the screenshot folder from the command line
 * (SITE_DIR [SCREENSHOT_DIR]); exits with 77 when the site or the browser
 * is missing.
 * @param {string[]} args
 */
export function siteFromArguments(args) {
    const [siteArg, shotsArg] = args;
    const site = resolve(siteArg ?? 'build/web');
    const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
    if (!existsSync(join(site, 'index.html')) || !existsSync(chromium)) {
        console.log(`skipped: no site in ${site} or no browser at ${chromium}`);
        process.exit(77);
    }
    const shots = shotsArg ? resolve(shotsArg) : null;
    if (shots) mkdirSync(shots, { recursive: true });
    return { site, shots };
}

/**
 * The site served, the browser started and a first page opened on nothing
 * yet; `problems` collects what went wrong in the page.
 * @param {string} site
 */
export async function openSite(site) {
    const { launchChromium } = await import('./chromium.mjs').catch(() => {
        console.log("skipped: the page's tooling is not installed (npm ci in web/)");
        process.exit(77);
    });
    const server = await serveSite(site);
    const chrome = await launchChromium();
    const page = await chrome.browser.newPage();
    page.setDefaultTimeout(patience);
    /** @type {string[]} */
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
    page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    return {
        server,
        chrome,
        page,
        problems,
        async close() {
            await chrome.close();
            await server.close();
        },
    };
}

/**
 * Waits until `check` holds, looking again whenever the page had a moment.
 * @param {() => Promise<unknown>} check @param {string} what
 */
export async function eventually(check, what) {
    const deadline = Date.now() + patience;
    while (!(await check())) {
        if (Date.now() > deadline) assert.fail(`never happened: ${what}`);
        await new Promise((next) => setTimeout(next, 50));
    }
}

/** The selector of a game control as the page draws it. @param {string} form @param {string} control */
export const at = (form, control) => `section[data-form="${form}"] [data-control="${control}"]`;
