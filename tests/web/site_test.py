#!/usr/bin/python3
"""Orvelin's site in a real browser, from the outside: Debian's chromium,
WebKitGTK's MiniBrowser or firefox-esr (engines.py), driven with trusted key
and mouse input (WebDriver actions go through the browser's input pipeline,
as a user's do).

    site_test.py SITE_DIR TEMPLATES.json [--engine=chromium|webkit|firefox]

SITE_DIR is build-web/site; TEMPLATES.json is what dialog_template_rects
writes, the dialogs' templates in dialog units. The engine is chromium
unless --engine or ORVELIN_WEB_ENGINE says otherwise. With
ORVELIN_SCREENSHOTS naming a folder, the dialogs are photographed into it
(ENGINE-main.png, ENGINE-about.png, ENGINE-message.png).

Nothing here waits without a bound. Each wait's bound is scaled by how long
this machine took to open the page the first time, so a slow machine is given
time; when a wait runs out, the page is asked whether it still answers, which
tells a program that hangs or did the wrong thing (the page answers) from a
browser that does not answer at all. A watchdog ends the whole run should
even that not come back.
"""
import functools
import http.server
import json
import os
import sys
import threading
import time
import unittest

import engines
import watchdog
from engines import Keys

SITE = None
ENGINE = None
TEMPLATES = None
MAIN, ABOUT = "102", "100"
DESIGN = [("输入电压V", "310"), ("工作频率KHZ", "50"), ("磁通密度mT", "200"), ("波形系数K", "4"),
          ("磁环外径mm", "25"), ("磁环内径mm", "15"), ("磁环高度mm", "10")]
BOX_NAMES = [name for name, _ in DESIGN] + ["匝数T"]
IDS = {name: 1000 + i for i, name in enumerate(BOX_NAMES)}
CALCULATE, HELP, CANCEL = 1008, 101, 2
SC_CLOSE = 0xF060


