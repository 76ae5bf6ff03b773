#!/usr/bin/python3
"""Start-up of Orvelin's site against two floors, in Debian's chromium,
headless (bench/startup-web.sh builds what it needs and runs this):

    startup_web.py BENCH_SITE RUNS WARMUPS

For each page, the time from the start of the navigation to the first paint
of its dialog: the page marks "orvelin-dialog-painted" in the frame after
the one in which it showed the dialog, as the site's page side does. The
pages, taken in turn for each run: the site itself (index.html), a static page
with the same 23 controls at the same places in the same face and no wasm
(floor-static.html), and that page instantiating an empty module built by the
same toolchain, once as the toolchain's loader does on its own
(floor-module.html) and once as the site instantiates its module
(floor-module-sited.html: bench/web/floor_pages.py says how), and the module
floor once more, as a page of its own. Every load is cold: no HTTP cache, no
service worker. Prints the medians, and the ratios of the medians and the
medians of the per-run ratios, each beside the same ratios of the module
floor to its second copy: what they read when nothing differs.
"""
import functools
import http.server
import statistics
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

PAGES = {"Orvelin": "index.html", "static floor": "floor-static.html",
         "module floor": "floor-module.html", "sited module": "floor-module-sited.html",
         "module again": "floor-module.html"}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    site, runs, warmups = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1000,700"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})

    def measure(page):
        driver.get("about:blank")
        driver.get(url + page)
        return WebDriverWait(driver, 60, poll_frequency=0.01).until(lambda d: d.execute_script(
            "const m = performance.getEntriesByName('orvelin-dialog-painted');"
            "return m.length ? m[0].startTime : null"))

    times = {name: [] for name in PAGES}
    try:
        for run in range(warmups + runs):
            for name, page in PAGES.items():
                value = measure(page)
                if run >= warmups:
                    times[name].append(value)
    finally:
        driver.quit()
        server.shutdown()

    print(f"{runs} runs each, after {warmups} warm-ups; navigation to the dialog's first paint")
    for name in PAGES:
        print(f"  {name:13s} median {statistics.median(times[name]):7.1f} ms")
    def ratios(page, floor):
        pairs = [a / b for a, b in zip(times[page], times[floor])]
        return statistics.median(times[page]) / statistics.median(times[floor]), \
            statistics.median(pairs)

    noise, noise_pairs = ratios("module again", "module floor")
    for floor in ("static floor", "module floor", "sited module"):
        ratio, pairs = ratios("Orvelin", floor)
        print(f"  Orvelin / {floor}: {ratio:.2f} [{noise:.2f}] (median of the pair ratios "
              f"{pairs:.2f} [{noise_pairs:.2f}])")
    print("  [in brackets: the module floor against itself]")


if __name__ == "__main__":
    main()
