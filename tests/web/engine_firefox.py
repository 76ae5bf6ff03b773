"""Firefox (Debian's firefox-esr) through its built-in remote agent: a small
WebDriver BiDi client over python3-websockets (see engines.py).

The agent's socket is read by an asyncio loop on a thread of its own; each
command waits for its answer with a bound, so that a page that never yields
makes a command fail instead of hanging the test."""
import asyncio
import base64
import itertools
import json
import re
import shutil
import subprocess
import tempfile
import threading

import websockets

import engines

# Said to the profile before the start. The agent sets its own preferences for
# automation (no first-run pages, no updates, no telemetry) besides these.
PREFERENCES = {
    "intl.accept_languages": "zh-CN",
    "browser.shell.checkDefaultBrowser": False,
}


def local_value(value):
    """VALUE (None, a bool, number, text, list or dict) as a BiDi local value."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, local_value(v)] for k, v in value.items()]}
    raise TypeError(f"no BiDi value for {value!r}")


def python_value(remote):
    """A BiDi remote value as what selenium would give for it."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number" and isinstance(value, str):
        return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                "-Infinity": float("-inf")}[value]
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [python_value(v) for v in value or []]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else python_value(k): python_value(v) for k, v in value}
    if kind in ("string", "number", "boolean", "bigint"):
        return value
    return {"type": kind, "sharedId": remote.get("sharedId")}


class Firefox(engines.Browser):
    name = "firefox"

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="orvelin-firefox-")
        with open(f"{self.profile}/user.js", "w", encoding="utf-8") as f:
            for key, value in PREFERENCES.items():
                f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        port = None
        # A browser that neither listens nor ends within a minute is ended.
        stuck = threading.Timer(60, self.process.kill)
        stuck.start()
        for line in self.process.stdout:  # until the agent says where it listens
            found = re.search(r"WebDriver BiDi listening on ws://[^:]+:(\d+)", line)
            if found:
                port = int(found.group(1))
                break
        stuck.cancel()
        if port is None:
            self._stop_process()
            raise engines.BrowserError("firefox-esr ended before its remote agent listened")
        # What the browser writes from now on is not read: drain it.
        threading.Thread(target=self.process.stdout.read, daemon=True).start()
        self.loop = asyncio.new_event_loop()
        threading.Thread(target=self.loop.run_forever, daemon=True).start()
        self.ids = itertools.count(1)
        self.waiting = {}
        try:
            self.socket = self._run(self._connect(f"ws://127.0.0.1:{port}/session"), 30)
            asyncio.run_coroutine_threadsafe(self._read(), self.loop)
            self.command("session.new", {"capabilities": {}})
            tree = self.command("browsingContext.getTree", {"maxDepth": 0})
            self.context = tree["contexts"][0]["context"]
            self.set_viewport(*engines.WINDOW)
        except BaseException:
            self.quit()
            raise

    def _run(self, coroutine, timeout):
        future = asyncio.run_coroutine_threadsafe(coroutine, self.loop)
        try:
            return future.result(timeout)
        except TimeoutError:
            future.cancel()
            raise engines.BrowserError(f"firefox: no answer within {timeout} s") from None

    @staticmethod
    async def _connect(url):
        return await websockets.connect(url, max_size=None, ping_interval=None)

    async def _read(self):
        try:
            async for text in self.socket:
                message = json.loads(text)
                answer = self.waiting.pop(message.get("id"), None)
                if answer is not None and not answer.done():
                    answer.set_result(message)
        except websockets.ConnectionClosed:
            pass
        for answer in self.waiting.values():
            if not answer.done():
                answer.set_exception(engines.BrowserError("firefox: the connection closed"))

    async def _send(self, method, params):
        number = next(self.ids)
        answer = self.loop.create_future()
        self.waiting[number] = answer
        await self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        return await answer

    # A command's answer is waited for as long as a starved machine may take
    # (an accessibility query once took more than 30 s there); only a
    # browser that no longer answers waits it out.
    def command(self, method, params, timeout=120):
        message = self._run(self._send(method, params), timeout)
        if message.get("type") == "error":
            raise engines.BrowserError(f"firefox: {method}: {message.get('error')}: "
                                       f"{message.get('message')}")
        return message["result"]

    def open(self, url):
        self.command("browsingContext.navigate",
                     {"context": self.context, "url": url, "wait": "complete"}, timeout=120)

    def js(self, script, *args, timeout=120):
        result = self.command("script.callFunction", {
            "functionDeclaration": f"async function () {{ {script}\n}}",
            "arguments": [local_value(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": True,
            "resultOwnership": "none"}, timeout=timeout)
        if result["type"] == "exception":
            raise engines.BrowserError(f"firefox: script: {result['exceptionDetails']['text']}")
        return python_value(result["result"])

    def perform(self, *sources):
        self.command("input.performActions", {"context": self.context, "actions": list(sources)})
        self.command("input.releaseActions", {"context": self.context})

    def set_viewport(self, width, height):
        self.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": 1})

    def write_screenshot(self, path):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})
        with open(path, "wb") as f:
            f.write(base64.b64decode(data["data"]))

    def windows(self):
        return len(self.command("browsingContext.getTree", {"maxDepth": 0})["contexts"])

    def accessible(self, selector, role, name):
        """Firefox's agent cannot say what an element's name is, only find the
        elements with a given role and name: the element must be among them."""
        def shared_ids(locator):
            found = self.command("browsingContext.locateNodes",
                                 {"context": self.context, "locator": locator})
            return [n["sharedId"] for n in found["nodes"]]
        wanted = shared_ids({"type": "css", "value": selector})
        if not wanted:
            return "no such element"
        named = shared_ids({"type": "accessibility", "value": {"role": role, "name": name}})
        return True if wanted[0] in named else "another role or name"

    def _stop_process(self):
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def quit(self):
        try:
            if getattr(self, "socket", None) is not None:
                self.command("session.end", {}, timeout=10)
                self._run(self.socket.close(), 10)
        except Exception:  # a browser already gone
            pass
        self.loop.call_soon_threadsafe(self.loop.stop)
        self._stop_process()
