// A static file server for the built page. By default on 127.0.0.1, where browsers treat
// plain http as secure; a phone on the network needs https (--cert and --key).
//   node web/serve.mjs [DIR] [--host H] [--port P] [--cert cert.pem --key key.pem]
// or, from a script: serveFolder(dir, {port, host, tls}) -> {url, close()}.
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createServer as createHttpServer } from "node:http";
import { createServer as createHttpsServer } from "node:https";
import { networkInterfaces } from "node:os";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

export function serveFolder(dir, { port = 0, host = "127.0.0.1", tls = null } = {}) {
  const root = normalize(resolve(dir));
  const handler = async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://page").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      // "no-cache": the browser asks again each time, so a new build is seen at once (the
      // service worker keeps the files for play without a network).
      response.writeHead(200, {
        "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": "no-cache",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  };
  const server = tls ? createHttpsServer(tls, handler) : createHttpServer(handler);
  const scheme = tls ? "https" : "http";
  return new Promise((ready) => {
    server.listen(port, host, () => {
      // close() ends the open connections too, as a server that goes away would.
      const close = () => new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections?.();
      });
      ready({ url: `${scheme}://${host}:${server.address().port}/`, close });
    });
  });
}

function option(args, name, fallback) {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args.splice(at, 2)[1] : fallback;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const host = option(args, "--host", "127.0.0.1");
  const port = Number(option(args, "--port", "8080"));
  const cert = option(args, "--cert", null);
  const key = option(args, "--key", null);
  const dir = args[0] ?? join(dirname(fileURLToPath(import.meta.url)), "../build-web/page");
  const tls = cert && key ? { cert: readFileSync(cert), key: readFileSync(key) } : null;
  const { url } = await serveFolder(dir, { port, host, tls });
  console.log(`Gatehold is served from ${dir} at ${url}`);
  if (host === "0.0.0.0" || host === "::") {
    const port = new URL(url).port;
    for (const address of Object.values(networkInterfaces()).flat())
      if (address.family === "IPv4" && !address.internal)
        console.log(`  on this network: ${tls ? "https" : "http"}://${address.address}:${port}/`);
  }
  if (!tls && !["127.0.0.1", "localhost", "::1"].includes(host))
    console.log("Over plain http a phone plays without the offline copy and the one-tab claim: " +
      "serve https with --cert and --key (docs/web.md says how).");
}
