// Any 33 bytes as the other side's SPAKE2 message, against a fixed start of
// each side. Any crash or sanitizer report is a finding; so is a finish
// that accepts a message of our own side or our own message sent back.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "reseau_local/spake2.hpp"

namespace {

using namespace kavelo::moteur::reseau_local;

Spake2 depart(CoteSpake2 cote) {
  static constexpr std::string_view phrase = "KAVELO042042";
  std::array<std::uint8_t, 64> graine{};
  for (std::size_t i = 0; i < graine.size(); ++i) graine[i] = static_cast<std::uint8_t>(i * 11 + (cote == CoteSpake2::A ? 1 : 2));
  const auto p = std::span(reinterpret_cast<const std::uint8_t*>(phrase.data()), phrase.size());
  const std::string_view a = "rejoint", b = "invite";
  auto s = Spake2::demarrer(cote, p, std::span(reinterpret_cast<const std::uint8_t*>(a.data()), a.size()),
                            std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()),
                            reduire_scalaire(graine));
  if (!s) std::abort();
  return std::move(*s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  static const Spake2 a = depart(CoteSpake2::A);
  static const Spake2 b = depart(CoteSpake2::B);
  if (taille != 33) return 0;
  const std::span<const std::uint8_t> message(donnees, taille);
  for (const Spake2* s : {&a, &b}) {
    const auto cle = s->finir(message);
    const bool propre = std::equal(message.begin(), message.end(), s->message().begin());
    if (cle && (propre || donnees[0] == s->message()[0])) {
      std::fprintf(stderr, "spake2_fuzz: a finish accepted a message of its own side\n");
      std::abort();
    }
  }
  return 0;
}
