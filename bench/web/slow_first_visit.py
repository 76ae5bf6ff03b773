#!/usr/bin/python3
"""A first visit to Orvelin's site over a slow phone network on a slow
phone, against the static floor page, in Debian's chromium, headless
(bench/startup-web.sh builds what it needs and runs this):

    slow_first_visit.py BENCH_SITE SITE RUNS

BENCH_SITE is the benchmark's copy of the site with its floor pages; SITE
the site as built. Both are served as a host serves them: gzipped, with
Last-Modified (tools/web/serve.py, as scripts/run.sh --web). The network
has a 150 ms round trip and 1.6 Mbit/s down (0.75 up), the processor is
slowed four times (Chrome DevTools' network and processor emulation), and
every load is cold: no HTTP cache, no service worker. For each page, the
time from the start of the navigation to the dialog being usable: the page
marks "orvelin-dialog-painted" in the frame after the one in which it showed
the dialog with its first box there to take a key. The pages, in turn for
each run: the site, the static floor (floor-static.html: the same 23
controls, the same face and style sheet, no wasm), and the static floor
again, whose ratio to the first shows the noise.

Then what a first visit transfers: the bytes the server sent (headers and
gzipped bodies) for one visit in a fresh browser with its HTTP cache and its
service worker, once the page is usable and once the worker keeps the site.
"""
import functools
import os
import statistics
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web"))
import serve  # noqa: E402 (tools/web/serve.py)

PAGES = [("Orvelin", "index.html"), ("static floor", "floor-static.html"),
         ("static floor again", "floor-static.html")]
NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
           "uploadThroughput": 0.75e6 / 8}


class Counted:
    """A folder served as run.sh --web serves it, with the bytes sent
    counted."""

    def __init__(self, folder):
        self.sent = 0
        lock = threading.Lock()
        counted = self

        class Writer:
            def __init__(self, inner):
                self.inner = inner

            def write(self, data):
                with lock:
                    counted.sent += len(data)
                return self.inner.write(data)

            def __getattr__(self, name):
                return getattr(self.inner, name)

        class Handler(serve.Handler):
            def setup(self):
                super().setup()
                self.wfile = Writer(self.wfile)

            def log_message(self, *args):
                pass

        self.server = serve.Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def close(self):
        self.server.shutdown()


def chromium():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1000,700"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def usable(driver):
    return WebDriverWait(driver, 120, poll_frequency=0.01).until(lambda d: d.execute_script(
        "const m = performance.getEntriesByName('orvelin-dialog-painted');"
        "return m.length ? m[0].startTime : null"))


def timings(bench_site, runs):
    served = Counted(bench_site)
    driver = chromium()
    for command, parameters in (("Network.enable", {}),
                                ("Network.setCacheDisabled", {"cacheDisabled": True}),
                                ("Network.setBypassServiceWorker", {"bypass": True}),
                                ("Network.emulateNetworkConditions", NETWORK),
                                ("Emulation.setCPUThrottlingRate", {"rate": 4})):
        driver.execute_cdp_cmd(command, parameters)
    times = {name: [] for name, _ in PAGES}
    try:
        for run in range(runs + 1):  # the first run warms the browser up
            for name, page in PAGES:
                driver.get("about:blank")
                driver.get(served.url + page)
                value = usable(driver)
                if run:
                    times[name].append(value)
    finally:
        driver.quit()
        served.close()
    return times


def transfer(site):
    served = Counted(site)
    driver = chromium()
    try:
        driver.get(served.url)
        usable(driver)
        at_usable = served.sent
        driver.set_script_timeout(120)
        driver.execute_async_script("navigator.serviceWorker.ready.then(arguments[0])")
        return at_usable, served.sent
    finally:
        driver.quit()
        served.close()


def main():
    bench_site, site, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    times = timings(bench_site, runs)
    print(f"First visit, 150 ms round trip, 1.6 Mbit/s, processor 4x slower, gzipped: {runs} runs "
          "each after a warm-up; navigation to the dialog usable")
    for name, _ in PAGES:
        print(f"  {name:18s} median {statistics.median(times[name]):7.1f} ms")
    for name in ("Orvelin", "static floor again"):
        pairs = [a / b for a, b in zip(times[name], times["static floor"])]
        ratio = statistics.median(times[name]) / statistics.median(times["static floor"])
        print(f"  {name} / static floor: {ratio:.2f} (median of the pair ratios "
              f"{statistics.median(pairs):.2f})")
    at_usable, in_all = transfer(site)
    print(f"  a first visit sends {at_usable / 1000:.1f} KB until the dialog is usable, "
          f"{in_all / 1000:.1f} KB once the worker keeps the site (headers and gzipped bodies)")


if __name__ == "__main__":
    main()
