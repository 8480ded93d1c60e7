#!/usr/bin/env python3
"""Checks web books written by ZENTA: every page parses without errors in HTML Tidy, every
local link and anchor resolves, and nothing is loaded from the network (links out to where
the files lie are no loads, and the icon is a data: address).

Usage: check_books.py BOOK_FOLDER...   (exit 0 when every book passes)
"""
import html.parser
import os
import subprocess
import sys
import urllib.parse


class PageLinks(html.parser.HTMLParser):
    """Collects the ids of a page and every address it links to or loads."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.addresses = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id":
                self.ids.add(value)
            if name in ("href", "src", "action") and value is not None:
                self.addresses.append((tag, name, value))


def read_page(path):
    parser = PageLinks()
    with open(path, encoding="utf-8") as page:
        parser.feed(page.read())
    return parser


def tidy_errors(path):
    """Tidy's report for a page with errors or warnings, or None when it has none."""
    result = subprocess.run(["tidy", "-q", "-e", "--gnu-emacs", "yes", path],
                            capture_output=True, text=True)
    if result.returncode == 0:
        return None
    return result.stderr.strip() or "tidy exit %d" % result.returncode


def files_kept_elsewhere(folder):
    """The files of a book under an end-to-end case's expected/files that the case names in
    expected/same-as instead of keeping a copy, relative to the book's folder."""
    marker = os.sep + os.path.join("expected", "files") + os.sep
    cut = folder.find(marker)
    if cut < 0:
        return set()
    expected = folder[:cut] + os.sep + "expected"
    book = os.path.relpath(folder, os.path.join(expected, "files"))
    kept = set()
    try:
        with open(os.path.join(expected, "same-as"), encoding="utf-8") as lines:
            for line in lines:
                if line.strip():
                    kept.add(os.path.relpath(line.split(" ", 1)[0], book))
    except FileNotFoundError:
        pass
    return kept


def check_book(folder):
    problems = []
    kept_elsewhere = files_kept_elsewhere(folder)
    pages = sorted(name for name in os.listdir(folder) if name.endswith(".html"))
    if "index.html" not in pages:
        problems.append("%s: no index.html" % folder)
    parsed = {name: read_page(os.path.join(folder, name)) for name in pages}
    for name in pages:
        path = os.path.join(folder, name)
        report = tidy_errors(path)
        if report:
            problems.append(report)
        for tag, attribute, address in parsed[name].addresses:
            where = "%s: <%s %s=\"%s\">" % (path, tag, attribute, address)
            url = urllib.parse.urlsplit(address)
            # The icon is drawn in the page; a file's download link leads out but loads nothing.
            if url.scheme == "data" and tag == "link":
                continue
            if url.scheme in ("http", "https", "ftp") and tag == "a":
                continue
            if url.scheme or url.netloc or address.startswith("/"):
                problems.append(where + " leaves the book")
                continue
            target = os.path.normpath(urllib.parse.unquote(url.path) or name)
            present = os.path.isfile(os.path.join(folder, target)) or target in kept_elsewhere
            if target.startswith("..") or not present:
                problems.append(where + " names no file of the book")
                continue
            if url.fragment:
                ids = parsed[target].ids if target in parsed else set()
                if url.fragment not in ids:
                    problems.append(where + " names no anchor of " + target)
    return problems, len(pages)


def main(folders):
    if not folders:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failed = 0
    for folder in folders:
        problems, count = check_book(folder)
        for problem in problems:
            print(problem)
        failed += 1 if problems else 0
        print("%s: %d pages, %s" % (folder, count, "FAILED" if problems else "ok"))
    print("%d passed, %d failed" % (len(folders) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
