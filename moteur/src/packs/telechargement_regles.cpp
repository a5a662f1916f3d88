#include "packs/telechargement_regles.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "json.hpp"
#include "json_strict.hpp"
#include "packs/empreinte.hpp"
#include "packs/fichiers_paquet.hpp"
#include "packs/refus_telechargement.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kProfondeurIndexZst = 128;

Resultat<EntreeZst> lire_entree_index_zst(const std::string& cle, const Json& valeur) {
  const auto faux = [&](const Refus& quoi) { return echec(Erreur(refus_entree_zst(cle, quoi))); };
  EntreeZst e;
  const auto taille = [&](const Json& v) -> bool {
    if (!v.is_number_unsigned()) return false;
    e.octets = v.get<std::uint64_t>();
    return true;
  };
  if (valeur.is_array()) {
    if (valeur.empty() || valeur.size() > 2) return faux(refus_entree_zst_longueur());
    if (!taille(valeur[0])) return faux(refus_entree_zst_taille());
    if (valeur.size() == 2) {
      if (!valeur[1].is_string()) return faux(refus_entree_zst_empreinte());
      e.sha256 = valeur[1].get<std::string>();
    }
    return e;
  }
  if (!valeur.is_object()) return faux(refus_entree_zst_forme());
  bool vu_octets = false;
  for (auto it = valeur.begin(); it != valeur.end(); ++it) {
    if (it.key() == "octets") {
      if (!taille(it.value())) return faux(refus_entree_zst_taille());
      vu_octets = true;
    } else if (it.key() == "sha256") {
      if (!it.value().is_string()) return faux(refus_entree_zst_empreinte());
      e.sha256 = it.value().get<std::string>();
    }
  }
  if (!vu_octets) return faux(refus_entree_zst_sans_taille());
  return e;
}

std::uint64_t ajouter_sature(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t retirer_borne(std::uint64_t a, std::uint64_t b) { return a >= b ? a - b : 0; }

// A part's path in the download folder as the download writes it; none for
// a path the policy refuses, which is never written there.
std::optional<fs::path> cible_partie(const fs::path& dossier, const FichierPaquet& f) {
  auto composants = composants_chemin_paquet(f.chemin);
  if (!composants || composants->empty()) return std::nullopt;
  fs::path t = dossier;
  for (const std::string& c : *composants) t /= c;
  return t;
}

fs::path avec_suffixe(const fs::path& p, std::string_view suffixe) {
  fs::path r = p;
  r += std::string(suffixe);
  return r;
}

// Size of a regular file, links followed (the estimate's reading).
std::uint64_t taille_reguliere_suivie(const fs::path& chemin) {
  std::error_code ec;
  const auto s = fs::status(chemin, ec);
  if (ec || !fs::is_regular_file(s)) return 0;
  const auto t = fs::file_size(chemin, ec);
  return ec ? 0 : t;
}

bool est_regulier_suivi(const fs::path& chemin) {
  std::error_code ec;
  return fs::is_regular_file(fs::status(chemin, ec));
}

}  // namespace

Resultat<IndexZst> lire_index_zst(std::string_view texte) {
  auto json = lire_json_record_texte(texte, kProfondeurIndexZst);
  if (!json) return echec(std::move(json.error()).contexte(contexte_index_zst_illisible()));
  if (!json->is_object()) return echec(Erreur(refus_index_zst_objet()));
  IndexZst index;
  for (auto it = json->begin(); it != json->end(); ++it) {
    auto e = lire_entree_index_zst(it.key(), it.value());
    if (!e) return echec(std::move(e.error()));
    index[it.key()] = std::move(*e);
  }
  return index;
}

std::optional<EntreeZst> trouver_entree_zst(const IndexZst& index, const FichierPaquet& fichier) {
  const auto it = index.find(fichier.chemin);
  if (it == index.end()) return std::nullopt;
  if (it->second.octets == 0 || it->second.octets >= fichier.octets) return std::nullopt;
  return it->second;
}

std::string encoder_espaces_url(std::string_view chemin) {
  std::string r;
  r.reserve(chemin.size());
  for (char c : chemin) {
    if (c == ' ') r += "%20";
    else r += c;
  }
  return r;
}

std::optional<int> CompteurEssais::pause_apres_echec(bool progres) {
  if (essai >= kEssaisSansProgres) return std::nullopt;
  if (progres) {
    essai = 1;
    return 2;
  }
  const int pause = std::min(5 * essai, 30);
  ++essai;
  return pause;
}

