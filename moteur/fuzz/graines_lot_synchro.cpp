// Writes the starting corpus of the sync-batch fuzzing (one batch per file,
// encoded by the real writer) and its dictionary of names, into the folder
// given as the only argument.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foyer_essai.hpp"
#include "graines_commun.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

LigneSynchro ligne(std::string uid, std::string tab, std::int64_t lamport, ColonnesSynchro colonnes) {
  return {std::move(uid), std::move(tab), std::move(colonnes), lamport, 7};
}

LigneSynchro retrait(std::string uid, std::string tab, std::int64_t lamport) {
  return {std::move(uid), std::move(tab), std::nullopt, lamport, 7};
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();

  const std::string us = "\x1f";
  const std::vector<std::vector<LigneSynchro>> lots = {
      {ligne("m9", "membres", 1000,
             {{"prenom", std::string("Maé")}, {"categorie", std::string("adulte")}, {"poids_kg", 55.5},
              {"porte_par", ReferenceUid{"m1"}}, {"notes", std::monostate{}}})},
      {ligne("m1", "membres", 1000, {{"prenom", std::string("Aline B.")}, {"annee_naissance", std::int64_t{1980}}})},
      {retrait("m1", "membres", 1000)},
      {ligne("a9", "sac_articles", 1000, {{"membre_id", ReferenceUid{"m2"}}, {"nom", std::string("Gourde")}}),
       ligne("a8", "sac_articles", 1000, {{"membre_id", ReferenceUid{"inconnu"}}, {"nom", std::string("Lampe")}})},
      {ligne("reglages" + us + "territoire", "reglages", 1000, {{"cle", std::string("territoire")}, {"valeur", std::string("uk")}}),
       ligne("reglages" + us + "langue", "reglages", 1000, {{"cle", std::string("langue")}, {"valeur", std::string("en")}})},
      {ligne("j9", "journal", 1000,
             {{"le_ms", std::int64_t{1}}, {"appareil", std::int64_t{7}}, {"auteur", ReferenceUid{"m1"}},
              {"auteur_nom", std::string("Aline")}, {"sujet", std::string("membres")}, {"sujet_uid", std::string("m1")},
              {"action", std::string("ajout")}, {"apres", std::string("{}")}, {"rang", std::int64_t{1}},
              {"empreinte", std::string(64, 'a')}})},
      {ligne("h9", "habitations", 1000, {{"nom", std::string("Chalet")}, {"role", std::string("principal")}})},
      {retrait("v1", "cave_vins", 1000), ligne("v1", "cave_vins", 1001, {{"cuvee", std::string("Réserve")}})},
      {ligne("x", "spot_abonnements", 1000, {}), retrait("y", "cave_vins", -1), retrait("m2", "habitations", 1000)},
      {ligne("objets_acces" + us + "o1", "objets_acces", 1000, {{"objet_id", ReferenceUid{"o1"}}, {"code", std::string("0000")}}),
       ligne("objets_photos" + us + "o1", "objets_photos", 1000, {{"objet_id", ReferenceUid{"o1"}}, {"photo", Octets{0xFF, 0xD8}}}),
       ligne("plans_crise" + us + "h1" + us + "inondation", "plans_crise", 1000,
             {{"habitation_id", ReferenceUid{"h1"}}, {"scenario", std::string("inondation")},
              {"destination_id", ReferenceUid{"r1"}}, {"itineraire_id", std::int64_t{3}}})},
      {ligne("operation", "operation", 1000, {{"id", std::int64_t{1}}, {"scenario", std::string("canicule")},
                                               {"habitation_id", ReferenceUid{"h1"}}})},
      {retrait("h1", "habitations", 1000)},
  };
  int numero = 0;
  for (const auto& lot : lots) {
    Octets octets;
    for (const LigneSynchro& l : lot) ecrire_ligne_synchro(octets, l);
    std::ofstream f(dossier / "corpus" / ("graine-" + std::to_string(++numero)), std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }

  // The names a mutation is most likely to need, as they are encoded.
  std::ofstream dico(dossier / "lot_synchro.dict");
  const auto mot = [&](const std::string& texte) {
    std::string s = "\"\\x" + [&] {
      char h[3];
      std::snprintf(h, sizeof h, "%02x", static_cast<unsigned>(texte.size()));
      return std::string(h);
    }();
    for (char c : texte) {
      char h[5];
      std::snprintf(h, sizeof h, "\\x%02x", static_cast<unsigned char>(c));
      s += h;
    }
    dico << s << "\"\n";
  };
  for (const TableSynchro& t : tables_synchronisees()) {
    mot(std::string(t.nom));
    for (const ReferenceSynchro& r : t.references) mot(std::string(r.colonne));
  }
  for (const fuzz::LigneGraine& g : fuzz::kLignesGraines) mot(g.uid);
  for (const char* colonne : {"id", "prenom", "categorie", "nom", "role", "cle", "valeur", "code",
                              "le_ms", "appareil", "sujet", "action", "rang", "empreinte"}) {
    mot(colonne);
  }
  return 0;
}
