#!/usr/bin/env python3
"""Runs two qendrix executables side by side on the benchmark frames and compares them.

For each frame (100 x 20 static, 100 x 20 with 10 modes, 200 x 20 with 10 modes) both
executables run as whole processes, interleaved (before, after, before, after, ...), so that a
busy machine slows both alike; the best and the median wall time of each, their ratio, the peak
memory (maximum resident set of the process) and whether the two reports are identical byte for
byte (the header's date and time masked) are printed; --riferimento names another executable
whose reports the after's must match instead of the before's. With --callgrind each executable
also runs once under valgrind's callgrind, whose instruction counts repeat exactly from run to
run.

    bench/confronta_tempi.py --prima /path/to/old/qendrix --dopo build/qendrix
    bench/confronta_tempi.py --prima old/qendrix --dopo build/qendrix --giri 21 --callgrind
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from genera_telaio import genera  # noqa: E402

# (name, storeys, bays, modes, target ratio after / before)
TELAI = [
    ("100x20 statico", 100, 20, 0, 0.8),
    ("100x20 10 modi", 100, 20, 10, 0.7),
    ("200x20 10 modi", 200, 20, 10, 0.45),
]

# The header's first line holds the date and time of the run.
DATA_ORA = re.compile(rb"data: \d\d/\d\d/\d{4}     ora: \d\d:\d\d")


def esegui(exe, dati, report, cartella):
    """One whole run: wall seconds and peak resident memory in KiB. The run goes through
    /usr/bin/time, whose small process gives the peak of the program itself (a child forked
    from this script would count the script's own memory before it starts the program)."""
    picco = os.path.join(cartella, "picco")
    inizio = time.perf_counter()
    stato = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", picco, exe, "/E", "/INP=" + dati,
                            "/OUT=" + report],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    secondi = time.perf_counter() - inizio
    if stato != 0:
        sys.exit("%s ended with status %d on %s" % (exe, stato, dati))
    with open(picco) as f:
        return secondi, int(f.read().split()[-1])


def istruzioni(exe, dati, report, cartella):
    uscita = os.path.join(cartella, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + uscita, exe, "/E",
                    "/INP=" + dati, "/OUT=" + report],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(uscita) as f:
        for riga in f:
            if riga.startswith("summary:") or riga.startswith("totals:"):
                return int(riga.split()[1])
    return 0


def mascherato(percorso):
    with open(percorso, "rb") as f:
        return DATA_ORA.sub(b"data: --/--/----     ora: --:--", f.read(), count=1)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--prima", required=True, help="the executable of today (before)")
    p.add_argument("--dopo", default="build/qendrix", help="the executable after the change")
    p.add_argument("--riferimento", help="the executable whose reports the after's must match "
                   "byte for byte (default: --prima); the build of the same sources without "
                   "the change, when others changed the reports since --prima was built")
    p.add_argument("--giri", type=int, default=15, help="runs of each executable per frame")
    p.add_argument("--callgrind", action="store_true", help="also count instructions")
    a = p.parse_args()
    eseguibili = [os.path.abspath(a.prima), os.path.abspath(a.dopo)]
    riferimento = os.path.abspath(a.riferimento) if a.riferimento else None

    with tempfile.TemporaryDirectory() as cartella:
        print("%-15s | %-21s | %-21s | %-13s | %-17s | %s" %
              ("frame", "before best / median", "after best / median", "ratio (target)",
               "peak MiB bef/aft", "reports"))
        tutti = True
        for nome, piani, campate, modi, obiettivo in TELAI:
            dati = os.path.join(cartella, "telaio.dat")
            with open(dati, "w") as f:
                f.write(genera(piani, campate, modi))
            report = [os.path.join(cartella, "prima.out"), os.path.join(cartella, "dopo.out")]
            tempi = [[], []]
            memoria = [0, 0]
            for _ in range(a.giri):
                for k in (0, 1):
                    s, m = esegui(eseguibili[k], dati, report[k], cartella)
                    tempi[k].append(s)
                    memoria[k] = max(memoria[k], m)
            if riferimento:
                esegui(riferimento, dati, report[0], cartella)
            uguali = mascherato(report[0]) == mascherato(report[1])
            tutti = tutti and uguali
            migliore = [min(t) for t in tempi]
            mediano = [statistics.median(t) for t in tempi]
            rapporto = migliore[1] / migliore[0]
            print("%-15s | %8.4f s / %8.4f s | %8.4f s / %8.4f s | %5.3f (%4.2f) %s | %7.1f / %7.1f | %s"
                  % (nome, migliore[0], mediano[0], migliore[1], mediano[1], rapporto, obiettivo,
                     "ok" if rapporto <= obiettivo else "--", memoria[0] / 1024,
                     memoria[1] / 1024, "identical" if uguali else "DIFFERENT"))
            if a.callgrind:
                conta = [istruzioni(eseguibili[k], dati, report[k], cartella) for k in (0, 1)]
                print("%-15s | callgrind instructions: before %d, after %d, ratio %.3f" %
                      ("", conta[0], conta[1], conta[1] / conta[0]))
            sys.stdout.flush()
        if not tutti:
            sys.exit(1)


if __name__ == "__main__":
    main()
