// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback page of a build with no relay, in Debian's Chromium: it says that its button
// opens the user's mail program, posts nothing and thanks nobody; "Enviar" with a good
// address hands a mailto: address to the contact address with the message and the reply
// address in its body. The CDN is the stand-in of cdn_server.mjs on 127.0.0.1; every other
// host resolves to nothing. Each check is one row of the table printed at the end.
//   node mail_page_test.mjs --write-page EXE --tools DIR --form-example DIR --out DIR
//     --contact ADDRESS   the About dialog's contact address the mail must go to
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

import { RELAY_HOST, launchBrowser, makeCertificate, startServer } from './cdn_server.mjs';

const MESSAGE = 'Hola, ¿qué tal?\nQuillon me gusta: 100 % & más.';
const GOOD_ADDRESS = 'ana.nunez@example.com';

function options(argv) {
  const named = {};
  for (let i = 0; i < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const key of ['write-page', 'tools', 'form-example', 'out', 'contact']) {
    if (!named[key]) throw new Error(`missing --${key}`);
  }
  return named;
}

const rows = [];
const check = (name, ok, detail) => rows.push({ name, ok: Boolean(ok), detail: detail || '' });
const settle = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const opts = options(process.argv.slice(2));
  const require = createRequire(path.join(path.resolve(opts.tools), 'npm', 'package.json'));
  const puppeteer = require('puppeteer-core');
  fs.mkdirSync(opts.out, { recursive: true });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-mail-page-'));
  let server = null;
  let browser = null;
  try {
    const home = path.join(work, 'Peña Núñez');
    fs.mkdirSync(home);
    const handed = execFileSync(opts['write-page'], [], { env: { ...process.env, HOME: home } })
      .toString('utf8').trim();

    server = await startServer({ cdnRoot: path.join(opts.tools, 'cdn'),
      formExampleDir: opts['form-example'], certificate: makeCertificate(work) });
    browser = await launchBrowser(puppeteer, server.port, path.join(work, 'profile'));
    const page = await browser.newPage();
    const requests = [];
    const errors = [];
    page.on('request', (r) => requests.push({ url: r.url(), method: r.method() }));
    page.on('pageerror', (e) => errors.push(String(e)));
    // Where a click on a link would take the browser: the mail program's address is handed
    // to the system, not loaded, so the test looks at the link the page clicks.
    await page.evaluateOnNewDocument(() => {
      window.__mailto = [];
      document.addEventListener('click', (e) => {
        const a = e.target.closest && e.target.closest('a');
        if (a && a.href.startsWith('mailto:')) {
          window.__mailto.push(a.href);
          e.preventDefault();
        }
      }, true);
    });
    await page.goto(handed, { waitUntil: 'load', timeout: 10000 });
    await page.evaluate(() => document.fonts.ready);
    check('page opened at the address handed over', page.url() === handed && errors.length === 0,
      errors.join('; ') || page.url());

    const note = await page.$eval('#mail_note', (p) => ({
      text: p.innerText.replace(/\s+/g, ' '), shown: p.checkVisibility(),
    })).catch(() => null);
    check('the page says the button opens the mail program, to the contact address',
      note && note.shown && note.text.includes('se abre su programa de correo con el mensaje y su dirección') &&
        note.text.includes(opts.contact),
      note ? note.text : 'no #mail_note');
    const pretends = await page.evaluate(() => ({
      thanks: Boolean(document.getElementById('thankyou_message')),
      handler: typeof window.handleFormSubmit === 'function',
      styled: getComputedStyle(document.querySelector('button.pure-button')).cursor === 'pointer',
    }));
    check('no thank-you, no relay script; Pure still styles the form',
      !pretends.thanks && !pretends.handler && pretends.styled, JSON.stringify(pretends));

    // A rejected address: the browser's own check stops it; no mail program is opened.
    await page.type('#message', MESSAGE);
    await page.type('#email', 'a@');
    await page.click('#gform button');
    await settle(300);
    const refused = await page.evaluate(() => window.__mailto.length);
    check('"a@" opens no mail program', refused === 0, `${refused} mailto: links clicked`);

    await page.click('#email', { count: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#email', GOOD_ADDRESS);
    await page.click('#gform button');
    await page.waitForFunction(() => window.__mailto.length > 0, { timeout: 5000 }).catch(() => {});
    const links = await page.evaluate(() => window.__mailto);
    const link = links[0] ? new URL(links[0]) : null;
    const body = link?.searchParams.get('body');
    check('"Enviar" opens the mail program to the contact address',
      links.length === 1 && link.protocol === 'mailto:' && link.pathname === opts.contact &&
        link.searchParams.get('subject') === 'Comentarios sobre Quillon',
      links.join(' ') || 'no mailto: link clicked');
    check('with the message and the reply address filled in',
      body === `${MESSAGE}\r\n\r\nResponder a: ${GOOD_ADDRESS}`, JSON.stringify(body));
    await page.screenshot({ path: path.join(opts.out, 'mail-page.png'), fullPage: true });

    const sent = {
      'nothing posted': server.posts.length === 0 && !requests.some((r) => r.method === 'POST'),
      'no request to the relay host': !requests.some((r) => r.url.includes(RELAY_HOST)),
      'form still shown': await page.$eval('#gform', (f) => f.checkVisibility()),
      'same page': page.url() === handed,
    };
    const missing = Object.keys(sent).filter((k) => !sent[k]);
    check('posts nothing, the page stays as it was', missing.length === 0,
      missing.length ? `not: ${missing.join(', ')}` : Object.keys(sent).join(', '));
  } catch (e) {
    check('test ran to the end', false, e.stack || String(e));
  } finally {
    if (browser) await browser.close();
    if (server) await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  const width = Math.max(...rows.map((r) => r.name.length));
  console.log(`\n${'check'.padEnd(width)}  result  detail`);
  for (const r of rows) console.log(`${r.name.padEnd(width)}  ${r.ok ? 'pass' : 'FAIL'}    ${r.detail}`);
  const failed = rows.filter((r) => !r.ok).length;
  console.log(`\n${rows.length - failed} passed, ${failed} failed; screenshot ${path.join(opts.out, 'mail-page.png')}`);
  process.exitCode = failed ? 1 : 0;
}

main();
