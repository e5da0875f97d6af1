// Measures the page: its download size, the time from loading it to the first board, and the
// time of each computer move of a 19x19 game in the browser against the native program on
// the headless backend, both playing the same moves with the same seed (the final screens
// are compared to make sure they went through the same positions).
//   node tests/web/measure_page.mjs --page build-web/page --stonewit build-play/stonewit [--moves N]
import {spawn} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {serve} from '../../web/serve.mjs';
import {act, canvasScreen, decodePng, findBrowser, idle, statusText} from './page_driver.mjs';

const seed = 7;

function option(name, fallback) {
    const k = process.argv.indexOf(name);
    return k > 0 ? process.argv[k + 1] : fallback;
}

// The user's moves: a seeded walk of the cursor keys from wherever the cursor is; RETURN then
// plays there (and is refused on an occupied point).
function userMoves(count) {
    const moves = [];
    let state = 12345;
    const next = (n) => {
        state = (state * 1103515245 + 12345) % 2147483648;
        return Math.floor(state / 65536) % n;
    };
    for (let m = 0; m < count; m++) {
        const keys = [];
        const across = next(13) - 6, down = next(13) - 6;
        for (let k = 0; k < Math.abs(across); k++)
            keys.push(across > 0 ? 'key RIGHT' : 'key LEFT');
        for (let k = 0; k < Math.abs(down); k++)
            keys.push(down > 0 ? 'key DOWN' : 'key UP');
        moves.push(keys);
    }
    return moves;
}

// The native program: for each move, the time from the text before RETURN to the text after
// the answer.
function nativeTimes(stonewit, moves, folder) {
    const lines = ['idle', 'text'];
    for (const move of moves)
        lines.push(...move, 'idle', 'text', 'key RETURN', 'idle', 'text');
    lines.push(`shot ${join(folder, 'native.png')}`);
    writeFileSync(join(folder, 'native.txt'), lines.join('\n') + '\n');
    const env = {...process.env, XDG_CONFIG_HOME: join(folder, 'config'),
                 XDG_RUNTIME_DIR: join(folder, 'runtime')};
    return new Promise((done, failed) => {
        const child = spawn(stonewit, ['--seed', String(seed), '--headless', '--script',
                                       join(folder, 'native.txt')], {env});
        const stamps = [], texts = [];
        let pending = '';
        child.stdout.on('data', (chunk) => {
            pending += chunk;
            for (let end; (end = pending.indexOf('\n')) >= 0; pending = pending.slice(end + 1)) {
                stamps.push(performance.now());
                texts.push(pending.slice(0, end));
            }
        });
        child.on('exit', (status) => status === 0 ? done({stamps, texts})
                                                  : failed(new Error(`native status ${status}`)));
    });
}

function summary(times) {
    const sorted = [...times].sort((a, b) => a - b);
    const total = times.reduce((a, b) => a + b, 0);
    return `mean ${(total / times.length).toFixed(0)} ms, median ` +
           `${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms, max ` +
           `${sorted[sorted.length - 1].toFixed(0)} ms, total ${(total / 1000).toFixed(1)} s`;
}

const pageFolder = option('--page'), stonewit = option('--stonewit');
const moveCount = Number(option('--moves', '30'));
const browser = findBrowser();
if (browser.missing) {
    console.log(browser.missing);
    process.exit(1);
}

console.log('download size (raw, gzip):');
for (const file of readdirSync(pageFolder).sort()) {
    const data = readFileSync(join(pageFolder, file));
    console.log(`  ${file}: ${statSync(join(pageFolder, file)).size} B, ${gzipSync(data).length} B`);
}

const folder = mkdtempSync(join(tmpdir(), 'stonewit-measure-'));
const server = await serve(pageFolder, 0);
const address = `http://127.0.0.1:${server.address().port}/?seed=${seed}&type=0`;
const context = await browser.launch(join(folder, 'profile'));
try {
    const page = context.pages()[0] || (await context.newPage());
    const loads = [];
    for (let k = 0; k < 5; k++) {
        await page.goto(address);
        await idle(page);
        loads.push(await page.evaluate(() => stonewitPage.firstFrame()));
    }
    console.log(`load to the first board: ${loads.map((t) => t.toFixed(0)).join(', ')} ms`);

    const moves = userMoves(moveCount);
    const browserTexts = [await statusText(page)], browserTimes = [];
    for (const move of moves) {
        for (const action of move)
            await act(page, action);
        await idle(page);
        // RETURN and the wait for the answer within the page, free of the driver's latency.
        browserTimes.push(await page.evaluate(() => new Promise((done) => {
            const start = performance.now();
            Module._stonewit_web_key(0x0d, 0, 1);
            Module._stonewit_web_key(0x0d, 0, 0);
            const poll = () => Module._stonewit_web_idle() ? done(performance.now() - start)
                                                           : setTimeout(poll, 0);
            poll();
        })));
        browserTexts.push(await statusText(page));
    }
    const shown = await canvasScreen(page);
    const native = await nativeTimes(stonewit, moves, folder);
    const nativeMoveTimes = moves.map((_, k) => native.stamps[2 * k + 2] - native.stamps[2 * k + 1]);
    const expected = decodePng(join(folder, 'native.png'));
    const same = Buffer.from(shown.rgb, 'base64').equals(expected.rgb);
    // Moves whose text did not change were refused (an occupied point): no computer move.
    const answered = [];
    for (let k = 0; k < moves.length; k++)
        if (browserTexts[k + 1] !== browserTexts[k])
            answered.push(k);
    console.log(`${answered.length} computer moves; the final screens are ${same ? 'the same' : 'DIFFERENT'}`);
    console.log(`browser: ${summary(answered.map((k) => browserTimes[k]))}`);
    console.log(`native:  ${summary(answered.map((k) => nativeMoveTimes[k]))}`);
} finally {
    await context.close();
    server.close();
    rmSync(folder, {recursive: true, force: true});
}