SuiviProgression::SuiviProgression(std::vector<std::uint64_t> faits, std::vector<std::uint64_t> totaux,
                                   RappelProgression rappel, Horloge horloge)
    : faits_(std::move(faits)), totaux_(std::move(totaux)), rappel_(std::move(rappel)), horloge_(std::move(horloge)) {
  faits_.resize(totaux_.size(), 0);
  for (std::size_t i = 0; i < totaux_.size(); ++i) {
    faits_[i] = std::min(faits_[i], totaux_[i]);
    somme_faits_ = ajouter_sature(somme_faits_, faits_[i]);
    somme_totaux_ = ajouter_sature(somme_totaux_, totaux_[i]);
  }
}

std::chrono::steady_clock::time_point SuiviProgression::maintenant() const {
  return horloge_ ? horloge_() : std::chrono::steady_clock::now();
}

void SuiviProgression::noter(std::size_t position, const std::string& chemin, std::uint64_t valeur, bool force) {
  std::uint64_t fait = 0, total = 0;
  bool appel = false;
  {
    std::lock_guard verrou(verrou_);
    if (position >= totaux_.size()) return;
    const std::uint64_t nouveau = std::min(valeur, totaux_[position]);
    somme_faits_ = ajouter_sature(retirer_borne(somme_faits_, faits_[position]), nouveau);
    faits_[position] = nouveau;
    const auto t = maintenant();
    if (force || !dernier_appel_) {
      appel = true;
    } else if (t >= *dernier_appel_ && t - *dernier_appel_ >= std::chrono::nanoseconds(400'000'000)) {
      appel = true;
    }
    if (appel) dernier_appel_ = t;
    fait = somme_faits_;
    total = somme_totaux_;
  }
  if (appel && rappel_) rappel_(chemin, fait, total);
}

void SuiviProgression::rebaser(std::size_t position, const std::string& chemin, std::uint64_t fait,
                               std::uint64_t total) {
  std::uint64_t s_fait = 0, s_total = 0;
  {
    std::lock_guard verrou(verrou_);
    if (position >= totaux_.size()) return;
    somme_totaux_ = ajouter_sature(retirer_borne(somme_totaux_, totaux_[position]), total);
    totaux_[position] = total;
    const std::uint64_t nouveau = std::min(fait, total);
    somme_faits_ = ajouter_sature(retirer_borne(somme_faits_, faits_[position]), nouveau);
    faits_[position] = nouveau;
    dernier_appel_ = maintenant();
    s_fait = somme_faits_;
    s_total = somme_totaux_;
  }
  if (rappel_) rappel_(chemin, s_fait, s_total);
}

void SuiviProgression::annoncer(const std::string& chemin) {
  std::uint64_t fait = 0, total = 0;
  {
    std::lock_guard verrou(verrou_);
    dernier_appel_ = maintenant();
    fait = somme_faits_;
    total = somme_totaux_;
  }
  if (rappel_) rappel_(chemin, fait, total);
}

std::uint64_t SuiviProgression::fait() const {
  std::lock_guard verrou(verrou_);
  return somme_faits_;
}

std::uint64_t SuiviProgression::total() const {
  std::lock_guard verrou(verrou_);
  return somme_totaux_;
}

bool attendre_nouvel_essai(double secondes, const std::atomic<bool>& annulation, const std::atomic<bool>& arret) {
  using horloge = std::chrono::steady_clock;
  const auto fin = horloge::now() + std::chrono::duration_cast<horloge::duration>(std::chrono::duration<double>(secondes));
  for (auto t = horloge::now(); t < fin; t = horloge::now()) {
    if (annulation.load() || arret.load()) return false;
    std::this_thread::sleep_for(std::min<horloge::duration>(fin - t, std::chrono::milliseconds(200)));
  }
  return true;
}

std::vector<std::string> EnsembleChemins::composants(const fs::path& chemin) {
  std::vector<std::string> r;
  std::string courant;
  for (char c : chemin.string()) {
    if (c == '/' || c == '\\') {
      if (!courant.empty()) r.push_back(std::move(courant));
      courant.clear();
    } else {
      courant += c;
    }
  }
  if (!courant.empty()) r.push_back(std::move(courant));
  return r;
}

bool EnsembleChemins::inserer(const fs::path& chemin) { return !chemins_.insert(composants(chemin)).second; }

bool EnsembleChemins::contient(const fs::path& chemin) const { return chemins_.contains(composants(chemin)); }

void nettoyer_arborescence(const CheminSous& dossier, const EnsembleChemins& garder) {
  vider_dossier_sous(dossier, [&garder](const fs::path& chemin) { return garder.contient(chemin); });
}

