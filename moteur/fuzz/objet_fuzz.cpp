// Random texts read as the object record the page sends. Any crash or
// sanitizer report is a finding; so is a record that does not read back the
// same once written, or a reader failure that escapes as anything but the
// reader's own refusal.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "inventaire_objets/objet.hpp"
#include "json.hpp"
#include "lecture_record.hpp"

namespace {

using namespace kavelo;
using kavelo::moteur::objets::Objet;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "objet_fuzz: %s\n", texte);
  std::abort();
}

bool fini(const std::optional<double>& v) { return !v || std::isfinite(*v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const Json json = lire_json_ou_rejet(texte);
  if (json.is_discarded()) return 0;
  auto objet = lire_record<Objet>(json);
  if (!objet) return 0;
  for (const auto& v : {objet->x, objet->y, objet->poids_g, objet->kcal, objet->montant,
                        objet->remplissage, objet->prix, objet->puissance_w, objet->longueur_m,
                        objet->section_mm2, objet->volume_l}) {
    if (!fini(v)) return 0;
  }
  if (!std::isfinite(objet->quantite)) return 0;
  const std::string ecrit = moteur::objets::ecrire_objet_json(*objet);
  auto relu = lire_record<Objet>(lire_json_ou_rejet(ecrit));
  if (!relu) constat("a written record does not read back");
  if (moteur::objets::ecrire_objet_json(*relu) != ecrit) constat("a record changed on its way back");
  return 0;
}
