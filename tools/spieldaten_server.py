#!/usr/bin/env python3
"""A stand-in game-data server for glimmo's web editions: serves one customer
from a file, on 127.0.0.1 only, with nothing but the standard library.

    python3 tools/spieldaten_server.py PORT FILE [--kundenid ID]

It answers GET /glimmo/glimmo3.php as the machine expects:
  - a load ("kundenid" only) gets "daten=" with the fields from FILE at their
    positions, separated by ";", and the status "ok" at position 14;
  - a save (it carries "sending") is written to FILE, replacing it, and gets
    an empty reply.
FILE holds the save's variables, one "name=value" a line (coins, d1 ... d11);
a missing FILE loads as empty fields, so the machine starts with its defaults.
Another customer id than ID (default 7777, the id the machine sends when it is
handed none) loads with the status "unbekannt" and its saves are not kept.
PORT 0 takes a free port. Once listening it prints "link=URL" and flushes.
"""

import argparse
import os
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PFAD = "/glimmo/glimmo3.php"

# The load reply's positions 0 to 13 and the save variable each one comes from;
# positions 1 to 3 are not used.
POSITIONEN = ["coins", None, None, None, "d1", "d4", "d3", "d2", "d5", "d6", "d7", "d8", "d9", "d10"]
SPEICHER_VARIABLEN = ["coins"] + ["d%d" % i for i in range(1, 12)]


def lies_kunde(datei):
    """The stored variables of FILE; empty when there is none."""
    werte = {}
    try:
        with open(datei, encoding="utf-8") as f:
            for zeile in f:
                zeile = zeile.strip()
                if not zeile or zeile.startswith("#") or "=" not in zeile:
                    continue
                name, wert = zeile.split("=", 1)
                werte[name.strip()] = wert.strip()
    except FileNotFoundError:
        pass
    return werte


def schreibe_kunde(datei, kundenid, werte):
    """Replaces FILE with the save's variables, so that a kill leaves the last whole save."""
    neu = datei + ".neu"
    with open(neu, "w", encoding="utf-8") as f:
        f.write("# glimmo stand-in server: the last save of customer %s\n" % kundenid)
        for name in SPEICHER_VARIABLEN:
            f.write("%s=%s\n" % (name, werte.get(name, "")))
        f.flush()
        os.fsync(f.fileno())
    os.replace(neu, datei)


def ladeantwort(werte, status):
    """The body of a load reply: "daten=" and the URL-encoded fields."""
    felder = []
    for name in POSITIONEN:
        wert = werte.get(name, "") if name else ""
        felder.append("" if ";" in wert else wert)  # a ";" would shift every later position
    felder.append(status)
    return "daten=" + urllib.parse.quote(";".join(felder), safe=";")


class Kunde:
    def __init__(self, datei, kundenid):
        self.datei = datei
        self.kundenid = kundenid
        self.sperre = threading.Lock()


def mache_handler(kunde):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"  # keeps libcurl's connections alive

        def do_GET(self):
            adresse = urllib.parse.urlsplit(self.path)
            if adresse.path != PFAD:
                self.antworte(404, "")
                return
            variablen = dict(urllib.parse.parse_qsl(adresse.query, keep_blank_values=True))
            kundenid = variablen.get("kundenid", "")
            bekannt = kundenid == kunde.kundenid
            if "sending" in variablen:
                if bekannt:
                    with kunde.sperre:
                        schreibe_kunde(kunde.datei, kundenid, variablen)
                self.melde("save", kundenid, "kept" if bekannt else "not kept (unknown customer)")
                self.antworte(200, "")
            else:
                with kunde.sperre:
                    werte = lies_kunde(kunde.datei) if bekannt else {}
                koerper = ladeantwort(werte, "ok" if bekannt else "unbekannt")
                self.melde("load", kundenid, koerper)
                self.antworte(200, koerper)

        def antworte(self, status, koerper):
            daten = koerper.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Type", "application/x-www-form-urlencoded")
            self.send_header("Content-Length", str(len(daten)))
            self.end_headers()
            self.wfile.write(daten)

        def melde(self, was, kundenid, rest):
            print("%s kundenid=%s %s" % (was, kundenid, rest), flush=True)

        def log_message(self, format, *args):  # one line of our own per request is enough
            pass

    return Handler


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return  # the machine ended with a request in flight
        super().handle_error(request, client_address)


def main():
    teile = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    teile.add_argument("port", type=int, help="the port on 127.0.0.1 (0: a free one)")
    teile.add_argument("datei", help="the customer's file")
    teile.add_argument("--kundenid", default="7777", help="the customer served (default 7777)")
    args = teile.parse_args()
    server = Server(("127.0.0.1", args.port), mache_handler(Kunde(args.datei, args.kundenid)))
    print("link=http://127.0.0.1:%d%s" % (server.server_address[1], PFAD), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
