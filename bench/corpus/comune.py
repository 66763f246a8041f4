"""What the three generators share: the writer of data-file lines, numbers in the forms the
reader takes, the unit system, the section types and the response spectra."""


class Scrittore:
    """The lines of one data file. Each file draws its own habits: line ends (LF, CRLF or a
    lone CR), comment lines or none, blanks after the commas, blanks before a line, numbers
    always plain or now and then with trailing zeros or an exponent."""

    def __init__(self, rng):
        self.rng = rng
        self.righe = []
        self.fine = rng.choices(["\n", "\r\n", "\r"], [85, 12, 3])[0]
        self.commenti = rng.random() < 0.5
        self.sep = rng.choice([", ", ", ", ",", ",  "])
        self.rientro = rng.random() < 0.1
        self.varie = rng.random() < 0.25
        self.vuote = rng.random() < 0.15

    def n(self, x, dec=3):
        """A number as the data file writes it."""
        x = round(float(x), dec)
        if x == 0:
            return "0"
        if self.varie and self.rng.random() < 0.15:
            forma = self.rng.randrange(4)
            if forma == 0:
                return "%.*f" % (dec + 1, x)
            if forma == 1:
                return "%.4E" % x
            if forma == 2 and abs(x) >= 1:
                return "%gd0" % x
            if forma == 3 and x > 0:
                return "+" + Piano(x, dec)
        return Piano(x, dec)

    def riga(self, *campi):
        t = self.sep.join(str(c) for c in campi)
        if self.rientro and self.rng.random() < 0.2:
            t = "   " + t
        self.righe.append(t)

    def elenco(self, valori, per_riga=None):
        """Values over one or more lines (line breaks between fields carry no meaning)."""
        valori = [str(v) for v in valori]
        if not valori:
            return
        if per_riga is None:
            per_riga = len(valori) if self.rng.random() < 0.8 else self.rng.randint(1, 6)
        for k in range(0, len(valori), per_riga):
            self.riga(*valori[k:k + per_riga])

    def commento(self, testo):
        if self.commenti:
            self.righe.append("' " + testo)
        elif self.vuote and self.rng.random() < 0.2:
            self.righe.append("")

    def testo(self):
        return self.fine.join(self.righe) + self.fine


def Piano(x, dec=3):
    s = "%.*f" % (dec, x)
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


class Unita:
    """The unit record of a file (SISTINT, SISTEC or none, then the options decide), the
    elastic modulus, and the factor that turns kN into the file's forces."""

    def __init__(self, rng):
        self.chiave = rng.choices(["SISTINT", "SISTEC", "sistint", "Sistec", None],
                                  [45, 25, 5, 5, 20])[0]
        self.tecnico = self.chiave is not None and self.chiave.upper() == "SISTEC"
        base = rng.choice([25000, 30000, 31000, 32000, 35000])
        self.E = base * 10 if self.tecnico else base
        self.f = 0.1 if self.tecnico else 1.0

    def scrivi(self, s, difetto=None):
        if difetto == "unita":
            s.riga(s.rng.choice(["SISTEMA", "SISTINT ", "0"]))
        elif self.chiave:
            s.riga(self.chiave)
        s.riga(-self.E if difetto == "modulo" else self.E)


# Section types by the part they play: (record, area, inertia).
_PILASTRI = [("R", 0.3, 0.5), ("R", 0.4, 0.4), ("R", 0.3, 0.6), ("R", 0.5, 0.5),
             ("G", 0.2, 0.1667, 0.0026), ("R", 0.35, 0.7)]
_TRAVI = [("R", 0.3, 0.6), ("R", 0.3, 0.5), ("R", 0.25, 0.7), ("G", 0.18, 0.15, 0.0054),
          ("R", 0.4, 0.5)]
_FONDAZIONE = [("R", 0.8, 1.0), ("R", 0.6, 0.9), ("R", 1.0, 1.2), ("G", 0.9, 0.75, 0.075)]
_ASTE_P = [("G", 0.01, 0.008, 0.00001), ("G", 0.005, 0.004, 0.000004), ("R", 0.2, 0.2)]
_NULLE = [("G", 0, 0, 0), ("R", 0, 0)]
_PILASTRI_ALTI = [("R", 0.8, 0.8), ("R", 0.7, 1.0), ("R", 0.9, 0.9)]


