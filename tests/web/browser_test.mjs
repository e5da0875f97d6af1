// The page in a real browser: Debian's chromium, headless, driven through playwright-core
// (which downloads no browser). Each scenario is a table of steps; a step is what a user does
// (clicks and touches on the canvas, keys), after which the page's screen must equal, pixel for
// pixel, the screen of the native program on the headless backend after the same actions with
// the same seed, and its status text must be the same. The native reference runs the same
// actions as a --headless --script. Skipped (exit status 77) where chromium, playwright-core or
// the built page cannot be had.
//   node tests/web/browser_test.mjs --page build-web/page --stonewit build/stonewit
import {spawnSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {serve} from '../../web/serve.mjs';
import {act, canvasScreen, decodePng, findBrowser, idle, statusText} from './page_driver.mjs';
const seed = 7;
const SKIP = 77;

// ------------------------------------------------------------------ the scenarios

// Screen type 0 (176 x 220) unless a scenario's viewport chooses the type: taps (mouse clicks
// or, with `touch`, touches) are in client coordinates of the work area, as in scripts;
// `restart` reloads the page (the native program starts anew with the same settings).
const fileButton = 'tap 15 190', editButton = 'tap 54 190';
const okButton = 'tap 6 190', cancelButton = 'tap 54 190';
// Edit's drop-down: Undo Move, Pass, Options..., Resolution, How to play..., About...; the
// keys move the highlight over the enabled items (Undo is grayed while dead stones are
// marked).
const editItem = (downs) => [editButton, ...Array(downs).fill('key DOWN'), 'key RETURN'];
const pass = editItem(2);

const scenarios = [
    {
        name: 'a move answered by the computer, then a two-player game to two passes and the score',
        steps: [
            {what: 'the welcome screen', actions: []},
            {what: "the stone and the computer's answer", actions: ['touch 60 120']},
            {
                what: 'the New dialog without the computer',
                actions: [fileButton, 'key DOWN', 'key RETURN', 'tap 12 85'],
            },
            {what: 'the new game for two players', actions: [okButton]},
            {what: 'a stone of the new game', actions: ['tap 100 60']},
            {what: 'a pass', actions: pass},
            {what: 'the Game Over dialog after two passes', actions: pass},
            {what: 'the board with the dead stones', actions: [okButton]},
            {what: 'the score', actions: editItem(1), score: true},
        ],
    },
    {
        name: 'every dialog of the Edit menu, and a new resolution that the next visit keeps',
        steps: [
            {what: 'the Options dialog', actions: editItem(3)},
            {what: 'the board again', actions: [cancelButton]},
            {what: 'the How to play dialog', actions: editItem(5)},
            {what: 'the board again', actions: [cancelButton]},
            {what: 'the About dialog', actions: editItem(6)},
            {what: 'the board again', actions: [cancelButton]},
            {what: 'the Resolution dialog', actions: editItem(4)},
            {what: 'the screen of type 1 (320 x 240)', actions: ['key RIGHT', okButton]},
            {what: 'the next visit, still of type 1', actions: ['restart']},
        ],
    },
    // Without a type in the address, the first visit takes the viewport's shape.
    {
        name: 'a phone held upright gets the portrait screen of type 2 (240 x 320)',
        viewport: {width: 390, height: 844, deviceScaleFactor: 3},
        screenType: 2,
        steps: [{what: 'the welcome screen of type 2', actions: []},
                {what: 'a touched stone and the answer', actions: ['touch 104 124']}],
    },
    {
        name: 'a desktop window gets the landscape screen of type 5 (640 x 480)',
        viewport: {width: 1280, height: 720},
        screenType: 5,
        steps: [{what: 'the welcome screen of type 5', actions: []},
                {what: 'a clicked stone and the answer', actions: ['tap 250 250']}],
    },
];

// A whole game against the computer on 19 x 19: the user passes until the computer passes
// too, as often as the native program takes to get there (it plays the same game); then the
// dead stones and the score.
const confirmText = 'OK? If yes: Edit>Pass';

function wholeGame(stonewit) {
    const folder = mkdtempSync(join(tmpdir(), 'stonewit-game-'));
    try {
        const lines = [];
        for (let k = 0; k < 200; k++)
            lines.push(...pass, 'idle', 'text');
        const output = runNative(stonewit, [lines], folder)[0].split('\n');
        const passes = output.indexOf(confirmText) + 1;
        if (passes === 0)
            throw new Error('the native program does not end the game after 200 passes');
        const steps = [];
        for (let k = 1; k < passes; k++)
            steps.push({what: `the computer's answer to pass ${k}`, actions: pass});
        steps.push({what: `the Game Over dialog after pass ${passes}`, actions: pass},
                   {what: 'the board with the dead stones', actions: [okButton]},
                   {what: 'the score', actions: editItem(1), score: true});
        return {
            name: `a whole game against the computer: ${passes} passes of the user, the last ` +
                  'answered by a pass, the dead stones and the score',
            steps,
        };
    } finally {
        rmSync(folder, {recursive: true, force: true});
    }
}

// ------------------------------------------------------------------ the native reference

// Runs the native program on the headless backend, one script per visit, the settings kept
// between visits; returns what each visit printed.
function runNative(stonewit, visits, folder) {
    const env = {...process.env, XDG_CONFIG_HOME: join(folder, 'config'),
                 XDG_RUNTIME_DIR: join(folder, 'runtime')};
    return visits.map((lines, v) => {
        const script = join(folder, `visit${v}.txt`);
        writeFileSync(script, lines.join('\n') + '\n');
        const run = spawnSync(stonewit, ['--seed', String(seed), '--headless', '--script', script],
                              {env, encoding: 'utf8', timeout: 600000});
        if (run.status !== 0)
            throw new Error(`the native program failed on ${script}: ${run.stderr}`);
        return run.stdout;
    });
}

// Runs the scenario on the native headless backend: one script per visit, the settings kept
// between visits. Returns each step's screen and status text.
function nativeReference(stonewit, scenario, folder) {
    if (scenario.screenType !== undefined) {
        // The type the page chose, as Edit>Resolution stores it.
        mkdirSync(join(folder, 'config', 'stonewit'), {recursive: true});
        writeFileSync(join(folder, 'config', 'stonewit', 'registry.txt'),
                      'Stonewit registry 1\n[HKEY_LOCAL_MACHINE\\Software\\Stonewit]\n' +
                      `"ScreenResolution"=dword:0000000${scenario.screenType}\n`);
    }
    const visits = [[]];
    scenario.steps.forEach((step, k) => {
        for (const action of step.actions) {
            if (action === 'restart')
                visits.push([]);
            else
                visits[visits.length - 1].push(action.replace(/^touch /, 'tap '));
        }
        visits[visits.length - 1].push('idle', `shot ${join(folder, `step${k}.png`)}`, 'text');
    });
    // Each `text` prints the status text and a newline (a text of several lines prints them).
    const output = runNative(stonewit, visits, folder).join('');
    const screens = scenario.steps.map((_, k) => decodePng(join(folder, `step${k}.png`)));
    // A step that shows nothing new would compare nothing of what its actions do.
    scenario.steps.forEach((step, k) => {
        if (k > 0 && !step.actions.includes('restart') &&
            screens[k].rgb.equals(screens[k - 1].rgb))
            throw new Error(`${step.what}: the native screen does not change`);
    });
    return {screens, output};
}

// The canvas fits the viewport, with a whole number of device pixels per screen pixel where
// the viewport is large enough for one.
async function canvasFit(page) {
    const fit = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const r = canvas.getBoundingClientRect();
        return {width: r.width, height: r.height, pixels: canvas.width, ratio: devicePixelRatio,
                viewWidth: innerWidth, viewHeight: innerHeight};
    });
    const scale = (fit.width / fit.pixels) * fit.ratio;
    if (fit.width > fit.viewWidth + 0.5 || fit.height > fit.viewHeight + 0.5)
        return `the canvas (${fit.width} x ${fit.height}) is larger than the viewport`;
    if (scale >= 1 && Math.abs(scale - Math.round(scale)) > 1e-6)
        return `the canvas shows a screen pixel as ${scale} device pixels`;
    return null;
}

