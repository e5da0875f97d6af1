// Driving the page in Debian's chromium through playwright-core (which downloads no browser),
// and the native program's headless screens to compare it with: shared by the browser test
// and the page's measurements.
import {spawnSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {inflateSync} from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));

// A PNG file the platform wrote, as {width, height, rgb}.
export function decodePng(file) {
    const data = readFileSync(file);
    let width = 0, height = 0;
    const idat = [];
    for (let at = 8; at < data.length;) {
        const length = data.readUInt32BE(at), type = data.toString('latin1', at + 4, at + 8);
        if (type === 'IHDR') {
            width = data.readUInt32BE(at + 8);
            height = data.readUInt32BE(at + 12);
        } else if (type === 'IDAT') {
            idat.push(data.subarray(at + 8, at + 8 + length));
        }
        at += 12 + length;
    }
    // The platform writes 8-bit RGB rows, each with filter byte 0.
    const raw = inflateSync(Buffer.concat(idat));
    const rgb = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; y++)
        raw.copy(rgb, y * width * 3, y * (width * 3 + 1) + 1, (y + 1) * (width * 3 + 1));
    return {width, height, rgb};
}

function which(program) {
    const found = spawnSync('sh', ['-c', `command -v ${program}`], {encoding: 'utf8'});
    return found.status === 0 ? found.stdout.trim() : '';
}

// Chromium and its driver: {launch} or {missing: the reason}.
export function findBrowser() {
    const executablePath = which('chromium');
    let chromium = null;
    try {
        ({chromium} = createRequire(join(here, 'package.json'))('playwright-core'));
    } catch {
        chromium = null;
    }
    if (!executablePath)
        return {missing: "Debian's chromium is not installed (scripts/setup web)"};
    if (!chromium)
        return {missing: 'playwright-core is not installed (scripts/setup web)'};
    // A fresh profile per run; the sandbox only where it can work (not as root).
    const launch = (profile, viewport = {width: 1280, height: 720}) =>
        chromium.launchPersistentContext(profile, {
            executablePath,
            headless: true,
            chromiumSandbox: process.getuid() !== 0,
            viewport: {width: viewport.width, height: viewport.height},
            deviceScaleFactor: viewport.deviceScaleFactor || 1,
            hasTouch: true,
            args: ['--disable-gpu', '--disable-quic', '--no-first-run',
                   '--disable-background-networking', '--disable-component-update',
                   '--disable-sync'],
        });
    return {launch};
}

export async function waitFor(page, condition, what, timeout = 300000) {
    try {
        await page.waitForFunction(condition, null, {timeout, polling: 20});
    } catch (error) {
        throw new Error(`waiting for ${what}: ${error.message.split('\n')[0]}`);
    }
}

// The program is idle once its first screen is there and every thread of it waits.
export async function idle(page) {
    await waitFor(page, () => typeof stonewitPage !== 'undefined' && stonewitPage.firstFrame() > 0 &&
                              Module._stonewit_web_idle() === 1, 'the program to be idle');
}

// The canvas once it shows the idle program's screen (two animation frames later).
export async function canvasScreen(page) {
    return page.evaluate(() => new Promise((done) => {
        requestAnimationFrame(() => requestAnimationFrame(() => {
            const canvas = document.getElementById('screen');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let text = '';
            for (let k = 0; k < data.length; k += 4)
                text += String.fromCharCode(data[k], data[k + 1], data[k + 2]);
            done({width: canvas.width, height: canvas.height, rgb: btoa(text)});
        }));
    }));
}

export async function statusText(page) {
    await page.evaluate(() => Module._stonewit_web_ask_status());
    await waitFor(page, () => Module._stonewit_web_status() !== 0, 'the status text');
    const text = await page.evaluate(() => UTF8ToString(Module._stonewit_web_status()));
    // Line breaks (CR, LF and their pairs) print as one newline, as the script's `text` does.
    return text.replace(/\r\n|\n\r|\r|\n/g, '\n') + '\n';
}

const keyNames = {RETURN: 'Enter', BACK: 'Backspace', LEFT: 'ArrowLeft', RIGHT: 'ArrowRight',
                  UP: 'ArrowUp', DOWN: 'ArrowDown'};

// One action of a script on the page: `tap X Y` (a mouse click) or `touch X Y` (a touch) at
// the middle of that pixel of the work area in the scaled canvas, or `key NAME`.
export async function act(page, action) {
    const [verb, a, b] = action.split(' ');
    if (verb === 'tap' || verb === 'touch') {
        const box = await page.evaluate(() => {
            const canvas = document.getElementById('screen');
            const r = canvas.getBoundingClientRect();
            return {left: r.left, top: r.top, scale: r.width / canvas.width, height: canvas.height};
        });
        const titleHeight = box.height <= 240 ? 20 : 26;
        const x = box.left + (Number(a) + 0.5) * box.scale;
        const y = box.top + (Number(b) + titleHeight + 0.5) * box.scale;
        if (verb === 'touch')
            await page.touchscreen.tap(x, y);
        else
            await page.mouse.click(x, y);
    } else if (verb === 'key') {
        await page.keyboard.press(keyNames[a] || a);
    } else {
        throw new Error(`unknown action ${action}`);
    }
}
