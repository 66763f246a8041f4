"""Generic plane frames (DUVARU): storeys and bays of free node coordinates, feet fixed,
pinned, on springs "C" or on a foundation beam on Winkler soil, every member kind the program
analyses (T, TR, C1, C2, P, W, WR), traversi, nodal and member loads and modal schemes. The
same frame serves as a generic frame of a space frame."""

from .comune import Scrittore, Sezioni, Spettro, SpettroGuasto, Titolo, Unita

# Restraint codes of the feet on springs, and the constants of their springs (kN/m, kNm).
_MOLLE = ["1C1", "CC1", "11C", "CCC", "C11", "1c1", "CCc"]
_COSTANTI = [(2e4, 1e5), (1e5, 1e6), (1e4, 5e5)]


class TelaioGen:
    """The nodes, traversi and members of a generic frame of `piani` storeys and `campate`
    bays. `base`: "incastro", "cerniera", "molle" or "winkler". `luci` may be given (the
    frames of a space frame share their plan); `traversi`: "tutti", "nessuno" or "alcuni"
    (of the floors)."""

    def __init__(self, rng, sez, u, piani, campate, base, luci=None, traversi="tutti"):
        self.rng, self.sez, self.u = rng, sez, u
        self.piani, self.campate, self.base = piani, campate, base
        luci = luci or [round(rng.uniform(3, 7), 2) for _ in range(campate)]
        altezze = [round(rng.uniform(2.8, 4.5), 2) for _ in range(piani)]
        self.xs = [0.0]
        for l in luci:
            self.xs.append(self.xs[-1] + l)
        self.ys = [0.0]
        for h in altezze:
            self.ys.append(self.ys[-1] + h)
        self.nodi = []  # [x, y, codice, costanti]
        self.indice = {}
        pendenza = rng.uniform(0.05, 0.15) if rng.random() < 0.1 else 0
        for f in range(piani + 1):
            for c in range(campate + 1):
                y = self.ys[f] + (pendenza * self.xs[c] if f == piani and f > 0 else 0)
                codice = self._codice_piede() if f == 0 else "000"
                self.indice[f, c] = self._nodo(self.xs[c], y, codice)
        self.aste = []  # [tipo, estremi, sezione, altri valori, ruolo]
        if base == "winkler":
            piedi = [self.indice[0, c] for c in range(campate + 1)]
            if rng.random() < 0.5:
                piedi.insert(0, self._nodo(-round(rng.uniform(0.5, 1.5), 2), 0, "100"))
            if rng.random() < 0.5:
                piedi.append(self._nodo(self.xs[-1] + round(rng.uniform(0.5, 1.5), 2), 0, "100"))
            bw, kw = round(rng.uniform(0.6, 1.5), 2), round(rng.uniform(2, 50) * u.f, 2)
            wr = rng.random() < 0.4
            for a, b in zip(piedi, piedi[1:]):
                if wr:
                    self._asta("WR", [a, b], sez.una("fondazione"), [bw, kw, 0.15, 0.2],
                               "fondazione")
                else:
                    self._asta("W", [a, b], sez.una("fondazione"), [bw, kw], "fondazione")
        rigidi = rng.random() < 0.3
        sp = sez.una("pilastri")
        for f in range(1, piani + 1):
            for c in range(campate + 1):
                if rigidi and rng.random() < 0.5:
                    self._asta("TR", [self.indice[f - 1, c], self.indice[f, c]], sp,
                               [round(rng.uniform(0, 0.3), 2), round(rng.uniform(0.2, 0.35), 2)],
                               "pilastro")
                else:
                    self._asta("T", [self.indice[f - 1, c], self.indice[f, c]], sp, [], "pilastro")
        libere = base != "cerniera"  # pinned feet: beams fixed to their nodes, no gaps
        st = sez.una("travi")
        for f in range(1, piani + 1):
            for c in range(campate):
                if libere and rng.random() < 0.04:
                    continue
                tipo = rng.choices(["T", "TR", "C1", "C2", "P"], [65, 15, 8, 8, 4] if libere else
                                   [80, 20, 0, 0, 0])[0]
                ab = [self.indice[f, c], self.indice[f, c + 1]]
                if tipo == "TR":
                    self._asta("TR", ab, st, [round(rng.uniform(0.1, 0.3), 2),
                                              round(rng.uniform(0.1, 0.3), 2)], "trave")
                else:
                    self._asta(tipo, ab, sez.una("aste_p") if tipo == "P" else st, [], "trave")
        if rng.random() < 0.15:
            for f in range(1, piani + 1):
                for c in range(campate):
                    if rng.random() < 0.3:
                        self._asta("P", [self.indice[f - 1, c], self.indice[f, c + 1]],
                                   sez.una("aste_p"), [], "diagonale")
        self.gruppi, self.piano_gruppo = [], []
        for f in range(1, piani + 1):
            if traversi == "nessuno" or (traversi == "alcuni" and rng.random() < 0.5):
                continue
            self.piano_gruppo.append(f)
            lista = [self.indice[f, c] for c in range(campate + 1)]
            if rng.random() < 0.5:
                lista.reverse()
            elif rng.random() < 0.3:
                rng.shuffle(lista)
            self.gruppi.append(lista)
        if rng.random() < 0.2:
            rng.shuffle(self.aste)
        self.numero = list(range(1, len(self.nodi) + 1))
        if rng.random() < 0.25:
            rng.shuffle(self.numero)
        self.prima_nodi = rng.random() < 0.2

    def _nodo(self, x, y, codice):
        costanti = []
        for ch in codice:
            if ch in "Cc":
                basso, alto = self.rng.choice(_COSTANTI)
                costanti.append(round(self.rng.uniform(basso, alto) * self.u.f))
        self.nodi.append([x, y, codice, costanti])
        return len(self.nodi)

    def _codice_piede(self):
        if self.base == "incastro":
            return self.rng.choice(["111"] * 6 + ["111 fisso"])
        if self.base == "cerniera":
            return "110"
        if self.base == "molle":
            return self.rng.choice(_MOLLE)
        return "100"

    def _asta(self, tipo, estremi, sezione, altri, ruolo):
        self.aste.append([tipo, estremi, sezione, altri, ruolo])

    def N(self, k):
        """Node k's number as the file gives it (the nodes are renumbered now and then)."""
        return self.numero[k - 1]

    @property
    def liberi(self):
        return [k for k, n in enumerate(self.nodi, 1) if n[2][:3] != "111"]

    def aste_di(self, *ruoli):
        return [k for k, a in enumerate(self.aste, 1) if a[4] in ruoli]

    def scrivi_conteggi(self, s, quarto, difetto=None):
        nn, na, nt = len(self.nodi), len(self.aste), len(self.gruppi)
        if difetto == "conteggio_negativo":
            nt = -1 if self.gruppi else -2
        if difetto == "conteggio_piu":
            na += 1
        s.riga(nn, na, nt, quarto)

    def scrivi_nodi(self, s, difetto=None):
        ordine = sorted(range(1, len(self.nodi) + 1), key=self.N)
        guasto = self.rng.choice(ordine) if difetto == "vincolo" else None
        for k in ordine:
            x, y, codice, costanti = self.nodi[k - 1]
            if k == guasto:
                codice, costanti = self.rng.choice([("11", []), ("1X1", []), ("", [])])
            s.riga(s.n(x, 2), s.n(y, 3), codice, *[s.n(c, 0) for c in costanti])

    def scrivi_traversi(self, s, difetto=None):
        for i, g in enumerate(self.gruppi):
            nodi = [self.N(k) for k in g]
            if difetto == "traverso_nodo" and i == len(self.gruppi) - 1:
                nodi[-1] = len(self.nodi) + self.rng.randint(1, 3)
            s.elenco(nodi + [0])

    def scrivi_aste(self, s, difetto=None):
        guasta = self.rng.randrange(len(self.aste)) if difetto else -1
        for k, (tipo, estremi, sezione, altri, _) in enumerate(self.aste):
            e = [self.N(n) for n in estremi]
            if k == guasta and difetto == "nodo_asta":
                e[self.rng.randrange(2)] = self.rng.choice([0, len(self.nodi) + 1, -3])
            if k == guasta and difetto == "sezione_asta":
                sezione = self.rng.choice([0, len(self.sez) + 1])
            if k == guasta and difetto == "q8":
                tipo, e = "Q8", e + [self.N(self.rng.randint(1, len(self.nodi))) for _ in range(6)]
            t = tipo
            if t == "TR" and self.rng.random() < 0.3:
                t = "R"
            if self.sez.minuscole and self.rng.random() < 0.3:
                t = t.lower()
            valori = [s.n(v, 3) for v in altri]
            if k == guasta and difetto == "tipo_asta":
                s.riga(e[0], e[1], self.rng.choice(["X", "T ", "Z1"]), sezione, *valori)
            elif self.prima_nodi and tipo != "Q8" and self.rng.random() < 0.5:
                s.riga(e[0], e[1], t, sezione, *valori)
            else:
                s.riga(t, *e, sezione, *valori)

    def carichi(self, s, difetto=None, modale=None):
        """One load scheme of nodal and member loads; `modale` is the text of a modal request
        that heads it. Returns nothing: the records go to `s`."""
        rng, f = self.rng, self.u.f
        liberi = self.liberi
        nodali = []
        for k in rng.sample(liberi, min(len(liberi), rng.randint(0, 6))):
            nodali.append([self.N(k), s.n(rng.uniform(-50, 50) * f, 2),
                           s.n(rng.uniform(-80, 10) * f, 2), s.n(rng.uniform(-20, 20) * f, 2)])
        if nodali and rng.random() < 0.1:
            nodali.append(list(nodali[0]))
        sulle_aste = []
        for k in self.aste_di("trave", "fondazione"):
            if rng.random() < 0.5:
                sulle_aste.append([k, 0, s.n(rng.uniform(-45, -5) * f, 2)])
        for k in self.aste_di("pilastro"):
            if rng.random() < 0.1:
                sulle_aste.append([k, s.n(rng.uniform(1, 6) * f, 2), 0])
        rng.shuffle(sulle_aste)
        if difetto == "nodo_carico":
            nodali.append([self.rng.choice([0, len(self.nodi) + 1]), 10, 0, 0])
        if difetto == "asta_carico":
            sulle_aste.append([self.rng.choice([0, len(self.aste) + 1]), 0, -10])
        testa = [modale] if modale else []
        s.riga(*testa, len(nodali), len(sulle_aste))
        for r in nodali + sulle_aste:
            s.riga(*r)

    def masse(self, s, difetto=None):
        m = [s.n(self.rng.uniform(10, 60), 1) for _ in self.gruppi]
        s.elenco(m)


