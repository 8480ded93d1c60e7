// Opens web books written by ZENTA from file:// in Debian's headless Chromium (driven by
// puppeteer-core, which never brings a browser of its own) and checks them:
//   fit BOOK...      no page of the books is wider than the window at 320, 390, 768, 1366 px
//                    (for BOOK?q=QUERY: its search page listing the query's results), no
//                    line of running text much longer than 80 characters, and on a phone
//                    each file's name and details on one line, its description below
//   axe BOOK...      axe-core finds no violation of its default rules on any page (BOOK?q=QUERY
//                    as for fit), at 390 and 1366 px, in the light and the dark scheme
//   filter BOOK      the filter box of the book's first area page (the boxes list's book)
//   print BOOK       the book's first area page printed on narrow and wide paper keeps its
//                    table, with the header row repeated on every sheet
//   shots BOOK DIR   the README's screenshots: contents and an area page on a desktop, an
//                    area page on a phone
// Usage: node pages_in_chromium.mjs TOOLS_FOLDER MODE ARGUMENTS...
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [tools, mode, ...rest] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(tools), "node_modules", "x.js"));
const puppeteer = require("puppeteer-core");
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

let failures = 0;
function expect(condition, what) {
  if (condition) {
    console.log("ok: " + what);
  } else {
    failures++;
    console.log("FAILED: " + what);
  }
}

// The pages an argument of "fit" or "axe" names: every page of a book, or for BOOK?q=QUERY
// the book's search page listing the results of QUERY.
function pagesOf(argument) {
  const query = argument.indexOf("?q=");
  if (query >= 0) return [path.join(argument.slice(0, query), "search.html") + argument.slice(query)];
  return fs.readdirSync(argument).filter((name) => name.endsWith(".html")).sort()
    .map((name) => path.join(argument, name));
}

// Opens a page (a search page with its query once the search is done) and tells whether it
// is a search page that lists no result, which makes its measures worthless.
async function open(page, file, width, scheme = "light") {
  await page.setViewport({ width, height: 900, deviceScaleFactor: 1 });
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
  const [name, query] = file.split("?");
  await page.goto(pathToFileURL(name).href + (query === undefined ? "" : "?" + query), { waitUntil: "load" });
  if (query === undefined) return false;
  await page.waitForSelector("body[data-search=done]");
  return page.evaluate(() => document.querySelectorAll("#search-results li").length === 0);
}

// The paragraphs and descriptions whose lines hold more than about 80 characters of their
// own text (a line's width over the text's average character width), as "characters: text".
function runningTextTooLong(page) {
  return page.evaluate(() => {
    const measure = document.createElement("canvas").getContext("2d");
    const found = [];
    for (const element of document.querySelectorAll("main p, table.files td:nth-child(3)")) {
      const text = element.innerText.trim();
      if (text.length < 90) continue;
      measure.font = getComputedStyle(element).font;
      const characters = Math.round(element.clientWidth / (measure.measureText(text).width / text.length));
      if (characters > 85) found.push(characters + ": " + text.slice(0, 40));
    }
    return found;
  });
}

// The file rows on a phone whose name and details, with single blanks between words, would
// fit the row's width but stand on two lines, or whose description is not below them.
function phoneRowsApart(page) {
  return page.evaluate(() => {
    const measure = document.createElement("canvas").getContext("2d");
    const found = [];
    for (const row of document.querySelectorAll("table.files tbody tr[id]")) {
      const [name, details, description] = row.cells;
      measure.font = getComputedStyle(name).font;
      const together = name.textContent + " " + details.textContent.trim().replace(/\s+/g, " ");
      const top = name.getBoundingClientRect();
      if (measure.measureText(together).width <= row.clientWidth &&
          Math.abs(details.getBoundingClientRect().top - top.top) > 1)
        found.push(together);
      else if (description.textContent !== "" && description.getBoundingClientRect().top < top.bottom - 1)
        found.push("the description of " + name.textContent + " beside it");
    }
    return found;
  });
}

async function fit(page, books) {
  for (const book of books) {
    for (const file of pagesOf(book)) {
      const wide = [];
      const longLines = [];
      const split = [];
      for (const width of [320, 390, 768, 1366]) {
        if (await open(page, file, width)) wide.push(width + " px: no result");
        const { scroll, inner } = await page.evaluate(() => ({
          scroll: document.documentElement.scrollWidth, inner: window.innerWidth }));
        if (scroll > inner) wide.push(width + " px: " + scroll);
        if (width <= 390) split.push(...(await phoneRowsApart(page)).map((t) => width + " px: " + t));
        if (width >= 768) longLines.push(...(await runningTextTooLong(page)).map((t) => width + " px: " + t));
      }
      expect(wide.length === 0, file + " fits every window" + (wide.length ? " (" + wide.join(", ") + ")" : ""));
      expect(split.length === 0, file + " shows a file's name and details on one line on a phone" +
             (split.length ? " (" + split.join("; ") + ")" : ""));
      expect(longLines.length === 0, file + " keeps running text to lines of about 80 characters" +
             (longLines.length ? " (" + longLines.join("; ") + ")" : ""));
    }
  }
}

async function axe(page, books) {
  for (const book of books) {
    for (const file of pagesOf(book)) {
      for (const width of [390, 1366]) {
        for (const scheme of ["light", "dark"]) {
          const empty = await open(page, file, width, scheme);
          expect(!empty, file + " lists results");
          await page.evaluate(axeSource);
          const violations = await page.evaluate(async () => {
            const result = await window.axe.run(document);
            return result.violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "));
          });
          expect(violations.length === 0,
                 file + " at " + width + " px, " + scheme + ": " + (violations.join("; ") || "no violation"));
        }
      }
    }
  }
}

