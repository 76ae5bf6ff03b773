#!/usr/bin/python3
"""A new build reaches a visitor whatever the HTTP cache holds, and a first
visit fetches each file once:

    update_test.py SITE_DIR

A copy of the site whose files are a month old is served as run.sh --web
serves it (Last-Modified, no Cache-Control: the HTTP cache may then hold
each file as fresh for days) and visited in chromium until its worker keeps
the site. The copy is then replaced by a new build, with newer files: the
page and the style sheet each with a marker, and the worker with a new
cache name. The page must offer the new build after one reload, and show it
(both markers) after the second.
"""
import collections
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

import delivery_support as support

SITE = None
MONTH = 30 * 24 * 3600


def markers(driver):
    return driver.execute_script(
        "return [document.querySelector('meta[name=orvelin-test-build]')?.content ?? null,"
        " getComputedStyle(document.documentElement)"
        ".getPropertyValue('--orvelin-test-build').trim() || null]")


def worker_keeps_the_site(driver):
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.ready.then(() => done(true), () => done(false))")


def new_build(site):
    """Rewrites SITE as a new build: markers in the page and the style
    sheet, a new cache name for the worker, every file written now."""
    def rewrite(name, change):
        path = os.path.join(site, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = change(text)
        assert changed != text, f"the new build changes {name}"
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)
    rewrite("index.html", lambda t: t.replace(
        "<head>\n", '<head>\n<meta name="orvelin-test-build" content="new">\n', 1))
    rewrite("orvelin.css", lambda t: t + ":root { --orvelin-test-build: new; }\n")
    rewrite("service-worker.js", lambda t: re.sub(r'"orvelin-\w+"', '"orvelin-newbuild"', t))
    for name in os.listdir(site):
        os.utime(os.path.join(site, name))


class Update(unittest.TestCase):
    def test_first_visit_then_new_build_within_two_reloads(self):
        site = os.path.join(tempfile.mkdtemp(prefix="orvelin-update-"), "site")
        shutil.copytree(SITE, site)
        old = time.time() - MONTH
        for name in os.listdir(site):
            os.utime(os.path.join(site, name), (old, old))
        served = support.Served(site)
        driver = support.chromium()
        try:
            driver.get(served.url)
            support.wait(driver, "the main dialog", lambda: support.main_dialog_open(driver))
            self.assertTrue(worker_keeps_the_site(driver))
            self.assertEqual(markers(driver), [None, None])
            # Each file's body once: the worker's own asking is answered
            # "unchanged" (304) for what the page fetched; the page once,
            # as "/" alone.
            bodies = collections.Counter(path for path, code in served.answers if code == 200)
            self.assertEqual([p for p, n in bodies.items() if n > 1], [], served.answers)
            self.assertNotIn("/index.html", bodies)

            new_build(site)
            driver.refresh()
            support.wait(driver, "the main dialog", lambda: support.main_dialog_open(driver))
            if markers(driver) != ["new", "new"]:
                support.wait(driver, "the offer of the new build", lambda: driver.execute_script(
                    "return !document.getElementById('updated').hidden"))
                driver.refresh()
                support.wait(driver, "the main dialog", lambda: support.main_dialog_open(driver))
            self.assertEqual(markers(driver), ["new", "new"], "the new build within two reloads")
        finally:
            driver.quit()
            served.close()
            shutil.rmtree(os.path.dirname(site))


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    support.start_watchdog()
    unittest.main()
