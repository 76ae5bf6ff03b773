"""What the site's delivery tests share (update_test.py,
start_failure_test.py, single_file_test.py): the site served as
scripts/run.sh --web serves it (tools/web/serve.py), a chromium to open it
in, and the check that an opened page started and computes, which takes any
WebDriver session and so any engine's.

Nothing waits on the clock: each wait polls for its event, and its bound
(a minute) is there only to fail a page that never gets there; the whole run
has a watchdog besides (WATCHDOG_SECONDS).
"""
import functools
import os
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
import serve  # noqa: E402 (tools/web/serve.py, found through the path above)

BOUND = 60
WATCHDOG_SECONDS = 600
DESIGN = [("输入电压V", "310"), ("工作频率KHZ", "50"), ("磁通密度mT", "200"), ("波形系数K", "4"),
          ("磁环外径mm", "25"), ("磁环内径mm", "15"), ("磁环高度mm", "10")]
CALCULATE = 1008


def start_watchdog():
    """Ends the process should the run not end in WATCHDOG_SECONDS: a
    browser that stops answering must fail the test, not hang it."""
    def expire():
        print(f"watchdog: the run took more than {WATCHDOG_SECONDS} s; the browser no longer "
              "answers", file=sys.stderr, flush=True)
        os._exit(3)
    timer = threading.Timer(WATCHDOG_SECONDS, expire)
    timer.daemon = True
    timer.start()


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


def opens_and_computes(driver):
    """The page just opened in DRIVER (any engine's WebDriver session) starts
    its program and computes the README's design: its main dialog opens,
    the design typed into its boxes and Calculate give 77.5 turns."""
    wait(driver, "the main dialog", lambda: main_dialog_open(driver))
    for name, text in DESIGN:
        box = driver.find_element(By.CSS_SELECTOR, f'input[aria-label="{name}"]')
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text)
    driver.find_element(By.CSS_SELECTOR, f'dialog[aria-label="Orvelin"] [data-id="{CALCULATE}"]').click()
    turns = driver.find_element(By.CSS_SELECTOR, 'input[aria-label="匝数T"]')
    wait(driver, "the turns 77.5", lambda: turns.get_attribute("value") == "77.5")


def face_loaded(driver):
    return driver.execute_script(
        "return [...document.fonts].some(f => f.family.replace(/[\"']/g, '') === 'Orvelin Song'"
        " && f.status === 'loaded')")
