"""Rectangular-mesh plane frames (RUVEDE): column lines and floors, storey heights per floor
or per line, base levels, absent and null sections, rigid end zones, a foundation beam on
Winkler soil under every foundation code, static and modal schemes. The same frame serves as
a rectangular-mesh frame of a space frame."""

from .comune import Scrittore, Sezioni, Spettro, SpettroGuasto, Titolo, Unita

CODICI = [0, 1, 10, 11, 21]


class TelaioRet:
    """One frame of `pil` column lines and `piani` floors. `regolare`: every column and beam
    present (the frames that carry the floors of a space frame keep at least one beam on
    every floor all the same)."""

    def __init__(self, rng, sez, u, pil, piani, codice, luci=None, numerazione=None,
                 regolare=False):
        self.rng, self.sez, self.u = rng, sez, u
        self.n, self.p, self.codice = pil, piani, codice
        self.rigidi = {0: 0, 1: 0, 10: 1, 11: 1, 21: 2}[codice]
        self.fond = codice in (1, 11, 21)
        self.numerazione = numerazione or self._numerazione()
        self.altezze = {f: round(rng.uniform(2.8, 4.2), 2) for f in range(1, piani + 1)}
        self.var, self.quote = {}, None
        if rng.random() < 0.15:
            for f in rng.sample(range(1, piani + 1), rng.randint(1, min(2, piani))):
                self.var[f] = [round(rng.uniform(2.8, 4.2), 2) for _ in range(pil)]
        if rng.random() < 0.1:
            self.var[1] = [round(rng.uniform(2.8, 4.2), 2) for _ in range(pil)]
            self.quote = [-round(rng.uniform(0, 1.5), 2) * (rng.random() < 0.7) for _ in range(pil)]
        luci = luci or [round(rng.uniform(3, 7), 2) for _ in range(pil - 1)]
        self.luci = [0.0] + list(luci) + [0.0]
        if self.fond:
            self.luci[0] = rng.choice([0, round(rng.uniform(0.5, 1.5), 2)])
            self.luci[pil] = rng.choice([0, round(rng.uniform(0.5, 1.5), 2)])
            if pil == 1:
                self.luci[0] = self.luci[0] or 1.0
        for _ in range(20):
            self._sezioni(regolare)
            if self._stabile():
                break
        else:
            self._sezioni(True)
        self.catene = self._catene()

    def _numerazione(self):
        forma = self.rng.randrange(3)
        if forma == 0:
            return list(range(1, self.n + 1))
        if forma == 1:
            b = self.rng.choice([100, 200, 1000])
            return [b + c for c in range(1, self.n + 1)]
        return self.rng.sample(range(1, 10 * self.n + 10), self.n)

    def _sezioni(self, regolare):
        rng, n, p = self.rng, self.n, self.p
        sp, st = self.sez.una("pilastri"), self.sez.una("travi")
        self.travi = {(c, f): st for c in range(1, n) for f in range(1, p + 1)}
        self.pilastri = {(c, f): sp for c in range(1, n + 1) for f in range(1, p + 1)}
        if not regolare:
            if rng.random() < 0.2 and p >= 3 and n >= 3:
                f0, k = rng.randint(1, p - 1), rng.randint(2, n - 1)
                for f in range(f0 + 1, p + 1):
                    for c in range(k + 1, n + 1):
                        self.pilastri[c, f] = 0
                    for c in range(k, n):
                        self.travi[c, f] = 0
            if rng.random() < 0.15 and n >= 3:
                for _ in range(rng.randint(1, 3)):
                    self.travi[rng.randint(1, n - 1), rng.randint(1, p)] = 0
            if rng.random() < 0.08 and n >= 3:
                self.pilastri[rng.randint(2, n - 1), 1] = 0
            if "nulle" in self.sez.ruoli and rng.random() < 0.5 and n >= 2:
                c, f = rng.randint(1, n - 1), rng.randint(1, p)
                if self.pilastri[c, f] and self.pilastri[c + 1, f] and self.travi[c, f]:
                    self.travi[c, f] = self.sez.una("nulle")
        for f in range(1, p + 1):
            if n >= 2 and not any(self.esiste_trave(c, f) for c in range(1, n)):
                self.travi[1, f] = st
                self.pilastri[1, f] = self.pilastri[1, f] or sp
                self.pilastri[2, f] = self.pilastri[2, f] or sp
        self.tratti_t = {k: (round(rng.uniform(0, 0.3), 2), round(rng.uniform(0, 0.3), 2))
                         for k, v in self.travi.items() if v}
        self.tratti_p = {k: (round(rng.uniform(0, 0.25), 2), round(rng.uniform(0, 0.35), 2))
                         for k, v in self.pilastri.items() if v}
        self.fsez, self.fb, self.fk, self.tratti_f = {}, {}, {}, {}
        if self.fond:
            sf = self.sez.una("fondazione")
            bw, kw = round(rng.uniform(0.6, 1.5), 2), round(rng.uniform(2, 50) * self.u.f, 2)
            for t in range(n + 1):
                self.fsez[t] = sf if self.luci[t] > 0 or 0 < t < n else 0
                self.fb[t], self.fk[t] = bw, kw
                if self.fsez[t]:
                    self.tratti_f[t] = (round(rng.uniform(0, 0.2), 2),
                                        round(rng.uniform(0, 0.2), 2))

    def esiste_trave(self, c, f):
        s = self.travi.get((c, f), 0)
        return s != 0 and not self.sez.nulla(s)

    def esiste_pilastro(self, c, f):
        s = self.pilastri.get((c, f), 0)
        return s != 0 and not self.sez.nulla(s)

    def esiste_tronco(self, t):
        return self.fond and self.fsez.get(t, 0) != 0

    def nodo(self, c, f):
        return f * self.n + 2 + c if f else c + 1

    def aste(self):
        """The members that exist, as pairs of nodes, and whether each rests on the soil."""
        a = []
        for t in range(self.n + 1):
            if self.esiste_tronco(t):
                a.append((t + 1, t + 2, True))
        for f in range(1, self.p + 1):
            for c in range(1, self.n):
                if self.esiste_trave(c, f):
                    a.append((self.nodo(c, f), self.nodo(c + 1, f), False))
            for c in range(1, self.n + 1):
                if self.esiste_pilastro(c, f):
                    a.append((self.nodo(c, f - 1), self.nodo(c, f), False))
        return a

    def _stabile(self):
        """Every group of joined members rests on a fixed foot or on the soil."""
        aste = self.aste()
        padre = {}

        def radice(k):
            while padre.setdefault(k, k) != k:
                k = padre[k]
            return k
        for a, b, _ in aste:
            padre[radice(a)] = radice(b)
        appoggiati = set()
        for a, b, suolo in aste:
            if suolo or (not self.fond and (a <= self.n + 1 or b <= self.n + 1)):
                appoggiati.add(radice(a))
        return all(radice(a) in appoggiati for a, _, _ in aste)

    def nodi_fissi(self):
        """The nodes the builder fixes ("111"): those no member ends at, and without a
        foundation beam the tips and feet."""
        fissi = set()
        estremi = {k for a, b, _ in self.aste() for k in (a, b)}
        tutti = range(1, (self.p + 1) * self.n + 3)
        for k in tutti:
            if k not in estremi or (not self.fond and k <= self.n + 2):
                fissi.add(k)
        return fissi

    def _catene(self):
        """The floor of every traverso, in the builder's order (floor 1 first, from the
        right)."""
        piani = []
        for f in range(1, self.p + 1):
            sinistro = None
            for c in range(self.n - 1, 0, -1):
                if self.travi.get((c, f), 0) != 0:
                    if sinistro != c + 1:
                        piani.append(f)
                    sinistro = c
        return piani

    # Records, in the order the readers take them.
    def scrivi_dimensioni(self, s, ntipi=None, difetto=None):
        codice = self.rng.choice([2, 5, 12, 20]) if difetto == "codice_fondazione" else self.codice
        piani = -self.p if difetto == "conteggio_negativo" else self.p
        if ntipi is None:
            s.riga(self.n, piani, codice)
        else:
            s.riga(self.n, piani, ntipi, codice)

    def scrivi_geometria(self, s):
        s.commento("numerazione in carpenteria")
        s.elenco(self.numerazione)
        s.commento("altezze dei piani dal piu' alto")
        valori = []
        for f in range(self.p, 0, -1):
            if f == 1 and self.quote is not None:
                valori.append(s.n(-self.altezze[f], 2))
            elif f in self.var:
                valori.append(0)
            else:
                valori.append(s.n(self.altezze[f], 2))
        s.elenco(valori)
        for f in range(self.p, 0, -1):
            if f in self.var:
                s.elenco([s.n(h, 2) for h in self.var[f]])
        if self.quote is not None:
            s.elenco([s.n(q, 2) for q in self.quote])
        s.commento("luci")
        luci = self.luci if self.fond else self.luci[1:self.n]
        s.elenco([s.n(l, 2) for l in luci])

    def scrivi_aste(self, s, difetto=None):
        ntipi = len(self.sez)
        fuori = self.rng.choice([ntipi + 1, -1])
        guasti = {"sezione_trave": self.rng.choice(sorted(self.travi)) if self.travi else None,
                  "sezione_pilastro": self.rng.choice(sorted(self.pilastri)),
                  "sezione_fondazione": self.rng.randint(0, self.n) if self.fond else None}
        s.commento("travi dal piano piu' alto")
        self._scrivi_righe(s, self.travi, self.tratti_t, self.n - 1,
                           guasti["sezione_trave"] if difetto == "sezione_trave" else None, fuori)
        s.commento("pilastri dal piano piu' alto")
        self._scrivi_righe(s, self.pilastri, self.tratti_p, self.n,
                           guasti["sezione_pilastro"] if difetto == "sezione_pilastro" else None,
                           fuori)
        if self.fond:
            s.commento("trave di fondazione: sezione, B, K")
            for t in range(self.n + 1):
                v = self.fsez[t]
                if difetto == "sezione_fondazione" and guasti[difetto] == t:
                    v = fuori
                riga = [v, s.n(self.fb[t], 2), s.n(self.fk[t], 2)]
                if self.rigidi == 2 and v:
                    riga += [s.n(x, 2) for x in self.tratti_f.get(t, (0, 0))]
                s.riga(*riga)

    def _scrivi_righe(self, s, sezioni, tratti, quante, guasto, fuori):
        """Beams or columns floor by floor from the top: the section type of each, and its
        rigid lengths after it when the frame has them; `guasto` gets the type `fuori`."""
        for f in range(self.p, 0, -1):
            riga = []
            for c in range(1, quante + 1):
                v = fuori if guasto == (c, f) else sezioni[c, f]
                riga.append(v)
                if self.rigidi and v:
                    riga += [s.n(x, 2) for x in tratti.get((c, f), (0, 0))]
            s.elenco(riga)

    def carichi(self, s, forze=True, quarto=None):
        """One load scheme: the four numbers and their blocks. `quarto` replaces the fourth
        number (the modes of a modal scheme)."""
        rng, f = self.rng, self.u.f
        cv, mn, fv = (int(rng.random() < p) for p in (0.7, 0.25, 0.3))
        if quarto is not None:
            fo = quarto
        else:
            fo = int(bool(forze and self.catene) and rng.random() < 0.6)
        if quarto is None and not (cv or mn or fv or fo) and rng.random() < 0.7:
            cv = 1
        s.riga(cv, mn, fv, fo)
        fissi = self.nodi_fissi()
        if cv:
            for fl in range(self.p, 0, -1):
                s.elenco([s.n(rng.uniform(-45, -5) * f, 2) for c in range(1, self.n)
                          if self.esiste_trave(c, fl)])
            if self.fond:
                s.elenco([s.n(rng.uniform(-30, 0) * f, 2) for t in range(self.n + 1)
                          if self.esiste_tronco(t)])
        for attivo, ampiezza in ((mn, 20), (fv, 60)):
            if not attivo:
                continue
            for fl in range(self.p, 0, -1):
                s.elenco([s.n(rng.uniform(-ampiezza, ampiezza / 3) * f, 2)
                          for c in range(1, self.n + 1) if self.nodo(c, fl) not in fissi])
            if self.fond:
                s.elenco([s.n(rng.uniform(-ampiezza, ampiezza / 3) * f, 2)
                          for t in range(self.n + 2) if t + 1 not in fissi])
        if fo == 1:
            s.elenco([s.n(rng.uniform(5, 60) * f, 2) for _ in self.catene])