def _schemi(rng, s, t, difetto):
    """Load schemes: static, empty, modal with one of the four spectra, modal with loads."""
    quanti = rng.choices([1, 2, 3, 4], [30, 35, 20, 15])[0]
    nt = len(t.gruppi)
    for k in range(quanti):
        ultimo = k == quanti - 1
        tipo = rng.choices(["statico", "vuoto", "modale"], [50, 8, 42 if nt else 0])[0]
        d = difetto if ultimo else None
        if d in ("modi_zero", "modi_troppi", "spettro") and nt:
            tipo = "modale"
        if d in ("nodo_carico", "asta_carico"):
            tipo = "statico"
        s.commento("schema %d" % (k + 1))
        if tipo == "vuoto":
            s.riga(0, 0)
            continue
        if tipo == "statico":
            t.carichi(s, d)
            continue
        modi = rng.randint(1, min(nt, 6))
        if d == "modi_zero":
            modi = 0
        if d == "modi_troppi":
            modi = nt + rng.randint(1, 2)
        richiesta = rng.choice(["M=%d", "m=%d", "M = %d", "M=%d"]) % modi
        if rng.random() < 0.7:
            s.riga(richiesta, 0, 0)
        else:
            t.carichi(s, d, richiesta)
        if d == "modi_zero":
            return
        t.masse(s)
        s.elenco(SpettroGuasto(rng) if d == "spettro" else Spettro(rng, s))


