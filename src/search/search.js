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

  // A run of characters with where it stands (in UTF-16 units) and its folded form, and for
  // each character where it ends and where its folded form ends: a query word that starts a
  // run is marked up to the character that folds to its end.
  function newRun(from) {
    return { from: from, folded: "", ends: [], foldedEnds: [] };
  }
  function extend(run, cp, end) {
    run.folded += foldChar(cp);
    run.ends.push(end);
    run.foldedEnds.push(run.folded.length);
  }

  // The runs of word characters of a text, each with the nonspacing marks that follow it (a
  // mark elsewhere joins nothing).
  function wordRuns(text) {
    var runs = [];
    var run = null;
    var at = 0;
    for (var ch of text) {
      var cp = ch.codePointAt(0);
      if (isWordChar(cp) || (run !== null && isMark(cp))) {
        if (run === null) run = newRun(at);
        extend(run, cp, at + ch.length);
      } else if (run !== null) {
        runs.push(run);
        run = null;
      }
      at += ch.length;
    }
    if (run !== null) runs.push(run);
    return runs;
  }

  // The folded words of a text: runs of word characters and the marks that follow them.
  function words(text) {
    return wordRuns(text).map(function (run) { return cut(run.folded); });
  }

  // A whole text as one run, as the writer keeps a whole term.
  function wholeRun(text) {
    var run = newRun(0);
    var at = 0;
    for (var ch of text) {
      var cp = ch.codePointAt(0);
      at += ch.length;
      extend(run, cp >= 0xd800 && cp <= 0xdfff ? 0xfffd : cp, at);
    }
    return run;
  }

  // The folded form of a whole text, as the writer keeps a whole term.
  function foldWhole(text) {
    return cut(wholeRun(text).folded);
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

  // Each file is loaded once, however many words or results ask for it at the same time.
  var loading = new Map();
  function loadOnce(src, fragment) {
    if (!loading.has(src)) loading.set(src, load(src, fragment));
    return loading.get(src);
  }

  async function fragment(id) {
    await loadOnce("search/n" + id + ".js", id);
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

  // ---- what a result shows

  var PASSAGE = 160; // UTF-16 units of a description that a result shows, about
  var BEFORE = 50; // of them before the first word found, about

  // What a result marks of a query: the folded words of its pieces, and the folded whole of
  // each piece that is more than one word (it may be the start of a whole term).
  function queryMarks(query) {
    var marks = { words: [], wholes: [] };
    query.split(/\s+/).forEach(function (p) {
      if (p === "") return;
      var list = words(p);
      var whole = foldWhole(p);
      marks.words = marks.words.concat(list);
      if (whole !== "" && !(list.length === 1 && list[0] === whole)) marks.wholes.push(whole);
    });
    return marks;
  }

  // The end of the characters of a run whose folded form covers its first `length` units.
  function endOfFolded(run, length) {
    var k = 0;
    while (run.foldedEnds[k] < length) k++;
    return run.ends[k];
  }

  // The part of a run that the longest of `starts` is the start of, or null.
  function markOf(run, starts) {
    var longest = 0;
    starts.forEach(function (start) {
      if (start.length > longest && run.folded.startsWith(start)) longest = start.length;
    });
    return longest === 0 ? null : [run.from, endOfFolded(run, longest)];
  }

  // Where a text holds the query's words: [from, to) pairs in UTF-16 units, in order, apart.
  function marksIn(text, marks, asTerm) {
    var found = [];
    wordRuns(text).forEach(function (run) {
      var mark = markOf(run, marks.words);
      if (mark !== null) found.push(mark);
    });
    var whole = asTerm ? markOf(wholeRun(text), marks.wholes) : null;
    if (whole !== null) found.unshift(whole);
    var apart = [];
    found.forEach(function (mark) {
      var last = apart[apart.length - 1];
      if (last !== undefined && mark[0] <= last[1]) last[1] = Math.max(last[1], mark[1]);
      else apart.push(mark.slice());
    });
    return apart;
  }

  function isBlank(text, i) {
    return /\s/.test(text.charAt(i));
  }

  // The part of a description that a result shows: [from, to), about PASSAGE units around
  // `at` (where the first word found starts), cut where blanks are.
  function passage(text, at) {
    if (text.length <= PASSAGE) return [0, text.length];
    var from = 0;
    var wanted = Math.min(at - BEFORE, text.length - PASSAGE);
    if (wanted > 0) {
      from = at; // the word's own start, if no blank comes before it
      for (var i = wanted; i < at; i++) {
        if (isBlank(text, i - 1)) {
          from = i;
          break;
        }
      }
      while (from < at && isBlank(text, from)) from++;
    }
    var to = from + PASSAGE;
    if (to >= text.length) return [from, text.length];
    // A cut that would leave less than half the passage looks for a later end: where a word
    // ends, else (one word longer than that, as a run of CJK) inside it.
    var least = from + PASSAGE / 2;
    var blank = to;
    while (blank > at && !isBlank(text, blank)) blank--;
    if (blank > at && blank >= least) {
      to = blank;
    } else {
      if (/[\udc00-\udfff]/.test(text.charAt(to))) to--; // not inside a character
      var inside = to;
      while (inside > least && insideWord(text, inside)) inside -= charBefore(text, inside).length;
      if (!insideWord(text, inside)) to = inside;
    }
    while (to > from && isBlank(text, to - 1)) to--;
    return [from, to];
  }

  function charBefore(text, i) {
    return /[\udc00-\udfff]/.test(text.charAt(i - 1)) && i >= 2 ? text.slice(i - 2, i) : text.charAt(i - 1);
  }

  // Whether text[i] and the character before it are both of one word.
  function insideWord(text, i) {
    return isWordChar(text.codePointAt(i)) && isWordChar(charBefore(text, i).codePointAt(0));
  }

  // Appends text[from, to) to `parent` as text, the parts in `marks` in <mark>.
  function appendMarked(parent, text, from, to, marks) {
    var at = from;
    marks.forEach(function (mark) {
      var start = Math.max(mark[0], at);
      var end = Math.min(mark[1], to);
      if (start >= end) return;
      if (start > at) parent.appendChild(document.createTextNode(text.slice(at, start)));
      parent.appendChild(element("mark", "", text.slice(start, end)));
      at = end;
    });
    if (to > at) parent.appendChild(document.createTextNode(text.slice(at, to)));
  }

  // The description's passage, with "…" where text is left out.
  function describe(text, marks) {
    var found = marksIn(text, marks, false);
    var span = passage(text, found.length > 0 ? found[0][0] : 0);
    var node = element("span", "description");
    if (span[0] > 0) node.appendChild(document.createTextNode("\u2026"));
    appendMarked(node, text, span[0], span[1], found);
    if (span[1] < text.length) node.appendChild(document.createTextNode("\u2026"));
    return node;
  }

  // A term as the area pages show it: the file's name (its first blank-delimited word) and
  // the details after it (the rest as it stands), each with its marks.
  function nameAndDetails(term, marks, href) {
    var found = marksIn(term, marks, true);
    var nameEnd = term.search(/[ \t]|$/);
    var detailsStart = nameEnd + /^[ \t]*/.exec(term.slice(nameEnd))[0].length;
    var link = element("a", "term");
    link.setAttribute("href", href);
    var name = element("code", "name");
    appendMarked(name, term, 0, nameEnd, found);
    link.appendChild(name);
    var nodes = [link];
    if (detailsStart < term.length) {
      var details = element("code", "details");
      appendMarked(details, term, detailsStart, term.length, found);
      nodes.push(details);
    }
    return nodes;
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
    await loadOnce("search/e" + recordFolder(chunk) + "/" + chunk + ".js");
    var records = chunks.get(chunk) || [];
    var at = (entry % ENTRIES_PER_CHUNK) * 3;
    // A records file that could not be loaded leaves the result without its texts.
    return {
      anchor: records[at] || "",
      term: records[at + 1] || "",
      description: records[at + 2] || ""
    };
  }

  function element(name, className, text) {
    var node = document.createElement(name);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // 6764 as "6,764".
  function number(n) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ",");
  }

  function resultItem(entry, found, marks) {
    var area = areaOf(entry);
    var item = element("li", "result");
    nameAndDetails(found.term, marks, area.href + "#" + found.anchor).forEach(function (node) {
      item.appendChild(node);
      item.appendChild(document.createTextNode(" "));
    });
    item.appendChild(describe(found.description, marks));
    item.appendChild(document.createTextNode(" "));
    var link = element("a", "area", area.title);
    link.setAttribute("href", area.href);
    item.appendChild(link);
    return item;
  }

  // The results of one query as the page lists them: from `first` to `end` (not included).
  function Listing(query, found, page) {
    this.query = query;
    this.found = found;
    this.marks = queryMarks(query);
    this.page = page;
    this.count =
      found.total !== null ? found.total : Math.max(found.list.length, found.atLeast || 0);
    this.first = 0;
    this.end = 0;
  }

  Listing.prototype.statusText = function () {
    var found = this.found;
    var quoted = "\u201c" + this.query + "\u201d";
    var orMore = found.total === null ? " or more" : "";
    var text;
    if (this.first === 0 && this.end === this.count) {
      text = (this.count === 1 ? "1 entry matches " : number(this.count) + " entries match ") +
        quoted + orMore + ".";
    } else {
      text = "Results " + number(this.first + 1) + "-" + number(this.end) + " of " +
        number(this.count) + orMore + " entries that match " + quoted + ".";
    }
    return text + cutNote(found);
  };

  function cutNote(found) {
    return found.cut === Infinity ? "" :
      " Some of its words are so common that the index holds only their first entries:" +
      " the results are incomplete and end at the last entry it holds.";
  }

  // Lists the next SHOWN results (or fewer, at the end) below those listed.
  Listing.prototype.more = async function () {
    var from = this.end;
    var entries = this.found.list.slice(from, from + SHOWN);
    var records = await Promise.all(entries.map(record));
    var listing = this;
    var firstNew = null;
    entries.forEach(function (entry, i) {
      var item = resultItem(entry, records[i], listing.marks);
      if (firstNew === null) firstNew = item;
      listing.page.results.appendChild(item);
    });
    this.end = from + entries.length;
    this.page.status.textContent = this.statusText();
    var button = this.page.more;
    button.hidden = this.end === this.found.list.length;
    // The control keeps its name when fewer are left: the next ones are at most a hundred.
    button.textContent = "Show the next " + SHOWN;
    return firstNew;
  };

  // Writes how far the reader has gone into the address, so that a link opens there.
  function remember(query, from) {
    try {
      window.history.replaceState(null, "", address(query, from));
    } catch (refused) {
      // A browser that keeps the address as it is still lists the results.
    }
  }

  // The page's address for the results of `query` from `from` on.
  function address(query, from) {
    var params = new URLSearchParams();
    params.set("q", query);
    if (from > 0) params.set("from", String(from));
    return "?" + params.toString();
  }

  // Where a listing opens: the from= of the address, at most the start of the last hundred.
  function opening(text, length) {
    var from = /^[0-9]+$/.test(text || "") ? Number(text) : 0;
    if (from >= length) from = length === 0 ? 0 : Math.floor((length - 1) / SHOWN) * SHOWN;
    return from;
  }

  async function show(query, from, page) {
    page.results.textContent = "";
    if (query.trim() === "") {
      page.status.textContent =
        "Nothing to search for: the query is empty. Type a word of a file's name or description.";
      return;
    }
    document.title = query.trim() + " - " + document.title;
    var found = await search(query);
    if (found === null) {
      page.status.textContent = "Nothing to search for: the query holds no letter or digit.";
      return;
    }
    if (found.cut !== Infinity) page.status.classList.add("incomplete");
    if (found.list.length === 0) {
      page.status.textContent = "No entry matches \u201c" + query + "\u201d." + cutNote(found);
      return;
    }
    var listing = new Listing(query, found, page);
    listing.first = listing.end = opening(from, found.list.length);
    if (listing.first > 0) {
      // Opened further on: the list is numbered from there, and leads back to its start.
      page.results.setAttribute("start", String(listing.first + 1));
      var back = element("a", "first", "Show the first " + SHOWN);
      back.setAttribute("href", address(query, 0));
      var line = element("p", "first");
      line.appendChild(back);
      page.results.parentNode.insertBefore(line, page.results);
    }
    await listing.more();
    var listingMore = false;
    page.more.addEventListener("click", function () {
      // A second click while the next ones load would list them twice.
      if (listingMore) return;
      listingMore = true;
      document.body.setAttribute("data-search", "more");
      var start = listing.end;
      listing.more().then(function (firstNew) {
        listingMore = false;
        remember(query, start);
        if (firstNew !== null) firstNew.querySelector("a").focus();
        document.body.setAttribute("data-search", "done");
      });
    });
  }

  function start() {
    var params = new URLSearchParams(window.location.search);
    var query = params.get("q") || "";
    var box = document.getElementById("search-query");
    if (box) box.value = query;
    var results = document.getElementById("search-results");
    var more = element("button", "more");
    more.type = "button";
    more.id = "search-more";
    more.hidden = true;
    results.parentNode.insertBefore(more, results.nextSibling);
    var page = { status: document.getElementById("search-status"), results: results, more: more };
    page.status.textContent = "Searching\u2026";
    show(query, params.get("from"), page).then(function () {
      // For the benchmark: milliseconds from the start of the page's loading to the results.
      document.body.setAttribute("data-search-ms", String(Math.round(performance.now())));
      document.body.setAttribute("data-search", "done");
    });
  }

  return { c: c, t: t, a: a, f: f, e: e, words: words, foldWhole: foldWhole, start: start };
})();
