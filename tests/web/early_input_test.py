#!/usr/bin/python3
"""The main dialog comes before the program's module: what a visitor types
and presses in it before the module is there is what the program then works
with, once. The site's server holds the module back until the test lets it
go (no clock: the test types, then lets it go; the page's load does not
wait for the module), in a fresh browser of each engine (engines.py) for
each case:

    early_input_test.py SITE_DIR
"""
import functools
import sys
import threading
import time
import unittest

import delivery_support as support
import engines
from engines import Keys

SITE = None
HELP = 101
MAIN = 'dialog[aria-label="Orvelin"]'


class HeldModule:
    """SITE served as run.sh --web serves it, its module answered only once
    let go: as it is, or 404."""

    def __init__(self, site):
        self.gate = threading.Event()
        self.missing = False
        held = self

        class Handler(support.serve.Handler):
            def send_head(self):
                if self.path.split("?")[0].lstrip("/") == "orvelin.wasm":
                    held.gate.wait(support.BOUND)
                    if held.missing:
                        self.send_error(404)
                        return None
                return super().send_head()

            def log_message(self, *args):
                pass

        self.server = support.serve.Server(("127.0.0.1", 0),
                                           functools.partial(Handler, directory=site))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def let_go(self, missing=False):
        self.missing = missing
        self.gate.set()

    def close(self):
        self.gate.set()
        self.server.shutdown()
        self.server.server_close()


class EarlyInput(unittest.TestCase):
    def opened(self, engine):
        """ENGINE's browser on the site, its module held back, once the main
        dialog is shown and has the focus."""
        self.served = HeldModule(SITE)
        self.addCleanup(self.served.close)
        self.browser = engines.open_in_engine(engine, self.served.url)
        self.addCleanup(self.browser.quit)
        self.until("the main dialog before the module", lambda: self.js(
            f"const d = document.querySelector('{MAIN}'); return !!(d && d.open)"))
        self.until("the focus in it", lambda: self.js(
            "return document.activeElement.dataset.id !== undefined"))

    def until(self, what, condition):
        deadline = time.monotonic() + support.BOUND
        while not (found := condition()):
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not happen within {support.BOUND} s")
            time.sleep(0.05)
        return found

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def click(self, selector):
        self.browser.click_element(selector)

    def value(self, name):
        return self.js("return document.querySelector(arguments[0]).value",
                       f'input[aria-label="{name}"]')

    def message(self):
        return self.js("const b = document.querySelector('dialog[role=alertdialog]');"
                       "return b && b.open ? b.querySelector('.message').textContent : null")

    def let_go(self, missing=False):
        # What was done so far was done before the program was there.
        self.assertFalse(self.js("return runtimeInitialized"))
        self.served.let_go(missing)

    def type_design(self):
        for name, text in support.DESIGN:
            self.click(f'input[aria-label="{name}"]')
            self.browser.keys(*text)

    def texts(self):
        return [self.value(name) for name, _ in support.DESIGN]

    def in_each_engine(self, case):
        for engine in engines.ENGINES:
            with self.subTest(engine=engine):
                self.opened(engine)
                try:
                    case()
                finally:
                    self.doCleanups()

    def test_texts_focus_and_caret_stay_through_the_programs_start(self):
        def case():
            self.type_design()
            self.browser.keys(Keys.LEFT)
            self.let_go()
            # The program sets its dialog up writing every box: the one not
            # typed in shows the program's text.
            self.until("the program's start", lambda: self.value("匝数T") == "0")
            self.assertEqual(self.texts(), [text for _, text in support.DESIGN])
            self.assertEqual(self.js("return document.querySelectorAll('dialog').length"), 1)
            self.assertEqual(self.js(
                "const a = document.activeElement;"
                "return [a.getAttribute('aria-label'), a.selectionStart, a.selectionEnd]"),
                ["磁环高度mm", 1, 1])
            self.click(f'{MAIN} [data-id="{support.CALCULATE}"]')
            self.until("the turns 77.5", lambda: self.value("匝数T") == "77.5")
        self.in_each_engine(case)

    def test_a_design_typed_and_calculated_early_gives_its_turns(self):
        def case():
            self.type_design()
            self.click(f'{MAIN} [data-id="{support.CALCULATE}"]')
            self.let_go()
            self.until("the turns 77.5", lambda: self.value("匝数T") == "77.5")
            self.assertEqual(self.texts(), [text for _, text in support.DESIGN])
        self.in_each_engine(case)

    def test_a_button_pressed_early_is_pressed_once(self):
        def case():
            self.click(f'{MAIN} [data-id="{HELP}"]')
            self.let_go()
            self.until("the help message", lambda: "orvelin@example.com" in (self.message() or ""))
            self.browser.keys(Keys.ENTER)  # its 确定
            self.until("the help message to close", lambda: self.message() is None)
            # F1's message comes next, not the early press's again.
            self.browser.keys(Keys.F1)
            self.until("a message box", lambda: self.message() is not None)
            self.assertEqual(self.message(), "本程序没有帮助文件。")
        self.in_each_engine(case)

    def paste(self, name, text):
        # Copied with the keyboard from a text area put in the dialog for it,
        # then pasted into the box named NAME.
        self.js("const t = document.createElement('textarea'); t.id = 'copied';"
                "t.value = arguments[0];"
                "document.querySelector(arguments[1]).append(t);", text, MAIN)
        self.click("#copied")
        self.browser.chord(Keys.CONTROL, "a", "c")
        self.js("document.getElementById('copied').remove()")
        self.click(f'input[aria-label="{name}"]')
        self.browser.chord(Keys.CONTROL, "v")

    def test_the_length_limit_holds_before_the_module_too(self):
        def case():
            limit = self.js("return OrvelinEarlyTemplate.editBoxLimit")
            self.paste("输入电压V", "1" * (limit + 1))
            self.paste("工作频率KHZ", "2" * limit)
            self.until("the paste that fits", lambda: len(self.value("工作频率KHZ")) == limit)
            self.browser.keys("3")
            self.assertEqual(self.value("输入电压V"), "")
            self.let_go()
            self.until("the program's start", lambda: self.value("匝数T") == "0")
            self.assertEqual(self.value("工作频率KHZ"), "2" * limit)
            self.assertEqual(self.value("输入电压V"), "0")
        self.in_each_engine(case)

    def test_a_module_that_fails_after_the_dialog_takes_the_dialog_away(self):
        def case():
            self.let_go(missing=True)
            text = self.until("the start's failure shown", lambda: self.js(
                "const e = document.getElementById('start-failed');"
                "return !e.hidden && e.textContent"))
            self.assertIn("404", text)
            self.assertFalse(self.js(
                f"const d = document.querySelector('{MAIN}'); return !!(d && d.open)"))
            self.assertEqual(self.js("return document.activeElement.id"), "start-again")
        self.in_each_engine(case)


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    support.start_watchdog()
    unittest.main()
