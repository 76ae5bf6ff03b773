#!/usr/bin/python3
"""The one-file edition (orvelin.html, which scripts/build-web.sh writes
beside the site) opened from disk, as a double-click opens it: a file://
URL, where the browser fetches nothing beside the page. In each engine
(engines.py: chromium, WebKit, Firefox) it starts, computes, and has its face
and caption icon.

    single_file_test.py SITE_DIR
"""
import os
import sys
import unittest

import delivery_support as support
import engines

SITE = None


class OneFileFromDisk(unittest.TestCase):
    def test_opens_from_disk_and_computes(self):
        url = "file://" + os.path.abspath(os.path.join(SITE, "orvelin.html"))
        for engine in engines.ENGINES:
            with self.subTest(engine=engine):
                page = engines.open_in_engine(engine, url)
                try:
                    support.opens_and_computes(page)
                    self.assertTrue(support.face_loaded(page), "the face inside the page")
                    self.assertTrue(page.js(
                        "const i = document.querySelector('.caption-icon');"
                        "return i.complete && i.naturalWidth > 0"), "the caption's icon")
                    self.assertTrue(page.js(
                        "return document.getElementById('start-failed').hidden"))
                finally:
                    page.quit()


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    support.start_watchdog()
    unittest.main()
