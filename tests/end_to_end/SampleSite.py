"""An HTTPS site on the private desktop's loopback, which answers for the home page's host."""

import html
import ipaddress
import socket
import ssl
import threading
from contextlib import suppress
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from typing import NamedTuple
from urllib.parse import urlsplit

SAMPLE_PAGE = Path(__file__).with_name("SamplePage.html").read_text()
BACKGROUND = "#10263b"  # Of the sample page.
SAMPLE_PDF = b"""%PDF-1.4
1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj
2 0 obj <</Type /Pages /Kids [3 0 R] /Count 1>> endobj
3 0 obj <</Type /Page /Parent 2 0 R /MediaBox [0 0 100 300] /Contents 4 0 R>> endobj
4 0 obj <</Length 25>> stream
0 1 0 rg 0 0 100 300 re f
endstream endobj
trailer <</Root 1 0 R>>
"""
PDF_COLOUR = "#00ff00"  # Of its one page.


class Request(NamedTuple):
    line: str
    path: str
    headers: dict


class SampleSite:
    """Serves an endless attachment at /download, a redirection at /redirect?ADDRESS, a PDF at /document.pdf, and
    at every other path the sample page with `extra_html` at its end.

    For use in a with statement.
    """

    def __init__(self, desktop, home_url, other_hosts=(), trusted=True):
        self.requests = []
        self.extra_html = ""
        self.failed_handshakes = 0
        self.abandoned_downloads = 0

        home = urlsplit(home_url)
        try:
            address = str(ipaddress.ip_address(home.hostname))
            desktop.run("ip", "address", "replace", address, "dev", "lo")
            subjects, names = [f"IP:{address}"], [*other_hosts]
        except ValueError:
            address = "127.0.0.1"
            subjects, names = [], [home.hostname, *other_hosts]
        desktop.replace_file("/etc/hosts", f"127.0.0.1 localhost {' '.join(names)}\n")

        key, certificate = desktop.folder / "site.key", desktop.folder / "site.crt"
        desktop.run("openssl", "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", key)
        desktop.run("openssl", "req", "-x509", "-key", key, "-subj", "/CN=Sample site", "-out", certificate,
                    "-addext", "subjectAltName=" + ",".join(subjects + [f"DNS:{name}" for name in names]))
        if trusted:
            desktop.replace_file("/etc/ssl/certs/ca-certificates.crt", certificate.read_text())

        self._server = _Server(self, (address, home.port or 443))
        self._server.tls.load_cert_chain(certificate, key)

    def __enter__(self):
        threading.Thread(target=self._server.serve_forever, args=[0.02], daemon=True).start()
        return self

    def __exit__(self, *error):
        self._server.shutdown()
        self._server.server_close()

    def requests_for(self, path):
        return [request for request in self.requests if request.path == path]


class _Server(ThreadingHTTPServer):
    def __init__(self, site, address):
        self.address_family = socket.AF_INET6 if ":" in address[0] else socket.AF_INET
        super().__init__(address, _Handler)
        self.site = site
        self.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)

    def finish_request(self, request, client_address):
        try:
            secured = self.tls.wrap_socket(request, server_side=True)
        except OSError:
            self.site.failed_handshakes += 1
            return
        with secured, suppress(OSError):  # The program may end, or be killed, in the middle of a request.
            super().finish_request(secured, client_address)


class _Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        site = self.server.site
        site.requests.append(Request(self.requestline, self.path, dict(self.headers)))
        path, _, query = self.path.partition("?")
        self.send_response(302 if path == "/redirect" else 200)
        self.send_header("Cache-Control", "no-store")
        if path == "/redirect":
            self.send_header("Location", query)
            self._send_body("text/plain", b"")
        elif path == "/document.pdf":
            self._send_body("application/pdf", SAMPLE_PDF)
        elif path == "/download":
            self._send_attachment(site)
        else:
            self._send_page(SAMPLE_PAGE + site.extra_html)

    def _send_attachment(self, site):
        self.send_header("Content-Type", "application/zip")
        self.send_header("Content-Disposition", "attachment; filename=unwanted.zip")
        self.end_headers()
        with suppress(OSError):
            self.wfile.write(bytes(4096))
            self.rfile.read()  # Until the other side hangs up.
        site.abandoned_downloads += 1

    def _send_page(self, page):
        for name in ("Host", "User-Agent"):
            page = page.replace("{{" + name + "}}", html.escape(self.headers.get(name, "")))
        self._send_body("text/html; charset=utf-8", page.encode())

    def _send_body(self, content_type, body):
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass
