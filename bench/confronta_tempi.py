#!/usr/bin/env python3
"""Runs two qendrix executables side by side on the benchmark frames and compares them.

Each frame is written by bench/genera_telaio.py and both executables run it as whole
processes (`qendrix /E ...`), interleaved round by round (before, after; then after, before;
...), so that a busy machine slows both alike. Every run has a folder of its own as its
current folder, where the result tables OUTPUT.* land (emptied before each run), and a $TMPDIR
of its own, under which the space frame program makes its private folder of temporary files
as a normal run does and must remove it at its end. Every run must end with status 0.

For each frame the script prints the best and the median wall time of each executable with
their range over the rounds, the ratio of the best times and the median and range of the
ratios of the rounds, the peak memory (maximum resident set) of each, the number of rounds,
and whether the report (the header's date and time masked) and every result table are
identical byte for byte. A field of "+" (a number too wide for its picture) in a report or
table is a failure, except the storey stiffness column's own mark of a drift that is zero.
--riferimento names another executable whose reports and tables the after's must match
instead of the before's. With --callgrind each executable also runs once under valgrind's
callgrind, whose instruction counts repeat exactly from run to run.

Two sets of frames: "generici" (default), three generic plane frames of 100 and 200 storeys;
"grandi", whole runs of the three programs (two space frames, one of 30 modes combined by
CQC, a rectangular-mesh and a generic frame of 200 storeys with 10 modes).

    bench/confronta_tempi.py --prima /path/to/old/qendrix --dopo build/qendrix
    bench/confronta_tempi.py --prima old/qendrix --dopo build/qendrix --serie grandi --giri 21 \
        --secondi 30
    bench/confronta_tempi.py --prima old/qendrix --dopo build/qendrix --serie grandi --solo spa
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from genera_telaio import genera, genera_ret, genera_spaziale  # noqa: E402

# Every option given on the command line, so that no ini file beside an executable changes
# the run: full output, storey stiffness, axial deformability, no shear deformability,
# international units, SRSS unless a frame asks for CQC.
OPZIONI = ["/NOR", "/RIG", "/DE", "/NDT", "/SI"]
SRSS, CQC = ["/S=SRSS"], ["/S=CQC"]

# name -> [(frame, data file text, combination switch, target ratio after / before)]
SERIE = {
    "generici": [
        ("gen 100x20 statico", lambda: genera(100, 20, 0), SRSS, 0.8),
        ("gen 100x20 10 modi", lambda: genera(100, 20, 10), SRSS, 0.7),
        ("gen 200x20 10 modi", lambda: genera(200, 20, 10), SRSS, 0.45),
    ],
    "grandi": [
        ("spa 48x40x10 30 modi CQC", lambda: genera_spaziale(48, 40, 10, 30), CQC, 0.65),
        ("spa 24x20x10 12 modi", lambda: genera_spaziale(24, 20, 10, 12), SRSS, 0.80),
        ("ret 200x20 statico+10 modi", lambda: genera_ret(200, 20, 10, 0.6), SRSS, 0.85),
        ("gen 200x20 10 modi", lambda: genera(200, 20, 10), SRSS, 0.90),
    ],
}

# The header's first line holds the date and time of the run.
DATA_ORA = re.compile(rb"data: \d\d/\d\d/\d{4}     ora: \d\d:\d\d")
# What a "+" may be besides an overflowing field: an exponent's sign, and the storey
# stiffness column's mark of a drift that is zero (always at the end of its line).
PIU_AMMESSI = re.compile(rb"E\+|       \+\+\+\+\+\+\+$", re.M)
REPORT = "report.out"


class Corsa:
    """The folders of one executable on one frame: its current folder and its $TMPDIR."""

    def __init__(self, exe, cartella):
        self.exe = exe
        self.cwd = os.path.join(cartella, "cwd")
        self.tmp = os.path.join(cartella, "tmp")
        os.makedirs(self.cwd)
        os.makedirs(self.tmp)
        self.ambiente = dict(os.environ, TMPDIR=self.tmp)

    def comando(self, dati, opzioni):
        return [self.exe, "/E", "/INP=" + dati, "/OUT=" + REPORT] + opzioni

    def esegui(self, dati, opzioni):
        """One whole run: wall seconds and peak resident memory in KiB. The run goes through
        /usr/bin/time, whose small process gives the peak of the program itself (a child
        forked from this script would count the script's own memory before it starts the
        program)."""
        picco = os.path.join(os.path.dirname(self.cwd), "picco")
        # What the previous run wrote goes first, untimed: truncating or replacing an old
        # report of 100 MB costs the file system milliseconds that belong to neither build.
        for nome in os.listdir(self.cwd):
            os.remove(os.path.join(self.cwd, nome))
        inizio = time.perf_counter()
        stato = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", picco]
                               + self.comando(dati, opzioni), cwd=self.cwd, env=self.ambiente,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        secondi = time.perf_counter() - inizio
        if stato != 0:
            sys.exit("%s ended with status %d on %s" % (self.exe, stato, dati))
        rimasti = os.listdir(self.tmp)
        if rimasti:
            sys.exit("%s left %s in its temporary folder %s" % (self.exe, rimasti, self.tmp))
        with open(picco) as f:
            return secondi, int(f.read().split()[-1])

    def istruzioni(self, dati, opzioni):
        uscita = os.path.join(os.path.dirname(self.cwd), "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + uscita]
                       + self.comando(dati, opzioni), cwd=self.cwd, env=self.ambiente,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(uscita) as f:
            for riga in f:
                if riga.startswith("summary:") or riga.startswith("totals:"):
                    return int(riga.split()[1])
        return 0

    def scritti(self):
        """Every file the run wrote: the report with its date and time masked, the tables."""
        file = {}
        for nome in sorted(os.listdir(self.cwd)):
            with open(os.path.join(self.cwd, nome), "rb") as f:
                testo = f.read()
            if nome == REPORT:
                testo = DATA_ORA.sub(b"data: --/--/----     ora: --:--", testo, count=1)
            file[nome] = testo
        return file


def campi_piu(scritti):
    """The files holding a field of "+", with the count of such characters."""
    trovati = {}
    for nome, testo in scritti.items():
        n = PIU_AMMESSI.sub(b"", testo).count(b"+")
        if n:
            trovati[nome] = n
    return trovati


def confronto(prima, dopo):
    """'identical', or the files that differ or that only one run wrote."""
    diversi = [n for n in sorted(set(prima) | set(dopo)) if prima.get(n) != dopo.get(n)]
    return "identical (%d files)" % len(dopo) if not diversi else "DIFFERENT: " + " ".join(diversi)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--prima", required=True, help="the executable of today (before)")
    p.add_argument("--dopo", default="build/qendrix", help="the executable after the change")
    p.add_argument("--riferimento", help="the executable whose reports the after's must match "
                   "byte for byte (default: --prima); the build of the same sources without "
                   "the change, when others changed the reports since --prima was built")
    p.add_argument("--serie", choices=sorted(SERIE), default="generici",
                   help="the set of frames (default: generici)")
    p.add_argument("--solo", help="only the frames whose name holds this text")
    p.add_argument("--giri", type=int, default=15, help="timed runs of each executable per "
                   "frame, after one untimed run whose reports and tables are compared")
    p.add_argument("--secondi", type=float, default=0, help="after the --giri rounds, more "
                   "rounds until the frame's runs have taken this many seconds (the short runs "
                   "get more rounds, whose best is steadier)")
    p.add_argument("--callgrind", action="store_true", help="also count instructions")
    a = p.parse_args()
    eseguibili = [os.path.abspath(a.prima), os.path.abspath(a.dopo)]
    riferimento = os.path.abspath(a.riferimento) if a.riferimento else None
    telai = [t for t in SERIE[a.serie] if not a.solo or a.solo in t[0]]
    if not telai:
        sys.exit("no frame of the set %s holds %r" % (a.serie, a.solo))

    print("before %s\nafter  %s%s\nat least %d timed rounds%s, load average %.1f" %
          (eseguibili[0], eseguibili[1], "\nreference " + riferimento if riferimento else "",
           a.giri, " and %g s" % a.secondi if a.secondi else "", os.getloadavg()[0]))
    print("%-27s | %-32s | %-32s | %-14s | %-19s | %-15s | %-3s | %s" %
          ("frame", "before best / median [range]", "after best / median [range]",
           "ratio (target)", "round ratios", "peak MiB bef/aft", "rds", "reports and tables"))
    tutti = True
    with tempfile.TemporaryDirectory() as base:
        for numero, (nome, testo, combinazione, obiettivo) in enumerate(telai):
            cartella = os.path.join(base, str(numero))
            os.makedirs(cartella)
            dati = os.path.join(cartella, "telaio.dat")
            with open(dati, "w") as f:
                f.write(testo())
            opzioni = OPZIONI + combinazione
            corse = [Corsa(e, os.path.join(cartella, str(k))) for k, e in enumerate(eseguibili)]

            # The untimed round: what each writes, checked.
            for c in corse:
                c.esegui(dati, opzioni)
            scritti = [c.scritti() for c in corse]
            if riferimento:
                r = Corsa(riferimento, os.path.join(cartella, "rif"))
                r.esegui(dati, opzioni)
                scritti[0] = r.scritti()
            esito = confronto(scritti[0], scritti[1])
            piu = [campi_piu(s) for s in scritti]
            del scritti
            ok = esito.startswith("identical") and not piu[0] and not piu[1]
            tutti = tutti and ok

            tempi = [[], []]
            memoria = [0, 0]
            giro, speso = 0, 0.0
            while giro < a.giri or speso < a.secondi:
                giro += 1
                for k in ((0, 1) if giro % 2 == 1 else (1, 0)):
                    s, m = corse[k].esegui(dati, opzioni)
                    tempi[k].append(s)
                    memoria[k] = max(memoria[k], m)
                    speso += s
            migliore = [min(t) for t in tempi]
            mediano = [statistics.median(t) for t in tempi]
            rapporto = migliore[1] / migliore[0]
            per_giro = [d / b for b, d in zip(tempi[0], tempi[1])]
            print("%-27s | %7.4f / %7.4f [%6.4f-%6.4f] | %7.4f / %7.4f [%6.4f-%6.4f] | "
                  "%5.3f (%4.2f) %s | %5.3f [%5.3f-%5.3f] | %7.1f / %5.1f | %3d | %s"
                  % (nome, migliore[0], mediano[0], min(tempi[0]), max(tempi[0]), migliore[1],
                     mediano[1], min(tempi[1]), max(tempi[1]), rapporto, obiettivo,
                     "ok" if rapporto <= obiettivo else "--", statistics.median(per_giro),
                     min(per_giro), max(per_giro), memoria[0] / 1024, memoria[1] / 1024, giro,
                     esito))
            for chi, trovati in zip(("reference" if riferimento else "before", "after"), piu):
                for file, n in trovati.items():
                    print("%-27s | FIELDS OF '+' in the %s's %s: %d characters" %
                          ("", chi, file, n))
            if a.callgrind:
                conta = [c.istruzioni(dati, opzioni) for c in corse]
                print("%-27s | callgrind instructions: before %d, after %d, ratio %.3f" %
                      ("", conta[0], conta[1], conta[1] / conta[0]))
            sys.stdout.flush()
            shutil.rmtree(cartella)
    print("load average at the end %.1f" % os.getloadavg()[0])
    if not tutti:
        sys.exit(1)


if __name__ == "__main__":
    main()
