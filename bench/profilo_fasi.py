#!/usr/bin/env python3
"""Where a whole run's time goes: a sampled profile of one executable on the benchmark frames.

Each frame of bench/confronta_tempi.py runs several times as a whole process under
`perf record` (CPU-clock samples with DWARF call chains, so no hardware counters are needed),
each run in an emptied folder with a $TMPDIR of its own, as the timing script runs it. Every
sample of the main thread is given to the phase of the innermost function on its call chain
that names one (a formatting routine inside a printer counts as formatting, a system call
inside the temporary files' writer as temporary files); a sample whose chain names none goes
by its system call, else to "other". Printed per frame: the share of each phase in the main
thread's samples, the samples of the other threads (the report's and the tables' writers,
which run beside it) as a share of the same, and the functions with most samples of their own.

The executable needs its symbols: a build of the same sources with -g gives the same code,

    cmake -S . -B build-prof -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g -DQENDRIX_TESTS=OFF
    cmake --build build-prof -j --target qendrix
    bench/profilo_fasi.py --exe build-prof/qendrix --serie grandi --giri 8
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from confronta_tempi import OPZIONI, REPORT, SERIE  # noqa: E402

# (phase, functions that name it); the first phase whose pattern a function matches.
FASI = [
    ("temporary files", r"ScritturaTemp|LetturaTemp|FileTempRiusato|ArchivioTemp|TelaioTemp|"
     r"(Rileggi|Scrivi)CarichiTelaio|FileModi|LettureModi::(Apri|Chiudi)|FileTelai|CancellaFileTemp"),
    ("modal combination", r"CombinaValori|LettureModi::CombinaModi|CombinaSRSS|PassoSRSS|CoeffCQC"),
    ("number formatting", r"FormattaNumero|FormattaEtichetta|StampaQuattro|CifreIntero|TestoNumero|"
     r"StampaPiano|StampaRitto|RiempiCampo|CifreDecimali|EsponenteNum|Numformat|ModelloNumero"),
    ("report writer", r"ScrittoreBlocchi"),
    ("report lines and printers", r"FileUscita|Stampa|DistribuisciRisultati|DistribuisceRisultati"),
    ("result tables", r"TabelleOutput|Registra|ScriviRisultati|ChiudiCalcoloConTabelle|"
     r"TabelleRisultati"),
    ("member end forces", r"SollecitazioniAste|MemoriaRigidezze|SollecitazioniTelaio"),
    ("back-substitution", r"RisolveK2|SoluzioneDaTraversi|RicavaSpostamentiTelaio|"
     r"SpostamentiGraticcio|SpostamentiDaTraversi"),
    ("condensation", r"TriangK2"),
    ("Jacobi and modal set-up", r"Jacobi|Spazzata|AnalisiModale|CalcolaModi|ModiImpalcati"),
    ("assembly, numbering, loads", r"Assembla|DimensionaBlocchi|NumeraGdl|FormaSchemaRet|"
     r"FormaMatSpa|FormaCarichi"),
    ("data reading and echo", r"Leggi|AggiungiEco|LettoreDati"),
    ("start-up and exit", r"_dl_|dl_main|exit_mmap|do_exit|execve|exit_group|call_init"),
]
MODELLI = [(n, re.compile(p)) for n, p in FASI]
CHIAMATA = re.compile(r"(?:__x64_sys_|__se_sys_|ksys_|__do_sys_|do_sys_)(\w+)|(asm_exc_page_fault)")
CHIAMATE = {
    "temporary files": ("write", "read", "pread64", "pwrite64", "lseek", "ftruncate"),
    "file open, close, removal": ("openat", "openat2", "close", "unlink", "rename", "unlinkat"),
    "memory (page faults, madvise, munmap)": ("page faults", "madvise", "munmap", "brk", "mmap_pgoff"),
}


def fase(pila):
    for funzione in pila:
        for nome, modello in MODELLI:
            if modello.search(funzione):
                return nome
    for funzione in pila:
        m = CHIAMATA.match(funzione)
        if m:
            chiamata = m.group(1) or "page faults"
            for nome, elenco in CHIAMATE.items():
                if chiamata in elenco:
                    return nome + (" (system calls)" if nome == "temporary files" else "")
            return "other system calls"
    return "other"


def campioni(percorso):
    """(pid, tid, functions from the innermost out) of every sample of `perf script`."""
    pila = None
    with open(percorso, errors="replace") as f:
        for riga in f:
            if not riga.strip():
                if pila:
                    yield pila
                pila = None
            elif not riga.startswith("\t"):
                pid, tid = riga.split()[0].split("/")
                pila = (pid, tid, [])
            elif pila is not None:
                parti = riga.split(None, 1)
                pila[2].append(re.sub(r"\s*\((inlined|[^()]*\.so[^()]*)\)$", "",
                                      parti[1].strip() if len(parti) > 1 else "?"))
    if pila:
        yield pila


def profila(exe, nome, testo, opzioni, giri, frequenza, cartella):
    dati = os.path.join(cartella, "telaio.dat")
    with open(dati, "w") as f:
        f.write(testo())
    cwd, tmp = os.path.join(cartella, "cwd"), os.path.join(cartella, "tmp")
    os.makedirs(tmp)
    comando = " ".join([exe, "/E", "/INP=" + dati, "/OUT=" + REPORT] + opzioni)
    giro = "rm -rf %s; mkdir %s; (cd %s && TMPDIR=%s %s > /dev/null 2>&1) || exit 1" % (
        cwd, cwd, cwd, tmp, comando)
    registro, testo_perf = os.path.join(cartella, "perf.data"), os.path.join(cartella, "perf.txt")
    subprocess.run(["perf", "record", "-q", "-e", "cpu-clock", "-F", str(frequenza),
                    "--call-graph", "dwarf,32768", "-o", registro, "--", "sh", "-c",
                    "for i in $(seq %d); do %s; done" % (giri, giro)],
                   check=True, stdout=subprocess.DEVNULL)
    with open(testo_perf, "w") as f:
        subprocess.run(["perf", "script", "-i", registro, "--comm", os.path.basename(exe)[:15],
                        "-F", "pid,tid,ip,sym"], check=True, stdout=f, stderr=subprocess.DEVNULL)
    fasi, propri = collections.Counter(), collections.Counter()
    principale = altri = 0
    for pid, tid, pila in campioni(testo_perf):
        if pid != tid:
            altri += 1
            continue
        principale += 1
        fasi[fase(pila)] += 1
        if pila:
            propri[pila[0]] += 1
    if principale == 0:
        sys.exit("no samples of %s: is perf allowed here?" % exe)
    print("\n%s: %d samples of the main thread (%d runs)" % (nome, principale, giri))
    for f, n in fasi.most_common():
        print("  %5.1f %%  %s" % (100 * n / principale, f))
    print("  %5.1f %%  (other threads, beside the main one)" % (100 * altri / principale))
    print("  functions with most samples of their own:")
    for f, n in propri.most_common(15):
        print("  %5.1f %%    %s" % (100 * n / principale, f[:100]))
    sys.stdout.flush()


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--exe", default="build/qendrix", help="the executable, with its symbols")
    p.add_argument("--serie", choices=sorted(SERIE), default="grandi")
    p.add_argument("--solo", help="only the frames whose name holds this text")
    p.add_argument("--giri", type=int, default=8, help="runs of each frame under perf")
    p.add_argument("--frequenza", type=int, default=4000, help="samples per second")
    a = p.parse_args()
    if shutil.which("perf") is None:
        sys.exit("perf is not installed")
    exe = os.path.abspath(a.exe)
    with tempfile.TemporaryDirectory() as base:
        for k, (nome, testo, combinazione, _) in enumerate(SERIE[a.serie]):
            if a.solo and a.solo not in nome:
                continue
            cartella = os.path.join(base, str(k))
            os.makedirs(cartella)
            profila(exe, nome, testo, OPZIONI + combinazione, a.giri, a.frequenza, cartella)
            shutil.rmtree(cartella)


if __name__ == "__main__":
    main()
