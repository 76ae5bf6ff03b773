"""The browser tests' last resort: a browser that stops answering must fail
the run, not hang it.

    watchdog.start(900)   # at the start of a test program's run
"""
import os
import sys
import threading


def start(seconds):
    """Ends the process, with exit status 2 and a line saying why, should the
    run not have ended within SECONDS."""
    name = os.path.basename(sys.argv[0])

    def bark():
        print(f"{name}: the whole run took more than {seconds} s; ended by the watchdog",
              file=sys.stderr, flush=True)
        os._exit(2)
    timer = threading.Timer(seconds, bark)
    timer.daemon = True
    timer.start()
