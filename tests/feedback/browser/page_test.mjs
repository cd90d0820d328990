// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The feedback page as the program writes it, in Debian's Chromium as the program hands it
// over: the envelope button's own code writes it into a home folder whose name has a space
// and an "ñ", and the browser opens the percent-encoded file URL it gives. The CDN and the
// relay are the stand-in of cdn_server.mjs on 127.0.0.1; every other host resolves to
// nothing. Each check is one row of the table printed at the end; any failed row fails the
// test.
//   node page_test.mjs --write-page EXE --tools DIR --form-example DIR --out DIR
//     --write-page    the helper that runs the envelope button's click (write_page.cpp)
//     --tools         what setup.sh made: npm/ (puppeteer-core) and cdn/ (the npm packages)
//     --form-example  the form example's files at the pinned commit
//     --out           where the screenshots go (rejected-address.png, sent.png)
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
  CDN_HOST, FORM_EXAMPLE, RELAY_HOST, launchBrowser, makeCertificate, startServer,
} from './cdn_server.mjs';
import { outline } from './html_outline.mjs';

const WAIT_MS = 5000;

// The four files the page loads, at their CDN addresses, with the digests that the CDN's
// bytes have (the npm tarballs, the example's repository at the pinned commit).
const CDN = `https://${CDN_HOST}`;
const ASSETS = [
  { name: 'pure-min.css', url: `${CDN}/npm/purecss@0.6.0/build/pure-min.css`,
    integrity: 'sha384-BbLThY29e2Lxd5NKnh13AC4VBSkumR3Te+ndRZgLMp0tTIuxMSKoa7dO+xhCG52l' },
  { name: 'font-awesome.min.css', url: `${CDN}/npm/font-awesome@4.4.0/css/font-awesome.min.css`,
    integrity: 'sha384-MI32KR77SgI9QAPUs+6R7leEOwtop70UsjEtFEezfKnMjXWx15NENsZpfDgq8m8S' },
  { name: 'style.css', url: `${CDN}/gh/${FORM_EXAMPLE}/style.css`,
    integrity: 'sha384-Eo/Y4SZoS/MgwXnOIFCeFQlR4BT/jL6OXOZXnFwkS2VqOZvv5saWRNaTADFctFkq' },
  { name: 'form-submission-handler.js', url: `${CDN}/gh/${FORM_EXAMPLE}/form-submission-handler.js`,
    integrity: 'sha384-jdIkZpT7BiWsA+50aqV5OhLmT7+9qPO7UBEOmrrANRr/4YVzIYZf3ygltSfoQgeb' },
];

const MESSAGE = 'Hola, ¿qué tal?\nQuillon me gusta: 100 % & más.';
const BAD_ADDRESS = 'a@b';
const GOOD_ADDRESS = 'ana.nunez@example.com';

function options(argv) {
  const named = {};
  for (let i = 0; i < argv.length; i += 2) named[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const key of ['write-page', 'tools', 'form-example', 'out']) {
    if (!named[key]) throw new Error(`missing --${key}`);
  }
  return named;
}

const rows = [];
function check(name, ok, detail) {
  rows.push({ name, ok: Boolean(ok), detail: detail || '' });
}

function printTable() {
  const width = Math.max(...rows.map((r) => r.name.length));
  console.log(`\n${'check'.padEnd(width)}  result  detail`);
  console.log(`${'-'.repeat(width)}  ------  ------`);
  for (const r of rows) console.log(`${r.name.padEnd(width)}  ${r.ok ? 'pass' : 'FAIL'}    ${r.detail}`);
  const failed = rows.filter((r) => !r.ok).length;
  console.log(`\n${rows.length - failed} passed, ${failed} failed`);
  return failed;
}

const sha384 = (file) => `sha384-${crypto.createHash('sha384').update(fs.readFileSync(file)).digest('base64')}`;

// Opens url in a new tab and records what the tab does: requests, answers, failures,
// console messages, navigations of the main frame, and the load or error event of each
// element that loads a file (an integrity failure fires error).
async function openTab(browser, url) {
  const page = await browser.newPage();
  const tab = { page, url, requests: [], answers: new Map(), failures: [], console: [],
    errors: [], navigations: 0 };
  page.on('request', (r) => tab.requests.push({ url: r.url(), method: r.method() }));
  page.on('response', (r) => tab.answers.set(r.url(), r.status()));
  page.on('requestfailed', (r) => tab.failures.push(`${r.url()}: ${r.failure()?.errorText}`));
  page.on('console', (m) => tab.console.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => tab.errors.push(String(e)));
  page.on('framenavigated', (f) => { if (f === page.mainFrame()) tab.navigations += 1; });
  await page.evaluateOnNewDocument(() => {
    window.__loads = [];
    for (const type of ['load', 'error']) {
      document.addEventListener(type, (e) => {
        const t = e.target;
        if (t && (t.tagName === 'LINK' || t.tagName === 'SCRIPT')) {
          window.__loads.push({ url: t.href || t.src, type });
        }
      }, true);
    }
  });
  await page.goto(url, { waitUntil: 'load', timeout: WAIT_MS * 2 });
  await page.evaluate(() => document.fonts.ready);
  tab.navigationsAtLoad = tab.navigations;
  return tab;
}

