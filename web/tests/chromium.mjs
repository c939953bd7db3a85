// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, as root in a machine without network or
// display: never a browser that puppeteer would download.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

/**
 * The browser's languages are `lang` first: Chinese unless a test asks for
 * another, since the page reads in the browser's language.
 * @param {{ lang?: string }} [options]
 */
export async function launchChromium({ lang = 'zh-CN' } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'kite3-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.KITE_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--autoplay-policy=no-user-gesture-required',
            `--lang=${lang}`,
            `--accept-lang=${lang}`,
        ],
    });
    return {
        browser,
        async close() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
