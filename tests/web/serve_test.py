#!/usr/bin/python3
"""tools/web/serve.py, which scripts/run.sh --web serves the site with:

    serve_test.py SITE_DIR

It serves gzipped what a host gzips, with Last-Modified and no
Cache-Control, and answers "unchanged" when asked; bad requests get an
answer or one line, never a traceback; a second copy on a busy port says so
in one line and ends before its build command runs. Each copy is waited for
by the line it prints, not by the clock.
"""
import gzip
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import unittest

SITE = None
SERVE = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "web", "serve.py")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Serve(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.port = free_port()
        cls.log = tempfile.TemporaryFile()
        cls.server = subprocess.Popen(["/usr/bin/python3", SERVE, str(cls.port), SITE],
                                      stdout=subprocess.PIPE, stderr=cls.log, text=True)
        cls.served_line = cls.server.stdout.readline()

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=60)
        cls.log.close()

    def request(self, path, headers=None, raw=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=60)
        try:
            if raw is not None:
                connection.connect()
                connection.sock.sendall(raw)
                return connection.sock.recv(65536)
            connection.request("GET", path, headers=headers or {})
            response = connection.getresponse()
            return response, response.read()
        finally:
            connection.close()

    def test_serves_gzipped_as_a_host_does(self):
        self.assertIn(f"http://127.0.0.1:{self.port}/", self.served_line)
        for path, name, gzipped in [("/", "index.html", True), ("/orvelin.wasm", "orvelin.wasm", True),
                                    ("/orvelin.css", "orvelin.css", True),
                                    ("/orvelin-song.woff2", "orvelin-song.woff2", False),
                                    ("/icon-16.png", "icon-16.png", False)]:
            with self.subTest(path):
                response, body = self.request(path, {"Accept-Encoding": "gzip, deflate, br"})
                self.assertEqual(response.status, 200)
                with open(os.path.join(SITE, name), "rb") as f:
                    expected = f.read()
                self.assertEqual(gzip.decompress(body) if gzipped else body, expected)
                self.assertEqual(response.getheader("Content-Encoding"), "gzip" if gzipped else None)
                self.assertIsNone(response.getheader("Cache-Control"))
                modified = response.getheader("Last-Modified")
                self.assertIsNotNone(modified)
                again, body = self.request(path, {"Accept-Encoding": "gzip",
                                                  "If-Modified-Since": modified})
                self.assertEqual((again.status, body), (304, b""))
        response, _ = self.request("/orvelin.wasm")
        self.assertEqual(response.getheader("Content-Type"), "application/wasm")

    def test_bad_requests_get_an_answer_and_no_traceback(self):
        for path, headers in [("/%00", {}), ("/a%00b/", {}), ("/index.html%00.txt", {"Accept-Encoding": "gzip"}),
                              ("/", {"Range": "bytes=99999-1"}), ("/", {"Range": "bytes=--,x"}),
                              ("/", {"Accept-Encoding": "gzip", "If-Modified-Since": "yesterday"}),
                              ("/../../../etc/passwd", {}), ("/" + "a" * 5000, {})]:
            with self.subTest(path=path[:40], headers=headers):
                response, _ = self.request(path, headers)
                self.assertIn(response.status, (200, 400, 404, 414))
        for raw in (b"\x00\xff garbage\r\n\r\n", b"GET\r\n\r\n", b"GET / HTTP/9.9\r\n\r\n"):
            with self.subTest(raw=raw):
                self.request(None, raw=raw)
        self.request("/")  # the server still answers
        self.log.seek(0)
        self.assertNotIn(b"Traceback", self.log.read())

    def test_a_second_copy_on_the_busy_port_ends_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            built = os.path.join(folder, "built")
            second = subprocess.run(["/usr/bin/python3", SERVE, str(self.port), folder,
                                     "touch", built], capture_output=True, text=True, timeout=60)
            self.assertEqual(second.returncode, 1)
            self.assertEqual(len(second.stderr.strip().splitlines()), 1, second.stderr)
            self.assertIn(str(self.port), second.stderr)
            self.assertFalse(os.path.exists(built), "the build ran though the port was busy")
        self.assertIsNone(self.server.poll(), "the first copy still serves")
        self.request("/")


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
