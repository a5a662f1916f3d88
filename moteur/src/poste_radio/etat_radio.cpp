#include "poste_radio/etat_radio.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <system_error>
#include <utility>

#include "poste_radio/identite.hpp"
#include "poste_radio/stockage.hpp"

namespace kavelo::moteur::poste_radio {

namespace fs = std::filesystem;

namespace {

std::uint64_t secondes_unix() {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  return s < 0 ? 0 : static_cast<std::uint64_t>(s);
}

bool marque_maintenue(const fs::path& dossier) {
  std::error_code code;
  return fs::symlink_status(dossier / "poste-maintenu", code).type() != fs::file_type::not_found &&
         !code;
}

}  // namespace

std::unique_ptr<EtatRadio> charger_stockage_radio(const fs::path& donnees,
                                                  std::shared_ptr<EtatPositions> positions,
                                                  std::shared_ptr<LecteurGps> lecteur_gps) {
  auto etat = std::make_unique<EtatRadio>();
  etat->dossier = donnees / "radio";
  etat->positions = std::move(positions);
  etat->lecteur_gps = std::move(lecteur_gps);
  etat->noeud = lire_identite(etat->dossier);
  etat->poste->poste = charger_poste_radio(etat->dossier, etat->noeud, secondes_unix());
  etat->maintenu->store(marque_maintenue(etat->dossier));
  return etat;
}

void recharger_poste(EtatRadio& etat, const fs::path& donnees, Rechargement raison) {
  const fs::path dossier = donnees / "radio";
  Poste neuf = charger_poste_radio(dossier, lire_identite(dossier), secondes_unix());
  {
    std::lock_guard verrou(etat.poste->verrou);
    Poste& vif = etat.poste->poste;
    if (raison == Rechargement::Deverrouillage) {
      // What was said or heard while the files could not be written is
      // kept: it may be a distress call.
      std::set<std::uint64_t> connus;
      for (const auto& m : neuf.journal_messages) connus.insert(m.id);
      std::vector<MessageRadio> garder;
      for (auto& m : vif.journal_messages) {
        if (!connus.contains(m.id)) garder.push_back(std::move(m));
      }
      std::sort(garder.begin(), garder.end(),
                [](const MessageRadio& a, const MessageRadio& b) { return a.id < b.id; });
      for (auto& m : garder) neuf.journal_messages.push_back(std::move(m));
    }
    std::swap(vif.journal_messages, neuf.journal_messages);
    std::swap(vif.noeuds, neuf.noeuds);
    std::swap(vif.table_objets, neuf.table_objets);
    std::swap(vif.suivi_objets, neuf.suivi_objets);
    vif.dernier_id = std::max(vif.dernier_id, neuf.dernier_id);
    if (raison == Rechargement::Deverrouillage) {
      if (auto sauve = stockage_messages_radio(dossier, vif); !sauve) {
        std::fprintf(stderr, "Poste radio : %s\n", sauve.error().texte().c_str());
      }
    }
  }
  etat.objets_gardes->oublier();
  etat.maintenu->store(marque_maintenue(etat.dossier));
}

}  // namespace kavelo::moteur::poste_radio
