// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The outline of an HTML text: one line per tag and text in document order, comments left
// out, start tags with their attributes sorted by name, texts with entities decoded and ASCII
// white space collapsed (white space alone is dropped). The page file and the browser's
// serialisation of its document have the same outline when the parser kept every element
// where the page put it. Enough for the page: double-quoted or bare attributes, comments and
// the few entities that it and a serialiser use.
const ENTITIES = { '&nbsp;': '\u00a0', '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"' };

const decode = (text) => text.replace(/&(nbsp|amp|lt|gt|quot);/g, (e) => ENTITIES[e]);
const collapse = (text) => text.replace(/[ \t\n\r]+/g, ' ');

function startTag(source) {
  const name = /^[^\s/>]+/.exec(source)[0].toLowerCase();
  const attributes = [];
  const pattern = /([^\s=/>]+)(?:\s*=\s*(?:"([^"]*)"|([^\s>]*)))?/g;
  pattern.lastIndex = name.length;
  for (let m = pattern.exec(source); m; m = pattern.exec(source)) {
    attributes.push([m[1].toLowerCase(), decode(m[2] ?? m[3] ?? '')]);
  }
  attributes.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return `<${name}${attributes.map(([n, v]) => ` ${n}="${v}"`).join('')}>`;
}

export function outline(html) {
  const lines = [];
  let i = 0;
  while (i < html.length) {
    if (html.startsWith('<!--', i)) {
      const end = html.indexOf('-->', i + 4);
      i = end < 0 ? html.length : end + 3;
    } else if (html.startsWith('<!', i)) {
      const end = html.indexOf('>', i);
      lines.push(`<!${html.slice(i + 2, end).replace(/^doctype/i, 'DOCTYPE')}>`);
      i = end + 1;
    } else if (html.startsWith('</', i)) {
      const end = html.indexOf('>', i);
      lines.push(`</${html.slice(i + 2, end).trim().toLowerCase()}>`);
      i = end + 1;
    } else if (html[i] === '<') {
      const end = html.indexOf('>', i);
      lines.push(startTag(html.slice(i + 1, end)));
      i = end + 1;
    } else {
      const end = html.indexOf('<', i) < 0 ? html.length : html.indexOf('<', i);
      const text = collapse(decode(html.slice(i, end)));
      if (text !== ' ' && text !== '') lines.push(`"${text}"`);
      i = end;
    }
  }
  return lines;
}
