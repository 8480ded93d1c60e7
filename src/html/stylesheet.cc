#include "html/stylesheet.h"

namespace zenta {

const std::string_view kStylesheet = R"css(/* The web book of a file list, written by ZENTA. */
:root {
  color-scheme: light dark;
  --text: #1d1d1b;
  --page: #fbfbf8;
  --quiet: #5a5a55;
  --rule: #d9d9d2;
  --link: #0a4f9c;
  --mark: #fbe38e;
}
@media (prefers-color-scheme: dark) {
  :root {
    --text: #e4e4de;
    --page: #16181b;
    --quiet: #a2a29a;
    --rule: #373a40;
    --link: #8cbaff;
    --mark: #524105;
  }
}
html { background: var(--page); color: var(--text); }
body {
  margin: 0 auto;
  max-width: 72rem;
  padding: 0.5rem 1rem 2rem;
  font: 1rem/1.45 system-ui, sans-serif;
  overflow-wrap: break-word;
}
[hidden] { display: none !important; }
a { color: var(--link); }
.skip { position: absolute; left: 0.5rem; top: -4rem; padding: 0.3rem 0.6rem;
  background: var(--page); border: 2px solid var(--link); }
.skip:focus { top: 0.5rem; }
h1 { font-size: 1.6rem; margin: 0.6rem 0; }
h2 { font-size: 1.3rem; }
h3 { font-size: 1.1rem; margin-bottom: 0.2rem; }
pre, .files .name, .files .details, .other {
  font-family: ui-monospace, "DejaVu Sans Mono", "Liberation Mono", monospace;
  font-size: 0.9rem;
}
pre { overflow-x: auto; margin: 0.8rem 0; }
pre:focus-visible, div.table:focus-visible { outline: 2px solid var(--link); }
.quiet, .count { color: var(--quiet); }
p.count { margin: 0.1rem 0 0.3rem; }
main > p { max-width: 40em; }
.pager { display: flex; flex-wrap: wrap; gap: 0.4rem 1.2rem; padding: 0.4rem 0;
  border-bottom: 1px solid var(--rule); }
footer .pager { border-bottom: 0; border-top: 1px solid var(--rule); }
.pager a, .groups li { min-width: 0; overflow-wrap: anywhere; }
.trail { margin: 0.4rem 0 0; color: var(--quiet); }
.groups ul { display: flex; flex-wrap: wrap; gap: 0.2rem 1.2rem; list-style: none;
  padding: 0; margin: 0.6rem 0; }
.contents ul { margin-top: 0.2rem; padding-left: 1.4rem; columns: 22rem; column-gap: 2rem; }
.contents li { break-inside: avoid; }
main:has(> .total) { display: flex; flex-direction: column; }
main > .total { order: -1; }
.filter { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0.3rem 0.6rem;
  margin: 0.6rem 0; }
.filter input { flex: 0 1 20rem; min-width: 0; font: inherit; }
.filter p { margin: 0; color: var(--quiet); }
div.table { overflow-x: auto; }
table.files { border-collapse: collapse; }
.files th { text-align: left; font-weight: 600; padding: 0.15rem 1.2rem 0.15rem 0; }
.files th.description { width: 34em; }
.files td { padding: 0.15rem 1.2rem 0.15rem 0; vertical-align: top;
  border-top: 1px solid var(--rule); overflow-wrap: anywhere; }
.files .name { white-space: nowrap; }
.files .details { white-space: pre; overflow-wrap: normal; }
.files .other { white-space: pre-wrap; }
.files tr:target { outline: 2px solid var(--link); }
footer { margin-top: 2rem; border-top: 1px solid var(--rule); }
form.search { display: flex; gap: 0.4rem; margin: 0.4rem 0; }
form.search input { flex: 1 1 auto; min-width: 0; max-width: 24rem; font: inherit; }
.results { padding-left: 1.8rem; }
.results li { margin: 0.35rem 0; }
.results .term code { font-size: 0.9rem; }
.results .area { color: var(--quiet); display: inline-block; max-width: 100%;
  overflow-wrap: anywhere; }
.results mark { background: var(--mark); color: inherit; }
#search-more { font: inherit; margin-left: 1.8rem; }
#search-status.incomplete { border-left: 3px solid var(--link); padding-left: 0.5rem; }
@media screen and (max-width: 40rem) {
  body { padding: 0.4rem 0.6rem 1.5rem; }
  .files thead { position: absolute; width: 1px; height: 1px; overflow: hidden;
    clip-path: inset(50%); white-space: nowrap; }
  table.files, .files tbody, .files td { display: block; }
  .files tr { display: flex; flex-wrap: wrap; column-gap: 1ch;
    border-top: 1px solid var(--rule); padding: 0.3rem 0; }
  .files td { border: 0; padding: 0; box-sizing: border-box; }
  .files .name { white-space: normal; min-width: 0; }
  .files .details { white-space: nowrap; }
  .files td:nth-child(3), .files .other { flex: 1 0 100%; }
  .files td:nth-child(3) { padding-left: 1rem; }
}
@media print {
  html, body { background: #fff; color: #000; max-width: none; }
  .pager, .trail, .skip, .filter, form.search { display: none; }
  a { color: inherit; text-decoration: none; }
  pre { white-space: pre-wrap; }
  div.table { overflow: visible; }
  .files thead { display: table-header-group; }
  .files tr { break-inside: avoid; }
}
)css";

}  // namespace zenta
