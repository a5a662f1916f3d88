#include "mise_a_jour/manifeste_publication.hpp"

#include <cstdint>
#include <set>

#include "json_strict.hpp"
#include "mise_a_jour/publication.hpp"
#include "mise_a_jour/refus_publication.hpp"

namespace kavelo::moteur::mise_a_jour {

namespace {

bool hex64(std::string_view s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// In the JSON reader's words, as the packs' reader writes its own: the
// bilingual context of the caller goes over them.
Resultat<std::string> texte_requis(const Json& objet, const char* cle) {
  const auto it = objet.find(cle);
  if (it == objet.end()) return echec(Erreur(std::string("missing field `") + cle + "`"));
  if (!it->is_string()) return echec(Erreur(std::string("invalid type for `") + cle + "`, expected a string"));
  return it->get<std::string>();
}

}  // namespace

Resultat<ManifestePublication> lire_manifeste_publication(std::span<const std::uint8_t> octets,
                                                          std::string_view cible, std::string_view arch) {
  if (octets.size() > packs::kTailleMaxManifeste)
    return echec(Erreur(refus_manifeste_version_trop_grand(octets.size())));
  auto manifeste = packs::lire_manifeste(octets);
  if (!manifeste) return echec(std::move(manifeste.error()).contexte(contexte_manifeste_version_illisible()));
  // The packs' reader skips the keys it does not know; this one requires two
  // of them. The text has passed that reader's bounds already.
  const std::string_view texte(reinterpret_cast<const char*>(octets.data()), octets.size());
  auto objet = lire_json_strict(texte);
  if (!objet || !objet->is_object()) return echec(Erreur(contexte_manifeste_version_illisible()));
  ManifestePublication m;
  for (auto [cle, champ] : {std::pair{"cible", &m.cible}, std::pair{"arch", &m.arch}}) {
    auto valeur = texte_requis(*objet, cle);
    if (!valeur) return echec(std::move(valeur.error()).contexte(contexte_manifeste_version_illisible()));
    *champ = std::move(*valeur);
  }
  m.manifeste = std::move(*manifeste);
  if (m.manifeste.format != 1)
    return echec(Erreur(refus_format_version(m.manifeste.format)));
  if (m.cible != cible || m.arch != arch)
    return echec(Erreur(refus_autre_systeme(m.cible, m.arch, cible, arch)));
  if (!lire_version(m.manifeste.version))
    return echec(Erreur(refus_numero_version(m.manifeste.version)));
  std::set<std::string> vus;
  for (const auto& f : m.manifeste.fichiers) {
    if (auto c = composants_chemin_publication(f.chemin); !c) return echec(std::move(c.error()));
    if (!vus.insert(f.chemin).second)
      return echec(Erreur(refus_chemin_deux_fois(f.chemin)));
    if (!hex64(f.sha256)) return echec(Erreur(refus_empreinte_publication(f.chemin)));
    // Saturating: the sum is shown, never wrapped around.
    m.total = f.octets > UINT64_MAX - m.total ? UINT64_MAX : m.total + f.octets;
  }
  if (m.total > kTailleMaxPublication)
    return echec(Erreur(refus_publication_trop_grande(m.total)));
  if (m.manifeste.fichiers.empty()) return echec(Erreur(refus_publication_vide()));
  return m;
}

}  // namespace kavelo::moteur::mise_a_jour
