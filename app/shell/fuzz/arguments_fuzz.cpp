// A command's arguments as the page sends them, read as the handlers read
// them: the JSON body (keys given twice noted) and the records inside it,
// strict integers and numbers, the raw body of an upload with its header
// (the paper file's length-prefixed header, the member id in a header), and
// the Range header of a file answer. The first byte picks the reading.
// Any crash, sanitizer report or exception escaping a reader is a finding.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "json_strict.hpp"
#include "membres/membres.hpp"
#include "noyau/fichiers.hpp"
#include "papiers/papiers.hpp"
#include "parametres/parametres.hpp"
#include "sacs/articles_sac.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::app;

[[noreturn]] void constat(const std::string& texte) {
  std::fprintf(stderr, "arguments_fuzz: %s\n", texte.c_str());
  std::abort();
}

void lire_json(std::span<const std::uint8_t> corps) {
  auto appel = plateforme::lire_corps_appel(corps, {{"content-type", "application/json"}});
  if (!appel) return;
  RequetePage requete;
  requete.nom = "essai";
  requete.corps = std::move(appel->corps);
  requete.doublons = std::move(appel->doublons);
  (void)lire_argument<moteur::Membre>(requete, "membre");
  (void)lire_argument<moteur::ArticleSac>(requete, "article");
  (void)lire_argument<moteur::Papier>(requete, "papier");
  (void)lire_argument<Parametres>(requete, "valeur");
  (void)lire_argument<std::string>(requete, "langue");
  (void)lire_argument_optionnel<std::int64_t>(requete, "membreId");
  (void)lire_argument_strict<std::int64_t>(requete, "id");
  (void)lire_argument_strict<double>(requete, "litres");
  (void)lire_argument_strict_optionnel<bool>(requete, "leger");
  (void)lire_argument_strict_optionnel<std::string>(requete, "formule");
  // The same text through the records' own strict reading.
  const std::string_view texte(reinterpret_cast<const char*>(corps.data()), corps.size());
  if (auto strict = lire_json_record_texte(texte); strict && strict->is_object()) {
    (void)lire_record<moteur::Membre>(*strict);
    (void)position_fin_json(texte);
  }
}

void lire_envoi(std::span<const std::uint8_t> corps) {
  // The first line is the member id header, the rest the raw body.
  std::size_t fin = 0;
  while (fin < corps.size() && corps[fin] != '\n') ++fin;
  RequetePage requete;
  requete.nom = "essai";
  requete.entetes = {{"membre-id", std::string(corps.begin(), corps.begin() + fin)}};
  const auto reste = corps.subspan(std::min(fin + 1, corps.size()));
  requete.corps = Octets(reste.begin(), reste.end());
  if (entier_d_entete(requete, "membre-id")) {
    const std::string& texte = *requete.entete("membre-id");
    const std::size_t debut = !texte.empty() && (texte[0] == '+' || texte[0] == '-') ? 1 : 0;
    if (debut == texte.size() || texte.find_first_not_of("0123456789", debut) != std::string::npos)
      constat("id lu dans un en-tête qui n'en est pas un : " + texte);
  }
  auto envoi = moteur::lire_envoi_fichier(reste);
  if (envoi) {
    if (envoi->fichier.size() != envoi->entete.contenu) constat("fichier d'une autre taille que l'en-tête");
    if (envoi->fichier.data() < reste.data() || envoi->miniature.data() + envoi->miniature.size() > reste.data() + reste.size())
      constat("fichier hors du corps");
  }
}

void lire_plage_de(std::span<const std::uint8_t> octets) {
  if (octets.size() < 8) return;
  std::uint64_t taille = 0;
  for (int i = 0; i < 8; ++i) taille = (taille << 8) | octets[i];
  taille >>= octets[0] % 64;  // small files as often as huge ones
  const std::string entete(octets.begin() + 8, octets.end());
  auto plage = lire_plage(entete, taille);
  if (plage && (plage->debut > plage->fin || plage->fin >= taille))
    constat("plage hors du fichier : " + entete + " sur " + std::to_string(taille));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::span<const std::uint8_t> reste(donnees + 1, taille - 1);
  try {
    switch (donnees[0] % 3) {
      case 0: lire_json(reste); break;
      case 1: lire_envoi(reste); break;
      default: lire_plage_de(reste); break;
    }
  } catch (const std::exception& e) {
    constat(std::string("exception sortie d'un lecteur : ") + e.what());
  }
  return 0;
}
