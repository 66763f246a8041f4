#!/usr/bin/env python3
"""Writes the data files that the C++ tests hold as runs of adjacent string literals (a run
whose text starts with a program's keyword) as files of their own, one per run, named after
the test source and the line where the run starts. Runs pieced together with variables are
cut at the first of them and kept only when what is left still holds a few lines.

    bench/corpus/estratti.py tests /work/corpus/test_cpp
"""
import os
import re
import sys

LETTERALE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SEQUENZA = re.compile(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+')
FUGHE = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'", "0": "\0"}


def Testo(sequenza):
    pezzi = LETTERALE.findall(sequenza)
    return "".join(re.sub(r"\\(.)", lambda m: FUGHE.get(m.group(1), m.group(1)), p)
                   for p in pezzi)


def Estrai(sorgente):
    with open(sorgente, encoding="utf-8", errors="surrogateescape") as f:
        codice = f.read()
    for m in SEQUENZA.finditer(codice):
        testo = Testo(m.group(0))
        if re.match(r"(DUVARU|RUVEDE|DIVEDA)\b", testo) and testo.count("\n") >= 3:
            yield codice.count("\n", 0, m.start()) + 1, testo


def main():
    radice, uscita = sys.argv[1], sys.argv[2]
    os.makedirs(uscita, exist_ok=True)
    quanti = 0
    for cartella, _, file in sorted(os.walk(radice)):
        for nome in sorted(file):
            if not nome.endswith((".cpp", ".h")):
                continue
            percorso = os.path.join(cartella, nome)
            for riga, testo in Estrai(percorso):
                base = os.path.relpath(percorso, radice).replace(os.sep, "_")
                with open(os.path.join(uscita, "%s_%d.dat" % (base, riga)), "wb") as f:
                    f.write(testo.encode("utf-8", errors="surrogateescape"))
                quanti += 1
    print("%d data files taken from %s" % (quanti, radice))


if __name__ == "__main__":
    main()
