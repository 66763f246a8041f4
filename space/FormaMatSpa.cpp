// Assembly of the floor system: each frame's condensed stiffness carried onto the floors it
// belongs to through its position and angle, and onto the grid nodes under its feet.
#include <algorithm>
#include <cmath>

#include "library/base/FineAnticipata.h"
#include "space/SistemaSpa.h"

namespace qx {

namespace {

// pi as the angle conversion writes it (15 significant digits).
constexpr double kPi = 3.14159265358979;

// The grid node under a foot equation of the frame: its kind and its grid degrees of freedom.
struct GdlPiede {
  TipoPiede tipo;
  const NodoGraticcio* nodo;
};

GdlPiede NodoDelPiede(int r, const Array<PiedeTelaio>& PiediTelaio, const TabellaGraticcio& Tab) {
  int colonna = 0;
  const TipoPiede tipo = TipoGdlPiede(r, PiediTelaio, colonna);
  const int e = CercaPilastro(colonna, Tab);
  if (e == 0) throw ErroreFatale("Errore in FormaMatSpa non è stato trovato un pilastro");
  return {tipo, &Tab.Nodi(e)};
}

// Traverso with traverso: the nine terms of [c, s, d]' k [c, s, d].
void TraversoTraverso(Matrice& KI, int n, int fr, int fc, double k, const PosizioneTelaio& p) {
  const double c = p.c, s = p.s, d = p.d;
  KI(fr, fc) += k * (c * c);
  KI(fr + n, fc + n) += k * (s * s);
  KI(fr + 2 * n, fc + 2 * n) += k * (d * d);
  KI(fr, fc + n) += (k * s) * c;
  KI(fr + n, fc) += (k * s) * c;
  KI(fr, fc + 2 * n) += (k * d) * c;
  KI(fr + n, fc + 2 * n) += (k * d) * s;
  KI(fr + 2 * n, fc) += (k * d) * c;
  KI(fr + 2 * n, fc + n) += (k * d) * s;
}

// Traverso with foot, into the floor-grid coupling.
void TraversoPiede(Matrice& KIG, int n, int fr, double k, const PosizioneTelaio& p,
                   const GdlPiede& piede) {
  const double c = p.c, s = p.s, d = p.d;
  if (piede.tipo == TipoPiede::Abbassamento) {
    const int gv = piede.nodo->GdlVerticale;
    KIG(fr, gv) += k * c;
    KIG(fr + n, gv) += k * s;
    KIG(fr + 2 * n, gv) += k * d;
  } else {
    const int gx = piede.nodo->GdlRotX, gy = piede.nodo->GdlRotY;
    KIG(fr, gx) += (k * s) * c;
    KIG(fr + n, gx) += (k * s) * s;
    KIG(fr + 2 * n, gx) += (k * s) * d;
    KIG(fr, gy) += (-k) * (c * c);
    KIG(fr + n, gy) += ((-k) * c) * s;
    KIG(fr + 2 * n, gy) += ((-k) * d) * c;
  }
}

// Foot with foot (r <= cc), into the grid block: rows from r's grid node, columns from cc's;
// every entry added to is then copied to its mirror, in the order of the additions.
void PiedePiede(Matrice& KG, double k, const PosizioneTelaio& p, const GdlPiede& pr,
                const GdlPiede& pc) {
  const double c = p.c, s = p.s;
  const NodoGraticcio &a = *pr.nodo, &b = *pc.nodo;
  int righe[4], colonne[4], na = 0;
  auto aggiungi = [&](int i, int j, double v) {
    KG(i, j) += v;
    righe[na] = i;
    colonne[na] = j;
    ++na;
  };
  const bool rv = pr.tipo == TipoPiede::Abbassamento, cv = pc.tipo == TipoPiede::Abbassamento;
  if (rv && cv) {
    aggiungi(a.GdlVerticale, b.GdlVerticale, k);
  } else if (rv) {
    aggiungi(a.GdlVerticale, b.GdlRotX, k * s);
    aggiungi(a.GdlVerticale, b.GdlRotY, (-k) * c);
  } else if (cv) {
    aggiungi(a.GdlRotX, b.GdlVerticale, k * s);
    aggiungi(a.GdlRotY, b.GdlVerticale, (-k) * c);
  } else {
    aggiungi(a.GdlRotX, b.GdlRotX, k * (s * s));
    aggiungi(a.GdlRotY, b.GdlRotX, ((-k) * c) * s);
    aggiungi(a.GdlRotX, b.GdlRotY, ((-k) * s) * c);
    aggiungi(a.GdlRotY, b.GdlRotY, k * (c * c));
  }
  for (int q = 0; q < na; ++q) KG(colonne[q], righe[q]) = KG(righe[q], colonne[q]);
}

}  // namespace

void SistemaSpa::Dimensiona(int n, int g) {
  NImpalcati = n;
  NNodiGraticcio = g;
  Lato = 1;
  KImpalcati.Ridimensiona(0, 3 * n, 0, 3 * n);
  KCondSpa.Ridimensiona(0, 3 * n, 0, 3 * n);
  IPVT.Ridimensiona(0, 3 * n);
  if (g > 0) {
    KImpalcatiGraticcio.Ridimensiona(0, 3 * n, 1, 3 * g);
    KGraticcio.Ridimensiona(1, 3 * g, 1, 3 * g);
  } else {
    KImpalcatiGraticcio = Matrice();
    KGraticcio = Matrice();
  }
}

PosizioneTelaio Posizione(double Angolo, double X, double Y) {
  const double ang = Angolo * kPi / 180;
  PosizioneTelaio p;
  p.c = std::cos(ang);
  p.s = std::sin(ang);
  p.d = X * p.s - Y * p.c;
  return p;
}

void FormaMatSpa(SistemaSpa& K, const PosizioneTelaio& p, int NTraversi,
                 const Array<int>& ImpalcatoTraverso, const Matrice& KTT,
                 const Array<PiedeTelaio>& PiediTelaio, const TabellaGraticcio& Tab) {
  const int n = K.NImpalcati;
  const int NGdlTE = KTT.Hi1();
  K.Lato = std::max(K.Lato, std::fabs(p.d));
  for (int r = 1; r <= NGdlTE; ++r) {
    for (int cc = 1; cc <= NGdlTE; ++cc) {
      const double k = KTT(r, cc);
      if (r <= NTraversi && cc <= NTraversi) {
        TraversoTraverso(K.KImpalcati, n, ImpalcatoTraverso(r), ImpalcatoTraverso(cc), k, p);
      } else if (!K.Griglia()) {
        // Without the grid every retained equation is a traverso's.
      } else if (r <= NTraversi) {
        TraversoPiede(K.KImpalcatiGraticcio, n, ImpalcatoTraverso(r), k, p,
                      NodoDelPiede(cc, PiediTelaio, Tab));
      } else if (cc > NTraversi && r <= cc) {
        const GdlPiede pr = NodoDelPiede(r, PiediTelaio, Tab);
        const GdlPiede pc = NodoDelPiede(cc, PiediTelaio, Tab);
        PiedePiede(K.KGraticcio, k, p, pr, pc);
      }
    }
  }
}

}  // namespace qx