function differences(shown, expected) {
    if (shown.width !== expected.width || shown.height !== expected.height)
        return `the canvas is ${shown.width} x ${shown.height}, the screen ` +
               `${expected.width} x ${expected.height}`;
    const rgb = Buffer.from(shown.rgb, 'base64');
    let count = 0, first = null;
    for (let k = 0; k < rgb.length; k += 3)
        if (rgb[k] !== expected.rgb[k] || rgb[k + 1] !== expected.rgb[k + 1] ||
            rgb[k + 2] !== expected.rgb[k + 2]) {
            count++;
            first = first || [(k / 3) % shown.width, Math.floor(k / 3 / shown.width)];
        }
    return count === 0 ? null : `${count} pixels differ, the first at (${first})`;
}

async function runScenario(browser, address, stonewit, scenario) {
    const folder = mkdtempSync(join(tmpdir(), 'stonewit-browser-'));
    try {
        const reference = nativeReference(stonewit, scenario, folder);
        const context = await browser.launch(join(folder, 'profile'), scenario.viewport);
        const problems = [];
        try {
            const page = context.pages()[0] || (await context.newPage());
            page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
            const type = scenario.screenType === undefined ? '&type=0' : '';
            await page.goto(`${address}?seed=${seed}${type}`);
            await idle(page);
            const fit = await canvasFit(page);
            if (fit)
                problems.push(fit);
            let output = '';
            for (const [k, step] of scenario.steps.entries()) {
                for (const action of step.actions) {
                    if (action === 'restart') {
                        await page.reload();
                    } else {
                        await act(page, action);
                    }
                }
                await idle(page);
                const problem = differences(await canvasScreen(page), reference.screens[k]);
                if (problem)
                    problems.push(`${step.what}: ${problem}`);
                const text = await statusText(page);
                output += text;
                if (step.score && !/^(Score:|I won!|Tie!|Congrats!) B:-?[0-9.]+, W:-?[0-9.]+\n$/.test(text))
                    problems.push(`${step.what}: the status text ${JSON.stringify(text)} has no score`);
            }
            if (output !== reference.output)
                problems.push(`the status texts ${JSON.stringify(output)} differ from the native ` +
                              `program's ${JSON.stringify(reference.output)}`);
        } finally {
            await context.close();
        }
        return problems;
    } finally {
        rmSync(folder, {recursive: true, force: true});
    }
}