DIFETTI = ["sezione_trave", "sezione_pilastro", "sezione_fondazione", "codice_fondazione",
           "conteggio_negativo", "modi_troppi", "spettro", "unita", "modulo", "forma_sezione",
           "sezione_negativa"]


def FileRettangolare(rng, difetto=None, grande=False):
    """The text of one rectangular-mesh frame data file, and the fault it carries."""
    s = Scrittore(rng)
    u = Unita(rng)
    sez = Sezioni(rng, nulle=rng.random() < 0.3, alti=grande)
    if grande:
        pil, piani = rng.randint(4, 5), rng.choice([40, 60])
    else:
        pil = rng.choices([1, 2, 3, 4, 5, 6], [3, 25, 30, 22, 12, 8])[0]
        piani = rng.choices([1, 2, 3, 4, 5, 6, 8, 10, 15], [12, 18, 18, 14, 10, 10, 8, 6, 4])[0]
    codice = rng.choice([0, 10] if grande else CODICI)
    if difetto == "sezione_fondazione" and codice not in (1, 11, 21):
        codice = 1
    t = TelaioRet(rng, sez, u, pil, piani, codice)
    nt = len(t.catene)
    if difetto in ("modi_troppi", "spettro") and nt < 2:
        difetto = "unita"
    s.righe += Titolo(rng, "RUVEDE", "Telaio di %d pilastri e %d piani" % (pil, piani))
    s.commento("pilastri, piani, tipi di sezione, codice di fondazione")
    t.scrivi_dimensioni(s, len(sez), difetto)
    t.scrivi_geometria(s)
    s.commento("unità e modulo elastico")
    u.scrivi(s, difetto)
    sez.scrivi(s, difetto if difetto in ("forma_sezione", "sezione_negativa") else None)
    t.scrivi_aste(s, difetto)
    quanti = rng.choices([1, 2, 3, 4], [30, 35, 20, 15])[0]
    for k in range(quanti):
        d = difetto if k == quanti - 1 else None
        s.commento("schema %d" % (k + 1))
        modale = nt >= 2 and rng.random() < 0.4 or (d in ("modi_troppi", "spettro") and nt >= 2)
        if not modale:
            if rng.random() < 0.08:
                s.riga(0, 0, 0, 0)
            else:
                t.carichi(s)
            continue
        modi = rng.randint(2, min(nt, 6)) if d != "modi_troppi" else nt + rng.randint(1, 2)
        if rng.random() < 0.7:
            s.riga(0, 0, 0, modi)
        else:
            t.carichi(s, quarto=modi)
        s.elenco([s.n(rng.uniform(10, 60), 1) for _ in range(nt)])
        s.elenco(SpettroGuasto(rng) if d == "spettro" else Spettro(rng, s))
    return s.testo(), difetto
