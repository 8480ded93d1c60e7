#!/usr/bin/env python3
"""Opens a web book written by ZENTA from file:// in headless Chromium, follows the contents to
an area page and back, and checks that nothing came from the network and no script failed.
With --screenshots DIR it also saves contents.png and area.png of what it saw.

Usage: browse_book.py BOOK_FOLDER [--screenshots DIR]
Chromium is driven through its DevTools protocol over a pipe (--remote-debugging-pipe).
"""
import base64
import json
import os
import pathlib
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30  # seconds for any one answer or page load


class Browser:
    """Headless Chromium with one page, spoken to over the DevTools pipe."""

    def __init__(self, profile):
        chromium = shutil.which("chromium")
        if chromium is None:
            raise SystemExit("browse_book: chromium is not installed (scripts/install-deps.sh)")
        commands_read, self.commands = os.pipe()
        self.answers, answers_write = os.pipe()

        def give_pipes():
            os.setsid()  # a group of its own, so that all its processes end with it
            os.dup2(commands_read, 3)
            os.dup2(answers_write, 4)

        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu",
             "--remote-debugging-pipe", "--user-data-dir=" + profile, "--no-first-run",
             "--no-default-browser-check", "--disable-extensions",
             "--disable-background-networking", "--disable-sync", "--mute-audio",
             "--hide-scrollbars", "about:blank"],
            pass_fds=(3, 4, commands_read, answers_write), preexec_fn=give_pipes,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(answers_write)
        self.pending = b""
        self.next_id = 0
        self.events = []
        self.session = None
        target = next(t for t in self.call("Target.getTargets")["targetInfos"]
                      if t["type"] == "page")
        self.session = self.call("Target.attachToTarget",
                                 targetId=target["targetId"], flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable")

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        os.close(self.commands)
        os.close(self.answers)

    def _receive(self):
        deadline = time.monotonic() + TIMEOUT
        while b"\0" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.answers], [], [], left)[0]:
                raise SystemExit("browse_book: chromium did not answer in time")
            chunk = os.read(self.answers, 1 << 16)
            if not chunk:
                raise SystemExit("browse_book: chromium ended")
            self.pending += chunk
        message, self.pending = self.pending.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session is not None and not method.startswith("Target."):
            message["sessionId"] = self.session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise SystemExit("browse_book: %s failed: %s" % (method, answer["error"]))
                return answer["result"]
            self.events.append(answer)

    def wait_for_load(self, action):
        """Runs `action` and waits for the page it leads to."""
        seen = len(self.events)
        action()
        while True:
            for event in self.events[seen:]:
                if event.get("method") == "Page.loadEventFired":
                    self.events.remove(event)
                    return
            seen = len(self.events)
            self.events.append(self._receive())

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise SystemExit("browse_book: %s threw %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(data))


def expect(condition, what):
    if not condition:
        raise SystemExit("browse_book: FAILED: " + what)
    print("ok: " + what)


def browse(folder, screenshots):
    index = pathlib.Path(folder).resolve() / "index.html"
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profile:
        browser = Browser(profile)
        try:
            browser.call("Emulation.setDeviceMetricsOverride", width=960, height=720,
                         deviceScaleFactor=1, mobile=False)
            browser.wait_for_load(lambda: browser.call("Page.navigate", url=index.as_uri()))
            expect(browser.evaluate("document.title").startswith("Contents - Filelist of "),
                   "the contents page's title names the page first")
            link = browser.evaluate(
                "(() => { const a = document.querySelector('nav.contents li a');"
                " return a && {text: a.textContent, href: a.getAttribute('href')}; })()")
            expect(link is not None and link["href"].startswith("area-"),
                   "the contents link to an area page")
            if screenshots:
                browser.screenshot(os.path.join(screenshots, "contents.png"))
            browser.wait_for_load(lambda: browser.evaluate(
                "document.querySelector('nav.contents li a').click()"))
            expect(browser.evaluate("location.pathname").endswith("/" + link["href"]),
                   "following the first area's link opens " + link["href"])
            expect(browser.evaluate("document.querySelector('h1').textContent") == link["text"],
                   "the area page is headed by the area's name")
            expect(browser.evaluate("!!document.getElementById('f1')"),
                   "the area page has its first file entry at #f1")
            expect("monospace" in browser.evaluate(
                "getComputedStyle(document.querySelector('.name')).fontFamily"),
                   "names are set in a monospace font from the stylesheet")
            if screenshots:
                browser.screenshot(os.path.join(screenshots, "area.png"))
            browser.wait_for_load(lambda: browser.evaluate(
                "document.querySelector('nav.pager a[href=\"index.html\"]').click()"))
            expect(browser.evaluate("location.pathname").endswith("/index.html"),
                   "the Contents link leads back to the contents page")
            requested = [e["params"]["request"]["url"] for e in browser.events
                         if e.get("method") == "Network.requestWillBeSent"]
            expect(requested and all(url.startswith("file://") for url in requested),
                   "everything the pages loaded came from the disk (%d requests)" % len(requested))
            failures = [e for e in browser.events
                        if e.get("method") == "Runtime.exceptionThrown"
                        or (e.get("method") == "Log.entryAdded"
                            and e["params"]["entry"]["level"] == "error")]
            expect(not failures, "no script error and no failed load: %s" % failures)
        finally:
            browser.close()


def main(arguments):
    if not arguments or arguments[0].startswith("-"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    screenshots = None
    if len(arguments) == 3 and arguments[1] == "--screenshots":
        screenshots = arguments[2]
        os.makedirs(screenshots, exist_ok=True)
    browse(arguments[0], screenshots)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