DIFETTI = ["nodo_asta", "sezione_asta", "q8", "tipo_asta", "vincolo", "traverso_nodo",
           "nodo_carico", "asta_carico", "modi_zero", "modi_troppi", "spettro", "unita", "modulo",
           "forma_sezione", "sezione_negativa", "conteggio_negativo", "conteggio_piu"]


def FileGenerico(rng, difetto=None, grande=False):
    """The text of one generic plane frame data file, and the fault it carries."""
    s = Scrittore(rng)
    u = Unita(rng)
    sez = Sezioni(rng, alti=grande)
    if grande:
        piani, campate = rng.choice([40, 60]), rng.randint(3, 4)
    else:
        piani = rng.choices([1, 2, 3, 4, 5, 6, 8, 10, 15], [12, 18, 18, 14, 10, 10, 8, 6, 4])[0]
        campate = rng.choices([1, 2, 3, 4, 5], [25, 30, 25, 12, 8])[0]
    base = "incastro" if grande else rng.choices(["incastro", "cerniera", "molle", "winkler"],
                                                 [50, 12, 20, 18])[0]
    traversi = rng.choices(["tutti", "nessuno", "alcuni"], [80, 8, 12])[0]
    t = TelaioGen(rng, sez, u, piani, campate, base, traversi=traversi)
    s.righe += Titolo(rng, "DUVARU", "Telaio generico di %d piani e %d campate" % (piani, campate))
    s.commento("nodi, aste, traversi, tipi di sezione")
    t.scrivi_conteggi(s, len(sez), difetto)
    s.commento("nodi: x, y, vincolo, costanti delle molle")
    t.scrivi_nodi(s, difetto)
    s.commento("traversi")
    t.scrivi_traversi(s, difetto)
    s.commento("unità e modulo elastico")
    u.scrivi(s, difetto)
    s.commento("tipi di sezione")
    sez.scrivi(s, difetto if difetto in ("forma_sezione", "sezione_negativa") else None)
    s.commento("aste")
    t.scrivi_aste(s, difetto if difetto in ("nodo_asta", "sezione_asta", "q8", "tipo_asta")
                  else None)
    if difetto in ("modi_zero", "modi_troppi", "spettro") and not t.gruppi:
        difetto = "nodo_carico"
    _schemi(rng, s, t, difetto)
    return s.testo(), difetto
