// The page's own small web server: serves a folder of static files on 127.0.0.1 with the
// cross-origin isolation headers that the program's threads need (SharedArrayBuffer).
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or none: 8080, else any free one)
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const contentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.css': 'text/css; charset=utf-8',
    '.png': 'image/png',
};

// Starts serving; resolves to the server once it listens (server.address().port).
export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const headers = {
            'Cross-Origin-Opener-Policy': 'same-origin',
            'Cross-Origin-Embedder-Policy': 'require-corp',
            'Cross-Origin-Resource-Policy': 'same-origin',
            'Cache-Control': 'no-cache',
        };
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400, headers).end();
            return;
        }
        if (path.endsWith('/'))
            path += 'index.html';
        // Only files below the folder are served.
        const file = normalize(join(root, path));
        if (!file.startsWith(root + sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(404, headers).end();
            return;
        }
        try {
            const body = await readFile(file);
            headers['Content-Type'] = contentTypes[extname(file)] || 'application/octet-stream';
            response.writeHead(200, headers);
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404, headers).end();
        }
    });
    return new Promise((done, failed) => {
        server.once('error', failed);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node web/serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    let server;
    try {
        server = await serve(folder, Number(port || 8080));
    } catch (error) {
        server = await serve(folder, 0); // the port is taken: any free one
    }
    console.log(`Stonewit is served at http://127.0.0.1:${server.address().port}/`);
}