// ------------------------------------------------------------------ main

function option(name) {
    const k = process.argv.indexOf(name);
    return k > 0 ? process.argv[k + 1] : undefined;
}

const pageFolder = option('--page'), stonewit = option('--stonewit');
if (!pageFolder || !stonewit) {
    console.error('usage: node browser_test.mjs --page FOLDER --stonewit PROGRAM');
    process.exit(2);
}
const browser = findBrowser();
const missing = browser.missing ||
    (!existsSync(join(pageFolder, 'stonewit.wasm')) &&
     `the page is not built in ${pageFolder} (scripts/build-web)`);
if (missing) {
    console.log(`skipped: ${missing}`);
    process.exit(SKIP);
}

try {
    scenarios.push(wholeGame(stonewit));
} catch (error) {
    console.log(`FAIL: a whole game against the computer\n  ${error.message}`);
    process.exit(1);
}
const server = await serve(pageFolder, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
let failed = 0;
for (const scenario of scenarios) {
    let problems;
    try {
        problems = await runScenario(browser, address, stonewit, scenario);
    } catch (error) {
        problems = [error.message];
    }
    console.log(`${problems.length ? 'FAIL' : 'ok'}: ${scenario.name}`);
    for (const problem of problems)
        console.log(`  ${problem}`);
    failed += problems.length ? 1 : 0;
}
server.close();
console.log(`${scenarios.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
