/*
 * Saves the work of forming equal members again: the data become a type code and twelve words of
 * bits, which are compared with the place used last, then with the one place their hash picks. On
 * a miss the member is formed in rot_ and k_, copied into that place and only then marked with its
 * code and data. The second Forma is a copying front for callers that hold their own matrices.
 */
#include "library/aste/MemoriaRigidezze.h"

#include <cstring>

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Asserzioni.h"

namespace qx {

namespace {

template <std::size_t N>
bool Uguali(const std::array<std::uint64_t, N>& a, const std::array<std::uint64_t, N>& b) {
  std::uint64_t diversi = 0;
  for (std::size_t i = 0; i < N; ++i) diversi |= a[i] ^ b[i];
  return diversi == 0;
}

// Comparing bits is stricter than comparing values: 0.0 and -0.0 count as different kinds, which
// costs one more forming but never mixes up two members.
std::uint64_t Bit(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// The block copies move 49 doubles, so a matrix qualifies only with bounds 0..6 in both
// directions.
bool Intera(const Matrice& m) {
  return m.NDim() == 2 && m.Lo1() == 0 && m.Lo2() == 0 && m.Hi1() == 6 && m.Hi2() == 6;
}

}  // namespace

MemoriaRigidezze::MemoriaRigidezze() = default;

const RigidezzaAsta* MemoriaRigidezze::Forma(const DatiRigidezza& d, LavoroAsta& Lav) {
  if (!TipoAstaAnalizzabile(d.Tipo)) return nullptr;
  const int codice = 1 + static_cast<int>(d.Tipo);
  const std::array<std::uint64_t, kParole> dati = {
      d.DefTag ? 1u : 0u, Bit(d.DX), Bit(d.DY), Bit(d.A),  Bit(d.AChi), Bit(d.I),
      Bit(d.KwScaled),    Bit(d.Bw), Bit(d.Sl), Bit(d.Tl), Bit(d.E),    Bit(d.G)};
  // Members of one kind mostly follow one another: the kind found last is tried first.
  if (Voce& u = voci_[ultima_]; u.Codice == codice && Uguali(u.Dati, dati)) return &u.R;
  // The place: each word times a constant of its own, the products summed (independent of
  // one another, not a chain of multiplications through every word), then mixed.
  static constexpr std::uint64_t kFattori[kParole] = {
      0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u, 0xD6E8FEB86659FD93u,
      0xFF51AFD7ED558CCDu, 0xC4CEB9FE1A85EC53u, 0x94D049BB133111EBu, 0xBF58476D1CE4E5B9u,
      0x27D4EB2F165667C5u, 0x85EBCA77C2B2AE63u, 0xA0761D6478BD642Fu, 0xE7037ED1A0B428DBu};
  std::uint64_t h = static_cast<std::uint64_t>(codice);
  for (std::size_t i = 0; i < kParole; ++i) h += dati[i] * kFattori[i];
  h = (h ^ (h >> 31)) * 0x9E3779B97F4A7C15u;
  static_assert(kPosti == 64);
  // The top six bits give 0..63, one per place; a different shift or kPosti would break the match.
  ultima_ = static_cast<int>(h >> 58);
  Voce& v = voci_[ultima_];
  if (v.Codice == codice && Uguali(v.Dati, dati)) return &v.R;
  v.Codice = 0;  // empty until formed: a member of zero length ends the program midway
  RigidezzaAsta& r = v.R;
  RigidezzaTipoAsta(d, r.L, r.Sen, r.Cos, rot_, k_, Lav);
  std::memcpy(r.Rot.data(), rot_.Dati(), sizeof r.Rot);
  std::memcpy(r.K.data(), k_.Dati(), sizeof r.K);
  constexpr int L = RigidezzaAsta::kLato, C = RigidezzaAsta::kColonna;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      // For i = 2, j = 1, K[15] goes to KColonne[1], while Rot[15] goes to RotColonne[1] and
      // RotRighe[8].
      r.KColonne[C * (j - 1) + i - 1] = r.K[L * i + j];
      r.RotColonne[C * (j - 1) + i - 1] = r.Rot[L * i + j];
      r.RotRighe[C * (i - 1) + j - 1] = r.Rot[L * i + j];
    }
  // Marked last, so a forming cut short by an exception can't be found later as a valid kind.
  v.Codice = codice;
  v.Dati = dati;
  return &r;
}

bool MemoriaRigidezze::Forma(const DatiRigidezza& d, double& L, double& Sen, double& Cos,
                             Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav) {
  // Matrices with other bounds are formed directly, bypassing the held kinds.
  if (!Intera(RotAsta) || !Intera(KGlobAsta))
    return RigidezzaTipoAsta(d, L, Sen, Cos, RotAsta, KGlobAsta, Lav);
  const RigidezzaAsta* r = Forma(d, Lav);
  if (r == nullptr) return false;
  std::memcpy(RotAsta.Dati(), r->Rot.data(), sizeof r->Rot);
  std::memcpy(KGlobAsta.Dati(), r->K.data(), sizeof r->K);
  L = r->L;
  Sen = r->Sen;
  Cos = r->Cos;
  return true;
}

}  // namespace qx
