#!/usr/bin/env python3
"""Writes the data files of the benchmark frames: generic, rectangular-mesh and space frames.

Generic plane frame (DUVARU) of S storeys x B bays: 3 m storeys, 5 m bays, fixed feet, one
traverso per floor, a horizontal load of 10 kN on the first node of every floor and a uniform
load of -30 kN/m on every beam. With --modi N the scheme first asks for N modes with 10 t per
floor and an EC8 spectrum, then the static loads.

Rectangular-mesh frame (RUVEDE, --tipo ret): the same storeys and bays, beams 30 x 60, square
columns of --pilastro metres (0.6 by default); one static scheme (-30 kN/m on every beam,
10 kN on every traverso), then, with --modi N, a scheme of N modes (10 t per traverso, the
same spectrum).

Space frame (DIVEDA, --tipo spa): --telai F rectangular-mesh frames of S storeys and B bays,
the odd ones along X and the even ones along Y, spread evenly over the B x 5 m square plan,
their column lines numbered on from frame to frame (within the three digits of the result
tables' labels up to 999 lines); columns 30 x 50 in the upper half of the storeys and 40 x 60
below, beams 30 x 60; one static case (50 and 30 kN on every floor at the plan's centre,
-30 kN/m on every beam), then, with --modi N, a modal case of N modes (100 t per floor,
radius of gyration a third of the side, earthquake at 30 degrees, a spectrum of three points).

    bench/genera_telaio.py 100 20 > telaio.dat
    bench/genera_telaio.py 100 20 --modi 10 > telaio_modale.dat
    bench/genera_telaio.py --tipo ret 200 20 --modi 10 > maglia.dat
    bench/genera_telaio.py --tipo spa --telai 48 40 10 --modi 30 > edificio.dat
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


def _elenco(n, valore):
    return ", ".join([valore] * n)


def genera_ret(piani, campate, modi=0, pilastro=0.6):
    """A rectangular-mesh frame: data listed from the top floor down, line by line."""
    n = campate + 1
    righe = ["RUVEDE, Telaio di %d piani e %d campate" % (piani, campate),
             "%d, %d, 2, 0" % (n, piani),
             ", ".join(str(c) for c in range(1, n + 1)),
             _elenco(piani, "3"),
             _elenco(campate, "5"),
             "SISTINT", "30000",
             "R, %g, %g" % (pilastro, pilastro),
             "R, 0.3, 0.6"]
    righe.extend([_elenco(campate, "2")] * piani)  # beams
    righe.extend([_elenco(n, "1")] * piani)  # columns
    righe.append("1, 0, 0, 1")
    righe.extend([_elenco(campate, "-30")] * piani)
    righe.append(_elenco(piani, "10"))  # one force per traverso
    if modi:
        righe.append("0, 0, 0, %d" % modi)
        righe.append(_elenco(piani, "10"))  # one mass per traverso
        righe.append("3, 0.25, 3.5, B")
    return "\n".join(righe) + "\n"


def genera_spaziale(telai, piani, campate, modi=0):
    """A space frame of rectangular-mesh frames joined by rigid floors, without a grid."""
    lato = 5.0 * campate
    passi = max(telai // 2 - 1, 1)
    righe = ["DIVEDA, Edificio di %d telai di %d piani e %d campate" % (telai, piani, campate),
             "%d, %d, 3, R" % (telai, piani)]
    for i in range(telai):
        lungo_x = i % 2 == 0
        p = lato * (i // 2) / passi
        righe.append("%s%g, %g, %s" % ("" if i == 0 else "R, ", 0.0 if lungo_x else p,
                                        p if lungo_x else 0.0, "X" if lungo_x else "Y"))
    righe.extend(["SISTINT", "30000", "R, 0.3, 0.5", "R, 0.3, 0.6", "R, 0.4, 0.6"])
    for i in range(telai):
        righe.append("%d, %d, 0" % (campate + 1, piani))
        righe.append(", ".join(str(i * (campate + 1) + c) for c in range(1, campate + 2)))
        righe.append(_elenco(piani, "3"))
        righe.append(_elenco(campate, "5"))
        righe.extend([_elenco(campate, "2")] * piani)
        for f in range(piani):  # from the top: the lower half of the storeys stiffer
            righe.append(_elenco(campate + 1, "1" if f < piani // 2 else "3"))
        righe.append(", ".join(str(f) for f in range(1, piani + 1)))  # traverso j on floor j
    righe.append("1, 1")
    righe.extend(["%g, %g, 50, 30, 0" % (lato / 2, lato / 2)] * piani)
    for i in range(telai):
        righe.append("1, 0, 0, 0")
        righe.extend([_elenco(campate, "-30")] * piani)
    if modi:
        righe.append("%d, 0" % modi)
        righe.extend(["%g, %g, 100, %g" % (lato / 2, lato / 2, lato / 3)] * piani)
        righe.append("30")
        righe.append("1, 3, 0, 0.25, 0.5, 0.25, 2.0, 0.08")
    return "\n".join(righe) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("piani", type=int)
    p.add_argument("campate", type=int)
    p.add_argument("--modi", type=int, default=0)
    p.add_argument("--tipo", choices=("gen", "ret", "spa"), default="gen")
    p.add_argument("--telai", type=int, default=24, help="frames of a space frame")
    p.add_argument("--pilastro", type=float, default=0.6,
                   help="side of the square columns of a rectangular-mesh frame (m)")
    a = p.parse_args()
    if a.tipo == "ret":
        testo = genera_ret(a.piani, a.campate, a.modi, a.pilastro)
    elif a.tipo == "spa":
        testo = genera_spaziale(a.telai, a.piani, a.campate, a.modi)
    else:
        testo = genera(a.piani, a.campate, a.modi)
    sys.stdout.write(testo)


if __name__ == "__main__":
    main()