class Hang(AssertionError):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site; while the server is offline, every request's
    connection is dropped unanswered, as with no network."""

    def log_message(self, *args):
        pass

    def handle_one_request(self):
        if getattr(self.server, "offline", False):
            self.close_connection = True
            return
        super().handle_one_request()


class Site:
    """The served folder, the browser, and the bounded waits."""

    def __init__(self):
        handler = functools.partial(QuietHandler, directory=SITE)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.browser = engines.start(ENGINE)
        self.bound = 30.0  # until the first opening has been timed
        started = time.monotonic()
        self.open()
        # Ten times the first opening, and never less than ten seconds.
        self.bound = max(10.0, 10 * (time.monotonic() - started))
        # The first visit is left alone until its worker keeps the site, as a
        # visitor's is. WebKitGTK (2.50) leaves a worker that a navigation
        # interrupts while it starts "installing" for good, with every later
        # register() and unregister() in that browser queued behind it; the
        # tests' own quick navigations would do that on a busy machine. What
        # goes wrong here is told by the worker's own tests.
        self.worker_fault = None
        try:
            self.wait("the service worker to keep the site", self.worker_active,
                      self.worker_bound())
        except AssertionError as fault:
            self.worker_fault = fault

    def close(self):
        self.browser.quit()
        self.server.shutdown()

    def js(self, script, *args):
        return self.browser.js(script, *args)

    def wait(self, what, condition, bound=None):
        bound = bound or self.bound
        deadline = time.monotonic() + bound
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.02)
        try:
            self.browser.js("return 1", timeout=5)
        except engines.BrowserError as error:
            raise Hang(f"the browser no longer answers while waiting for {what}: {error}")
        state = self.js("const a = document.activeElement;"
                        "return [...document.querySelectorAll('dialog')].filter(d => d.open)"
                        ".map(d => d.getAttribute('aria-label') + ': ' + d.textContent)"
                        ".concat(['focus: ' + (a ? a.outerHTML.slice(0, 120) : 'none')])")
        raise AssertionError(f"the page answers, but {what} did not happen within "
                             f"{bound:.0f} s; "
                             f"open: {state}")

    def worker_bound(self):
        # The worker is installed in a process of its own, which fetches
        # every file of the site: on a busy machine that is started late,
        # whatever the page's own opening took.
        return max(self.bound, 60.0)

    def worker_active(self):
        return self.js("return navigator.serviceWorker.getRegistration()"
                       ".then(r => !!(r && r.active))")

    def open(self):
        self.browser.open(self.url)
        self.wait("the main dialog", lambda: self.open_dialogs() == ["dialog:Orvelin"])
        self.wait("the focus in the main dialog", lambda: self.focused_id() is not None)

    def open_dialogs(self):
        return self.js("return [...document.querySelectorAll('dialog')].filter(d => d.open)"
                       ".map(d => d.getAttribute('role') + ':' + d.getAttribute('aria-label'))")

    def focused_id(self):
        return self.js("const a = document.activeElement;"
                       "return a && a.dataset.id !== undefined ? Number(a.dataset.id) : null")

    @staticmethod
    def control(control_id, dialog="Orvelin"):
        return f'dialog[aria-label="{dialog}"] [data-id="{control_id}"]'

    @staticmethod
    def box(name):
        return f'input[aria-label="{name}"]'

    def value(self, selector):
        return self.js("return document.querySelector(arguments[0]).value", selector)

    def keys(self, *keys):
        self.browser.keys(*keys)

    def chord(self, modifier, *keys):
        self.browser.chord(modifier, *keys)

    def click(self, selector, dx=0, dy=0, button=0):
        self.browser.click_element(selector, dx, dy, button)

    def type_into(self, name, text):
        self.click(self.box(name))
        self.chord(Keys.CONTROL, "a")
        self.keys(text)

    def photograph(self, what):
        folder = os.environ.get("ORVELIN_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.browser.screenshot(os.path.join(folder, f"{ENGINE}-{what}.png"))

    def calculate(self, design):
        """Types the design's texts into their boxes and presses Calculate,
        which must give the turns of the README's example."""
        for name, text in design:
            self.type_into(name, text)
        self.click(self.control(CALCULATE))
        self.wait("the turns 77.5", lambda: self.value(self.box("匝数T")) == "77.5")

    def wait_message(self, text, whole=True):
        def shown():
            message = self.js("const b = document.querySelector('dialog[role=alertdialog]');"
                              "return b && b.open ? b.querySelector('.message').textContent"
                              " : null")
            return message is not None and (message == text if whole else message.startswith(text))
        self.wait(f'the message box "{text}"', shown)

    def wait_closed(self, what):
        self.wait(f"{what} to close", lambda: self.open_dialogs() == ["dialog:Orvelin"])

    def menu_entries(self):
        return self.wait("a popup menu", lambda: self.js(
            "return [...document.querySelectorAll('[role=menuitem]')].map(e => e.textContent)"))


