#include "partage/offres_locales.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "chiffrement/chiffrement.hpp"
#include "chiffrement/sha256.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "json.hpp"
#include "json_strict.hpp"
#include "partage/contenu_scelle.hpp"
#include "partage/noms_partage.hpp"
#include "reseau_local/alea.hpp"

namespace kavelo::moteur::partage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLectureOffre = 1 << 20;

bool est_id_offre(std::string_view id) {
  return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::uint64_t maintenant_ms_offre() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

}  // namespace

void ecrire_offre_locale_json(const OffreLocale& o, std::string& sortie) {
  Json j = Json::object();
  j["id"] = o.id;
  j["nom"] = o.nom;
  j["octets"] = o.octets;
  j["sha256"] = o.sha256;
  j["pour"] = o.pour;
  j["le_ms"] = o.le_ms;
  sortie += json_compact(j);
}

std::optional<OffreLocale> lire_offre_locale_texte(std::string_view texte) {
  const auto lu = lire_json_strict(texte);
  if (!lu || !lu->is_object()) return std::nullopt;
  const auto champ = [&](const char* cle) -> const Json* {
    const auto it = lu->find(cle);
    return it == lu->end() ? nullptr : &*it;
  };
  const Json* id = champ("id");
  const Json* nom = champ("nom");
  const Json* octets = champ("octets");
  const Json* sha = champ("sha256");
  const Json* pour = champ("pour");
  const Json* le = champ("le_ms");
  if (!id || !id->is_string() || !nom || !nom->is_string() || !octets || !octets->is_number_unsigned() ||
      !sha || !sha->is_string() || !pour || !pour->is_number_unsigned() ||
      pour->get<std::uint64_t>() > kTousLesTerminaux || !le || !le->is_number_unsigned()) {
    return std::nullopt;
  }
  return OffreLocale{id->get<std::string>(),      nom->get<std::string>(),
                     octets->get<std::uint64_t>(), sha->get<std::string>(),
                     static_cast<std::uint32_t>(pour->get<std::uint64_t>()), le->get<std::uint64_t>()};
}

Resultat<EnteteFichier> lire_entete_fichier(std::string_view texte) {
  auto lu = lire_json_strict(texte);
  if (!lu) return echec(std::move(lu.error()));
  const Json* nom = nullptr;
  const Json* vers = nullptr;
  if (lu->is_object()) {
    if (const auto it = lu->find("nom"); it != lu->end()) nom = &*it;
    if (const auto it = lu->find("vers"); it != lu->end()) vers = &*it;
  } else if (lu->is_array() && (lu->size() == 1 || lu->size() == 2)) {
    nom = &(*lu)[0];
    if (lu->size() == 2) vers = &(*lu)[1];
  }
  if (!nom || !nom->is_string()) return echec(Erreur(Refus{"nom absent", "name missing"}));
  EnteteFichier e{nom->get<std::string>(), std::nullopt};
  if (vers && !vers->is_null()) {
    if (!vers->is_number_unsigned() || vers->get<std::uint64_t>() > kTousLesTerminaux) {
      return echec(Erreur(Refus{"vers invalide", "invalid recipient"}));
    }
    e.vers = static_cast<std::uint32_t>(vers->get<std::uint64_t>());
  }
  return e;
}

fs::path chemin_contenu(const fs::path& dossier_partage, const std::string& id) {
  return dossier_partage / "envois" / id / "contenu";
}

