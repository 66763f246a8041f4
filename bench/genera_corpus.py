#!/usr/bin/env python3
"""Writes random but valid data files of the three programs into a folder, for comparing the
reports of two builds (bench/confronta_report.py).

File i is drawn from the seed and i alone, so the same seed always gives the same files and a
larger count only adds files. About a third each of generic plane frames (DUVARU),
rectangular-mesh frames (RUVEDE) and space frames (DIVEDA); a share of them (--difetti) carry
one fault that the readers refuse (bad counts, nodes, sections, codes, spectra, a file cut
short), named in the file name; a few (--grandi) are tall frames of 30 to 60 storeys.

    bench/genera_corpus.py --seme 1 --numero 1500 /work/corpus/generati
"""
import argparse
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corpus import generico, rettangolare, spaziale  # noqa: E402

PROGRAMMI = [("gen", generico.FileGenerico, generico.DIFETTI, 35),
             ("ret", rettangolare.FileRettangolare, rettangolare.DIFETTI, 30),
             ("spa", spaziale.FileSpaziale, spaziale.DIFETTI, 35)]
TAGLI = ["tronca_righe", "tronca_byte"]


def Genera(seme, i, quota_difetti=0.15, quota_grandi=0.02):
    """The name and the bytes of file i."""
    rng = random.Random("%d:%d" % (seme, i))
    nome, scrivi, difetti, _ = rng.choices(PROGRAMMI, [p[3] for p in PROGRAMMI])[0]
    grande = rng.random() < quota_grandi
    difetto = None
    if rng.random() < quota_difetti:
        difetto = rng.choice(difetti + TAGLI * 2)
    testo, applicato = scrivi(rng, None if difetto in TAGLI else difetto, grande)
    testo = testo.encode("utf-8")
    difetto = difetto if difetto in TAGLI else applicato
    if difetto == "tronca_righe":
        righe = testo.splitlines(keepends=True)
        testo = b"".join(righe[:rng.randint(1, len(righe) - 1)])
    elif difetto == "tronca_byte":
        testo = testo[:rng.randint(len(testo) // 3, len(testo) - 2)]
    elif rng.random() < 0.05:
        testo += rng.choice([b"\n", b"\n\n", b"' fine dei dati\n", b"   \n"])
    etichetta = "_grande" if grande else ""
    return "%05d_%s%s%s.dat" % (i, nome, etichetta, "_" + difetto if difetto else ""), testo


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--seme", type=int, default=1)
    p.add_argument("--numero", type=int, default=1500)
    p.add_argument("--difetti", type=float, default=0.15, help="share of refused files")
    p.add_argument("--grandi", type=float, default=0.02, help="share of tall frames")
    p.add_argument("cartella")
    a = p.parse_args()
    os.makedirs(a.cartella, exist_ok=True)
    for i in range(a.numero):
        nome, testo = Genera(a.seme, i, a.difetti, a.grandi)
        with open(os.path.join(a.cartella, nome), "wb") as f:
            f.write(testo)


if __name__ == "__main__":
    main()
