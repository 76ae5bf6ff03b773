#!/usr/bin/python3
"""Orvelin's site on phones and tablets, in Debian's chromium, headless: the
device's viewport, scale and touch screen emulated (DevTools' Emulation), the
finger's taps and presses dispatched as the touch screen's own events
(Input.dispatchTouchEvent: trusted, through the browser's gesture
recognition, as a finger's), the keys through WebDriver.

    phone_test.py SITE_DIR

Nothing waits without a bound: each bound is ten times this machine's first
opening of the page, and a wait that runs out says what was open.
"""
import functools
import http.server
import os
import sys
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import watchdog

SITE = None
DESIGN = [("输入电压V", "310"), ("工作频率KHZ", "50"), ("磁通密度mT", "200"), ("波形系数K", "4"),
          ("磁环外径mm", "25"), ("磁环内径mm", "15"), ("磁环高度mm", "10")]
CALCULATE, HELP = 1008, 101
FINGER = 44  # CSS pixels each way, the least a finger's target may be

# width, height, device scale, touch screen
PHONE = (360, 740, 3, True)
DEVICES = {
    "phone": PHONE,
    "narrowest phone": (320, 568, 2, True),
    "phone in landscape": (740, 360, 3, True),
    "tablet": (768, 1024, 2, True),
}
DESKTOP = (1000, 700, 1, False)