EnsembleChemins chemins_a_garder(const fs::path& dossier, const Manifeste& ancien,
                                 std::span<const FichierPaquet> nouveaux, const IndexZst& index) {
  EnsembleChemins garder;
  garder.inserer(dossier / kNomManifeste);
  garder.inserer(dossier / kNomSignature);
  std::map<std::string, const FichierPaquet*> anciens;
  for (const FichierPaquet& f : ancien.fichiers) anciens.emplace(f.chemin, &f);
  for (const FichierPaquet& f : nouveaux) {
    const auto it = anciens.find(f.chemin);
    if (it == anciens.end() || it->second->octets != f.octets || !empreintes_egales(it->second->sha256, f.sha256)) {
      continue;
    }
    const auto t = cible_partie(dossier, f);
    if (!t) continue;
    garder.inserer(*t);
    if (trouver_entree_zst(index, f)) garder.inserer(avec_suffixe(*t, kSuffixeZst));
  }
  return garder;
}

TravailPack preparer_travail_pack(std::span<const FichierPaquet> fichiers, const IndexZst& index,
                                  const CheminSous& dossier) {
  TravailPack travail;
  std::vector<std::pair<std::size_t, std::uint64_t>> restes;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    const FichierPaquet& f = fichiers[i];
    const auto z = trouver_entree_zst(index, f);
    const std::uint64_t total = z ? z->octets : f.octets;
    travail.totaux.push_back(total);
    // A path the policy refuses has nothing done; its worker says why.
    const auto composants = composants_chemin_paquet(f.chemin);
    const std::optional<CheminSous> t =
        composants && !composants->empty() ? std::optional(dossier.sous(*composants)) : std::nullopt;
    const auto etat = t ? etat_sous(*t) : std::nullopt;
    if (etat && S_ISREG(etat->st_mode) && static_cast<std::uint64_t>(etat->st_size) == f.octets) {
      travail.faits.push_back(total);
      supprimer_sous(t->avec_suffixe(kSuffixeZst));
      supprimer_sous(t->avec_suffixe(kSuffixeDecompression));
      continue;
    }
    const std::uint64_t fait = !t  ? 0
                               : z ? std::min(taille_reguliere_sous(t->avec_suffixe(kSuffixeZst)), z->octets)
                                   : std::min(taille_reguliere_sous(*t), f.octets);
    travail.faits.push_back(fait);
    restes.emplace_back(i, total - fait);
  }
  std::stable_sort(restes.begin(), restes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [i, reste] : restes) travail.file.push_back(i);
  return travail;
}

ComptesEstimation compter_estimation(std::span<const FichierPaquet> fichiers, const IndexZst& index,
                                     const fs::path& dossier) {
  std::map<std::string, const FichierPaquet*> gardes;
  std::optional<Manifeste> garde;
  if (auto octets = lire_octets_manifeste(dossier / kNomManifeste)) {
    if (auto m = lire_manifeste(std::span<const std::uint8_t>(*octets))) garde = std::move(*m);
  }
  if (garde) {
    for (const FichierPaquet& f : garde->fichiers) gardes.emplace(f.chemin, &f);
  }
  ComptesEstimation c;
  std::uint64_t plus_grand = 0;
  for (const FichierPaquet& f : fichiers) {
    const auto z = trouver_entree_zst(index, f);
    const std::uint64_t transfert = z ? z->octets : f.octets;
    c.octets += f.octets;
    c.telechargement += transfert;
    if (!c.echantillon || transfert >= plus_grand) {
      plus_grand = transfert;
      c.echantillon = std::pair{f.chemin + (z ? std::string(kSuffixeZst) : std::string()), transfert};
    }
    const auto it = gardes.find(f.chemin);
    const bool deja = it != gardes.end() && it->second->octets == f.octets &&
                      empreintes_egales(it->second->sha256, f.sha256);
    const auto t = deja ? cible_partie(dossier, f) : std::nullopt;
    if (!t) {
      c.reste += f.octets;
      c.reste_telechargement += transfert;
      continue;
    }
    const std::uint64_t u = std::min(taille_reguliere_suivie(*t), f.octets);
    if (est_regulier_suivi(*t) && u == f.octets) continue;
    c.reste += f.octets - u;
    if (z) {
      c.reste_telechargement += z->octets - std::min(z->octets, taille_reguliere_suivie(avec_suffixe(*t, kSuffixeZst)));
    } else {
      c.reste_telechargement += f.octets - u;
    }
  }
  return c;
}

}  // namespace kavelo::moteur::packs
