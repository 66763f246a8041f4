#!/usr/bin/env python3
"""Counts the production functions that take more than a given number of parameters.

Universal Ctags lists every function definition and prototype of the production folders
(library, plane_generic, plane_rect, space, shell) with its signature; a function declared in
a header and defined in a source counts once (same scope, name and number of parameters). The
parameters are the top-level commas of the signature plus one ("()" and "(void)" are none).

    tools/conta_parametri.py [--oltre N] [CARTELLA ...]

prints each function over N parameters (default 8) as "count  scope::name  file:line",
the most first, then the total.
"""
import argparse
import os
import subprocess
import sys

CARTELLE = ["library", "plane_generic", "plane_rect", "space", "shell"]


def conta(firma):
    interno = firma.strip()[1:-1].strip()
    if interno in ("", "void"):
        return 0
    livello, n = 0, 1
    for c in interno:
        if c in "(<[{":
            livello += 1
        elif c in ")>]}":
            livello -= 1
        elif c == "," and livello == 0:
            n += 1
    return n


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--oltre", type=int, default=8)
    p.add_argument("cartelle", nargs="*", default=CARTELLE)
    a = p.parse_args()
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    uscita = subprocess.run(
        ["ctags", "-R", "-x", "--languages=C++", "--map-C++=+.h", "--c++-kinds=fp",
         "--fields=+S", "--_xformat=%K|%s|%N|%F|%n|%S"] + a.cartelle,
        cwd=radice, capture_output=True, text=True, check=True).stdout
    visti = {}
    for riga in uscita.splitlines():
        tipo, ambito, nome, file, linea, firma = riga.split("|", 5)
        if not firma.startswith("("):
            continue
        n = conta(firma)
        chiave = (ambito, nome, n)
        # the definition's place wins over the prototype's
        if chiave not in visti or tipo == "function":
            visti[chiave] = (n, f"{ambito}::{nome}" if ambito not in ("", "-") else nome,
                             f"{file}:{linea}")
    oltre = sorted((v for v in visti.values() if v[0] > a.oltre), key=lambda v: (-v[0], v[1]))
    for n, nome, dove in oltre:
        print(f"{n:3d}  {nome}  {dove}")
    print(f"{len(oltre)} functions over {a.oltre} parameters")


if __name__ == "__main__":
    sys.exit(main())
