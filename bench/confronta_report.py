#!/usr/bin/env python3
"""Runs two qendrix executables on the same data files and compares what they write.

Each data file is run by both executables in a folder of its own (so that the result tables
OUTPUT.* land there too); the reports are compared byte for byte with the header's date and
time masked, the other files written byte for byte, and the exit statuses and messages must
agree. Prints one line per data file and ends with status 1 when anything differs.

    bench/confronta_report.py --prima /path/to/old/qendrix --dopo build/qendrix \\
        examples/*.dat tests/*/data/*.dat
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

DATA_ORA = re.compile(rb"data: \d\d/\d\d/\d{4}     ora: \d\d:\d\d")


def esegui(exe, dati, cartella, opzioni):
    os.makedirs(cartella)
    copia = os.path.join(cartella, os.path.basename(dati))
    shutil.copyfile(dati, copia)
    p = subprocess.run([exe, "/E", "/INP=" + os.path.basename(dati), "/OUT=report.out"] + opzioni,
                       cwd=cartella, capture_output=True)
    scritti = {}
    for nome in sorted(os.listdir(cartella)):
        if nome == os.path.basename(dati):
            continue
        with open(os.path.join(cartella, nome), "rb") as f:
            testo = f.read()
        scritti[nome] = DATA_ORA.sub(b"data: --/--/----     ora: --:--", testo, count=1)
    return p.returncode, p.stderr, scritti


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--prima", required=True)
    p.add_argument("--dopo", default="build/qendrix")
    p.add_argument("--opzioni", action="append", default=[],
                   help="command-line switches, as one argument each time (e.g. /OR); every "
                        "data file also runs with each")
    p.add_argument("dati", nargs="+")
    a = p.parse_args()
    eseguibili = [os.path.abspath(a.prima), os.path.abspath(a.dopo)]
    diversi = 0
    with tempfile.TemporaryDirectory() as cartella:
        for n, dati in enumerate(a.dati):
            for m, opzioni in enumerate([[]] + [[o] for o in a.opzioni]):
                esiti = [esegui(eseguibili[k], dati, os.path.join(cartella, "%d_%d_%d" % (n, m, k)),
                                opzioni) for k in (0, 1)]
                uguale = esiti[0] == esiti[1]
                diversi += not uguale
                print("%-9s %s %s (status %d, %d bytes written)" %
                      ("identical" if uguale else "DIFFERENT", dati, " ".join(opzioni),
                       esiti[1][0], sum(len(t) for t in esiti[1][2].values())))
    sys.exit(1 if diversi else 0)


if __name__ == "__main__":
    main()
