#!/usr/bin/python3
"""Serves the site on this machine alone, as a static host does, for
scripts/run.sh --web:

    serve.py PORT SITE_DIR [BUILD_COMMAND...]

The port is taken first: when it is busy (another copy serves already) this
says so in one line and ends, before BUILD_COMMAND (which writes SITE_DIR
afresh) runs, so the first copy and its folder are left alone. Then the
build runs, and the folder is served until interrupted: with Last-Modified
and no Cache-Control, as many hosts serve, and the text files (the page, the
module, the style sheet...) gzipped for a browser that accepts it, as hosts
do. A bad request (a NUL in the path, a broken connection) is answered or
logged in one line, never with a traceback.
"""
import email.utils
import gzip
import http.server
import io
import os
import subprocess
import sys

COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".svg", ".txt", ".TXT", ".json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".woff2": "font/woff2"}

    def send_head(self):
        try:
            path = self.translate_path(self.path)
            if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
                path = os.path.join(path, "index.html")
            if (os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path)
                    or "gzip" not in self.headers.get("Accept-Encoding", "")):
                return super().send_head()
            return self.send_compressed(path)
        except (ValueError, OSError) as error:
            self.send_error(400, f"Bad request ({error.__class__.__name__})")
            return None

    def send_compressed(self, path):
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), 9, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return io.BytesIO(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        error = sys.exc_info()[1]
        print(f"{client_address[0]}: the request failed: {error!r}", file=sys.stderr)


def main():
    port, site, *build = sys.argv[1:]
    try:
        server = Server(("127.0.0.1", int(port)), lambda *a: Handler(*a, directory=site))
    except OSError as error:
        sys.exit(f"Port {port} is busy ({error.strerror}): is Orvelin served already? "
                 "Set ORVELIN_WEB_PORT to serve on another.")
    with server:
        if build and subprocess.run(build).returncode != 0:
            sys.exit(1)
        print(f"Orvelin is served at http://127.0.0.1:{port}/ (Ctrl+C stops it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
