"""Space frames (DIVEDA): frames of both kinds along X, along Y and at other angles, joined by
rigid floors, with or without the foundation grid, and load cases of every kind (floor
forces, frame loads, both, modal cases with and without frame loads, empty cases)."""

import math

from .comune import Scrittore, Sezioni, Spettro, SpettroGuasto, Titolo, Unita
from .generico import TelaioGen
from .rettangolare import TelaioRet


class Telaio:
    """A frame of the frame list: its kind, place and direction, and its body."""

    def __init__(self, tipo, x, y, direzione, corpo, piedi=()):
        self.tipo, self.x, self.y, self.direzione = tipo, x, y, direzione
        self.corpo, self.piedi = corpo, list(piedi)

    @property
    def piani_traversi(self):
        return self.corpo.catene if self.tipo == "R" else self.corpo.piano_gruppo


def _passi(rng, quanti):
    pos = [0.0]
    for _ in range(quanti - 1):
        pos.append(round(pos[-1] + rng.uniform(4, 7), 2))
    return pos


def _telaio(rng, sez, u, tipo, piani, posizioni, colonne, graticcio, x, y, direzione, alto):
    luci = [round(b - a, 2) for a, b in zip(posizioni, posizioni[1:])]
    if tipo == "R":
        codice = rng.choice([1, 11, 21] if graticcio else [0, 10] if alto else [0, 1, 10, 11, 21])
        corpo = TelaioRet(rng, sez, u, len(posizioni), piani, codice, luci=luci,
                          numerazione=colonne if colonne else None)
        return Telaio("R", x, y, direzione, corpo)
    base = "winkler" if graticcio else "incastro" if alto else rng.choices(
        ["incastro", "cerniera", "molle", "winkler"], [50, 15, 20, 15])[0]
    corpo = TelaioGen(rng, sez, u, piani, len(luci), base, luci=luci)
    piedi = []
    if graticcio:
        piedi = [(corpo.N(corpo.indice[0, c]), colonne[c]) for c in range(len(posizioni))]
    return Telaio("G", x, y, direzione, corpo, piedi)


def _edificio(rng, sez, u, piani, graticcio, grande):
    """The frames: along X at the lines of ys, along Y at those of xs, each with a column at
    every crossing; with the grid every line has its frame, on a foundation, and every
    crossing is a column of the grid. A few frames at other angles and of fewer storeys."""
    nx = rng.randint(2, 3) if grande else rng.randint(2, 4)
    ny = rng.randint(2, 3) if grande else rng.randint(2, 4)
    xs, ys = _passi(rng, nx), _passi(rng, ny)
    if graticcio:
        lungo_x, lungo_y = list(range(ny)), list(range(nx))
    else:
        while True:
            lungo_x = sorted(rng.sample(range(ny), rng.randint(1, ny)))
            lungo_y = sorted(rng.sample(range(nx), rng.randint(1, nx)))
            if len(lungo_x) + len(lungo_y) >= 3:
                break
    base = rng.choice([1, 10, 100, 101])
    colonna = {(i, j): base + j * (nx + 1) + i for i in range(nx) for j in range(ny)}
    telai = []

    def scegli_tipo():
        return rng.choices(["R", "G"], [60, 40])[0]

    for j in lungo_x:
        cols = [colonna[i, j] for i in range(nx)] if graticcio else None
        tipo = scegli_tipo()
        x = 0 if rng.random() < 0.7 else xs[-1] / 2
        telai.append(_telaio(rng, sez, u, tipo, piani, xs, cols, graticcio, x, ys[j],
                             rng.choice(["X", "X", "x", "0"]), grande))
    for i in lungo_y:
        cols = [colonna[i, j] for j in range(ny)] if graticcio else None
        tipo = scegli_tipo()
        y = 0 if rng.random() < 0.7 else ys[-1] / 2
        telai.append(_telaio(rng, sez, u, tipo, piani, ys, cols, graticcio, xs[i], y,
                             rng.choice(["Y", "Y", "y", "90"]), grande))
    rng.shuffle(telai)
    if rng.random() < 0.3 and not grande:
        for _ in range(rng.randint(1, 2)):
            tipo = scegli_tipo()
            angolo = rng.choice([30, 45, 60, 120, 135, 22.5, 37.5, -30])
            pos = _passi(rng, rng.randint(2, 3))
            p = rng.randint(1, piani)
            luci = [round(b - a, 2) for a, b in zip(pos, pos[1:])]
            if tipo == "R":
                numeri = rng.sample(sorted(colonna.values()), len(pos)) if graticcio else None
                corpo = TelaioRet(rng, sez, u, len(pos), p, rng.choice([0, 10]), luci=luci,
                                  numerazione=numeri)
            else:
                corpo = TelaioGen(rng, sez, u, p, len(luci), "incastro", luci=luci)
            telai.append(Telaio(tipo, round(rng.uniform(0, xs[-1]), 2),
                                round(rng.uniform(0, ys[-1]), 2), str(angolo), corpo))
    return telai, xs, ys, len(colonna) if graticcio else 0


