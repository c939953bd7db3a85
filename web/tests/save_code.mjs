// SPDX-License-Identifier: GPL-3.0-or-later
// The 存档码 on the built site, in headless Chromium: a kite3.rec the
// desktop's headless driver saved is opened in one browser profile through a
// link with #save=CODE (offered, not loaded unasked, and the fragment
// cleared), its code and QR code shown in the save manager (the QR code read
// back with zbarimg is the link), and the code read from that page typed, in
// lower case with blanks, into the save manager of a second profile, which
// then keeps exactly the driver's 80 bytes. A typo is refused with its reason
// and changes nothing; a declined link changes nothing.
//
// Usage: node save_code.mjs SITE_DIR DRIVER [SCREENSHOT_DIR]
// Exit status 77 when the site, the driver or the browser is missing.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { storedRecord } from './session.mjs';
import { serveSite } from './site_server.mjs';

const [siteArg, driverArg, shotsArg] = process.argv.slice(2);
const site = resolve(siteArg ?? 'build/web');
const driver = resolve(driverArg ?? 'build/test/tools/kite-driver');
const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
if (!existsSync(join(site, 'js', 'save_code.js')) || !existsSync(driver) || !existsSync(chromium)) {
    console.log(`skipped: no site in ${site}, no driver at ${driver} or no browser at ${chromium}`);
    process.exit(77);
}
const { launchChromium } = await import('./chromium.mjs').catch(() => {
    console.log("skipped: the page's tooling is not installed (npm ci in web/)");
    process.exit(77);
});
const shots = shotsArg ? resolve(shotsArg) : null;
if (shots) mkdirSync(shots, { recursive: true });
const patience = 60000;

