#!/usr/bin/python3
"""The one-file edition (orvelin.html, which scripts/build-web.sh writes
beside the site) opened from disk, as a double-click opens it: a file://
URL, where the browser fetches nothing beside the page. It starts, computes,
and has its face and caption icon.

    single_file_test.py SITE_DIR

opens_and_computes and face_loaded (delivery_support.py) take any engine's
driver with js, keys and click: an engine's test opens the same file://
URL in it and calls them.
"""
import os
import sys
import unittest

import delivery_support as support

SITE = None


class OneFileFromDisk(unittest.TestCase):
    def test_opens_from_disk_and_computes(self):
        driver = support.chromium()
        try:
            driver.get("file://" + os.path.abspath(os.path.join(SITE, "orvelin.html")))
            page = support.WebDriverPage(driver)
            support.opens_and_computes(page)
            self.assertTrue(support.face_loaded(page), "the face inside the page")
            self.assertTrue(driver.execute_script(
                "const i = document.querySelector('.caption-icon');"
                "return i.complete && i.naturalWidth > 0"), "the caption's icon")
            self.assertTrue(driver.find_element("id", "start-failed").get_attribute("hidden"))
        finally:
            driver.quit()


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    support.start_watchdog()
    unittest.main()
