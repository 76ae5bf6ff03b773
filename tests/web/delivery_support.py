"""What the site's delivery tests share (update_test.py,
start_failure_test.py, single_file_test.py): the site served as
scripts/run.sh --web serves it (tools/web/serve.py), a chromium to open it
in, and the check that an opened page started and computes, which needs of
its browser only js, keys and click, and so takes any engine's driver.

Nothing waits on the clock: each wait polls for its event, and its bound
(a minute) is there only to fail a page that never gets there; the whole run
has a watchdog besides (WATCHDOG_SECONDS).
"""
import functools
import os
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
import serve  # noqa: E402 (tools/web/serve.py, found through the path above)
import watchdog  # noqa: E402 (beside this file)

BOUND = 60
WATCHDOG_SECONDS = 600
DESIGN = [("输入电压V", "310"), ("工作频率KHZ", "50"), ("磁通密度mT", "200"), ("波形系数K", "4"),
          ("磁环外径mm", "25"), ("磁环内径mm", "15"), ("磁环高度mm", "10")]
CALCULATE = 1008


def start_watchdog():
    """The run's watchdog (watchdog.py), at WATCHDOG_SECONDS."""
    watchdog.start(WATCHDOG_SECONDS)


class Served:
    """SITE served on a free port as run.sh --web serves it, with each
    answer's path and status kept; the paths in MISSING answered 404."""

    def __init__(self, site, missing=()):
        self.answers = []
        served = self

        class Handler(serve.Handler):
            def send_head(self):
                if self.path.split("?")[0].lstrip("/") in missing:
                    self.send_error(404)
                    return None
                return super().send_head()

            def send_response(self, code, message=None):
                served.answers.append((self.path, code))
                super().send_response(code, message)

            def log_message(self, *args):
                pass

        self.server = serve.Server(("127.0.0.1", 0), functools.partial(Handler, directory=site))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def chromium(*arguments):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,700",
                     "--lang=zh-CN", "--no-first-run", *arguments):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(BOUND)
    return driver


def wait(driver, what, condition):
    return WebDriverWait(driver, BOUND, poll_frequency=0.05).until(
        lambda d: condition(), message=f"{what} did not happen within {BOUND} s")


def main_dialog_open(driver):
    return driver.execute_script(
        "const d = document.querySelector('dialog[aria-label=\"Orvelin\"]'); return !!(d && d.open)")


class WebDriverPage:
    """A selenium session (chromium's here; WebKitWebDriver's too) seen
    through the few calls opens_and_computes makes: js (a function body),
    keys (trusted key presses) and click (trusted, at viewport CSS pixels),
    which a driver over WebDriver BiDi can have as well."""

    def __init__(self, driver):
        self.driver = driver

    def js(self, body, *args):
        return self.driver.execute_script(body, *args)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()


def opens_and_computes(page):
    """The page just opened in PAGE (anything with js, keys and click:
    WebDriverPage, or another engine's driver) starts its program and
    computes the README's design: its main dialog opens, the design typed
    into its boxes and Calculate, all by trusted input, give 77.5 turns."""
    def until(what, condition):
        deadline = time.monotonic() + BOUND
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not happen within {BOUND} s")
            time.sleep(0.05)

    def click_on(selector):
        x, y = page.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2]", selector)
        page.click(round(x), round(y))

    until("the main dialog", lambda: page.js(
        "const d = document.querySelector('dialog[aria-label=\"Orvelin\"]'); return !!(d && d.open)"))
    for name, text in DESIGN:
        box = f'input[aria-label="{name}"]'
        click_on(box)
        page.js("document.querySelector(arguments[0]).select()", box)
        page.keys(*text)
    click_on(f'dialog[aria-label="Orvelin"] [data-id="{CALCULATE}"]')
    until("the turns 77.5", lambda: page.js(
        "return document.querySelector('input[aria-label=\"匝数T\"]').value") == "77.5")


def face_loaded(page):
    return page.js(
        "return [...document.fonts].some(f => f.family.replace(/[\"']/g, '') === 'Orvelin Song'"
        " && f.status === 'loaded')")
