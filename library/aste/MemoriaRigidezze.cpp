#include "library/aste/MemoriaRigidezze.h"

#include <cstring>

#include "library/aste/RigidezzaTipoAsta.h"
#include "library/base/Asserzioni.h"

namespace qx {

namespace {

// 1..7 for the codes with a form, 0 for any other.
int CodiceForma(const std::string& t) {
  static const char* const kCodici[] = {"T", "TR", "W", "WR", "C1", "C2", "P"};
  for (int c = 0; c < 7; ++c)
    if (t == kCodici[c]) return c + 1;
  return 0;
}

std::uint64_t Bit(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

bool Intera(const Matrice& m) {
  return m.NDim() == 2 && m.Lo1() == 0 && m.Lo2() == 0 && m.Hi1() == 6 && m.Hi2() == 6;
}

}  // namespace

MemoriaRigidezze::MemoriaRigidezze() = default;

bool MemoriaRigidezze::Forma(const DatiRigidezza& d, double& L, double& Sen, double& Cos,
                             Matrice& RotAsta, Matrice& KGlobAsta, LavoroAsta& Lav) {
  Assert(d.TipoAsta != nullptr, "DatiRigidezza without a type code");
  const int codice = CodiceForma(*d.TipoAsta);
  const bool copiabili = Intera(RotAsta) && Intera(KGlobAsta);
  if (codice == 0 || !copiabili)
    return RigidezzaTipoAsta(*d.TipoAsta, d.DefTag, 0, d.DX, 0, d.DY, d.A, d.AChi, d.I, d.KwScaled,
                             d.Bw, d.Sl, d.Tl, d.E, d.G, L, Sen, Cos, RotAsta, KGlobAsta, Lav);
  const std::array<std::uint64_t, kParole> dati = {
      d.DefTag ? 1u : 0u, Bit(d.DX), Bit(d.DY), Bit(d.A),  Bit(d.AChi), Bit(d.I),
      Bit(d.KwScaled),    Bit(d.Bw), Bit(d.Sl), Bit(d.Tl), Bit(d.E),    Bit(d.G)};
  std::uint64_t h = static_cast<std::uint64_t>(codice);
  for (const std::uint64_t w : dati) h = (h ^ w) * 0x9E3779B97F4A7C15u;
  Voce& v = voci_[h >> 58];  // 64 places
  static_assert(kPosti == 64);
  if (v.Codice != codice || v.Dati != dati) {
    v.Codice = 0;  // empty until formed: a member of zero length ends the program midway
    RigidezzaTipoAsta(*d.TipoAsta, d.DefTag, 0, d.DX, 0, d.DY, d.A, d.AChi, d.I, d.KwScaled, d.Bw,
                      d.Sl, d.Tl, d.E, d.G, v.L, v.Sen, v.Cos, RotAsta, KGlobAsta, Lav);
    v.Codice = codice;
    v.Dati = dati;
    std::memcpy(v.Rot.data(), RotAsta.Dati(), sizeof v.Rot);
    std::memcpy(v.K.data(), KGlobAsta.Dati(), sizeof v.K);
  } else {
    std::memcpy(RotAsta.Dati(), v.Rot.data(), sizeof v.Rot);
    std::memcpy(KGlobAsta.Dati(), v.K.data(), sizeof v.K);
  }
  L = v.L;
  Sen = v.Sen;
  Cos = v.Cos;
  return true;
}

}  // namespace qx