// The rows of the area page the filter shows, by id, and its count line.
async function filtered(page, text) {
  await page.click("#filter", { clickCount: 3 });
  await page.keyboard.press("Backspace");
  if (text !== "") await page.type("#filter", text);
  return page.evaluate(() => ({
    shown: Array.from(document.querySelectorAll("table.files tbody tr"))
      .filter((row) => !row.hidden && row.getClientRects().length > 0)
      .map((row) => row.id || "other"),
    status: document.getElementById("filter-status").textContent,
  }));
}

async function searchFinds(page, book, query) {
  const url = pathToFileURL(path.join(book, "search.html")).href + "?q=" + encodeURIComponent(query);
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("body[data-search=done]");
  return page.evaluate(() => Array.from(document.querySelectorAll("#search-results a.term"))
    .map((a) => a.getAttribute("href")));
}

async function filter(page, book) {
  const area = path.join(book, "area-001.html");
  const all = ["f1", "other", "other", "f2", "other", "f3", "f4", "f5"];
  await open(page, area, 1366);
  expect(await page.evaluate(() => !document.getElementById("filter-box").hidden),
         "the script shows the filter box");
  let seen = await filtered(page, "");
  expect(JSON.stringify(seen.shown) === JSON.stringify(all) && seen.status === "5 of 5 files",
         "before typing every row shows and the line says 5 of 5 files: " + JSON.stringify(seen));
  seen = await filtered(page, "box");
  expect(JSON.stringify(seen.shown) === '["f1"]' && seen.status === "1 of 5 files",
         "a word of the description narrows the rows to its entries: " + JSON.stringify(seen));
  seen = await filtered(page, "01-04 txt");
  expect(JSON.stringify(seen.shown) === '["f3","f4","f5"]' && seen.status === "3 of 5 files",
         "every typed word must start a word of the name, details or description: " + JSON.stringify(seen));
  seen = await filtered(page, "txt nothing");
  expect(JSON.stringify(seen.shown) === '["f5"]', "a second word narrows further: " + JSON.stringify(seen));
  seen = await filtered(page, "zzz");
  expect(seen.shown.length === 0 && seen.status === "0 of 5 files", "no match shows no row: " + JSON.stringify(seen));
  // A word in another case (and, once the search folds accents, without them) finds what
  // the search of the book finds.
  for (const query of ["\u00fcBER", "STRASSE", "stra\u00dfe", "CAF\u00c9", "uber"]) {
    const found = (await searchFinds(page, book, query))
      .filter((href) => href.startsWith("area-001.html#")).map((href) => href.split("#")[1]);
    await open(page, area, 1366);
    seen = await filtered(page, query);
    expect(JSON.stringify(seen.shown) === JSON.stringify(found) &&
           seen.status === found.length + " of 5 files",
           "\u201c" + query + "\u201d shows the rows the search finds (" + JSON.stringify(found) + "): " +
           JSON.stringify(seen));
  }
  seen = await filtered(page, "\u00fcBER");
  expect(seen.shown.includes("f3"), "\u00fcBER finds \u00dcBER.TXT");
  seen = await filtered(page, "");
  expect(JSON.stringify(seen.shown) === JSON.stringify(all) && seen.status === "5 of 5 files",
         "clearing the box shows every row again: " + JSON.stringify(seen));
  await page.setJavaScriptEnabled(false);
  await open(page, area, 1366);
  expect(await page.evaluate(() => getComputedStyle(document.getElementById("filter-box")).display === "none"),
         "without JavaScript the box is not shown");
  await page.setJavaScriptEnabled(true);
}

// Printed, the table stays a table whatever the paper's width (the phone layout is for
// screens): the header row repeats on every sheet and names and details do not wrap.
async function print(page, book) {
  const area = path.join(book, "area-001.html");
  for (const width of [390, 1366]) {
    await open(page, area, width);
    await page.emulateMediaType("print");
    const seen = await page.evaluate(() => {
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      return {
        thead: style("table.files thead").display,
        row: style("table.files tbody tr").display,
        name: style("table.files td.name").whiteSpace,
        details: style("table.files td.details").whiteSpace,
        rowBreak: style("table.files tbody tr").breakInside,
      };
    });
    await page.emulateMediaType(null);
    expect(seen.thead === "table-header-group" && seen.row === "table-row" &&
           seen.name === "nowrap" && seen.details === "pre" && seen.rowBreak === "avoid",
           "printed at " + width + " px the header row repeats and cells keep whole: " + JSON.stringify(seen));
  }
}

async function shots(page, book, folder) {
  fs.mkdirSync(folder, { recursive: true });
  await open(page, path.join(book, "index.html"), 1280);
  await page.screenshot({ path: path.join(folder, "contents.png") });
  await open(page, path.join(book, "area-001.html"), 1280);
  await page.screenshot({ path: path.join(folder, "area.png") });
  await open(page, path.join(book, "area-001.html"), 390);
  await page.screenshot({ path: path.join(folder, "area-phone.png") });
}

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--hide-scrollbars"],
});
try {
  const page = await browser.newPage();
  // The end-to-end cases' books keep no copy of the scripts, so a missing one throws there;
  // widths are what "fit" measures.
  page.on("pageerror", (error) => {
    if (mode === "fit") return;
    failures++;
    console.log("FAILED: script error " + error.message);
  });
  if (mode === "fit") await fit(page, rest);
  else if (mode === "axe") await axe(page, rest);
  else if (mode === "filter") await filter(page, rest[0]);
  else if (mode === "print") await print(page, rest[0]);
  else if (mode === "shots") await shots(page, rest[0], rest[1]);
  else throw new Error("unknown mode " + mode);
} finally {
  await browser.close();
}
console.log(failures === 0 ? "all passed" : failures + " failed");
process.exit(failures === 0 ? 0 : 1);