def _scrivi_telaio(rng, s, t, graticcio, impalcati, difetto):
    c = t.corpo
    if t.tipo == "R":
        c.scrivi_dimensioni(s, None, difetto if difetto == "conteggio_negativo" else None)
        c.scrivi_geometria(s)
        c.scrivi_aste(s, difetto)
    else:
        c.scrivi_conteggi(s, len(t.piedi) if graticcio else rng.choice([0, 0, 2]),
                          difetto if difetto in ("conteggio_piu", "conteggio_negativo") else None)
        c.scrivi_nodi(s)
        c.scrivi_traversi(s)
        c.scrivi_aste(s, difetto)
    s.commento("impalcato di ogni traverso")
    piani = list(t.piani_traversi)
    if difetto == "impalcato" and piani:
        piani[rng.randrange(len(piani))] = rng.choice([0, impalcati + 1])
    s.elenco(piani)
    if graticcio and t.tipo == "G" and t.piedi:
        s.commento("piedi sul graticcio: nodo, pilastro")
        for k, (nodo, colonna) in enumerate(t.piedi):
            if difetto == "piede_nodo" and k == 0:
                nodo = len(c.nodi) + 1
            s.riga(nodo, colonna)


def _carichi_telai(rng, s, telai):
    for i, t in enumerate(telai, 1):
        s.commento("carichi del telaio %d" % i)
        if t.tipo == "G":
            if rng.random() < 0.25:
                s.riga(0, 0)
            else:
                t.corpo.carichi(s, modale="M=2" if rng.random() < 0.03 else None)
        elif rng.random() < 0.2:
            s.riga(0, 0, 0, 0)
        else:
            t.corpo.carichi(s, quarto=2 if rng.random() < 0.05 else None)


def _casi(rng, s, u, telai, n, xs, ys, difetto, grande):
    quanti = rng.choices([1, 2, 3, 4], [25, 35, 25, 15])[0]
    cx, cy = xs[-1] / 2, ys[-1] / 2
    rho = math.sqrt((xs[-1] ** 2 + ys[-1] ** 2) / 12)
    for k in range(quanti):
        d = difetto if k == quanti - 1 else None
        tipo = rng.choices(["impalcati", "completo", "telai", "vuoto", "aperto", "modale",
                            "modale_telai"], [22, 12, 14, 4, 3, 35, 10])[0]
        if d == "spettro":
            tipo = "modale"
        s.commento("caso %d" % (k + 1))
        if tipo == "vuoto":
            s.riga(0, 0)
        elif tipo == "aperto":
            primo = rng.choice([0, 1])
            s.riga(primo, 2)
            if primo:
                _forze(rng, s, u, n, cx, cy)
        elif tipo in ("impalcati", "completo", "telai"):
            s.riga(0 if tipo == "telai" else 1, 0 if tipo == "impalcati" else 1)
            if tipo != "telai":
                _forze(rng, s, u, n, cx, cy)
            if tipo != "impalcati":
                _carichi_telai(rng, s, telai)
        else:
            modi = rng.randint(2, 4 if grande else min(3 * n, 9))
            s.riga(modi, int(tipo == "modale_telai"))
            s.commento("masse dal piano piu' alto: x0, y0, massa, raggio d'inerzia")
            for _ in range(n):
                s.riga(s.n(cx * rng.uniform(0.9, 1.1), 2), s.n(cy * rng.uniform(0.9, 1.1), 2),
                       s.n(rng.uniform(20, 150) * u.f, 2), s.n(rho * rng.uniform(0.9, 1.1), 2))
            s.riga(rng.choice(["X", "Y", "x", "y", "30", "45", "0", "90", "120"]))
            s.elenco(SpettroGuasto(rng) if d == "spettro" else Spettro(rng, s))
            if tipo == "modale_telai":
                _carichi_telai(rng, s, telai)


