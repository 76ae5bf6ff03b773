#!/usr/bin/python3
"""A start that cannot go on says why in the page, in Chinese, with what to
do, and a face that does not come leaves the dialog to open in the
visitor's faces with a note that says so. Each case in a fresh chromium
(no worker, no cache from another case):

    start_failure_test.py SITE_DIR
"""
import os
import sys
import unittest

import delivery_support as support

SITE = None


def shown(driver, element_id):
    return driver.execute_script(
        "const e = document.getElementById(arguments[0]); return e.hidden ? null : e.textContent",
        element_id)


class StartFailures(unittest.TestCase):
    # (case, a script run before the page's, the files the site answers 404
    # for, open from disk, the words the message must hold). A browser with
    # WebAssembly turned off (by a policy, or a "lockdown mode") has no
    # WebAssembly object.
    FAILED = [
        ("no WebAssembly", "delete globalThis.WebAssembly;", (), False,
         ["WebAssembly", "Chrome", "重新载入"]),
        ("the module answered 404", "", ("orvelin.wasm",), False,
         ["orvelin.wasm", "404", "重新载入"]),
        ("the page opened from disk", "", (), True, ["orvelin.wasm", "orvelin.html"]),
    ]

    def test_a_failed_start_says_why(self):
        for case, before, missing, from_disk, words in self.FAILED:
            with self.subTest(case):
                served = support.Served(SITE, missing)
                driver = support.chromium()
                try:
                    if before:
                        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                               {"source": before})
                    driver.get("file://" + os.path.abspath(os.path.join(SITE, "index.html"))
                               if from_disk else served.url)
                    text = support.wait(driver, "the start's failure shown",
                                        lambda: shown(driver, "start-failed"))
                    for word in words:
                        self.assertIn(word, text)
                    self.assertEqual(driver.execute_script(
                        "return document.activeElement.id"), "start-again")
                    self.assertFalse(support.main_dialog_open(driver))
                finally:
                    driver.quit()
                    served.close()

    def test_without_the_face_the_dialog_opens_in_the_visitors_faces(self):
        served = support.Served(SITE, ("orvelin-song.woff2",))
        driver = support.chromium()
        try:
            driver.get(served.url)
            support.opens_and_computes(support.WebDriverPage(driver))
            note = support.wait(driver, "the note on the face", lambda: shown(driver, "face-missing"))
            self.assertIn("orvelin-song.woff2", note)
            self.assertFalse(support.face_loaded(support.WebDriverPage(driver)))
            self.assertIsNone(shown(driver, "start-failed"))
        finally:
            driver.quit()
            served.close()


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    support.start_watchdog()
    unittest.main()
