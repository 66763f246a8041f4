#include "space/LabileSpa.h"

#include <cmath>

#include "library/base/TestoNumero.h"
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
// rotation moves at the plan's size; 0 when x holds no finite motion.
int ImpalcatoMosso(const Vettore& x, int n, double Lato) {
  int f = 0;
  double massimo = 0;
  for (int i = 1; i <= n; ++i) {
    const double m = std::hypot(x(i), x(i + n)) + std::fabs(x(i + 2 * n)) * Lato;
    if (!std::isfinite(m)) return 0;
    if (m > massimo) massimo = m, f = i;
  }
  return f;
}

std::string TestoImpalcati(const SistemaSpa& K) {
  const int n = K.NImpalcati;
  // KCondSpa holds the floor stiffness whole when the floors fail: the assembled floor block
  // without the grid, the grid condensed out with it.
  Vettore x;
  const int f = VettoreNullo(K.KCondSpa, x) ? ImpalcatoMosso(x, n, K.Lato) : 0;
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
int GdlGraticcioMosso(const SistemaSpa& K, int g) {
  // KGraticcio holds the grid block in band form, not yet factorised, when the grid fails.
  const int g3 = 3 * K.NNodiGraticcio;
  Matrice KGG(0, g3, 0, g3);
  for (int i = 1; i <= g3; ++i)
    for (int j = 1; j <= g3 + 1 - i; ++j)
      KGG(i, i + j - 1) = KGG(i + j - 1, i) = K.KGraticcio(i, j);
  Vettore x;
  if (!VettoreNullo(KGG, x)) return g;
  int mosso = 0;
  double massimo = 0;
  for (int d = 1; d <= g3; ++d) {
    const double m = std::fabs(x(d)) * (d % 3 == 1 ? 1 : K.Lato);
    if (!std::isfinite(m)) return g;
    if (m > massimo) massimo = m, mosso = d;
  }
  return mosso == 0 ? g : mosso;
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

std::string TestoLabileSpa(const SistemaSpa& K, const TabellaGraticcio& Tab, int e) {
  const int n3 = 3 * K.NImpalcati, g3 = 3 * K.NNodiGraticcio;
  if (e >= 1 && e <= n3) return TestoImpalcati(K);
  if (e > n3 && e <= n3 + g3) return TestoGdlGraticcio(Tab, GdlGraticcioMosso(K, e - n3));
  return kLabile;
}

}  // namespace qx