class SiteTest(unittest.TestCase):
    site = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def setUp(self):
        self.site.open()

    def test_page_is_chinese_named_orvelin_with_icon_manifest_and_worker(self):
        s = self.site
        self.assertEqual(s.js("return document.documentElement.lang"), "zh-CN")
        self.assertEqual(s.js("return document.title"), "Orvelin")
        self.assertTrue(s.js("return !!document.querySelector('link[rel=icon][href=\"icon-32.png\"]')"))
        manifest = s.js("return fetch('manifest.webmanifest').then(r => r.json())")
        self.assertEqual(manifest["name"], "Orvelin")
        if s.worker_fault:
            raise s.worker_fault
        self.assertIs(s.worker_active(), True)

    def test_opens_with_no_network_after_the_first_visit(self):
        s = self.site
        if s.worker_fault:
            raise s.worker_fault
        # setUp opened the page again, through the worker the first visit
        # installed.
        s.wait("the service worker to control the page",
               lambda: s.js("return navigator.serviceWorker.controller !== null"))
        s.server.offline = True
        try:
            s.open()
        finally:
            s.server.offline = False

    def test_names_for_assistive_technology(self):
        s = self.site
        named = [("dialog[aria-label=Orvelin]", "dialog", "Orvelin"),
                 (s.control(CALCULATE), "button", "计算结果"),
                 (s.control(CANCEL), "button", "取消")]
        named += [(s.box(name), "textbox", name) for name in BOX_NAMES]
        for selector, role, name in named:
            with self.subTest(role=role, name=name):
                self.assertIs(s.browser.accessible(selector, role, name), True)

    def test_layout_is_the_template_in_measured_dialog_units(self):
        # The face the site carries gives dialog units of 6 x 12 pixels in
        # every engine, as AR PL UMing gives on the desktop.
        s = self.site
        bx, by = 6, 12
        x = lambda units: (units * bx + 2) // 4  # noqa: E731
        y = lambda units: (units * by + 4) // 8  # noqa: E731
        for template_id, caption, opener in ((MAIN, "Orvelin", None),
                                             (ABOUT, "关于 Orvelin", self.open_about)):
            if opener:
                opener()
            s.photograph("main" if template_id == MAIN else "about")
            template = TEMPLATES[template_id]
            rects = s.js("const d = document.querySelector(`dialog[aria-label=\"${arguments[0]}\"]`);"
                         "const client = d.querySelector('.client').getBoundingClientRect();"
                         "return [client.width, client.height].concat([...d.querySelector('.client')"
                         ".children].map(e => { const r = e.getBoundingClientRect();"
                         "return [r.left - client.left, r.top - client.top, r.width, r.height]; }))",
                         caption)
            with self.subTest(dialog=caption, what="client area"):
                self.assertEqual(rects[:2], [x(template["cx"]), y(template["cy"])])
            for control, rect in zip(template["controls"], rects[2:]):
                size = [32, 32] if control["icon"] else [x(control["cx"]), y(control["cy"])]
                with self.subTest(dialog=caption, control=control["index"], id=control["id"]):
                    self.assertEqual(rect, [x(control["x"]), y(control["y"])] + size)
            if caption == "Orvelin":
                # The desktop's main dialog in AR PL UMing is 480 x 300 pixels.
                self.assertEqual(rects[:2], [480, 300])

    def test_typing_a_design_and_pressing_calculate(self):
        self.site.calculate(DESIGN)

    def test_full_width_digits_read_as_their_ascii_twins(self):
        s = self.site
        s.calculate([(name, {"310": "３１０", "50": "５０"}.get(text, text)) for name, text in DESIGN])
        self.assertEqual(s.value(s.box("输入电压V")), "310")

    def copy_text(self, text):
        # The text is copied as a person copies it, with the keyboard from a
        # text area put in the dialog for it: the same in every engine, and
        # with no permission asked for.
        s = self.site
        s.js("const t = document.createElement('textarea'); t.id = 'copied';"
             "t.value = arguments[0];"
             "document.querySelector('dialog[aria-label=Orvelin]').append(t);", text)
        s.click("#copied")
        s.chord(Keys.CONTROL, "a", "c")
        s.js("document.getElementById('copied').remove()")

    def test_paste_goes_in_cut_at_its_first_line_break(self):
        s = self.site
        self.copy_text("310\r\n5\n")
        s.type_into("输入电压V", "")
        s.chord(Keys.CONTROL, "v")
        s.wait("the pasted first line", lambda: s.value(s.box("输入电压V")) == "310")

    def test_paste_past_the_length_limit_goes_in_not_at_all(self):
        # The browser itself would paste as much as fits. A key typed after
        # the pastes shows they have been taken: it goes in after what they
        # left, or not at all into a full box.
        s = self.site
        for digits, kept in ((4097, "5"), (4096, "7" * 4096)):
            self.copy_text("7" * digits)
            s.type_into("输入电压V", "")
            s.chord(Keys.CONTROL, "v")
            s.chord(Keys.CONTROL, "v")  # a second paste into the full box goes in not at all
            s.keys("5")
            s.wait(f"the box after pasting {digits} digits",
                   lambda: s.value(s.box("输入电压V")) == kept)

    def test_tab_order_is_the_templates(self):
        s = self.site
        order = [c["id"] for c in TEMPLATES[MAIN]["controls"] if c["tabStop"]]
        self.assertEqual(s.focused_id(), order[0])
        seen = [s.focused_id()]
        for _ in order[1:]:
            s.keys(Keys.TAB)
            seen.append(s.focused_id())
        self.assertEqual(seen, order)
        s.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(s.focused_id(), order[-2])

    def test_enter_in_a_box_presses_the_default_button_and_the_focus_comes_back(self):
        s = self.site
        s.click(s.box("磁通密度mT"))
        s.keys(Keys.ENTER)
        s.wait_message("有问题请发Email：orvelin@example.com", whole=False)
        s.keys(Keys.ENTER)
        s.wait_closed("the help message")
        self.assertEqual(s.focused_id(), IDS["磁通密度mT"])

    def test_f1_shows_the_help_message_and_not_the_browsers_help(self):
        s = self.site
        s.keys(Keys.F1)
        s.wait_message("本程序没有帮助文件。")
        s.photograph("message")
        self.assertEqual(s.browser.windows(), 1)
        s.keys(Keys.ESCAPE)
        s.wait_closed("the help message")
        self.assertEqual(s.open_dialogs(), ["dialog:Orvelin"])

    def test_a_bad_box_is_prompted_for_and_selected(self):
        s = self.site
        s.calculate(DESIGN)
        s.type_into("工作频率KHZ", "5O")
        s.type_into("磁环高度mm", "x")
        s.click(s.control(CALCULATE))
        s.wait_message("请输入一个数字。")
        s.keys(Keys.ENTER)
        s.wait_closed("the prompt")
        self.assertEqual(s.focused_id(), IDS["工作频率KHZ"])
        self.assertEqual(s.js("const a = document.activeElement;"
                              "return [a.value, a.selectionStart, a.selectionEnd]"), ["50", 0, 2])
        self.assertEqual(s.value(s.box("磁环高度mm")), "10")

    def open_about(self):
        s = self.site
        s.chord(Keys.ALT, " ")
        entries = s.menu_entries()
        self.assertEqual(entries[-1].startswith("关于 Orvelin"), True, entries)
        s.keys(Keys.ARROW_UP, Keys.ENTER)
        s.wait("the About box", lambda: s.open_dialogs() == ["dialog:Orvelin",
                                                            "dialog:关于 Orvelin"])

    def test_about_from_the_system_menu_is_modal_and_gives_the_focus_back(self):
        s = self.site
        s.click(s.box("波形系数K"))
        self.open_about()
        # The main dialog takes no input while the About box is open.
        s.js("document.querySelector('dialog[aria-label=Orvelin] [data-id=\"2\"]').focus()")
        self.assertNotEqual(s.focused_id(), CANCEL)
        s.keys(Keys.ENTER)
        s.wait_closed("the About box")
        self.assertEqual(s.focused_id(), IDS["波形系数K"])

    def test_system_menu_from_the_caption_icon_and_the_background(self):
        s = self.site
        s.click("dialog[aria-label=Orvelin] .caption-icon")
        self.assertIn("关于 Orvelin(A)...", s.menu_entries())
        # The close entry is read by its name, its shortcut apart.
        close = f'[role=menuitem][data-command="{SC_CLOSE}"]'
        self.assertIs(s.browser.accessible(close, "menuitem", "关闭(C)"), True)
        s.keys(Keys.ESCAPE)
        s.wait("the menu to close", lambda: not s.js(
            "return document.querySelector('[role=menu]') !== null"))
        s.click("dialog[aria-label=Orvelin] .client", -200, 130, button=2)
        self.assertIn("关于 Orvelin(A)...", s.menu_entries())
        s.keys(Keys.ESCAPE)
        s.wait("the menu to close", lambda: not s.js(
            "return document.querySelector('[role=menu]') !== null"))
        self.assertEqual(s.open_dialogs(), ["dialog:Orvelin"])

    def test_every_ending_leaves_the_end_page_that_opens_it_again(self):
        s = self.site
        endings = {
            "Escape": lambda: s.keys(Keys.ESCAPE),
            "取消": lambda: s.click(s.control(CANCEL)),
            "the close box": lambda: s.click("dialog[aria-label=Orvelin] .caption-close"),
        }
        for name, end in endings.items():
            with self.subTest(ending=name):
                s.open()
                end()
                s.wait("the end page", lambda: s.js(
                    "return !document.getElementById('ended').hidden"))
                self.assertEqual(s.open_dialogs(), [])
                s.click("#open-again")
                s.wait("the main dialog again", lambda: s.open_dialogs() == ["dialog:Orvelin"])


if __name__ == "__main__":
    ENGINE = engines.engine_from_arguments(sys.argv)
    SITE = os.path.abspath(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as f:
        TEMPLATES = json.load(f)
    watchdog.start(900)
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:])