class Sezioni:
    """The section types of a file, numbered in the order written, and the numbers of those
    of each part (pilastri, travi, fondazione, aste P, nulle)."""

    def __init__(self, rng, nulle=False, alti=False):
        self.rng = rng
        scelte = [("pilastri", _PILASTRI_ALTI if alti else _PILASTRI, rng.randint(1, 2)),
                  ("travi", _TRAVI, rng.randint(1, 2)), ("fondazione", _FONDAZIONE, 1),
                  ("aste_p", _ASTE_P, 1)]
        if nulle:
            scelte.append(("nulle", _NULLE, 1))
        voci = []
        for ruolo, tabella, quante in scelte:
            for r in rng.sample(tabella, quante):
                voci.append((ruolo, r))
        rng.shuffle(voci)
        self.voci = voci
        self.ruoli = {}
        for k, (ruolo, _) in enumerate(voci, 1):
            self.ruoli.setdefault(ruolo, []).append(k)
        self.minuscole = rng.random() < 0.2

    def __len__(self):
        return len(self.voci)

    def una(self, ruolo):
        return self.rng.choice(self.ruoli[ruolo])

    def nulla(self, k):
        return self.voci[k - 1][0] == "nulle"

    def scrivi(self, s, difetto=None):
        usate = [k for k, (ruolo, _) in enumerate(self.voci) if ruolo in ("pilastri", "travi")]
        guasta = self.rng.choice(usate) if difetto else -1
        for k, (_, r) in enumerate(self.voci):
            forma = r[0].lower() if self.minuscole and self.rng.random() < 0.5 else r[0]
            valori = [s.n(v, 8) for v in r[1:]]
            if k == guasta and difetto == "forma_sezione":
                forma = self.rng.choice(["X", "Q", "R ", "RG"])
            if k == guasta and difetto == "sezione_negativa":
                valori[0] = "-" + valori[0]
            s.riga(forma, *valori)


def Spettro(rng, s, tipo=None):
    """A response spectrum record of one of the four kinds, as its fields."""
    tipo = tipo or rng.choice([1, 2, 3, 4])
    if tipo == 1:
        coppie = [(0, round(rng.uniform(0.1, 0.3), 2))]
        t = 0
        for _ in range(rng.randint(1, 4)):
            t += round(rng.uniform(0.2, 1.2), 2)
            coppie.append((t, round(rng.uniform(0.05, 0.4), 2)))
        coppie.append((rng.choice([10, 12, 20]), round(rng.uniform(0.02, 0.08), 3)))
        campi = [1, len(coppie)]
        for t, r in coppie:
            campi += [s.n(t), s.n(r)]
        return campi
    if tipo == 2:
        return [2, s.n(rng.uniform(0.1, 0.4), 2), s.n(rng.uniform(1.5, 5), 1),
                s.n(rng.choice([1, 1.2, 1.25, 1.35]), 2), 2.5, s.n(rng.uniform(0.1, 0.2), 2),
                s.n(rng.uniform(0.4, 0.8), 2), s.n(rng.uniform(2, 3), 1),
                rng.choice([1, "0.667"]), rng.choice([2, "1.667"]), 0.2,
                rng.choice([2, 5, 5, 7, 10])]
    if tipo == 3:
        return [3, s.n(rng.uniform(0.1, 0.4), 2), s.n(rng.uniform(1.5, 5), 1),
                rng.choice(["A", "B", "C", "a", "b", "c", "c2", "Bassa"])]
    return [4, rng.choice([6, 9, 12]), rng.choice([1, 1.2, 1.3]), rng.choice([1, 1.2, 2]),
            rng.choice([1, 1.2, 1.4])]


def SpettroGuasto(rng):
    """A spectrum record the reader refuses."""
    return rng.choice([[5, 1, 2], [0, 1, 2], [1, 0], [3, 0.25, 3, "D"], [1.5, 0.2, 3, "A"]])


def Titolo(rng, parola, testo):
    """The first line: the program's keyword and the title; now and then the keyword in lower
    case, or alone on its line with the title on the next."""
    forma = rng.randrange(10)
    if forma == 0:
        return [parola.lower() + ", " + testo]
    if forma == 1:
        return [parola, testo]
    return [parola + ", " + testo]
