#!/usr/bin/env python3
"""Runs two qendrix executables on the same data files and compares what they write.

Each data file is run by the two executables in turn in a folder of its own, the same path
for both (the result tables OUTPUT.* land there too); the reports are compared byte for byte with the header's date and
time masked, the other files written byte for byte, and the exit statuses and messages must
agree. Prints one line per data file and option set, in the order given, and ends with status
1 when anything differs (or a run outlasted --limite).

A folder stands for every *.dat, *.txt or file without extension beneath it. A data file
beneath a folder named after a fuzz target (telaio_generico, telaio_rettangolare,
telaio_spaziale) also gets /PROG=GEN, RET or SPA, as the fuzz target runs it: such files
seldom name their program.

The runs' folders are made in /dev/shm where it can be written: the file system in memory
takes a third of the time a disk takes for the many small files.

Every data file runs without switches and once more with each --opzioni: a set of switches
separated by blanks ("/OR /DT"), or "tutte" for /OR, /DT, /NDE, /ST, /S=CQC and /NRIG, each
alone (every default turned the other way once). A word NAME=VALUE in a set (no "/" before
it) is set in the environment of that run instead; "virgola" is LC_NUMERIC=it_IT.UTF-8, the
decimal comma of the echo lines (where that locale is installed).

    bench/confronta_report.py --prima /path/to/old/qendrix --dopo build/qendrix \\
        examples/*.dat tests/*/data/*.dat
    bench/confronta_report.py --prima old/qendrix --opzioni tutte -j 15 /work/corpus
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DATA_ORA = re.compile(rb"data: \d\d/\d\d/\d{4}     ora: \d\d:\d\d")
# The private temporary folder that a fatal end keeps and names, a new random name each run.
CARTELLA_PRIVATA = re.compile(rb"/qendrix-[A-Za-z0-9]{6}")
TUTTE = ["/OR", "/DT", "/NDE", "/ST", "/S=CQC", "/NRIG"]
VIRGOLA = "LC_NUMERIC=it_IT.UTF-8"
PROGRAMMA_DA_CARTELLA = {"telaio_generico": "/PROG=GEN", "telaio_rettangolare": "/PROG=RET",
                         "telaio_spaziale": "/PROG=SPA"}


def esegui(exe, dati, cartella, opzioni, limite):
    """One run in `cartella` (made here, emptied by the caller): status, standard error and
    the files written, the report's date and time and the private temporary folder's random
    name masked. The run's temporary folders go
    into a folder of its own inside, which is not compared."""
    os.makedirs(cartella)
    temporanei = os.path.join(cartella, ".tmp")
    os.makedirs(temporanei)
    nome = os.path.basename(dati)
    shutil.copyfile(dati, os.path.join(cartella, nome))
    ambiente = dict(os.environ, TMPDIR=temporanei)
    ambiente.update(o.split("=", 1) for o in opzioni if not o.startswith("/"))
    switch = [o for o in opzioni if o.startswith("/")]
    try:
        p = subprocess.run([exe, "/E", "/INP=" + nome, "/OUT=report.out"] + switch,
                           cwd=cartella, capture_output=True, env=ambiente, timeout=limite)
        esito, errori = p.returncode, CARTELLA_PRIVATA.sub(b"/qendrix-XXXXXX", p.stderr)
    except subprocess.TimeoutExpired:
        esito, errori = None, b""
    scritti = {}
    for voce in sorted(os.listdir(cartella)):
        percorso = os.path.join(cartella, voce)
        if voce == nome or voce == ".tmp" or not os.path.isfile(percorso):
            continue
        with open(percorso, "rb") as f:
            testo = f.read()
        testo = DATA_ORA.sub(b"data: --/--/----     ora: --:--", testo, count=1)
        scritti[voce] = CARTELLA_PRIVATA.sub(b"/qendrix-XXXXXX", testo)
    return esito, errori, scritti


def confronta(eseguibili, dati, opzioni, cartella, limite):
    """Both runs of one data file and option set, one after the other in the same folder
    (so that no path differs); returns the line to print and whether they agree."""
    esiti = []
    for exe in eseguibili:
        esiti.append(esegui(exe, dati, cartella, opzioni, limite))
        shutil.rmtree(cartella, ignore_errors=True)
    uguale = esiti[0] == esiti[1] and esiti[1][0] is not None
    if esiti[0][0] is None or esiti[1][0] is None:
        parola = "TIMEOUT"
    else:
        parola = "identical" if uguale else "DIFFERENT"
    visibili = [o for o in opzioni if not o.startswith("/PROG=")]
    riga = "%-9s %s %s (status %s, %d bytes written)" % (
        parola, dati, " ".join(visibili), esiti[1][0],
        sum(len(t) for t in esiti[1][2].values()))
    if parola == "DIFFERENT":
        cosa = []
        if esiti[0][0] != esiti[1][0]:
            cosa.append("status %s" % esiti[0][0])
        if esiti[0][1] != esiti[1][1]:
            cosa.append("stderr")
        for f in sorted(set(esiti[0][2]) | set(esiti[1][2])):
            if esiti[0][2].get(f) != esiti[1][2].get(f):
                cosa.append(f)
        riga += " [" + ", ".join(cosa) + "]"
    return riga, uguale


def confronta_uno(argomenti):
    return confronta(*argomenti)


def raccogli(argomenti):
    """The data files named, folders opened into their data files, sorted by path."""
    dati = []
    for a in argomenti:
        if not os.path.isdir(a):
            dati.append(a)
            continue
        trovati = []
        for radice, cartelle, file in os.walk(a):
            cartelle.sort()
            for f in file:
                estensione = os.path.splitext(f)[1].lower()
                if estensione in ("", ".dat", ".txt") and not f.startswith("."):
                    trovati.append(os.path.join(radice, f))
        dati += sorted(trovati)
    return dati


def programma(dati):
    for parte in reversed(os.path.normpath(dati).split(os.sep)[:-1]):
        if parte in PROGRAMMA_DA_CARTELLA:
            return [PROGRAMMA_DA_CARTELLA[parte]]
    return []


def insiemi_opzioni(richieste):
    insiemi = [[]]
    for r in richieste:
        if r.lower() == "tutte":
            insiemi += [[o] for o in TUTTE]
        elif r.lower() == "virgola":
            insiemi.append([VIRGOLA])
        else:
            insiemi.append(r.split())
    return insiemi


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--prima", required=True)
    p.add_argument("--dopo", default="build/qendrix")
    p.add_argument("--opzioni", action="append", default=[],
                   help="a set of switches run as one (e.g. /OR, or \"/OR /DT\"), or tutte, "
                        "or virgola; every data file also runs with each")
    p.add_argument("-j", type=int, default=os.cpu_count() or 1, help="runs side by side")
    p.add_argument("--limite", type=float, default=300, help="seconds a run may take")
    p.add_argument("dati", nargs="+", help="data files or folders")
    a = p.parse_args()
    eseguibili = [os.path.abspath(a.prima), os.path.abspath(a.dopo)]
    for exe in eseguibili:
        if os.path.exists(os.path.join(os.path.dirname(exe), "qendrix.ini")):
            print("note: %s has a qendrix.ini beside it" % exe, file=sys.stderr)
    dati = raccogli(a.dati)
    insiemi = insiemi_opzioni(a.opzioni)
    lavori = [(d, programma(d) + o) for d in dati for o in insiemi]
    inizio = time.monotonic()
    diversi = 0
    memoria = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    with tempfile.TemporaryDirectory(dir=memoria) as cartella, \
            concurrent.futures.ProcessPoolExecutor(max_workers=max(1, a.j)) as esecutore:
        argomenti = [(eseguibili, d, o, os.path.join(cartella, str(n)), a.limite)
                     for n, (d, o) in enumerate(lavori)]
        for riga, uguale in esecutore.map(confronta_uno, argomenti, chunksize=4):
            diversi += not uguale
            print(riga)
    print("%d runs compared, %d not identical, %.1f s" % (len(lavori), diversi,
                                                         time.monotonic() - inizio),
          file=sys.stderr)
    sys.exit(1 if diversi else 0)


if __name__ == "__main__":
    main()
