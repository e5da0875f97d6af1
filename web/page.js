// The page around the program: it chooses the screen type, draws the program's screen in the
// canvas at the largest size that fits the window (whole device pixels per screen pixel where
// it can), and turns clicks, touches and keys into the program's taps and virtual keys.
// Address parameters: ?seed=N fixes the random seed, ?type=N asks for a resolution type.
'use strict';

const stonewitPage = (() => {
    const canvas = document.getElementById('screen');
    const note = document.getElementById('note');
    const context = canvas.getContext('2d');
    const parameters = new URLSearchParams(window.location.search);
    let image = null;
    let firstFrame = 0;

    // Portrait or landscape as the viewport is; the larger screen of each where it fits.
    function screenType() {
        const asked = parameters.get('type');
        if (asked !== null && /^[0-5]$/.test(asked))
            return Number(asked);
        const width = window.innerWidth, height = window.innerHeight;
        if (height > width)
            return width >= 480 && height >= 640 ? 4 : 2;
        return width >= 640 && height >= 480 ? 5 : 1;
    }

    function fit() {
        if (!canvas.width)
            return;
        const ratio = window.devicePixelRatio || 1;
        let scale = Math.min(window.innerWidth / canvas.width, window.innerHeight / canvas.height);
        // Whole device pixels per screen pixel keep every pixel the same size.
        if (scale * ratio >= 1)
            scale = Math.floor(scale * ratio) / ratio;
        canvas.style.width = canvas.width * scale + 'px';
        canvas.style.height = canvas.height * scale + 'px';
    }

    function present() {
        const pixels = Module._stonewit_web_screen();
        if (pixels) {
            const width = Module._stonewit_web_screen_width();
            const height = Module._stonewit_web_screen_height();
            if (canvas.width !== width || canvas.height !== height || !image) {
                canvas.width = width;
                canvas.height = height;
                image = context.createImageData(width, height);
                fit();
            }
            image.data.set(Module.HEAPU8.subarray(pixels, pixels + width * height * 4));
            context.putImageData(image, 0, 0);
            if (!firstFrame) {
                firstFrame = performance.now();
                note.style.display = 'none';
            }
        }
        window.requestAnimationFrame(present);
    }

    // The screen pixel under a point of the window.
    function screenPoint(event) {
        const box = canvas.getBoundingClientRect();
        const x = Math.floor((event.clientX - box.left) * canvas.width / box.width);
        const y = Math.floor((event.clientY - box.top) * canvas.height / box.height);
        return [Math.max(0, Math.min(canvas.width - 1, x)),
                Math.max(0, Math.min(canvas.height - 1, y))];
    }

    let pointerDown = false;
    function pointer(event, down) {
        if (event.button !== 0 || (!down && !pointerDown))
            return;
        event.preventDefault();
        pointerDown = down;
        if (down) {
            canvas.focus();
            canvas.setPointerCapture(event.pointerId);
        }
        const [x, y] = screenPoint(event);
        Module._stonewit_web_pointer(x, y, down ? 1 : 0);
    }

    // Browser key names as virtual-key codes: the cursor keys, Enter, Backspace or Escape (the
    // device's Back key), space, letters and digits.
    const namedKeys = {
        ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28,
        Enter: 0x0d, Backspace: 0x08, Escape: 0x08, ' ': 0x20,
    };
    function virtualKey(event) {
        if (event.key in namedKeys)
            return namedKeys[event.key];
        const code = /^Key([A-Z])$|^Digit([0-9])$/.exec(event.code);
        return code ? (code[1] || code[2]).charCodeAt(0) : 0;
    }

    function key(event, down) {
        const vk = virtualKey(event);
        if (!vk || event.altKey || event.metaKey)
            return;
        event.preventDefault();
        const modifiers = (event.ctrlKey ? 1 : 0) | (event.shiftKey ? 2 : 0);
        Module._stonewit_web_key(vk, modifiers, down ? 1 : 0);
    }

    function start() {
        canvas.addEventListener('pointerdown', (e) => pointer(e, true));
        canvas.addEventListener('pointerup', (e) => pointer(e, false));
        canvas.addEventListener('pointercancel', (e) => pointer(e, false));
        // A long touch is a tap held, not the browser's menu.
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        window.addEventListener('keydown', (e) => key(e, true));
        window.addEventListener('keyup', (e) => key(e, false));
        window.addEventListener('resize', fit);
        window.requestAnimationFrame(present);
    }

    function ended() {
        note.textContent = 'Stonewit has ended. Reload the page to play again.';
        note.style.display = 'block';
    }

    if (!window.crossOriginIsolated) {
        note.textContent = 'Stonewit needs the page served with cross-origin isolation ' +
            '(bash scripts/run --web does so).';
    }

    const seed = parameters.get('seed');
    window.Module = {
        arguments: seed !== null && /^[0-9]+$/.test(seed) ? ['--seed', seed] : [],
        onRuntimeInitialized: start,
    };
    return {screenType, ended, firstFrame: () => firstFrame};
})();
