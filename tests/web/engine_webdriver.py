"""Chromium and WebKit through their WebDriver servers (selenium):
chromium-driver, and WebKitWebDriver driving MiniBrowser on an X server of
its own (see engines.py)."""
import base64
import os
import subprocess

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.webkitgtk.service import Service as WebKitService

import engines


class SeleniumBrowser(engines.Browser):
    driver = None

    def _call(self, what, *args):
        try:
            return what(*args)
        except WebDriverException as error:
            raise engines.BrowserError(f"{self.name}: {error.msg}") from None

    def open(self, url):
        self._call(self.driver.get, url)

    def js(self, script, *args, timeout=30):
        self.driver.set_script_timeout(timeout)
        return self._call(self.driver.execute_script, script, *args)

    def perform(self, *sources):
        self._call(self.driver.execute, Command.W3C_ACTIONS, {"actions": list(sources)})
        self._call(self.driver.execute, Command.W3C_CLEAR_ACTIONS)

    def write_screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self._call(self.driver.get_screenshot_as_base64)))

    def windows(self):
        return len(self._call(lambda: self.driver.window_handles))

    def accessible(self, selector, role, name):
        element = self._call(self.driver.find_element, By.CSS_SELECTOR, selector)
        found = (self._call(lambda: element.aria_role),
                 self._call(lambda: element.accessible_name))
        return True if found == (role, name) else f"role {found[0]!r}, name {found[1]!r}"

    def quit(self):
        try:
            self.driver.quit()
        except Exception:  # a browser already gone
            pass


class Chromium(SeleniumBrowser):
    name = "chromium"

    def __init__(self):
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         f"--window-size={engines.WINDOW[0]},{engines.WINDOW[1]}",
                         "--lang=zh-CN", "--no-first-run"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        # The headless window's viewport is less than its size: the same as
        # the other engines'.
        self.set_viewport(*engines.WINDOW)

    def set_viewport(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def cdp(self, command, parameters):
        """A DevTools command: only Chromium has them."""
        return self._call(self.driver.execute_cdp_cmd, command, parameters)


def minibrowser():
    for path in engines.MINIBROWSER:
        if os.access(path, os.X_OK):
            return path
    raise engines.BrowserError("no MiniBrowser (package libwebkit2gtk-4.1-0) in "
                               + ", ".join(engines.MINIBROWSER))


class Xvfb:
    """An X server of the browser's own on the first free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()  # written once the server is ready
        if not number:
            self.process.kill()
            raise engines.BrowserError("Xvfb did not start")
        self.display = f":{number}"

    def stop(self):
        self.process.terminate()
        self.process.wait()


def own_display_environment(display):
    """The environment for a GTK browser on DISPLAY alone: the X server even
    where the machine has a Wayland session, and GTK's own input method, so
    that the machine's (fcitx5, ibus) takes no part in what the test types."""
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("WAYLAND_DISPLAY", "XMODIFIERS")}
    environment.update(DISPLAY=display, GDK_BACKEND="x11",
                       GTK_IM_MODULE="gtk-im-context-simple")
    return environment


class WebKit(SeleniumBrowser):
    name = "webkit"

    def __init__(self):
        self.xvfb = Xvfb()
        self.service = None
        try:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = minibrowser()
            options.add_argument("--automation")
            # WebKitWebDriver starts MiniBrowser with its own environment.
            self.service = WebKitService("/usr/bin/WebKitWebDriver",
                                         env=own_display_environment(self.xvfb.display))
            self.service.start()
            self.driver = RemoteWebDriver(command_executor=self.service.service_url,
                                          options=options)
            self.set_viewport(*engines.WINDOW)
        except BaseException:
            self.quit()
            raise

    def set_viewport(self, width, height):
        # The window's size less the viewport's is its frame and toolbar.
        frame = self.js("return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self._call(self.driver.set_window_rect, 0, 0, width + frame[0], height + frame[1])

    def quit(self):
        if self.driver is not None:
            super().quit()
        if self.service is not None:
            self.service.stop()
        self.xvfb.stop()
