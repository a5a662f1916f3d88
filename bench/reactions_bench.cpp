// The reaction sheet of a place holding 2,000 objects, a fifth of them in
// boxes and bags, for a household of ten: `preparer_reactions` as the page
// calls it, its median and 99th percentile.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "commandes/requete.hpp"
#include "inventaire_objets/enregistrement.hpp"
#include "lieux/sauvegarde_habitation.hpp"
#include "membres/membres.hpp"
#include "mesure.hpp"
#include "objets/catalogue_objets.hpp"
#include "reactions/commandes_reactions.hpp"

namespace {

using namespace kavelo;
using kavelo::app::Reponse;
using kavelo::bench::BaseDEssai;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kObjets = 2'000;
constexpr int kMembres = 10;
constexpr const char* kGenres[] = {"lampe-torche", "radio",   "eau",         "trousse-secours",
                                   "piles",        "sifflet", "couvertures", "libre"};
constexpr const char* kPieces[] = {"p-cuisine", "p-cave", "p-garage", "p-chambre"};

// Builds the household once, in its constructor. `foyer` is declared after `essai`, so it is
// destroyed first, while the test fixture its base came from still exists.
struct Lieu {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::int64_t id = 0;
  std::string erreur = "lieu d'essai non créé";

  Lieu() {
    // Returning here leaves `foyer` null, so `pret()` is false and the default text of `erreur` is
    // what the benchmark reports.
    if (!essai.pret() || !essai.base()) return;
    moteur::objets::brancher_catalogue_objets();
    // The base is moved out of `essai` into the household, so nothing below may use it through
    // `essai` again.
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<std::int64_t> {
      moteur::Habitation h;
      h.nom = "Maison";
      h.role = "principal";
      h.logement = "maison";
      for (const char* uid : kPieces) {
        moteur::Piece p;
        p.usage = "autre";
        p.uid = uid;
        // Skips the two characters of the prefix: `p-cuisine` gives the name `cuisine`.
        p.nom = uid + 2;
        h.pieces.push_back(p);
      }
      std::int64_t lieu = 0;
      KAVELO_LIRE(lieu, moteur::sauver_habitation(b, h));
      for (int m = 0; m < kMembres; ++m) {
        moteur::Membre membre;
        membre.prenom = "Membre " + std::to_string(m);
        membre.categorie = m % 4 == 3 ? "enfant" : "adulte";
        KAVELO_ESSAYER(moteur::enregistrer_membre(b, membre));
      }
      std::optional<std::int64_t> boite;
      for (int o = 0; o < kObjets; ++o) {
        // One object in fifty is a crate: 0, 50, 100 and so on, 40 in all. Object 0 being one,
        // `boite` is filled before any object has to be stored.
        const bool contenant = o % 50 == 0;
        moteur::objets::Objet objet;
        objet.habitation_id = lieu;
        objet.piece_uid = kPieces[o % 4];
        objet.genre = contenant ? "caisse-rangement" : kGenres[o % 8];
        objet.nom = "Objet " + std::to_string(o % 300);
        objet.quantite = 1.0 + o % 3;
        // Multiples of 5 that are not crates go into the latest crate: 5 to 45 into object 0, 55
        // to 95 into object 50. That makes 360 stored objects, which name their container and no
        // room.
        if (!contenant && o % 5 == 0 && boite) {
          objet.contenant_id = boite;
          objet.piece_uid.clear();
        }
        std::int64_t id_objet = 0;
        KAVELO_LIRE(id_objet, moteur::objets::enregistrer_objet(b, objet));
        if (contenant) boite = id_objet;
      }
      return lieu;
    });
    if (ecrit) {
      id = *ecrit;
    } else {
      erreur = ecrit.error().texte();
    }
  }
  bool pret() const { return foyer && id > 0; }
};

void PreparerReactions(benchmark::State& etat) {
  // Static, so the 2,000 objects are written at the first run only, outside the measured call.
  static Lieu l;
  if (!l.pret()) return etat.SkipWithError(l.erreur.c_str());
  bench::mesurer(etat, [&] {
    // The channel's callback fills this by reference and the line after the call reads it, so the
    // answer has to come before `preparer_reactions` returns; without one the lambda returns
    // false.
    std::optional<Reponse> reponse;
    app::RequetePage r;
    r.nom = "preparer_reactions";
    r.corps = Json{{"habitationId", l.id},
                   {"scenario", "inondation"},
                   {"depart", "rester"},
                   {"situation", "L'eau monte dans la rue"}};
    r.canal = app::CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    app::preparer_reactions(std::move(r), *l.foyer);
    return reponse && reponse->succes;
  });
}
BENCHMARK(PreparerReactions)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