// Each asset of the page: answered 200, its element loaded (not blocked), no digest error
// on the console, and its contents in force (style rules readable, the script's handler
// defined). Returns the problems by asset name; none means the check passes.
async function integrityProblems(tab) {
  const state = await tab.page.evaluate(() => ({
    loads: window.__loads,
    elements: [...document.querySelectorAll('link[rel=stylesheet], script[src]')].map((e) => ({
      url: e.href || e.src,
      integrity: e.getAttribute('integrity'),
      crossorigin: e.getAttribute('crossorigin'),
      // A style sheet the browser will not let the page read (a failed or unfinished
      // cross-origin load) is not in force: -1.
      rules: (() => {
        if (!e.sheet) return null;
        try { return e.sheet.cssRules.length; } catch { return -1; }
      })(),
    })),
    handler: typeof window.handleFormSubmit === 'function',
  }));
  const problems = {};
  const add = (asset, text) => { (problems[asset] ||= []).push(text); };
  const urls = state.elements.map((e) => e.url);
  if (JSON.stringify(urls) !== JSON.stringify(ASSETS.map((a) => a.url))) {
    add('page', `loads ${urls.join(', ')}`);
  }
  for (const asset of ASSETS) {
    const element = state.elements.find((e) => e.url === asset.url);
    if (!element) continue;
    if (!element.integrity?.startsWith('sha384-') || element.crossorigin !== 'anonymous') {
      add(asset.name, 'no sha384 integrity with crossorigin="anonymous"');
    }
    const status = tab.answers.get(asset.url);
    if (status !== 200) add(asset.name, `answered ${status ?? 'never'}`);
    const events = state.loads.filter((l) => l.url === asset.url).map((l) => l.type);
    if (events.join() !== 'load') add(asset.name, `element events: ${events.join() || 'none'}`);
    if (tab.console.some((m) => m.text.includes('integrity') && m.text.includes(asset.url))) {
      add(asset.name, 'console: digest error');
    }
    const inForce = element.rules === null ? state.handler : element.rules > 0;
    if (!inForce) {
      add(asset.name, element.rules === null ? 'handler not defined'
        : element.rules < 0 ? 'style rules unreadable' : 'no style rules');
    }
  }
  return problems;
}

const describe = (problems) => Object.entries(problems).map(([a, p]) => `${a}: ${p.join('; ')}`).join(' | ');

async function visible(page, selector) {
  const handle = await page.$(selector);
  return handle ? handle.isVisible() : false;
}

async function waitFor(page, fn, ...args) {
  try {
    await page.waitForFunction(fn, { timeout: WAIT_MS, polling: 50 }, ...args);
    return true;
  } catch {
    return false;
  }
}

