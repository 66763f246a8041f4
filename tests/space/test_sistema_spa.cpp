// The floor system: assembly of condensed frames by hand and as the congruence T' k T of the
// frame's placement, the plan turned by 90 and 180 degrees, the grid condensed out for the
// modes and the factorised solution against the whole system solved directly.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "library/matrici/Matrici.h"
#include "library/solutori/FattorizzazioneLU.h"
#include "space/LabileSpa.h"
#include "space/SistemaSpa.h"
#include "tests/support/AiutiProva.h"

namespace qx {
namespace {

using prova::MatriceDa;
using prova::MessaggioFatale;

// A frame of traversi only, on the given floors.
Array<int> Impalcati(std::initializer_list<int> piani) {
  Array<int> a(0, static_cast<int>(piani.size()));
  int j = 1;
  for (int f : piani) a(j++) = f;
  return a;
}

void Aggiungi(SistemaSpa& K, double angolo, double x, double y, std::initializer_list<int> piani,
              const Matrice& ktt, const Array<PiedeTelaio>& piedi = Array<PiedeTelaio>(0, 0),
              const TabellaGraticcio& tab = TabellaGraticcio()) {
  FormaMatSpa(K, Posizione(angolo, x, y), static_cast<int>(piani.size()), Impalcati(piani), ktt,
              piedi, tab);
}

TEST(Posizione, DirezioniNotevoli) {
  const PosizioneTelaio x = Posizione(0, 0, 3);
  EXPECT_EQ(x.c, 1);
  EXPECT_EQ(x.s, 0);
  EXPECT_EQ(x.d, -3);
  // pi has 15 digits: the cosine of 90 degrees is tiny, not 0.
  const PosizioneTelaio y = Posizione(90, 5, 0);
  EXPECT_NE(y.c, 0);
  EXPECT_LT(std::fabs(y.c), 1e-14);
  EXPECT_EQ(y.s, 1);
  EXPECT_EQ(y.d, 5);
}

// One floor, three single-traverso frames: two along X at y = 0 and y = 4, one along Y at
// x = 5. By hand, K = sum k [c s d]' [c s d].
TEST(FormaMatSpa, TreTelaiSuUnPianoAMano) {
  SistemaSpa K;
  K.Dimensiona(1, 0);
  Aggiungi(K, 0, 0, 0, {1}, MatriceDa({{2}}));
  Aggiungi(K, 0, 0, 4, {1}, MatriceDa({{3}}));
  Aggiungi(K, 90, 5, 0, {1}, MatriceDa({{4}}));
  const double c = Posizione(90, 5, 0).c;
  const double atteso[3][3] = {
      {5 + 4 * c * c, 4 * c, -12 + 20 * c}, {4 * c, 4, 20}, {-12 + 20 * c, 20, 48 + 100}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(K.KImpalcati(i, j), atteso[i - 1][j - 1], 1e-12);
}

// The floor dofs of a plan turned by a right angle: (Vx, Vy, rot) -> (-Vy, Vx, rot) per floor
// for 90 degrees, (-Vx, -Vy, rot) for 180.
Matrice Rotazione(int n, int quarti) {
  Matrice Q(0, 3 * n, 0, 3 * n);
  for (int f = 1; f <= n; ++f) {
    if (quarti == 1) {
      Q(f, f + n) = -1;
      Q(f + n, f) = 1;
    } else {
      Q(f, f) = -1;
      Q(f + n, f + n) = -1;
    }
    Q(f + 2 * n, f + 2 * n) = 1;
  }
  return Q;
}

TEST(FormaMatSpa, PiantaRuotataDaLaRigidezzaRuotata) {
  const Matrice ktt = MatriceDa({{7, -3, 0.5}, {-3, 5, -2}, {0.5, -2, 4}});
  const int n = 2;
  SistemaSpa K0;
  K0.Dimensiona(n, 0);
  Aggiungi(K0, 0, 1.5, 2.5, {1, 2, 2}, ktt);
  struct Caso {
    double angolo, x, y;
    int quarti;
  };
  for (const Caso& caso : {Caso{90, -2.5, 1.5, 1}, Caso{180, -1.5, -2.5, 2}}) {
    SistemaSpa K;
    K.Dimensiona(n, 0);
    Aggiungi(K, caso.angolo, caso.x, caso.y, {1, 2, 2}, ktt);
    const Matrice Q = Rotazione(n, caso.quarti);
    Matrice QT(0, 3 * n, 0, 3 * n), QK(0, 3 * n, 0, 3 * n), atteso(0, 3 * n, 0, 3 * n);
    TrasponeMat(Q, QT);
    ProdottoMat(Q, K0.KImpalcati, QK);
    ProdottoMat(QK, QT, atteso);
    for (int i = 1; i <= 3 * n; ++i)
      for (int j = 1; j <= 3 * n; ++j)
        EXPECT_NEAR(K.KImpalcati(i, j), atteso(i, j), 1e-12) << caso.angolo << ": " << i << j;
  }
}

// A frame of one traverso and one foot (vertical displacement and rotation) on a grid node.
struct TelaioConPiede {
  Array<PiedeTelaio> piedi{0, 1};
  TabellaGraticcio tab;
  TelaioConPiede() {
    tab.Dimensiona(2);
    RegistraNodoGraticcio(17, tab);  // another frame's column takes the first node
    RegistraNodoGraticcio(4, tab);
    piedi(1).Colonna = 4;
    piedi(1).Nodo = 1;
    piedi(1).GdlVerticale = 2;
    piedi(1).GdlRotazione = 3;
  }
};

TEST(FormaMatSpa, PiedeInDirezioneXAMano) {
  TelaioConPiede t;
  SistemaSpa K;
  K.Dimensiona(1, 2);
  // Along X at y = 2: c = 1, s = 0, d = -2; the foot rotation reaches the rotation about y
  // with coefficient -1 only.
  const Matrice ktt = MatriceDa({{1, 2, 3}, {2, 5, 6}, {3, 6, 9}});
  Aggiungi(K, 0, 0, 2, {1}, ktt, t.piedi, t.tab);
  const int gv = 4, gx = 5, gy = 6;  // the second grid node
  EXPECT_EQ(K.KImpalcati(1, 1), 1);
  EXPECT_EQ(K.KImpalcati(1, 3), -2);
  EXPECT_EQ(K.KImpalcati(3, 3), 4);
  EXPECT_EQ(K.KImpalcatiGraticcio(1, gv), 2);
  EXPECT_EQ(K.KImpalcatiGraticcio(3, gv), -4);
  EXPECT_EQ(K.KImpalcatiGraticcio(1, gx), 0);
  EXPECT_EQ(K.KImpalcatiGraticcio(1, gy), -3);
  EXPECT_EQ(K.KImpalcatiGraticcio(3, gy), 6);
  EXPECT_EQ(K.KImpalcatiGraticcio(2, gv), 0);
  EXPECT_EQ(K.KGraticcio(gv, gv), 5);
  EXPECT_EQ(K.KGraticcio(gv, gy), -6);
  EXPECT_EQ(K.KGraticcio(gy, gv), -6);
  EXPECT_EQ(K.KGraticcio(gy, gy), 9);
  EXPECT_EQ(K.KGraticcio(gx, gx), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(K.KGraticcio(i, i), 0);  // the other grid node
}

// At any angle the frame adds T' k T, T carrying the floor and grid dofs onto its retained
// ones: the traverso [c s d] on its floor, the foot's vertical 1 on the node's vertical, the
// foot's rotation s on the rotation about x and -c on the rotation about y.
TEST(FormaMatSpa, PiedeAUnAngoloQualsiasiDaLaCongruenza) {
  TelaioConPiede t;
  SistemaSpa K;
  K.Dimensiona(1, 2);
  const Matrice ktt = MatriceDa({{4, 1, -2}, {1, 6, 0.5}, {-2, 0.5, 3}});
  const double angolo = 30, x = 1.2, y = -0.7;
  Aggiungi(K, angolo, x, y, {1}, ktt, t.piedi, t.tab);
  const PosizioneTelaio p = Posizione(angolo, x, y);
  const int N = 3 + 6;
  Matrice T(0, 3, 0, N);
  T(1, 1) = p.c;
  T(1, 2) = p.s;
  T(1, 3) = p.d;
  T(2, 3 + 4) = 1;
  T(3, 3 + 5) = p.s;
  T(3, 3 + 6) = -p.c;
  Matrice TT(0, N, 0, 3), TTk(0, N, 0, 3), atteso(0, N, 0, N);
  TrasponeMat(T, TT);
  ProdottoMat(TT, ktt, TTk);
  ProdottoMat(TTk, T, atteso);
  auto termine = [&](int i, int j) {
    if (i <= 3 && j <= 3) return K.KImpalcati(i, j);
    if (i <= 3) return K.KImpalcatiGraticcio(i, j - 3);
    if (j <= 3) return K.KImpalcatiGraticcio(j, i - 3);
    return K.KGraticcio(i - 3, j - 3);
  };
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) EXPECT_NEAR(termine(i, j), atteso(i, j), 1e-12) << i << "," << j;
}

TEST(FormaMatSpa, PiedeSenzaNodoDelGraticcio) {
  TelaioConPiede t;
  t.piedi(1).Colonna = 8;  // no grid node has that column
  SistemaSpa K;
  K.Dimensiona(1, 2);
  const Matrice ktt = MatriceDa({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  EXPECT_EQ(MessaggioFatale([&] { Aggiungi(K, 0, 0, 0, {1}, ktt, t.piedi, t.tab); }),
            "Errore in FormaMatSpa non è stato trovato un pilastro");
}

// Floor and grid blocks filled from one symmetric positive definite matrix of 3 floor and 6
// grid dofs.
void Riempi(SistemaSpa& K, Matrice& intera) {
  const int N = 9;
  intera.Ridimensiona(0, N, 0, N);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j)
      intera(i, j) = (i == j ? 20.0 + i : 0.0) + 1.0 / (i + j) + (i % 3 == j % 3 ? 0.5 : 0.0);
  K.Dimensiona(1, 2);
  for (int i = 1; i <= N; ++i)
    for (int j = 1; j <= N; ++j) {
      if (i <= 3 && j <= 3) K.KImpalcati(i, j) = intera(i, j);
      if (i <= 3 && j > 3) K.KImpalcatiGraticcio(i, j - 3) = intera(i, j);
      if (i > 3 && j > 3) K.KGraticcio(i - 3, j - 3) = intera(i, j);
    }
}

// Two grid nodes, under columns 31 and 12 of the plan.
TabellaGraticcio DueColonne() {
  TabellaGraticcio tab;
  tab.Dimensiona(2);
  RegistraNodoGraticcio(31, tab);
  RegistraNodoGraticcio(12, tab);
  return tab;
}

// A grid degree of freedom without stiffness (the rotation about x of grid node 2, dof 5 of
// the grid): the solver's message and the line that names it by the column of the plan.
TEST(FattorizzaSpa, GraticcioLabileNominato) {
  SistemaSpa K;
  Matrice intera;
  Riempi(K, intera);
  for (int j = 1; j <= 6; ++j) K.KGraticcio(5, j) = K.KGraticcio(j, 5) = 0;
  for (int i = 1; i <= 3; ++i) K.KImpalcatiGraticcio(i, 5) = 0;
  EXPECT_EQ(MessaggioFatale([&] { FattorizzaSpa(K, DueColonne()); }),
            "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA\nLa struttura è "
            "labile (rigidezza nulla per la rotazione attorno a x del graticcio sotto il "
            "pilastro  12)");
}

// A grid node under one frame along Y only: the frame's foot rotation is s θx - c θy with c of
// about 1e-16, so θy has only a rounding error's stiffness and the elimination, from the last
// grid equation up, stops at θx. The line names θy, the motion actually left free.
TEST(FattorizzaSpa, GraticcioLabileNominatoDalMoto) {
  TabellaGraticcio tab;
  tab.Dimensiona(1);
  RegistraNodoGraticcio(4, tab);
  Array<PiedeTelaio> piedi(0, 1);
  piedi(1).Colonna = 4;
  piedi(1).Nodo = 1;
  piedi(1).GdlVerticale = 2;
  piedi(1).GdlRotazione = 3;
  SistemaSpa K;
  K.Dimensiona(1, 1);
  Aggiungi(K, 90, 0, 0, {1}, MatriceDa({{4, 1, -2}, {1, 6, 0.5}, {-2, 0.5, 3}}), piedi, tab);
  Aggiungi(K, 0, 0, 0, {1}, MatriceDa({{2}}));
  Aggiungi(K, 0, 0, 4, {1}, MatriceDa({{2}}));
  EXPECT_EQ(MessaggioFatale([&] { FattorizzaSpa(K, tab); }),
            "ERRORE 5 in TriangK2 - valore 0 nella diagonale principale di KAA\nLa struttura è "
            "labile (rigidezza nulla per la rotazione attorno a y del graticcio sotto il "
            "pilastro  4)");
}

TEST(FattorizzaSpa, GraticcioCondensatoPerIModiESoluzioneDelSistemaIntero) {
  SistemaSpa K;
  Matrice intera;
  Riempi(K, intera);
  FattorizzaSpa(K, DueColonne());
  // KFF - KFG KGG^-1 KFG', both triangles.
  Matrice KGGinv(0, 6, 0, 6);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) KGGinv(i, j) = intera(i + 3, j + 3);
  InversaMat(KGGinv);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double schur = intera(i, j);
      for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) schur -= intera(i, a + 3) * KGGinv(a, b) * intera(j, b + 3);
      EXPECT_NEAR(K.KCondSpa(i, j), schur, 1e-12) << i << "," << j;
    }
  // A load on floor and grid dofs against the whole matrix by LU.
  Vettore carico(0, 9), diretto(0, 9), ipvt(0, 9);
  for (int i = 1; i <= 9; ++i) carico(i) = std::sin(i) * 10;
  diretto = carico;
  Matrice A = intera;
  Triang(A, ipvt);
  Risolve(A, diretto, ipvt);
  RisolveSistemaSpa(K, carico);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(carico(i), diretto(i), 1e-12) << i;
  // Grid displacements of given floor displacements with an unloaded grid: the grid rows of
  // the whole system in equilibrium.
  Vettore u(0, 9);
  u(1) = 0.3, u(2) = -0.2, u(3) = 0.01;
  for (int d = 4; d <= 9; ++d) u(d) = 123;  // overwritten
  SpostamentiGraticcio(K, u);
  for (int i = 4; i <= 9; ++i) {
    double r = 0;
    for (int j = 1; j <= 9; ++j) r += intera(i, j) * u(j);
    EXPECT_NEAR(r, 0, 1e-12) << i;
  }
}

TEST(FattorizzaSpa, SenzaGraticcioLaCopiaELaMatriceAssemblata) {
  SistemaSpa K;
  K.Dimensiona(1, 0);
  Aggiungi(K, 0, 0, 0, {1}, MatriceDa({{2}}));
  Aggiungi(K, 0, 0, 4, {1}, MatriceDa({{3}}));
  Aggiungi(K, 90, 5, 0, {1}, MatriceDa({{4}}));
  const Matrice assemblata = K.KImpalcati;
  FattorizzaSpa(K, TabellaGraticcio());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(K.KCondSpa(i, j), assemblata(i, j));
  Vettore u(0, 3);
  u(1) = 1, u(2) = 2, u(3) = 3;
  Vettore f = u;
  RisolveSistemaSpa(K, f);
  for (int i = 1; i <= 3; ++i) {
    double r = 0;
    for (int j = 1; j <= 3; ++j) r += assemblata(i, j) * f(j);
    EXPECT_NEAR(r, u(i), 1e-12);
  }
  // Two frames along X only: Vy has no stiffness, the floor system is singular, and the line
  // after the solver's message names the floor and the component.
  SistemaSpa S;
  S.Dimensiona(1, 0);
  Aggiungi(S, 0, 0, 0, {1}, MatriceDa({{2}}));
  Aggiungi(S, 0, 0, 4, {1}, MatriceDa({{3}}));
  EXPECT_EQ(MessaggioFatale([&] { FattorizzaSpa(S, TabellaGraticcio()); }),
            "ERRORE 4 in Triang - matrice dei coefficienti A singolare\nLa struttura è labile "
            "(rigidezza nulla per lo spostamento y dell'impalcato  1)");
}

// The motion of a floor as the instability line names it: a translation along an axis or at
// an angle, or a rotation about the point that stays still.
TEST(MotoImpalcato, TraslazioniERotazioni) {
  const struct {
    double u, v, t;
    const char* testo;
  } casi[] = {
      {1, 0, 0, "lo spostamento x dell'impalcato  2"},
      {-3, 1e-9, 1e-13, "lo spostamento x dell'impalcato  2"},
      {1e-17, -1, 0, "lo spostamento y dell'impalcato  2"},
      {-0.5, 0.8660254, 0,
       "lo spostamento dell'impalcato  2 nella direzione a 120 gradi dall'asse x"},
      {0.5, -0.8660254, 0,
       "lo spostamento dell'impalcato  2 nella direzione a 120 gradi dall'asse x"},
      {0, 0, 1, "la rotazione dell'impalcato  2 attorno al punto x = 0, y = 0"},
      {5, -5, 1, "la rotazione dell'impalcato  2 attorno al punto x = 5, y = 5"},
      {-1e-16, 2.5e-16, -0.5, "la rotazione dell'impalcato  2 attorno al punto x = 0, y = 0"},
      // A centre 100 times the plan away is still a rotation, 10000 times away a translation.
      {1000, 0, 1, "la rotazione dell'impalcato  2 attorno al punto x = 0, y = 1000"},
      {100000, 0, 1, "lo spostamento x dell'impalcato  2"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(MotoImpalcato(2, c.u, c.v, c.t, 10), c.testo) << c.u << " " << c.v << " " << c.t;
}

// Floors held by frames that all stand along one direction, or whose lines pass through one
// point: the line names the motion that is left free, wherever the elimination stopped.
TEST(FattorizzaSpa, ImpalcatiLabiliNominatiDalMoto) {
  const std::string triang = "ERRORE 4 in Triang - matrice dei coefficienti A singolare\n";
  const std::string labile = "La struttura è labile (rigidezza nulla per ";
  const struct {
    const char* nome;
    std::vector<std::array<double, 3>> telai;  // angle, x, y of one-traverso frames
    std::string moto;
  } casi[] = {
      {"lungo x", {{0, 0, 0}, {0, 0, 4}}, "lo spostamento y dell'impalcato  1"},
      {"lungo y", {{90, 0, 0}, {90, 5, 0}}, "lo spostamento x dell'impalcato  1"},
      {"per l'origine",
       {{0, 0, 0}, {90, 0, 0}, {45, 0, 0}},
       "la rotazione dell'impalcato  1 attorno al punto x = 0, y = 0"},
      {"per (5, 5)",
       {{0, 0, 5}, {90, 5, 0}, {135, 5, 5}},
       "la rotazione dell'impalcato  1 attorno al punto x = 5, y = 5"},
  };
  for (const auto& c : casi) {
    SistemaSpa K;
    K.Dimensiona(1, 0);
    for (const auto& [a, x, y] : c.telai) Aggiungi(K, a, x, y, {1}, MatriceDa({{2}}));
    EXPECT_EQ(MessaggioFatale([&] { FattorizzaSpa(K, TabellaGraticcio()); }),
              triang + labile + c.moto + ")")
        << c.nome;
  }
}

}  // namespace
}  // namespace qx
