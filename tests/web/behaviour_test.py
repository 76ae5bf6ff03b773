#!/usr/bin/python3
"""A behaviour table's test binary (built for the web backend) in a browser
(engines.py: Debian's chromium, WebKitGTK's MiniBrowser or firefox-esr), as
CTest's NAME_web_ENGINE:

    behaviour_test.py [--engine=ENGINE] SITE_DIR TEST.js [GoogleTest arguments...]

Serves the binary with the site's page side (platform/web/page*.js, the
style, the face), the tests' access to the page (page-test-access.js) and
harness.html, prints GoogleTest's output as it comes and exits with its
status. The harness must load the page's scripts as the site's page does,
in the same order.

The watchdog: CTest's budget for the test (ORVELIN_TEST_TIMEOUT, five
minutes unless told), less a tenth, as tests/support/Watchdog.h gives the
other backends' tests: a slow machine has all of it. A run that goes past it
is ended, naming the test that was running and saying whether the page still
answered (a program waiting on the page for something nothing will do) or
not (a module that never yields).
"""
import functools
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import urllib.parse

import engines

HERE = os.path.dirname(os.path.abspath(__file__))
# The site's page carries its page side inline: the harness loads the files.
WEB = os.path.join(HERE, "..", "..", "platform", "web")
TEST_ACCESS = "page-test-access.js"
SITE_FILES = ("orvelin.css", "orvelin-song.woff2", "icon-16.png", "icon-32.png")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def page_scripts(page):
    """The page's own scripts (platform/web/page*.js) that PAGE loads, in order."""
    with open(page, encoding="utf-8") as f:
        return re.findall(r'^<script src="(page[^"]*\.js)"></script>$', f.read(), re.M)


def served_folder(site, test_js):
    folder = tempfile.mkdtemp(prefix="orvelin-behaviour-")
    for name in SITE_FILES:
        if os.path.exists(os.path.join(site, name)):
            shutil.copy(os.path.join(site, name), folder)
    for name in page_scripts(os.path.join(WEB, "site", "index.html")):
        shutil.copy(os.path.join(WEB, name), folder)
    shutil.copy(os.path.join(HERE, TEST_ACCESS), folder)
    shutil.copy(os.path.join(HERE, "harness.html"), folder)
    shutil.copy(test_js, os.path.join(folder, "test.js"))
    shutil.copy(test_js[:-3] + ".wasm", folder)
    return folder


def budget():
    try:
        seconds = int(os.environ.get("ORVELIN_TEST_TIMEOUT", "300"))
    except ValueError:
        seconds = 300
    return max(1, seconds) * 0.9


def main():
    engine = engines.engine_from_arguments(sys.argv)
    site, test_js, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not os.path.exists(os.path.join(site, "index.html")):
        print(f"no site in {site}: scripts/build-web.sh builds it")
        return 1
    loaded = page_scripts(os.path.join(WEB, "site", "index.html")) + [TEST_ACCESS]
    if page_scripts(os.path.join(HERE, "harness.html")) != loaded:
        print(f"harness.html must load {', '.join(loaded)}, in that order, as the site's page "
              f"loads its scripts")
        return 1
    folder = served_folder(site, test_js)
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    query = urllib.parse.urlencode([("arg", a) for a in arguments])
    url = f"http://127.0.0.1:{server.server_address[1]}/harness.html?{query}"
    browser = engines.start(engine)
    limit = budget()
    started = time.monotonic()
    running = None
    status = None
    try:
        browser.open(url)
        while status is None:
            try:
                lines, status = browser.js(
                    "return [globalThis.orvelinTestOutput ? orvelinTestOutput.splice(0) : [],"
                    " globalThis.orvelinTestStatus ?? null]")
            except engines.BrowserError as error:
                print(f"watchdog: {running or 'the test binary'}: the page no longer answers "
                      f"({error})")
                return 1
            for line in lines:
                print(line, flush=True)
                found = re.match(r"\[ RUN      \] (\S+)", line)
                if found:
                    running = found.group(1)
            if status is None:
                if time.monotonic() - started > limit:
                    print(f"watchdog: {running or 'the test binary'} did not finish in "
                          f"{limit:.0f} s; the page still answers: it waits for what nothing "
                          f"will do", flush=True)
                    return 1
                time.sleep(0.05)
    finally:
        browser.quit()
        server.shutdown()
        shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
