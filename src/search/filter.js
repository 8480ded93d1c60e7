// The filter of an area page in a web book written by ZENTA: it narrows the table of files,
// as one types, to the rows whose name, details or description hold a word starting with
// each word typed. The words and their folding are the search's own (search.js, with the
// tables of search/chars.js, both loaded before this script), so the filter finds on a
// page what the search finds in the book.
"use strict";

(function () {
  var box = document.getElementById("filter-box");
  var input = document.getElementById("filter");
  var status = document.getElementById("filter-status");
  if (!box || !input || !status || typeof ZS === "undefined") return;
  var rows = Array.prototype.slice.call(document.querySelectorAll("table.files tbody tr"));
  var entries = rows.filter(function (row) { return row.id !== ""; });
  var others = rows.filter(function (row) { return row.id === ""; });
  var wordsOf = new Map(); // an entry's row: the folded words of its cells, once needed

  function rowWords(row) {
    var list = wordsOf.get(row);
    if (list === undefined) {
      var text = Array.prototype.map.call(row.cells, function (cell) {
        return cell.textContent;
      }).join(" ");
      list = ZS.words(text);
      wordsOf.set(row, list);
    }
    return list;
  }

  function holds(row, typed) {
    var list = rowWords(row);
    return typed.every(function (word) {
      return list.some(function (own) { return own.startsWith(word); });
    });
  }

  function count(shown) {
    status.textContent = shown + " of " + entries.length + (entries.length === 1 ? " file" : " files");
  }

  function apply() {
    var typed = ZS.words(input.value);
    var shown = 0;
    entries.forEach(function (row) {
      var keep = typed.length === 0 || holds(row, typed);
      row.hidden = !keep;
      if (keep) shown++;
    });
    // The list's other lines belong to the whole table: they stand only beside all its rows.
    others.forEach(function (row) { row.hidden = typed.length !== 0; });
    count(shown);
  }

  input.addEventListener("input", apply);
  count(entries.length);
  box.hidden = false;
})();