# What the open dialogs show, for the checks: every control's rectangle,
# whether its text fits it (within the pixel that rounding a fractional size
# to whole pixels may take), and the window's size and scrolling.
SHOWN = """
const whole = (e) => e.scrollWidth <= e.clientWidth + 1 && e.scrollHeight <= e.clientHeight + 1;
const box = (e) => { const r = e.getBoundingClientRect();
    return {left: r.left, right: r.right, top: r.top, width: r.width, height: r.height}; };
const dialogs = [...document.querySelectorAll('dialog[open]')];
return {
    viewport: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth, scrollX: window.scrollX,
    dialogs: dialogs.map((d) => ({name: d.getAttribute('aria-label'), box: box(d)})),
    targets: dialogs.flatMap((d) => [...d.querySelectorAll(
        '.client > input, .client > button, .message-buttons > button, .caption-menu,'
        + '.caption-close')].filter((e) => !e.hidden).map((e) => ({
            what: e.getAttribute('aria-label') || e.textContent, box: box(e),
            // the caption's buttons show a picture and a symbol, not a text
            whole: e.closest('.caption') ? true : whole(e)}))),
    texts: dialogs.flatMap((d) => [...d.querySelectorAll('.client > .static, .message')]
        .filter((e) => !e.hidden).map((e) => ({
            what: e.textContent, box: box(e),
            size: parseFloat(getComputedStyle(e).fontSize),
            whole: whole(e)}))),
};
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Device:
    """The served folder and a browser, emulating one device at a time."""

    def __init__(self, minimum_font_size=None):
        handler = functools.partial(QuietHandler, directory=SITE)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--window-size=1000,700", "--lang=zh-CN", "--no-first-run"):
            options.add_argument(argument)
        if minimum_font_size:
            options.add_experimental_option(
                "prefs", {"webkit.webprefs.minimum_font_size": minimum_font_size})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(30)
        self.bound = 30.0
        started = time.monotonic()
        self.emulate(DESKTOP)
        self.bound = max(10.0, 10 * (time.monotonic() - started))

    def close(self):
        self.driver.quit()
        self.server.shutdown()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def wait(self, what, condition):
        deadline = time.monotonic() + self.bound
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.02)
        state = self.js("return [...document.querySelectorAll('dialog[open]')]"
                        ".map(d => d.getAttribute('aria-label'))")
        raise AssertionError(f"{what} did not happen within {self.bound:.0f} s (ten times this "
                             f"machine's first opening); open: {state}")

    def emulate(self, device):
        width, height, scale, touch = device
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=scale, mobile=touch)
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5)
        self.driver.get(self.url)
        self.wait("the main dialog", lambda: self.open_dialogs() == ["Orvelin"])
        self.wait("the focus on 帮助", lambda: self.js(
            "return document.activeElement && document.activeElement.dataset.id === '101'"))

    def open_dialogs(self):
        return self.js("return [...document.querySelectorAll('dialog')].filter(d => d.open)"
                       ".map(d => d.getAttribute('aria-label'))")

    def shown(self):
        return self.js(SHOWN)

    def centre(self, selector):
        point = self.js("const e = document.querySelector(arguments[0]);"
                        "if (!e) return null; const r = e.getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2]", selector)
        self.assertion(point is not None, f"nothing to touch at {selector}")
        return point

    @staticmethod
    def assertion(condition, message):
        if not condition:
            raise AssertionError(message)

    def touch(self, x, y):
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])

    def lift(self):
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, selector):
        self.touch(*self.centre(selector))
        self.lift()

    def menu_entries(self):
        return self.wait("the system menu", lambda: self.js(
            "return [...document.querySelectorAll('[role=menuitem]')].map(e => e.textContent)"))


def control(control_id, dialog="Orvelin"):
    return f'dialog[aria-label="{dialog}"] [data-id="{control_id}"]'


def box(name):
    return f'input[aria-label="{name}"]'


class Checks(unittest.TestCase):
    def assert_fits(self, shown, where):
        """No scrolling sideways, every dialog inside the window, every
        text whole and no smaller than 12 pixels."""
        self.assertLessEqual(shown["scrollWidth"], shown["viewport"], where)
        self.assertEqual(shown["scrollX"], 0, where)
        for dialog in shown["dialogs"]:
            with self.subTest(where=where, dialog=dialog["name"]):
                self.assertGreaterEqual(dialog["box"]["left"], 0)
                self.assertLessEqual(dialog["box"]["right"], shown["viewport"])
        for text in shown["texts"]:
            with self.subTest(where=where, text=text["what"]):
                self.assertTrue(text["whole"], text)
                self.assertGreaterEqual(text["size"], 12)
                self.assertGreaterEqual(text["box"]["left"], 0)
                self.assertLessEqual(text["box"]["right"], shown["viewport"])
        for target in shown["targets"]:
            with self.subTest(where=where, target=target["what"]):
                self.assertTrue(target["whole"], target)
                self.assertGreaterEqual(target["box"]["left"], 0)
                self.assertLessEqual(target["box"]["right"], shown["viewport"])

    def assert_finger_sized(self, shown, where):
        for target in shown["targets"]:
            with self.subTest(where=where, target=target["what"]):
                self.assertGreaterEqual(target["box"]["width"], FINGER, target)
                self.assertGreaterEqual(target["box"]["height"], FINGER, target)


class TouchTest(Checks):
    device = None

    @classmethod
    def setUpClass(cls):
        cls.device = Device()

    @classmethod
    def tearDownClass(cls):
        cls.device.close()

    def setUp(self):
        self.device.emulate(PHONE)

    def test_every_device_fits_the_dialog_and_a_finger(self):
        d = self.device
        for name, device in DEVICES.items():
            d.emulate(device)
            shown = d.shown()
            self.assert_fits(shown, name)
            self.assert_finger_sized(shown, name)

    def test_a_design_computed_by_taps(self):
        d = self.device
        for name, text in DESIGN:
            d.tap(box(name))
            d.wait(f"the focus in {name}", lambda: d.js(
                "return document.activeElement.getAttribute('aria-label') === arguments[0]", name))
            ActionChains(d.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
                .send_keys(text).perform()
        d.tap(control(CALCULATE))
        d.wait("the turns 77.5", lambda: d.js(
            "return document.querySelector(arguments[0]).value === '77.5'", box("匝数T")))

    def test_about_from_the_caption_menu_button_by_touch(self):
        d = self.device
        self.assertEqual(d.js("return document.querySelector('.caption-menu')"
                              ".getAttribute('aria-haspopup')"), "menu")
        d.tap('dialog[aria-label="Orvelin"] .caption-menu')
        entries = d.menu_entries()
        self.assertIn("关于 Orvelin(A)...", entries)
        menu = d.js("const m = document.querySelector('[role=menu]');"
                    "return {name: m.getAttribute('aria-label'), heights: [...m.querySelectorAll("
                    "'[role=menuitem]')].map(e => e.getBoundingClientRect().height),"
                    "right: m.getBoundingClientRect().right, viewport: innerWidth,"
                    "greyed: [...m.querySelectorAll('[aria-disabled=true]')]"
                    ".map(e => e.textContent)}")
        self.assertEqual(menu["name"], "系统菜单")
        self.assertTrue(all(height >= FINGER for height in menu["heights"]), menu)
        self.assertLessEqual(menu["right"], menu["viewport"])
        self.assertEqual([entry.startswith("移动") for entry in menu["greyed"]], [True], menu)
        d.tap('[role=menuitem]:last-child')
        d.wait("the About box", lambda: d.open_dialogs() == ["Orvelin", "关于 Orvelin"])
        shown = d.shown()
        self.assert_fits(shown, "the About box")
        self.assert_finger_sized(shown, "the About box")
        d.tap(control(1, "关于 Orvelin"))
        d.wait("the About box to close", lambda: d.open_dialogs() == ["Orvelin"])

    def test_a_long_press_on_the_background_opens_the_system_menu(self):
        d = self.device
        left, top = d.centre('dialog[aria-label="Orvelin"] .client > .static.text')
        d.touch(left, top)
        try:
            self.assertIn("关于 Orvelin(A)...", d.menu_entries())
        finally:
            d.lift()
        ActionChains(d.driver).send_keys(Keys.ESCAPE).perform()
        d.wait("the menu to close", lambda: not d.js(
            "return document.querySelector('[role=menu]') !== null"))
        self.assertEqual(d.open_dialogs(), ["Orvelin"])

    def test_the_help_message_fits_and_is_described_by_its_text(self):
        d = self.device
        d.tap(control(HELP))
        d.wait("the help message", lambda: d.js(
            "return !!document.querySelector('dialog[role=alertdialog][open]')"))
        described = d.js("const b = document.querySelector('dialog[role=alertdialog]');"
                         "const by = document.getElementById(b.getAttribute('aria-describedby'));"
                         "return [by && by.textContent, b.querySelector('.message').textContent,"
                         "b.getAttribute('aria-modal')]")
        self.assertEqual(described[0], described[1])
        self.assertTrue(described[0].startswith("有问题请发Email"), described)
        self.assertEqual(described[2], "true")
        shown = d.shown()
        self.assert_fits(shown, "the help message")
        self.assert_finger_sized(shown, "the help message")
        d.tap("dialog[role=alertdialog] .message-buttons > button")
        d.wait("the help message to close", lambda: d.open_dialogs() == ["Orvelin"])


class KeyboardTest(Checks):
    """Tab and Shift+Tab go round the dialog, on a desktop and a phone."""

    def test_tab_and_shift_tab_go_round_the_dialog(self):
        d = Device()
        try:
            for name, device in (("desktop", DESKTOP), ("phone", PHONE)):
                d.emulate(device)
                focused = lambda: d.js("return Number(document.activeElement.dataset.id)")  # noqa
                with self.subTest(device=name):
                    ActionChains(d.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
                        .key_up(Keys.SHIFT).perform()
                    self.assertEqual(focused(), CALCULATE)
                    ActionChains(d.driver).send_keys(Keys.TAB).perform()
                    self.assertEqual(focused(), HELP)
        finally:
            d.close()


class LargeTextTest(Checks):
    """The browser's minimum font size (an accessibility setting) makes the
    texts larger than the template's face: the layout grows with them."""

    def test_a_minimum_font_size_clips_nothing(self):
        for size in (16, 20):
            d = Device(minimum_font_size=size)
            try:
                for name, device in (("desktop", DESKTOP), ("phone", PHONE),
                                     ("narrowest phone", DEVICES["narrowest phone"])):
                    d.emulate(device)
                    shown = d.shown()
                    self.assert_fits(shown, f"{name}, at least {size} px")
                    for text in shown["texts"]:
                        with self.subTest(device=name, size=size, text=text["what"]):
                            self.assertGreaterEqual(text["size"], size)
            finally:
                d.close()


if __name__ == "__main__":
    SITE = os.path.abspath(sys.argv[1])
    watchdog.start(900)
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[2:])
