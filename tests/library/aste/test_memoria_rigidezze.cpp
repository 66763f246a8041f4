// The stiffness kept for the members of one kind: every member, whatever was held before it,
// gets the bits that forming it from its own end coordinates gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/aste/MemoriaRigidezze.h"
#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/FineAnticipata.h"
#include "tests/library/aste/AiutiAste.h"

namespace qx {
namespace {

using namespace test_aste;

struct Membro {
  std::string tipo;
  bool taglio;
  double x1, x2, y1, y2, Sl, Tl, Kw;
};

bool StessiBit(const Matrice& a, const Matrice& b) {
  return a.Size() == b.Size() && std::memcmp(a.Dati(), b.Dati(), a.Size() * sizeof(double)) == 0;
}

// Each member formed through the memory against RigidezzaTipoAsta with a work set of its own (a
// column standing anywhere in the frame, a beam along a floor at any height). The list repeats
// kinds (hits), varies the lengths past the places held (kinds that take each other's place) and
// has every type with and without shear.
TEST(MemoriaRigidezze, StessiBitDellaFormaPerOgniAsta) {
  const char* const tipi[] = {"T", "TR", "W", "WR", "C1", "C2", "P"};
  std::vector<Membro> aste;
  for (int giro = 0; giro < 3; ++giro) {
    for (const char* t : tipi) {
      for (const bool taglio : {false, true}) {
        for (int k = 0; k < 40; ++k) {
          const double x = 0.1 * k + 12.3 * giro, y = 3.1 * (k % 7);
          const double lunghezza = 2.5 + 0.5 * (k % 3) + (giro == 2 ? 0.01 * k : 0.0);
          aste.push_back({t, taglio, x, x + lunghezza, y, y + (k % 2 ? 0.3 : 0.0), 0.2, 0.35, 8});
          aste.push_back({t, taglio, x, x, y, y + 3.2, 0.3, 0.1, 8});  // a column
        }
      }
    }
  }
  MemoriaRigidezze memoria;
  LavoroAsta lav, lavDiretto;
  Matrice R = Mat6(), K = Mat6(), Rd = Mat6(), Kd = Mat6();
  for (std::size_t m = 0; m < aste.size(); ++m) {
    const Membro& a = aste[m];
    SCOPED_TRACE(testing::Message() << "member " << m << " " << a.tipo << (a.taglio ? " V" : ""));
    const double A = 0.18, AChi = 0.15, I = 0.0054, Bw = 0.8, E = 3e7, G = 1.25e7;
    double L, s, c, Ld, sd, cd;
    const DatiRigidezza d = {Tipo(a.tipo), a.taglio, a.x2 - a.x1, a.y2 - a.y1, A, AChi, I,
                             1000 * a.Kw,  Bw,       a.Sl,        a.Tl,        E, G};
    ASSERT_TRUE(memoria.Forma(d, L, s, c, R, K, lav));
    ASSERT_TRUE(RigidezzaTipoAsta(d, Ld, sd, cd, Rd, Kd, lavDiretto));
    EXPECT_EQ(std::memcmp(&L, &Ld, sizeof L), 0);
    EXPECT_EQ(std::memcmp(&s, &sd, sizeof s), 0);
    EXPECT_EQ(std::memcmp(&c, &cd, sizeof c), 0);
    EXPECT_TRUE(StessiBit(R, Rd));
    EXPECT_TRUE(StessiBit(K, Kd));
  }
}

// A kind without a form writes nothing; a member of zero length ends the program each time it
// is formed (nothing is held for it), and the kinds held before keep their numbers.
TEST(MemoriaRigidezze, SenzaFormaELunghezzaNulla) {
  MemoriaRigidezze memoria;
  LavoroAsta lav;
  Matrice R = Mat6(), K = Mat6();
  R.Riempi(5);
  double L = -1, s = -1, c = -1;
  DatiRigidezza d = {TipoAsta::Q8, false, 3, 0, 0.18, 0.15, 0.0054, 0, 0, 0, 0, 3e7, 1.25e7};
  EXPECT_FALSE(memoria.Forma(d, L, s, c, R, K, lav));
  EXPECT_EQ(memoria.Forma(d, lav), nullptr);
  EXPECT_EQ(L, -1);
  EXPECT_EQ(R(1, 1), 5);

  d.Tipo = TipoAsta::T;
  ASSERT_TRUE(memoria.Forma(d, L, s, c, R, K, lav));
  EXPECT_EQ(L, 3);
  const Matrice K3 = K;
  DatiRigidezza nulla = d;
  nulla.DX = 0;
  EXPECT_THROW(memoria.Forma(nulla, L, s, c, R, K, lav), ErroreFatale);
  EXPECT_THROW(memoria.Forma(nulla, L, s, c, R, K, lav), ErroreFatale);
  ASSERT_TRUE(memoria.Forma(d, L, s, c, R, K, lav));
  EXPECT_EQ(L, 3);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(StessiBit(K, K3));
}

}  // namespace
}  // namespace qx
