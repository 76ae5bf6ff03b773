"""The three browser engines the site is tested in, behind one interface:
Debian's chromium through chromium-driver, WebKitGTK's MiniBrowser through
WebKitWebDriver (on an X server of its own, so that no window manager or
desktop of the machine's takes part), and firefox-esr through its own remote
agent (WebDriver BiDi, spoken here over python3-websockets: Debian has no
geckodriver).

    browser = engines.start("firefox")     # or open_in_engine(engine, url)
    browser.open(url)
    browser.js("return document.title")    # a function body, as WebDriver's
    browser.keys("3", "1", Keys.TAB)       # trusted input, WebDriver actions
    browser.click(x, y)                    # viewport CSS pixels
    browser.quit()

Every input goes through WebDriver actions, which the browser takes through
its own input pipeline as it takes a person's; the actions are built once
here (the W3C form that both WebDriver and WebDriver BiDi take) and only sent
differently.
"""
import os

from selenium.webdriver.common.keys import Keys  # noqa: F401 (for the tests)

ENGINES = ("chromium", "webkit", "firefox")
WINDOW = (1000, 700)
MINIBROWSER = ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
               "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser",
               "/usr/libexec/webkit2gtk-4.1/MiniBrowser")


class BrowserError(Exception):
    """The browser did not answer, or its driver refused a command."""


def engine_from_arguments(argv, default="chromium"):
    """The engine named by --engine=NAME in ARGV (taken out of it), else by
    ORVELIN_WEB_ENGINE, else DEFAULT."""
    engine = os.environ.get("ORVELIN_WEB_ENGINE", default)
    for argument in list(argv):
        if argument.startswith("--engine="):
            engine = argument.split("=", 1)[1]
            argv.remove(argument)
    if engine not in ENGINES:
        raise SystemExit(f"unknown engine {engine!r}: one of {', '.join(ENGINES)}")
    return engine


def start(engine):
    """A new browser of ENGINE ("chromium", "webkit" or "firefox") with an
    empty profile, its viewport WINDOW, showing nothing yet."""
    if engine == "firefox":
        from engine_firefox import Firefox
        return Firefox()
    from engine_webdriver import Chromium, WebKit
    return {"chromium": Chromium, "webkit": WebKit}[engine]()


def open_in_engine(engine, url):
    """A new browser of ENGINE showing URL (http:, or file: for a page opened
    from disk); the caller quits it."""
    browser = start(engine)
    try:
        browser.open(url)
    except BaseException:
        browser.quit()
        raise
    return browser


def key_actions(keys, held=()):
    """The W3C key source that presses each of KEYS in turn (a character or
    a selenium Keys value) while the modifiers HELD are down."""
    actions = [{"type": "keyDown", "value": m} for m in held]
    for key in keys:
        for character in key:
            actions += [{"type": "keyDown", "value": character},
                        {"type": "keyUp", "value": character}]
    actions += [{"type": "keyUp", "value": m} for m in reversed(held)]
    return {"type": "key", "id": "keyboard", "actions": actions}


def pointer_actions(x, y, button=0, kind="mouse"):
    """The W3C pointer source that presses and lets go at (X, Y) in the
    viewport: BUTTON 0 the primary, 2 the secondary; KIND "touch" a finger."""
    return {"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": round(x), "y": round(y),
                         "origin": "viewport", "duration": 0},
                        {"type": "pointerDown", "button": button},
                        {"type": "pointerUp", "button": button}]}


class Browser:
    """What every engine offers; the subclasses send it."""

    name = None

    def open(self, url):
        raise NotImplementedError

    def js(self, script, *args, timeout=30):
        """Runs SCRIPT, a function body taking ARGS as `arguments`, and gives
        its value (a promise's once settled)."""
        raise NotImplementedError

    def perform(self, *sources):
        """Performs W3C action SOURCES (key_actions, pointer_actions)."""
        raise NotImplementedError

    def set_viewport(self, width, height):
        """Makes the page's viewport WIDTH x HEIGHT CSS pixels (at the
        device scale 1, with a mouse: a narrow desktop window, not a phone)."""
        raise NotImplementedError

    def screenshot(self, path):
        """Writes what the page shows, once what it has changed is drawn."""
        self.js("return new Promise(drawn =>"
                " requestAnimationFrame(() => requestAnimationFrame(drawn)))")
        self.write_screenshot(path)

    def write_screenshot(self, path):
        raise NotImplementedError

    def windows(self):
        """How many top-level windows (tabs) the browser has."""
        raise NotImplementedError

    def accessible(self, selector, role, name):
        """Whether the element SELECTOR has the role ROLE and the name NAME
        in the browser's accessibility tree; a text saying what it has when
        the engine can tell."""
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError

    # Built on the above, the same in every engine.

    def keys(self, *keys):
        self.perform(key_actions(keys))

    def chord(self, modifier, *keys):
        self.perform(key_actions(keys, held=(modifier,)))

    def center(self, selector):
        """The centre of the element SELECTOR in the viewport, scrolled into
        view first."""
        return self.js("const e = document.querySelector(arguments[0]);"
                       "if (!e) return null;"
                       "e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
                       "const r = e.getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2]", selector)

    def click(self, x, y, button=0):
        self.perform(pointer_actions(x, y, button))

    def tap(self, x, y):
        """A finger's tap: chromium and Firefox give the page touch and
        pointer events of a touch; WebKitGTK's driver gives a mouse's."""
        self.perform(pointer_actions(x, y, kind="touch"))

    def click_element(self, selector, dx=0, dy=0, button=0):
        """A click on the element SELECTOR, (DX, DY) from its centre."""
        where = self.center(selector)
        if where is None:
            raise BrowserError(f"no element {selector} to click")
        self.click(where[0] + dx, where[1] + dy, button)
