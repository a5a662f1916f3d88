#include "partage/source_offres_partage.hpp"

#include <algorithm>
#include <chrono>

#include "coffre/dossiers_proteges.hpp"
#include "partage/contenu_scelle.hpp"
#include "partage/noms_partage.hpp"
#include "partage/offres_locales.hpp"
#include "partage/packs_partage.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
namespace rl = moteur::reseau_local;

namespace {

std::uint64_t maintenant_ms_remise() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

class LecteurContenu final : public rl::LecteurOffre {
 public:
  explicit LecteurContenu(moteur::partage::ContenuScelle c) : contenu_(std::move(c)) {}
  Resultat<std::uint64_t> taille() override { return contenu_.taille(); }
  Resultat<std::size_t> lire(std::uint64_t position, std::span<std::uint8_t> sortie) override {
    return contenu_.lire(position, sortie);
  }

 private:
  moteur::partage::ContenuScelle contenu_;
};

class SourceOffresPartage final : public rl::SourceOffres {
 public:
  SourceOffresPartage(std::weak_ptr<EtatPartage> etat, TerminalConnu connu)
      : etat_(std::move(etat)), connu_(std::move(connu)) {}

  bool terminal_connu(const radio::AdresseIp& ip, std::uint32_t noeud) override {
    return connu_ && connu_(ip, noeud);
  }

  std::vector<radio::Offre> catalogue_pour(std::uint32_t noeud) override {
    std::vector<radio::Offre> offres;
    auto etat = etat_.lock();
    if (!etat) return offres;
    for (const auto& o : moteur::partage::lister_offres_locales(etat->dossier_partage())) {
      if (o.pour != moteur::partage::kTousLesTerminaux && o.pour != noeud) continue;
      offres.push_back({o.id, radio::GenreOffre::Fichier, o.nom, "", o.octets, o.sha256, o.pour, o.le_ms});
    }
    // Every node sees every pack.
    for (const auto& p : lister_packs_offerts(*etat)) {
      offres.push_back({p.id, radio::GenreOffre::Pack, p.nom, p.version, p.octets, "", moteur::partage::kTousLesTerminaux,
                        p.le_ms});
    }
    return offres;
  }

  Resultat<fs::path> ouvrir_offre(std::uint32_t noeud, const std::string& offre,
                                  const std::string& chemin) override {
    auto etat = etat_.lock();
    if (!etat) return echec(Erreur(rl::texte_session::kPosteArrete.refus()));
    if (!chemin.empty()) {
      for (const auto& p : lister_packs_offerts(*etat)) {
        if (p.id == offre) return moteur::partage::chemin_dans_pack(p, chemin);
      }
      return echec(Erreur(rl::texte_session::kPackPlusOffert.refus()));
    }
    {
      for (const auto& o : moteur::partage::lister_offres_locales(etat->dossier_partage())) {
        if (o.id != offre) continue;
        if (o.pour != moteur::partage::kTousLesTerminaux && o.pour != noeud) break;
        return moteur::partage::chemin_contenu(etat->dossier_partage(), o.id);
      }
    }
    return echec(Erreur(rl::texte_session::kFichierPlusPartage.refus()));
  }

  Resultat<std::unique_ptr<rl::LecteurOffre>> ouvrir_lecteur(const fs::path& chemin) override {
    // A pack's files are the installed ones, in clear; shared files are sealed.
    auto etat = etat_.lock();
    const fs::path envois = etat ? etat->dossier_partage() / "envois" : fs::path();
    if (!etat || std::mismatch(envois.begin(), envois.end(), chemin.begin(), chemin.end()).first != envois.end()) {
      return rl::ouvrir_fichier_clair(chemin);
    }
    const auto acces = moteur::chercher_cle_dossier(chemin);
    if (acces.genre != moteur::AccesDossier::Genre::Ouvert || !acces.cle) {
      return echec(Erreur(moteur::refus_dossier_verrouille()));
    }
    auto contenu = moteur::partage::ContenuScelle::ouvrir(chemin, *acces.cle);
    if (!contenu) return echec(std::move(contenu.error()));
    return std::unique_ptr<rl::LecteurOffre>(std::make_unique<LecteurContenu>(std::move(*contenu)));
  }

  bool noter_remise(std::uint32_t noeud, const std::string& offre, const std::string& chemin,
                    std::uint64_t position, std::uint64_t) override {
    auto etat = etat_.lock();
    if (!etat) return false;
    if (chemin == "manifeste-tembra.json" || chemin == "manifeste-tembra.sig") return true;
    // A withdrawn offer is no longer served, even in the middle of a read.
    std::error_code code;
    if (chemin.empty() && !fs::exists(etat->dossier_partage() / "envois" / moteur::partage::nettoyer_nom_fichier(offre) / "offre.json",
                    code)) {
      return false;
    }
    std::lock_guard v(etat->interne);
    auto& remise = etat->remises[{offre, noeud}];
    remise.fait[chemin] = position;
    remise.le_ms = maintenant_ms_remise();
    return true;
  }

 private:
  std::weak_ptr<EtatPartage> etat_;
  TerminalConnu connu_;
};

}  // namespace

std::shared_ptr<rl::SourceOffres> creer_source_offres(std::weak_ptr<EtatPartage> etat, TerminalConnu connu) {
  return std::make_shared<SourceOffresPartage>(std::move(etat), std::move(connu));
}

std::vector<moteur::partage::RemiseVue> collecter_remises(const EtatPartage& etat, const std::string& offre) {
  std::vector<moteur::partage::RemiseVue> vues;
  for (auto it = etat.remises.lower_bound({offre, 0}); it != etat.remises.end() && it->first.first == offre; ++it) {
    moteur::partage::RemiseVue v{it->first.second, "", 0, it->second.le_ms};
    for (const auto& [chemin, fait] : it->second.fait) v.fait += fait;
    vues.push_back(v);
  }
  return vues;
}

}  // namespace kavelo::app
