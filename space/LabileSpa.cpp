#include "space/LabileSpa.h"

#include <cmath>

#include "library/base/TestoNumero.h"
#include "library/matrici/Matrici.h"
#include "library/solutori/FattorizzazioneLU.h"

namespace qx {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr const char* kLabile = "La struttura è labile";

std::string Labile(const std::string& cosa) {
  return std::string(kLabile) + " (rigidezza nulla per " + cosa + ")";
}

// A coordinate or an angle as the message gives it: rounded to `passo`, never "-0".
std::string Arrotondato(double x, double passo) {
  return TestoNumeroMessaggio(std::round(x / passo) * passo + 0.0);
}

// The floor whose motion in x is largest, its motion measured as its translation plus what its
// rotation moves at the plan's size; 0 when x holds no finite motion. (A stiffness that is not
// finite leaves no finite motion on the floors it reaches; the others can still be named.)
int ImpalcatoMosso(const Vettore& x, int n, double Lato) {
  int f = 0;
  double massimo = 0;
  for (int i = 1; i <= n; ++i) {
    const double m = std::hypot(x(i), x(i + n)) + std::fabs(x(i + 2 * n)) * Lato;
    if (m > massimo) massimo = m, f = i;  // false for NaN
  }
  return std::isfinite(massimo) ? f : 0;
}

std::string TestoImpalcati(SistemaSpa& K) {
  const int n = K.NImpalcati;
  // KCondSpa holds the floor stiffness whole when the floors fail: the assembled floor block
  // without the grid, the grid condensed out with it. Its factors go where the floor block's
  // were.
  DuplicaMat(K.KCondSpa, K.KImpalcati);
  Vettore x;
  const int f = VettoreNullo(K.KImpalcati, x) ? ImpalcatoMosso(x, n, K.Lato) : 0;
  if (f == 0) return std::string(kLabile) + " (gli impalcati non hanno rigidezza)";
  return Labile(MotoImpalcato(f, x(f), x(f + n), x(f + 2 * n), K.Lato));
}

std::string TestoGdlGraticcio(const TabellaGraticcio& Tab, int g) {
  static const char* const kComponente[] = {"lo spostamento verticale", "la rotazione attorno a x",
                                            "la rotazione attorno a y"};
  const int e = (g - 1) / 3 + 1;
  if (e < 1 || e > Tab.Usati) return kLabile;
  return Labile(std::string(kComponente[(g - 1) % 3]) + " del graticcio sotto il pilastro " +
                TestoNumeroMessaggio(Tab.Nodi(e).Colonna));
}

// The grid degree of freedom that moves most in the grid's near-null vector (with the floors
// held), a rotation weighed by what it moves at the plan's size; g, the one whose pivot failed,
// when there is none.
int GdlGraticcioMosso(SistemaSpa& K, int g) {
  // KGraticcio holds the grid block in band form, not yet factorised, when the grid fails: the
  // term (i, i + j - 1) at (i, j). In place, each row moves right from its end, then the lower
  // triangle mirrors the upper one.
  Matrice& KGG = K.KGraticcio;
  const int g3 = 3 * K.NNodiGraticcio;
  for (int i = 1; i <= g3; ++i)
    for (int c = g3; c >= i; --c) KGG(i, c) = KGG(i, c - i + 1);
  for (int i = 2; i <= g3; ++i)
    for (int c = 1; c < i; ++c) KGG(i, c) = KGG(c, i);
  Vettore x;
  if (!VettoreNullo(KGG, x)) return g;
  int mosso = 0;
  double massimo = 0;
  for (int d = 1; d <= g3; ++d) {
    const double m = std::fabs(x(d)) * (d % 3 == 1 ? 1 : K.Lato);
    if (m > massimo) massimo = m, mosso = d;  // false for NaN
  }
  return mosso == 0 || !std::isfinite(massimo) ? g : mosso;
}

}  // namespace

std::string MotoImpalcato(int Impalcato, double u, double v, double t, double Lato) {
  const std::string dove = " dell'impalcato " + TestoNumeroMessaggio(Impalcato);
  const double traslazione = std::hypot(u, v);
  if (std::fabs(t) * Lato * 1000 <= traslazione) {
    if (std::fabs(v) <= 1e-6 * traslazione) return "lo spostamento x" + dove;
    if (std::fabs(u) <= 1e-6 * traslazione) return "lo spostamento y" + dove;
    double angolo = std::atan2(v, u) * 180 / kPi;
    if (angolo < 0) angolo += 180;  // a direction, either way along it
    return "lo spostamento" + dove + " nella direzione a" + Arrotondato(angolo, 0.1) +
           " gradi dall'asse x";
  }
  // A point (x, y) of the floor moves by (u - t y, v + t x).
  return "la rotazione" + dove + " attorno al punto x =" + Arrotondato(-v / t, 0.001) +
         ", y =" + Arrotondato(u / t, 0.001);
}

std::string TestoLabileSpa(SistemaSpa& K, const TabellaGraticcio& Tab, int e) {
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  if (e >= 1 && e <= n3) return TestoImpalcati(K);
  if (e > n3 && e <= n3 + g3) return TestoGdlGraticcio(Tab, GdlGraticcioMosso(K, e - n3));
  return kLabile;
}

}  // namespace qx
