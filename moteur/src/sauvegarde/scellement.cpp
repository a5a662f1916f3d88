#include "sauvegarde/scellement.hpp"

#include <array>

#include "chiffrement/chiffrement.hpp"
#include "json_strict.hpp"
#include "lecture_record.hpp"
#include "coffre/scelle_coffre.hpp"
#include "sauvegarde/flux.hpp"
#include "sauvegarde/format.hpp"

namespace kavelo::moteur {

Resultat<Octets> assembler_archive(const std::vector<EntreeArchive>& entrees) {
  Octets archive;
  for (const EntreeArchive& e : entrees) {
    auto tete = tete_entree(e.nom, e.donnees.size());
    if (!tete) return echec(std::move(tete.error()));
    archive.insert(archive.end(), tete->begin(), tete->end());
    archive.insert(archive.end(), e.donnees.begin(), e.donnees.end());
  }
  return archive;
}

Resultat<Octets> sceller_sauvegarde(std::string_view entete_json, std::span<const std::uint8_t> archive,
                                    std::string_view phrase) {
  auto json = lire_json_strict(entete_json);
  if (!json) return echec(std::move(json.error()));
  auto entete = lire_record<Entete>(*json);
  if (!entete) return echec(std::move(entete.error()));
  auto sel = decoder_base64(entete->sel);
  if (!sel) return echec(std::move(sel.error()));
  auto cle = deriver_cle_sauvegarde(phrase, *sel, entete->memoire_kib, entete->passes);
  if (!cle) return echec(std::move(cle.error()));
  std::array<std::uint8_t, 12> nonce{};
  if (!tirer_aleatoire(nonce.data(), nonce.size()))
    return echec(Erreur("Générateur aléatoire du système indisponible."));
  const auto associees =
      std::span(reinterpret_cast<const std::uint8_t*>(entete_json.data()), entete_json.size());
  auto flux = FluxGcm::chiffrer(*cle, nonce, associees);
  if (!flux) return echec(std::move(flux.error()));
  Octets fichier(kMagiqueSauvegarde.begin(), kMagiqueSauvegarde.end());
  const auto h = static_cast<std::uint32_t>(entete_json.size());
  for (int i = 0; i < 4; ++i) fichier.push_back(static_cast<std::uint8_t>(h >> (8 * i)));
  fichier.insert(fichier.end(), associees.begin(), associees.end());
  fichier.insert(fichier.end(), nonce.begin(), nonce.end());
  const std::size_t debut = fichier.size();
  fichier.resize(debut + archive.size() + 16);
  if (!flux->traiter(archive, fichier.data() + debut) ||
      !flux->etiquette(std::span<std::uint8_t, 16>(fichier.data() + debut + archive.size(), 16)))
    return echec(Erreur("chiffrement de la sauvegarde impossible"));
  return fichier;
}

}  // namespace kavelo::moteur
