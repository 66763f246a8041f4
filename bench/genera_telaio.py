#!/usr/bin/env python3
"""Writes the data file of a generic plane frame of S storeys x B bays for the benchmarks.

3 m storeys, 5 m bays, fixed feet, one traverso per floor, a horizontal load of 10 kN on the
first node of every floor and a uniform load of -30 kN/m on every beam. With --modi N the
scheme first asks for N modes with 10 t per floor and an EC8 spectrum, then the static loads.

    bench/genera_telaio.py 100 20 > telaio.dat
    bench/genera_telaio.py 100 20 --modi 10 > telaio_modale.dat
"""
import argparse
import sys


def genera(piani, campate, modi=0):
    righe = []
    n = campate + 1
    nodi = n * (piani + 1)
    colonne = n * piani
    travi = campate * piani
    righe.append("DUVARU, Telaio di %d piani e %d campate" % (piani, campate))
    righe.append("%d, %d, %d, 2" % (nodi, colonne + travi, piani))
    for f in range(piani + 1):
        for c in range(n):
            righe.append("%g, %g, %s" % (5 * c, 3 * f, "111" if f == 0 else "000"))
    for f in range(1, piani + 1):
        righe.append(", ".join(str(f * n + c + 1) for c in range(n)) + ", 0")
    righe.append("SISTINT")
    righe.append("30000")
    righe.append("R, 0.3, 0.5")
    righe.append("R, 0.3, 0.6")
    for f in range(piani):
        for c in range(n):
            righe.append("T, %d, %d, 1" % (f * n + c + 1, (f + 1) * n + c + 1))
    for f in range(1, piani + 1):
        for c in range(campate):
            righe.append("T, %d, %d, 2" % (f * n + c + 1, f * n + c + 2))
    testa = "M=%d, " % modi if modi else ""
    righe.append("%s%d, %d" % (testa, piani, travi))
    for f in range(1, piani + 1):
        righe.append("%d, 10, 0, 0" % (f * n + 1))
    for m in range(colonne + 1, colonne + travi + 1):
        righe.append("%d, 0, -30" % m)
    if modi:
        righe.extend(["10"] * piani)
        righe.append("3, 0.25, 3.5, B")
    return "\n".join(righe) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("piani", type=int)
    p.add_argument("campate", type=int)
    p.add_argument("--modi", type=int, default=0)
    a = p.parse_args()
    sys.stdout.write(genera(a.piani, a.campate, a.modi))


if __name__ == "__main__":
    main()
