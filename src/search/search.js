// The search of a web book written by ZENTA. Everything comes in as <script> files that
// call ZS (fetch and XHR are refused to pages opened from file://): search/chars.js with the
// word characters and their folding, search/trie.js with the index's prefixes,
// search/areas.js with the area pages, then for a query one fragment per word (n<id>.js) and
// the records of the entries shown (e<k>/<n>.js, see recordFolder). A fragment does
// not name itself: the script element that loads it carries its id. No text from the book
// ever becomes markup: it is set as text content.
"use strict";

var ZS = (function () {
  var MAX_WORD_BYTES = 100; // the writer cuts words to as many bytes of UTF-8
  var SHOWN = 100;
  var ENTRIES_PER_CHUNK = 128; // as the writer puts in one e<k>/<n>.js
  var FILES_PER_FOLDER = 128; // of even, or of odd n
  var DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

  var wordRanges = [];
  var folding = new Map();
  var prefixes = new Map();
  var areas = [];
  var fragments = new Map();
  var chunks = new Map();
  var digitOf = new Map();
  for (var d = 0; d < DIGITS.length; d++) digitOf.set(DIGITS.charCodeAt(d), d);

  // ---- data files

  function c(ranges, folds) {
    wordRanges = ranges;
    for (var i = 0; i < folds.length; i += 2) folding.set(folds[i], folds[i + 1]);
  }
  function t(list) {
    for (var i = 0; i < list.length; i += 2) prefixes.set(list[i], list[i + 1]);
  }
  function a(list) {
    for (var i = 0; i < list.length; i += 3) {
      areas.push({ href: list[i], title: list[i + 1], first: list[i + 2] });
    }
  }
  function f(summary, words) {
    var id = Number(document.currentScript.dataset.fragment);
    fragments.set(id, { summary: summary, words: words });
  }
  function e(chunk, records) {
    chunks.set(chunk, records);
  }

  function load(src, fragment) {
    return new Promise(function (resolve) {
      var script = document.createElement("script");
      if (fragment !== undefined) script.dataset.fragment = String(fragment);
      script.src = src;
      script.onload = resolve;
      script.onerror = resolve; // a missing file counts as no entries
      document.head.appendChild(script);
    });
  }

  // ---- words: the writer's rules, with its tables

  function isWordChar(cp) {
    // wordRanges: first and last code point of each run of word characters, ascending.
    var low = 0;
    var high = wordRanges.length / 2 - 1;
    while (low <= high) {
      var mid = (low + high) >> 1;
      if (cp < wordRanges[2 * mid]) high = mid - 1;
      else if (cp > wordRanges[2 * mid + 1]) low = mid + 1;
      else return true;
    }
    return false;
  }

  function foldChar(cp) {
    var folded = folding.get(cp);
    return folded === undefined ? String.fromCodePoint(cp) : folded;
  }

  function utf8Length(cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
  }

  function cut(word) {
    var bytes = 0;
    var out = "";
    for (var ch of word) {
      var cp = ch.codePointAt(0);
      if (cp >= 0xd800 && cp <= 0xdfff) cp = 0xfffd;
      bytes += utf8Length(cp);
      if (bytes > MAX_WORD_BYTES) break;
      out += ch;
    }
    return out;
  }

  // The nonspacing marks, as the table tells them: the characters other than word characters
  // that fold to nothing or to word characters only (U+0345 folds to ι).
  function isMark(cp) {
    var folded = folding.get(cp);
    if (folded === undefined) return false;
    for (var ch of folded) if (!isWordChar(ch.codePointAt(0))) return false;
    return true;
  }

  // The folded words of a text: runs of word characters, each of them with the nonspacing
  // marks that follow it (a word character never folds to nothing, so a word has begun when
  // it is not empty). A mark elsewhere joins nothing.
  function words(text) {
    var list = [];
    var word = "";
    for (var ch of text) {
      var cp = ch.codePointAt(0);
      if (isWordChar(cp) || (word !== "" && isMark(cp))) {
        word += foldChar(cp);
      } else if (word !== "") {
        list.push(cut(word));
        word = "";
      }
    }
    if (word !== "") list.push(cut(word));
    return list;
  }

  // The folded form of a whole text, as the writer keeps a whole term.
  function foldWhole(text) {
    var out = "";
    for (var ch of text) {
      var cp = ch.codePointAt(0);
      out += foldChar(cp >= 0xd800 && cp <= 0xdfff ? 0xfffd : cp);
    }
    return cut(out);
  }

  // ---- entry lists: {list: ascending entry numbers, cut: the last entry up to which the
  // list is whole (Infinity when it is whole), total: the number of all, or null if unknown}

  function decode(code) {
    if (code.charAt(0) === "~") return decodeMap(code);
    var list = [];
    var entry = -1;
    var value = 0;
    for (var i = 0; i < code.length; i++) {
      var digit = digitOf.get(code.charCodeAt(i));
      value = value * 32 + (digit & 31);
      if (digit < 32) {
        entry += value + 1;
        list.push(entry);
        value = 0;
      }
    }
    return list;
  }

  // A map of the book's entries after its "~", six a character: bit i of the k-th character
  // stands for entry 6k + i.
  function decodeMap(code) {
    var list = [];
    for (var k = 1; k < code.length; k++) {
      var bits = digitOf.get(code.charCodeAt(k));
      for (var i = 0; i < 6; i++) {
        if (bits & (1 << i)) list.push(6 * (k - 1) + i);
      }
    }
    return list;
  }

  // A negative count -n says "at least n": the index did not learn them all.
  function stored(code, count) {
    var list = decode(code);
    var whole = count >= 0 && list.length >= count;
    return {
      list: list,
      cut: whole ? Infinity : list.length > 0 ? list[list.length - 1] : -1,
      total: count >= 0 ? count : null,
      atLeast: count >= 0 ? count : -count
    };
  }

  var NOTHING = { list: [], cut: Infinity, total: 0 };

  function within(list, limit) {
    if (limit === Infinity) return list;
    return list.filter(function (entry) { return entry <= limit; });
  }

  function union(sets) {
    if (sets.length === 1) return sets[0];
    var limit = Infinity;
    sets.forEach(function (s) { limit = Math.min(limit, s.cut); });
    var seen = new Set();
    sets.forEach(function (s) { s.list.forEach(function (entry) { seen.add(entry); }); });
    var list = within(Array.from(seen).sort(function (x, y) { return x - y; }), limit);
    return { list: list, cut: limit, total: limit === Infinity ? list.length : null };
  }

  function intersection(sets) {
    if (sets.length === 1) return sets[0];
    var limit = Infinity;
    sets.forEach(function (s) { limit = Math.min(limit, s.cut); });
    var list = sets[0].list;
    for (var k = 1; k < sets.length; k++) {
      var other = sets[k].list;
      var kept = [];
      var j = 0;
      for (var i = 0; i < list.length; i++) {
        while (j < other.length && other[j] < list[i]) j++;
        if (j < other.length && other[j] === list[i]) kept.push(list[i]);
      }
      list = kept;
    }
    list = within(list, limit);
    return { list: list, cut: limit, total: limit === Infinity ? list.length : null };
  }

  async function fragment(id) {
    if (!fragments.has(id)) await load("search/n" + id + ".js", id);
    return fragments.get(id);
  }

  // The entries that hold a word starting with `word`: one fragment, found by the prefixes.
  async function lookup(word) {
    var key = "";
    for (;;) {
      var code = prefixes.get(key);
      if (code === undefined) return NOTHING;
      var split = code === -1 || (code & 1) === 1;
      if (split && key !== word) {
        var next = word.codePointAt(key.length) > 0xffff ? 2 : 1;
        key = word.slice(0, key.length + next);
        continue;
      }
      var found = await fragment(code >> 1);
      if (found === undefined) return NOTHING;
      if (split) return stored(found.summary[0], found.summary[1]);
      var sets = [];
      for (var i = 0; i < found.words.length; i += 3) {
        if (found.words[i].startsWith(word)) {
          sets.push(stored(found.words[i + 1], found.words[i + 2]));
        }
      }
      return sets.length === 0 ? NOTHING : union(sets);
    }
  }

  // A piece of the query between blanks. One that is more than a single word (PKZ204G.EXE)
  // is first looked for as the start of a whole term; else all its words must match.
  async function piece(text) {
    var list = words(text);
    var whole = foldWhole(text);
    if (whole !== "" && !(list.length === 1 && list[0] === whole)) {
      var asTerm = await lookup(whole);
      if (asTerm.list.length > 0) return asTerm;
    }
    if (list.length === 0) return null;
    return intersection(await Promise.all(list.map(lookup)));
  }

  async function search(query) {
    var pieces = query.split(/\s+/).filter(function (p) { return p !== ""; });
    var sets = (await Promise.all(pieces.map(piece))).filter(function (s) { return s !== null; });
    return sets.length === 0 ? null : intersection(sets);
  }

  // ---- the page

  function areaOf(entry) {
    var low = 0;
    var high = areas.length - 1;
    while (low < high) {
      var mid = (low + high + 1) >> 1;
      if (areas[mid].first <= entry) low = mid;
      else high = mid - 1;
    }
    return areas[low];
  }

  // The folder of records file n: e0 and e1 hold the first files of even and of odd n, e2
  // and e3 the next, FILES_PER_FOLDER each.
  function recordFolder(n) {
    return 2 * Math.floor(n / (2 * FILES_PER_FOLDER)) + (n % 2);
  }

  async function record(entry) {
    var chunk = Math.floor(entry / ENTRIES_PER_CHUNK);
    if (!chunks.has(chunk)) await load("search/e" + recordFolder(chunk) + "/" + chunk + ".js");
    var records = chunks.get(chunk) || [];
    var at = (entry % ENTRIES_PER_CHUNK) * 3;
    return { anchor: records[at], term: records[at + 1], description: records[at + 2] };
  }

  function element(name, className, text) {
    var node = document.createElement(name);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function say(status, text) {
    status.textContent = text;
  }

  async function show(query, status, results) {
    results.textContent = "";
    if (query.trim() === "") {
      say(status, "Nothing to search for: the query is empty. Type a word of a file's name or description.");
      return;
    }
    var found = await search(query);
    if (found === null) {
      say(status, "Nothing to search for: the query holds no letter or digit.");
      return;
    }
    var incomplete = found.cut !== Infinity;
    var note = incomplete
      ? " Some of its words are so common that the index holds only their first entries:" +
        " the results are incomplete and end at the last entry it holds."
      : "";
    if (found.list.length === 0) {
      say(status, "No entry matches \u201c" + query + "\u201d." + note);
      return;
    }
    var count = found.total !== null ? found.total : Math.max(found.list.length, found.atLeast || 0);
    var text = (count === 1 ? "1 entry matches" : count + " entries match") +
      " \u201c" + query + "\u201d" + (found.total === null ? " or more" : "") + ".";
    if (found.list.length > SHOWN) text += " The first " + SHOWN + " are shown.";
    else if (count > found.list.length) text += " The first " + found.list.length + " are shown.";
    say(status, text + note);
    if (incomplete) status.classList.add("incomplete");
    var shown = found.list.slice(0, SHOWN);
    var records = await Promise.all(shown.map(record));
    shown.forEach(function (entry, i) {
      var area = areaOf(entry);
      var item = element("li", "result");
      var link = element("a", "term");
      link.setAttribute("href", area.href + "#" + records[i].anchor);
      link.appendChild(element("code", "", records[i].term));
      item.appendChild(link);
      item.appendChild(document.createTextNode(" "));
      item.appendChild(element("span", "description", records[i].description));
      item.appendChild(document.createTextNode(" "));
      item.appendChild(element("span", "area", area.title));
      results.appendChild(item);
    });
  }

  function start() {
    var query = new URLSearchParams(window.location.search).get("q") || "";
    var box = document.getElementById("search-query");
    if (box) box.value = query;
    var status = document.getElementById("search-status");
    var results = document.getElementById("search-results");
    status.textContent = "Searching\u2026";
    show(query, status, results).then(function () {
      // For the benchmark: milliseconds from the start of the page's loading to the results.
      document.body.setAttribute("data-search-ms", String(Math.round(performance.now())));
      document.body.setAttribute("data-search", "done");
    });
  }

  return { c: c, t: t, a: a, f: f, e: e, words: words, foldWhole: foldWhole, start: start };
})();
