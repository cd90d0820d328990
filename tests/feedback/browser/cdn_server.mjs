// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in on 127.0.0.1 for the two hosts the feedback page talks to, over HTTPS with a
// certificate made for the run:
//   cdn.jsdelivr.net   /npm/NAME@VERSION/...  files of unpacked npm packages
//                      /gh/dwyl/learn-to-send-email-via-google-script-html-no-server@COMMIT/...
//                                             the form example's files at that commit
//   script.google.com  POST /macros/s/ID/exec  the relay: the posted fields are recorded and
//                                             answered with 200
// Every answer carries Access-Control-Allow-Origin: *, as the real hosts' do, so the page's
// crossorigin="anonymous" loads and the script's cross-origin post go through.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';

export const CDN_HOST = 'cdn.jsdelivr.net';
export const RELAY_HOST = 'script.google.com';
export const FORM_EXAMPLE =
  'dwyl/learn-to-send-email-via-google-script-html-no-server@adfa1f22d31b7d41786453207eb8b145f56578d1';

const TYPES = {
  '.css': 'text/css; charset=utf-8',
  '.js': 'application/javascript; charset=utf-8',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.eot': 'application/vnd.ms-fontobject',
  '.svg': 'image/svg+xml',
};

// A self-signed certificate for both host names, made with openssl in folder.
// Debian's Chromium, headless, with both hosts resolved to the stand-in on the given port and
// every other host refused, in a new profile folder; its own background traffic is off.
export function launchBrowser(puppeteer, port, profile) {
  const rules = `MAP ${CDN_HOST} 127.0.0.1:${port}, ` +
    `MAP ${RELAY_HOST} 127.0.0.1:${port}, MAP * ~NOTFOUND`;
  const args = [
    `--host-resolver-rules=${rules}`, '--ignore-certificate-errors',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--disable-gpu', '--no-first-run', '--window-size=900,720',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, pipe: true, args,
    userDataDir: profile, defaultViewport: { width: 900, height: 720 },
  });
}

export function makeCertificate(folder) {
  const key = path.join(folder, 'key.pem');
  const cert = path.join(folder, 'cert.pem');
  execFileSync('openssl', [
    'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
    '-keyout', key, '-out', cert, '-days', '1', '-subj', `/CN=${CDN_HOST}`,
    '-addext', `subjectAltName=DNS:${CDN_HOST},DNS:${RELAY_HOST}`,
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  return { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
}

// The file under root that urlPath names, or null when it lies outside root or is missing.
function fileUnder(root, urlPath) {
  const file = path.resolve(root, '.' + decodeURIComponent(urlPath));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return fs.statSync(file, { throwIfNoEntry: false })?.isFile() ? file : null;
}

// cdnRoot holds npm/NAME@VERSION/..., formExampleDir the example's files. Resolves to
// { port, requests, posts, close() }: requests lists every request as
// { host, method, path }, posts every relay post as { path, contentType, fields }, where
// fields is the body's [name, value] pairs in order.
export function startServer({ cdnRoot, formExampleDir, certificate }) {
  const requests = [];
  const posts = [];
  const npmRoot = path.resolve(cdnRoot, 'npm');
  const ghPrefix = `/gh/${FORM_EXAMPLE}/`;

  const server = https.createServer(certificate, (req, res) => {
    const host = (req.headers.host || '').replace(/:\d+$/, '');
    const [urlPath] = req.url.split('?');
    requests.push({ host, method: req.method, path: req.url });
    res.setHeader('Access-Control-Allow-Origin', '*');
    const answer = (status, type, body) => {
      res.writeHead(status, { 'Content-Type': type });
      res.end(body);
    };

    if (host === RELAY_HOST && /^\/macros\/s\/[^/]+\/exec$/.test(urlPath)) {
      if (req.method === 'OPTIONS') {
        res.setHeader('Access-Control-Allow-Headers', 'Content-Type');
        return answer(204, 'text/plain', '');
      }
      if (req.method !== 'POST') return answer(405, 'text/plain', 'POST only\n');
      const chunks = [];
      req.on('data', (chunk) => chunks.push(chunk));
      req.on('end', () => {
        const body = Buffer.concat(chunks).toString('utf8');
        posts.push({
          path: urlPath,
          contentType: req.headers['content-type'] || '',
          fields: [...new URLSearchParams(body)],
        });
        answer(200, 'application/json', '{"result":"success"}');
      });
      return undefined;
    }

    if (host === CDN_HOST && req.method === 'GET') {
      let file = null;
      if (urlPath.startsWith('/npm/')) file = fileUnder(npmRoot, urlPath.slice('/npm'.length));
      if (urlPath.startsWith(ghPrefix)) {
        file = fileUnder(path.resolve(formExampleDir), urlPath.slice(ghPrefix.length - 1));
      }
      if (file) {
        return answer(200, TYPES[path.extname(file)] || 'application/octet-stream',
          fs.readFileSync(file));
      }
    }
    return answer(404, 'text/plain', 'not here\n');
  });

  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        port: server.address().port,
        requests,
        posts,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(() => done());
        }),
      });
    });
  });
}
