#!/usr/bin/env python3
"""End to end, a web build against the stand-in game-data server of tools/: the
headless host loads a customer's state from the server's file and the save
that follows writes the state back into it.

    python3 tests/spieldaten_server_test.py GLIMMO_HEADLESS SERVER_SCRIPT
"""

import os
import subprocess
import sys
import tempfile

KUNDE = "K 9"  # a customer id with a space: it must arrive as one variable
GESPEICHERT = {"coins": "2500", "d1": "17", "d2": "80", "d3": "45", "d4": "3", "d5": "0", "d6": "0",
               "d7": "9", "d8": "2", "d9": "0", "d10": "5", "d11": "V2.05"}
# What the load gives the machine: field, expected value.
GELADEN = {"coins": "2500", "spiele": "17", "auszahlquote": "80", "vol": "45", "sonderspiele": "3",
           "depot": "9", "pot_line_1": "2", "pot_line_2": "0", "pot_line_3": "5", "ok_2": "ok"}


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 3:
        fehler("usage: spieldaten_server_test.py GLIMMO_HEADLESS SERVER_SCRIPT")
    kopflos, server_skript = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "kunde.txt")
        with open(datei, "w", encoding="utf-8") as f:
            f.writelines("%s=%s\n" % kv for kv in GESPEICHERT.items())
        server = subprocess.Popen([sys.executable, server_skript, "0", datei, "--kundenid", KUNDE],
                                  stdout=subprocess.PIPE, text=True)
        try:
            zeile = server.stdout.readline().strip()
            if not zeile.startswith("link="):
                fehler("the server did not start: %r" % zeile)
            link = zeile[len("link="):]
            felder = " ".join(GELADEN)
            skript = "\n".join([
                "tick",
                'set link "%s"' % link,  # the build's address is fixed; this run's port is free
                "until 9", "wait",       # the load request and its reply
                "until 33",              # start-up done: the idle loop
                "print " + felder,
                "set coins 1234", "set spiele 18",
                "ms 5000", "wait",       # the save timer's first save
                "",
            ])
            lauf = subprocess.run([kopflos, "--param", "kundenid=" + KUNDE], input=skript, text=True,
                                  capture_output=True, timeout=60)
            if lauf.returncode != 0:
                fehler("glimmo-headless ended with %d: %s" % (lauf.returncode, lauf.stderr))
            erwartet = "".join("%s=%s\n" % kv for kv in GELADEN.items())
            if lauf.stdout != erwartet:
                fehler("loaded state:\n%s\nexpected:\n%s" % (lauf.stdout, erwartet))
            with open(datei, encoding="utf-8") as f:
                werte = dict(z.strip().split("=", 1) for z in f if "=" in z and not z.startswith("#"))
            erwartet_gespeichert = dict(GESPEICHERT, coins="1234", d1="18")
            if werte != erwartet_gespeichert:
                fehler("saved state %r, expected %r" % (werte, erwartet_gespeichert))
        finally:
            server.terminate()
            server.wait(timeout=10)
    print("ok: loaded and saved through the stand-in server")
    return 0


if __name__ == "__main__":
    sys.exit(main())