const settle = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const started = Date.now();
  const opts = options(process.argv.slice(2));
  const require = createRequire(path.join(path.resolve(opts.tools), 'npm', 'package.json'));
  const puppeteer = require('puppeteer-core');
  fs.mkdirSync(opts.out, { recursive: true });

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-browser-'));
  let server = null;
  let browser = null;
  try {
    // The served files are the CDN's bytes.
    const cdnRoot = path.join(opts.tools, 'cdn');
    const servedFile = (a) => (a.url.includes('/npm/')
      ? path.join(cdnRoot, new URL(a.url).pathname)
      : path.join(opts['form-example'], path.basename(new URL(a.url).pathname)));
    const wrongServed = ASSETS.filter((a) => sha384(servedFile(a)) !== a.integrity);
    check('served files have the CDN\'s digests', wrongServed.length === 0,
      wrongServed.length ? wrongServed.map((a) => a.name).join(', ') : ASSETS.map((a) => a.name).join(', '));

    // The page, written by the envelope button's code into a home of its own.
    const home = path.join(work, 'Peña Núñez');
    fs.mkdirSync(home);
    const handed = execFileSync(opts['write-page'], [], { env: { ...process.env, HOME: home } })
      .toString('utf8').trim();
    const pageFile = path.join(home, 'temp', 'comentarios.html');
    const pageText = fs.readFileSync(pageFile, 'utf8');
    check('page handed over as a percent-encoded file URL',
      handed.startsWith('file:///') && handed.includes('Pe%C3%B1a%20N%C3%BA%C3%B1ez') &&
        fileURLToPath(handed) === pageFile,
      handed);

    server = await startServer({ cdnRoot, formExampleDir: opts['form-example'],
      certificate: makeCertificate(work) });
    browser = await launchBrowser(puppeteer, server.port, path.join(work, 'profile'));

    const tab = await openTab(browser, handed);
    const { page } = tab;
    const tabs = [tab];
    check('page opened at the address handed over', page.url() === handed && tab.errors.length === 0,
      tab.errors.join('; ') || page.url());

    const dom = await page.evaluate(() =>
      new XMLSerializer().serializeToString(document.doctype) + document.documentElement.outerHTML);
    const written = outline(pageText);
    const parsed = outline(dom);
    const firstDiff = written.findIndex((line, i) => line !== parsed[i]);
    check('browser keeps every element where the page put it',
      written.length === parsed.length && firstDiff < 0,
      firstDiff < 0 && written.length === parsed.length ? `${written.length} tags and texts`
        : `at ${firstDiff}: page ${written[firstDiff]}, browser ${parsed[firstDiff]}`);

    const problems = await integrityProblems(tab);
    check('four assets load with integrity verified', Object.keys(problems).length === 0,
      describe(problems) || ASSETS.map((a) => a.name).join(', '));

    // The same check on copies of the page with one digest wrong must fail for that file.
    const copies = path.join(home, 'copias mañana');
    fs.mkdirSync(copies);
    for (const asset of ASSETS) {
      const good = asset.integrity;
      const bad = `sha384-${good[7] === 'A' ? 'B' : 'A'}${good.slice(8)}`;
      const file = path.join(copies, `${asset.name}.html`);
      fs.writeFileSync(file, pageText.replace(`integrity="${good}"`, `integrity="${bad}"`));
      const copy = await openTab(browser, pathToFileURL(file).href);
      tabs.push(copy);
      const found = await integrityProblems(copy);
      const names = Object.keys(found);
      check(`wrong digest for ${asset.name} fails that check`,
        names.join() === asset.name && found[asset.name].includes('console: digest error'),
        describe(found) || 'the check passed');
      await copy.page.close();
    }

    const font = await page.evaluate(() => {
      const icon = document.querySelector('button i.fa.fa-paper-plane');
      const faces = [...document.fonts].filter((f) => f.family.replace(/["']/g, '') === 'FontAwesome');
      return {
        family: icon ? getComputedStyle(icon).fontFamily : null,
        glyph: icon ? getComputedStyle(icon, '::before').content : null,
        faces: faces.map((f) => f.status),
      };
    });
    const fontFile = [...tab.answers].find(([u, s]) =>
      /\/npm\/font-awesome@4\.4\.0\/fonts\/fontawesome-webfont\.(woff2|woff|ttf)\?/.test(u) && s === 200);
    check('Font Awesome\'s font for the paper plane loads',
      font.family === 'FontAwesome' && font.glyph === '"\uf1d8"' && font.faces.includes('loaded') && fontFile,
      `${fontFile ? path.basename(new URL(fontFile[0]).pathname) : 'no font file'}, ` +
        `faces ${font.faces.join() || 'none'}, glyph U+${font.glyph?.codePointAt(1)?.toString(16)}`);

    // Values of Pure's rules, each different from the browser's own style.
    const pure = await page.evaluate(() => {
      const s = (sel) => getComputedStyle(document.querySelector(sel));
      const button = s('button.pure-button');
      const size = parseFloat(button.fontSize);
      return {
        'button cursor pointer': button.cursor === 'pointer',
        'button padding .5em 1em': parseFloat(button.paddingTop) === size / 2 &&
          parseFloat(button.paddingLeft) === size,
        'button no border': button.borderTopWidth === '0px',
        'button no wrap': button.whiteSpace === 'nowrap',
        'fieldset no border': s('form fieldset.pure-group').borderTopWidth === '0px',
        'labels stacked': s('label[for=email]').display === 'block',
        'e-mail field block, inset shadow': s('#email').display === 'block' &&
          s('#email').boxShadow.includes('inset'),
        'group field padding 10px': s('#message').paddingTop === '10px',
      };
    });
    const pureMissing = Object.keys(pure).filter((k) => !pure[k]);
    check('Pure\'s form and button styles apply', pureMissing.length === 0,
      pureMissing.length ? `not: ${pureMissing.join(', ')}` : Object.keys(pure).join(', '));

    // A rejected address: the note shows, nothing is posted, the page stays.
    const hiddenAtLoad = !(await visible(page, '#email-invalid')) &&
      !(await visible(page, '#thankyou_message')) && (await visible(page, '#gform'));
    await page.type('#message', MESSAGE);
    await page.type('#email', BAD_ADDRESS);
    await page.click('#gform button');
    const noteShown = await waitFor(page, () =>
      getComputedStyle(document.getElementById('email-invalid')).display !== 'none');
    await settle(500);
    const rejected = {
      'notes hidden at load': hiddenAtLoad,
      'note visible': noteShown && (await visible(page, '#email-invalid')),
      'nothing posted': server.posts.length === 0 && !tab.requests.some((r) => r.method === 'POST'),
      'form still shown': await visible(page, '#gform'),
      'no thank-you': !(await visible(page, '#thankyou_message')),
      'same page': page.url() === handed && tab.navigations === tab.navigationsAtLoad,
    };
    await page.screenshot({ path: path.join(opts.out, 'rejected-address.png'), fullPage: true });
    const rejectedMissing = Object.keys(rejected).filter((k) => !rejected[k]);
    check(`"${BAD_ADDRESS}" shows the note, posts nothing, stays`, rejectedMissing.length === 0,
      rejectedMissing.length ? `not: ${rejectedMissing.join(', ')}` : Object.keys(rejected).join(', '));

    // The address put right: the two fields are posted, the thank-you replaces the form.
    await page.click('#email', { count: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#email', GOOD_ADDRESS);
    await page.click('#gform button');
    const thanked = await waitFor(page, () =>
      getComputedStyle(document.getElementById('thankyou_message')).display !== 'none');
    await settle(500);
    const action = await page.$eval('#gform', (f) => f.action);
    const post = server.posts[0];
    const sent = {
      'one post': server.posts.length === 1,
      'to the form\'s action': post && `https://${RELAY_HOST}${post.path}` === action,
      'form-encoded': post?.contentType.startsWith('application/x-www-form-urlencoded'),
      'exactly message and email as typed': post &&
        JSON.stringify(post.fields) === JSON.stringify([['message', MESSAGE], ['email', GOOD_ADDRESS]]),
      'form hidden': !(await visible(page, '#gform')) &&
        (await page.$eval('#gform', (f) => getComputedStyle(f).display)) === 'none',
      'thank-you shown': thanked && (await visible(page, '#thankyou_message')),
      'same page': page.url() === handed && tab.navigations === tab.navigationsAtLoad,
    };
    await page.screenshot({ path: path.join(opts.out, 'sent.png'), fullPage: true });
    const sentMissing = Object.keys(sent).filter((k) => !sent[k]);
    check('good address posts the two fields, thanks, stays', sentMissing.length === 0,
      (sentMissing.length ? `not: ${sentMissing.join(', ')}; ` : '') +
        `posted ${JSON.stringify(server.posts.map((p) => p.fields))}`);

    // Every request of every tab, and every one the stand-in saw, went to the two hosts.
    const allowed = new Set([CDN_HOST, RELAY_HOST]);
    const opened = new Set(tabs.map((t) => t.url));
    const elsewhere = tabs.flatMap((t) => t.requests).map((r) => r.url).filter((u) => {
      const { protocol, hostname } = new URL(u);
      // A file: request is fine only as one of the pages the test opened.
      return protocol === 'file:' ? !opened.has(u) : !(protocol === 'https:' && allowed.has(hostname));
    });
    const strangers = server.requests.filter((r) => !allowed.has(r.host)).map((r) => r.host);
    const unresolved = tabs.flatMap((t) => t.failures).filter((f) => f.includes('NAME_NOT_RESOLVED'));
    const total = tabs.reduce((n, t) => n + t.requests.length, 0);
    check('no request to any other host',
      elsewhere.length === 0 && strangers.length === 0 && unresolved.length === 0,
      [...new Set([...elsewhere, ...strangers, ...unresolved])].join(', ') ||
        `${total} requests, all to the page, ${CDN_HOST} or ${RELAY_HOST}`);
  } catch (e) {
    check('test ran to the end', false, e.stack || String(e));
  } finally {
    if (browser) await browser.close();
    if (server) await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  const failed = printTable();
  console.log(`screenshots: ${path.join(opts.out, 'rejected-address.png')}, ${path.join(opts.out, 'sent.png')}`);
  console.log(`took ${((Date.now() - started) / 1000).toFixed(1)} s`);
  process.exitCode = failed ? 1 : 0;
}

main();