def _forze(rng, s, u, n, cx, cy):
    s.commento("forze sugli impalcati dal piu' alto: x0, y0, Fx, Fy, Mz")
    for _ in range(n):
        s.riga(s.n(cx * rng.uniform(0.7, 1.3), 2), s.n(cy * rng.uniform(0.7, 1.3), 2),
               s.n(rng.uniform(-80, 80) * u.f, 2), s.n(rng.uniform(-80, 80) * u.f, 2),
               s.n(rng.uniform(-50, 50) * u.f, 2) if rng.random() < 0.3 else 0)


DIFETTI = ["tipo_telaio", "impalcato", "conteggio_negativo", "graticcio_pochi", "piede_nodo",
           "nodo_asta", "sezione_trave", "spettro", "unita", "modulo", "forma_sezione",
           "tipo_asta", "conteggio_piu"]


def FileSpaziale(rng, difetto=None, grande=False):
    """The text of one space frame data file, and the fault it carries."""
    s = Scrittore(rng)
    u = Unita(rng)
    sez = Sezioni(rng, nulle=rng.random() < 0.2, alti=grande)
    if grande:
        n = rng.choice([20, 30])
    else:
        n = rng.choices([1, 2, 3, 4, 5, 6, 8], [20, 25, 20, 12, 10, 8, 5])[0]
    graticcio = not grande and rng.random() < 0.25 or difetto in ("graticcio_pochi", "piede_nodo")
    telai, xs, ys, nodi_graticcio = _edificio(rng, sez, u, n, graticcio, grande)
    candidati = {"nodo_asta": "G", "tipo_asta": "G", "conteggio_piu": "G", "piede_nodo": "G",
                 "sezione_trave": "R"}
    per = [i for i, t in enumerate(telai) if t.tipo == candidati.get(difetto, t.tipo)]
    if not per:
        difetto, per = "impalcato", list(range(len(telai)))
    s.righe += Titolo(rng, "DIVEDA", "Edificio di %d telai e %d impalcati" % (len(telai), n))
    s.commento("telai, impalcati, tipi di sezione, nodi del graticcio (o tipo del telaio 1)")
    if graticcio:
        quarto = nodi_graticcio - (1 if difetto == "graticcio_pochi" else 0)
    else:
        quarto = rng.choice([telai[0].tipo, telai[0].tipo.lower(), "0"])
    ntelai = -1 if difetto == "conteggio_negativo" and rng.random() < 0.5 else len(telai)
    s.riga(ntelai, n, len(sez), quarto)
    tipo_primo = quarto in ("R", "G", "r", "g")
    guasto = rng.randrange(1 if tipo_primo else 0, len(telai))
    for i, t in enumerate(telai):
        tipo = t.tipo if rng.random() < 0.8 else t.tipo.lower()
        if difetto == "tipo_telaio" and i == guasto:
            tipo = rng.choice(["X", "T", "R ", "GR"])
        campi = [s.n(t.x, 2), s.n(t.y, 2), t.direzione]
        s.riga(*(campi if i == 0 and tipo_primo else [tipo] + campi))
    u.scrivi(s, difetto)
    sez.scrivi(s, difetto if difetto in ("forma_sezione", "sezione_negativa") else None)
    scelto = rng.choice(per)
    for i, t in enumerate(telai):
        s.commento("telaio %d" % (i + 1))
        d = difetto if i == scelto and ntelai > 0 else None
        _scrivi_telaio(rng, s, t, graticcio, n, d)
    _casi(rng, s, u, telai, n, xs, ys, difetto, grande)
    return s.testo(), difetto
