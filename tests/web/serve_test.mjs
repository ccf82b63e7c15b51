// The page's file server (web/serve.mjs), without a browser: the types browsers insist on,
// sizes and freshness, missing files and paths that climb out of the folder, and https
// with a certificate of its own.
//   node --test tests/web/serve_test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { get as httpGet } from "node:http";
import { get as httpsGet } from "node:https";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { serveFolder } from "../../web/serve.mjs";

// A page folder beside a file the server must never give out.
function pageFolder() {
  const root = mkdtempSync(join(tmpdir(), "gatehold-serve-"));
  const page = join(root, "page");
  mkdirSync(join(page, "icons"), { recursive: true });
  writeFileSync(join(root, "secret.txt"), "not the page's");
  writeFileSync(join(page, "index.html"), "<!doctype html>");
  writeFileSync(join(page, "game.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  writeFileSync(join(page, "game.js"), "var x;");
  writeFileSync(join(page, "sw.js"), "self;");
  writeFileSync(join(page, "manifest.webmanifest"), "{}");
  writeFileSync(join(page, "icons", "gatehold-192.png"), "png");
  return { root, page };
}

// {status, headers, body} of one request; `https` takes any certificate (ours is self-signed).
function fetchRaw(url) {
  const get = url.startsWith("https:") ? httpsGet : httpGet;
  return new Promise((done, failed) => {
    get(url, { rejectUnauthorized: false }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", failed);
  });
}

test("files go out with the types browsers insist on, their sizes, and no-cache", async () => {
  const { root, page } = pageFolder();
  const server = await serveFolder(page);
  try {
    const cases = [
      ["", "text/html; charset=utf-8", "index.html"],
      ["index.html?seed=3", "text/html; charset=utf-8", "index.html"],
      ["game.wasm", "application/wasm", "game.wasm"],  // compiled as it streams only with this type
      ["game.js", "text/javascript; charset=utf-8", "game.js"],
      ["sw.js", "text/javascript; charset=utf-8", "sw.js"],  // a worker of another type is refused
      ["manifest.webmanifest", "application/manifest+json", "manifest.webmanifest"],
      ["icons/gatehold-192.png", "image/png", "icons/gatehold-192.png"],
    ];
    for (const [path, type, file] of cases) {
      const response = await fetchRaw(server.url + path);
      assert.equal(response.status, 200, path);
      assert.equal(response.headers["content-type"], type, path);
      assert.equal(Number(response.headers["content-length"]), response.body.length, path);
      assert.equal(response.headers["cache-control"], "no-cache", path);
      assert.deepEqual(response.body, readFileSync(join(page, file)), path);
    }
  } finally {
    await server.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test("a missing file is 404, and a path out of the folder is refused", async () => {
  const { root, page } = pageFolder();
  const server = await serveFolder(page);
  try {
    assert.equal((await fetchRaw(server.url + "game.data")).status, 404);
    // The address's own ../ is resolved before it reaches the server; an escaped one is not.
    for (const path of ["..%2Fsecret.txt", "icons%2F..%2F..%2Fsecret.txt"]) {
      const response = await fetchRaw(server.url + path);
      assert.equal(response.status, 403, path);
      assert.ok(!response.body.toString().includes("not the page's"), path);
    }
  } finally {
    await server.close();
    rmSync(root, { recursive: true, force: true });
  }
});

test("with a certificate and key it serves https", async (t) => {
  const { root, page } = pageFolder();
  try {
    const key = join(root, "key.pem");
    const cert = join(root, "cert.pem");
    try {
      execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-keyout", key,
        "-out", cert, "-subj", "/CN=gatehold", "-addext", "subjectAltName=IP:127.0.0.1"], { stdio: "pipe" });
    } catch (error) {
      t.skip(`no certificate made (openssl: ${error.code ?? error.status})`);
      return;
    }
    const server = await serveFolder(page, { tls: { key: readFileSync(key), cert: readFileSync(cert) } });
    try {
      assert.match(server.url, /^https:\/\/127\.0\.0\.1:\d+\/$/);
      const response = await fetchRaw(server.url + "game.wasm");
      assert.equal(response.status, 200);
      assert.equal(response.headers["content-type"], "application/wasm");
    } finally {
      await server.close();
    }
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});
