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
    --mark: #5e4b06;
  }
}
html { background: var(--page); color: var(--text); }
body {
  margin: 0 auto;
  max-width: 76rem;
  padding: 0.5rem 1rem 2rem;
  font: 1rem/1.45 system-ui, sans-serif;
}
a { color: var(--link); }
h1 { font-size: 1.6rem; margin: 0.6rem 0; }
h2 { font-size: 1.3rem; }
h3 { font-size: 1.1rem; margin-bottom: 0.2rem; }
pre, .term, .other {
  font-family: ui-monospace, "DejaVu Sans Mono", "Liberation Mono", monospace;
  font-size: 0.9rem;
}
pre { overflow-x: auto; margin: 0.8rem 0; }
.quiet, .count { color: var(--quiet); }
p.count { margin: 0.1rem 0 0.3rem; }
.pager { display: flex; flex-wrap: wrap; gap: 0.4rem 1.2rem; padding: 0.4rem 0;
  border-bottom: 1px solid var(--rule); }
.contents ul { margin-top: 0.2rem; padding-left: 1.4rem; }
table.files { border-collapse: collapse; width: 100%; }
.files td { padding: 0.15rem 0.6rem 0.15rem 0; vertical-align: top;
  border-top: 1px solid var(--rule); }
.files .term { white-space: pre; }
.files .other { white-space: pre-wrap; }
.files tr:target { outline: 2px solid var(--link); }
footer { margin-top: 2rem; border-top: 1px solid var(--rule); }
form.search { display: flex; gap: 0.4rem; margin: 0.4rem 0; }
form.search input { flex: 1 1 auto; max-width: 24rem; font: inherit; }
.results { padding-left: 1.8rem; }
.results li { margin: 0.35rem 0; }
.results .term code { font-size: 0.9rem; }
.results .area { color: var(--quiet); white-space: nowrap; }
.results mark { background: var(--mark); color: inherit; }
#search-more { font: inherit; margin-left: 1.8rem; }
#search-status.incomplete { border-left: 3px solid var(--link); padding-left: 0.5rem; }
@media (max-width: 40rem) {
  body { padding: 0.4rem 0.6rem 1.5rem; }
  .files tr, .files td { display: block; }
  .files td { border: 0; padding: 0; }
  .files tr { border-top: 1px solid var(--rule); padding: 0.3rem 0; }
  .files td + td { padding-left: 1rem; }
  .files .term { white-space: pre-wrap; }
}
@media print {
  html, body { background: #fff; color: #000; max-width: none; }
  .pager, form.search { display: none; }
  a { color: inherit; text-decoration: none; }
  pre, .files .term { white-space: pre-wrap; }
  .files tr { break-inside: avoid; }
}
)css";

}  // namespace zenta