/** A new game played through the tutorial, a rest and the notebook's save. */
function driverRecord() {
    const folder = mkdtempSync(join(tmpdir(), 'kite3-driver-'));
    try {
        const commands = [
            'name 小明',
            'click Form1.Command1',
            'click Form2.Command1',
            'click Form4.Command17',
            'click Form4.Option1',
            ...Array(22).fill('click Form4.Command17'),
            'click Form4.Image6',
            'click Form4.Image3',
            'click Form4.Command15',
        ];
        execFileSync(driver, {
            cwd: folder,
            input: commands.join('\n') + '\n',
            stdio: ['pipe', 'ignore', 'inherit'],
        });
        return new Uint8Array(readFileSync(join(folder, 'kite3.rec')));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

/** The game's date a record holds, as the save manager writes it. @param {Uint8Array} record */
function gameDate(record) {
    const view = new DataView(record.buffer, record.byteOffset, 80);
    const field = (/** @type {number} */ i) => view.getFloat32(4 * i, true);
    return `${field(12)} 年 ${field(13)} 月 ${field(14)} 日`;
}

// The code written again from its description, so that the test does not
// take the module's word for it: a version character, Crockford base32 of
// the 80 bytes and of OpenPGP's CRC-24 over both, in groups of five.
const alphabet = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
/** @param {Uint8Array} record */
function codeOf(record) {
    const version = 1;
    let crc = 0xb704ce;
    for (const byte of [version, ...record]) {
        crc ^= byte << 16;
        for (let i = 0; i < 8; i++) {
            crc <<= 1;
            if (crc & 0x1000000) crc ^= 0x1864cfb;
        }
    }
    let bits = '';
    for (const byte of record) bits += byte.toString(2).padStart(8, '0');
    bits += (crc & 0xffffff).toString(2).padStart(25, '0');
    let code = alphabet[version];
    for (let i = 0; i < bits.length; i += 5) code += alphabet[parseInt(bits.slice(i, i + 5), 2)];
    return code.match(/.{1,5}/g)?.join('-') ?? '';
}

const server = await serveSite(site);
/** @type {{ close: () => Promise<void> }[]} */
const browsers = [];
/** @type {string[]} */
const problems = [];
const scratch = mkdtempSync(join(tmpdir(), 'kite3-qr-'));

/** A fresh browser profile with the game's first window up. @param {string} address */
async function openGame(address) {
    const chrome = await launchChromium();
    browsers.push(chrome);
    const page = await chrome.browser.newPage();
    page.setDefaultTimeout(patience);
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForSelector('section[data-form="Form1"] [data-control="Command1"]');
    return page;
}

/** @param {import('puppeteer-core').Page} page @param {string} name */
async function shot(page, name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}

/** @param {import('puppeteer-core').Page} page @param {string} caption */
async function pressInBox(page, caption) {
    const [button] = await page.$$(`xpath/.//div[contains(@class,"veil")]//button[text()="${caption}"]`);
    assert.ok(button, `a button ${caption}`);
    await button.click();
}

/** @param {import('puppeteer-core').Page} page */
async function closeAllBoxes(page) {
    while (await page.$('.veil')) {
        await page.click('.veil .buttons button:last-child');
        await new Promise((next) => setTimeout(next, 50));
    }
}

/** @param {import('puppeteer-core').Page} page */
async function openManager(page) {
    await page.keyboard.press('F2');
    await page.waitForSelector('.save-manager .save-code');
}

/** The save manager's rows: name and game date. @param {import('puppeteer-core').Page} page */
const rowsOf = (page) =>
    page.$$eval('.save-manager tbody tr', (rows) =>
        rows.map((row) => [...row.querySelectorAll('td')].slice(0, 2).map((cell) => cell.textContent ?? '')),
    );

let failed = false;
try {
    const record = driverRecord();
    assert.equal(record.length, 80, "the driver's save is one record");
    const date = gameDate(record);
    const code = codeOf(record);

    // A link that carries the code is offered, and taken.
    const first = await openGame(`${server.url}#save=${code}`);
    await first.waitForSelector('.veil');
    assert.match(await first.$eval('.veil', (e) => e.textContent ?? ''), /读取链接里的存档/);
    assert.equal(await first.evaluate(() => location.hash), '', 'the fragment is cleared at once');
    await shot(first, 'web-save-code-offered');
    await pressInBox(first, '读取这份存档');
    await first.waitForFunction(() =>
        document.querySelector('.veil .body')?.textContent?.includes('已放入 kite3.rec'),
    );
    await closeAllBoxes(first);
    await first.waitForFunction(
        (want) =>
            new Promise((done) => {
                const open = indexedDB.open('/save');
                open.onsuccess = () => {
                    const get = open.result
                        .transaction('FILE_DATA')
                        .objectStore('FILE_DATA')
                        .get('/save/kite3.rec');
                    get.onsuccess = () => done(get.result && get.result.contents.length === want);
                    get.onerror = () => done(false);
                };
            }),
        {},
        80,
    );
    assert.deepEqual(await storedRecord(first), [...record], "the page keeps the driver's record");

    // Its code and the QR code of the link in the save manager.
    await openManager(first);
    assert.deepEqual((await rowsOf(first))[0], ['笔记本存档', date]);
    const shown = await first.$eval('.save-code output.code', (e) => e.textContent ?? '');
    assert.equal(shown, code, 'the page shows the code the record has');
    await first.waitForSelector('.save-code .qr svg');
    await shot(first, 'web-save-code-manager');
    const qrFile = join(scratch, 'qr.png');
    const qr = await first.$('.save-code .qr svg');
    await qr?.screenshot({ path: qrFile });
    const read = execFileSync('zbarimg', ['--quiet', '--raw', qrFile], {
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'ignore'],
    }).trim();
    assert.equal(
        read,
        `${server.url.replace(/\/?$/, '/')}#save=${code}`,
        'the QR code is the link with the code',
    );

    // A declined link changes nothing and is not offered again.
    await closeAllBoxes(first);
    const other = new Uint8Array(record);
    new DataView(other.buffer).setFloat32(0, 1, true);
    await first.evaluate((next) => (location.hash = `save=${next}`), codeOf(other));
    await first.waitForSelector('.veil');
    await pressInBox(first, '不要');
    await first.waitForFunction(() => !document.querySelector('.veil') && location.hash === '');
    assert.deepEqual(await storedRecord(first), [...record], 'a declined link changes nothing');

    // Typed into another profile's save manager, read aloud: lower case, blanks.
    const second = await openGame(server.url);
    await openManager(second);
    const typed = shown.toLowerCase().replaceAll('-', ' ');
    const typo = typed.slice(0, 20) + (typed[20] === 'a' ? 'b' : 'a') + typed.slice(21);
    await second.type('.save-code input[name="save-code"]', typo);
    await second.keyboard.press('Enter');
    await second.waitForFunction(() => document.querySelector('.code-answer')?.textContent);
    assert.equal(
        await second.$eval('.code-answer', (e) => e.textContent),
        '存档码无效:存档码的校验不对,可能有字符抄错了,存档没有改变。',
    );
    assert.equal(await storedRecord(second), null, 'a refused code changes nothing');
    await shot(second, 'web-save-code-refused');
    await second.$eval(
        '.save-code input[name="save-code"]',
        (e) => /** @type {HTMLInputElement} */ (e.value = ''),
    );
    await second.type('.save-code input[name="save-code"]', typed);
    await second.keyboard.press('Enter');
    await second.waitForFunction(() =>
        document.querySelector('.code-answer')?.textContent?.includes('已放入 kite3.rec'),
    );
    await second.waitForFunction(
        (want) =>
            [...document.querySelectorAll('.save-manager tbody tr td:nth-child(2)')].some(
                (cell) => cell.textContent === want,
            ),
        {},
        date,
    );
    assert.deepEqual((await rowsOf(second))[0], ['笔记本存档', date]);
    assert.equal(
        await second.$eval(
            '.save-code input[name="save-code"]',
            (e) => /** @type {HTMLInputElement} */ (e).value,
        ),
        '',
    );
    let stored = null;
    for (let wait = 0; wait < 100 && !stored; wait++) {
        stored = await storedRecord(second);
        if (!stored) await new Promise((next) => setTimeout(next, 50));
    }
    assert.deepEqual(stored, [...record], "the second profile keeps the driver's 80 bytes");
    assert.deepEqual(problems, []);
    console.log("the save code carried the driver's record through a link and from one profile to another");
} catch (error) {
    failed = true;
    console.error(error);
} finally {
    for (const chrome of browsers) await chrome.close();
    await server.close();
    rmSync(scratch, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