Resultat<OffreLocale> ecrire_offre_locale(const fs::path& dossier_partage, const ReglagesPartage& reglages,
                                          std::string_view nom, const SourceOctets& source,
                                          std::uint32_t pour) {
  const std::uint64_t taille = source.taille;
  if (taille == 0) return echec(Erreur(Refus{"Le fichier est vide.", "The file is empty."}));
  if (taille > reglages.limite_octets()) {
    const std::string limite = std::to_string(std::min(reglages.limite_mo, kLimiteMoMax));
    return echec(
        Erreur(Refus{"Fichier de " + taille_en_mo(taille) + ", au-delà de la limite de partage (" +
                         limite + " Mo, réglable ci-dessous).",
                     "File of " + taille_en_mo(taille, true) + ", past the sharing limit (" +
                         limite + " MB, adjustable below)."}));
  }
  // The content is never written in clear: no offer while the data is locked.
  const AccesDossier acces = chercher_cle_dossier(dossier_partage);
  if (acces.genre != AccesDossier::Genre::Ouvert || !acces.cle) {
    return echec(Erreur(refus_dossier_verrouille()));
  }
  std::uint8_t alea[8];
  if (!tirer_aleatoire(alea, sizeof alea)) {
    return echec(Erreur(reseau_local::refus_alea_indisponible()));
  }
  OffreLocale offre;
  offre.id = en_hexadecimal(alea);
  const fs::path dossier = dossier_partage / "envois" / offre.id;
  std::error_code code;
  fs::create_directories(dossier, code);
  if (code) return echec(Erreur::systeme(code));
  auto contenu = ContenuScelle::creer(dossier / "contenu", *acces.cle);
  if (!contenu) return echec(std::move(contenu.error()));
  Sha256 empreinte;
  std::vector<std::uint8_t> tampon(static_cast<std::size_t>(std::min<std::uint64_t>(kLectureOffre, taille)));
  for (std::uint64_t position = 0; position < taille;) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(tampon.size(), taille - position));
    const std::span<std::uint8_t> morceau(tampon.data(), n);
    if (!source.lire(position, morceau))
      return echec(Erreur(Refus{"envoi du fichier incomplet", "the file was sent incomplete"}));
    empreinte.ajouter(morceau);
    KAVELO_ESSAYER(contenu->ajouter(morceau));
    position += n;
  }
  effacer_memoire(tampon.data(), tampon.size());
  KAVELO_ESSAYER(contenu->synchroniser());
  const Empreinte256 valeur = empreinte.finir();
  offre.sha256 = en_hexadecimal(valeur);
  offre.nom = nettoyer_nom_fichier(nom);
  offre.octets = taille;
  offre.pour = pour;
  offre.le_ms = maintenant_ms_offre();
  std::string texte;
  ecrire_offre_locale_json(offre, texte);
  KAVELO_ESSAYER(ecrire_fichier_personnel(dossier / "offre.json", texte));
  return offre;
}

std::vector<OffreLocale> lister_offres_locales(const fs::path& dossier_partage) {
  std::vector<OffreLocale> offres;
  std::error_code code;
  fs::directory_iterator it(dossier_partage / "envois", code);
  if (code) return offres;
  for (const auto& entree : it) {
    const std::string nom = entree.path().filename().string();
    if (!est_id_offre(nom) || !entree.is_directory(code) || entree.is_symlink(code)) continue;
    const auto texte = lire_texte_personnel(entree.path() / "offre.json");
    if (!texte) continue;
    auto offre = lire_offre_locale_texte(*texte);
    if (!offre || offre->id != nom) continue;
    if (taille_contenu_scelle(entree.path() / "contenu") != offre->octets) continue;
    offres.push_back(std::move(*offre));
  }
  std::stable_sort(offres.begin(), offres.end(),
                   [](const OffreLocale& a, const OffreLocale& b) { return a.le_ms > b.le_ms; });
  return offres;
}

Resultat<void> retirer_envoi(const fs::path& dossier_partage, std::string_view id) {
  const std::string propre = nettoyer_nom_fichier(id);
  const fs::path dossier = dossier_partage / "envois" / propre;
  std::error_code code;
  if (!est_id_offre(propre) || !fs::exists(fs::symlink_status(dossier / "offre.json", code))) {
    return echec(Erreur(Refus{"Partage inconnu.", "Unknown share."}));
  }
  fs::remove_all(dossier, code);
  if (code) return echec(Erreur::systeme(code));
  return {};
}

}  // namespace kavelo::moteur::partage
