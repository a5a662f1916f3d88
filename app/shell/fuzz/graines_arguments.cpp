// Writes the starting corpus of the argument fuzzing, each input led by the
// byte that picks its reading: command bodies as the records' own writers
// make them, upload bodies in the page's layout, Range headers as browsers
// send them; and its dictionary. Into the folder given as the only argument.

#include <string>
#include <vector>

#include "graines_commun.hpp"
#include "json.hpp"
#include "membres/membres.hpp"
#include "papiers/papiers.hpp"
#include "parametres/parametres.hpp"
#include "sacs/articles_sac.hpp"

int main(int argc, char** argv) {
  using namespace kavelo;
  const auto dossier = graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;

  moteur::Membre membre;
  membre.id = 3;
  membre.prenom = "Maëlle";
  membre.categorie = "enfant";
  membre.annee_naissance = 2016;
  membre.poids_kg = 24.5;
  moteur::Papier papier;
  papier.membre_id = 3;
  papier.genre = "identite";
  papier.intitule = "Passeport";
  papier.expire_le = "2031-06-30";
  Json article = {{"membre_id", 3}, {"nom", "Lampe"}, {"quantite", 1}, {"present", true},
                  {"piles", {{"format", "AAA"}, {"chimie", "lithium"}, {"par_jeu", 3}, {"rechange", 3}}}};

  std::vector<std::string> entrees;
  const auto json = [&](const Json& corps) { entrees.push_back(std::string(1, '\0') + json_compact(corps)); };
  json({{"membre", membre}});
  json({{"papier", papier}});
  json({{"article", article}});
  json({{"valeur", app::parametres_par_defaut()}});
  json({{"id", 12}, {"membreId", 4}, {"litres", 35.5}, {"leger", true}, {"formule", "complete"}});
  entrees.push_back(std::string(1, '\0') + R"({"membre":{"prenom":"A","prenom":"B","categorie":"adulte"}})");

  const std::string entete = R"({"papier_id":7,"contenu":5})";
  std::string envoi = "\x01+7\n";
  for (int i = 0; i < 4; ++i) envoi += static_cast<char>((entete.size() >> (8 * i)) & 0xFF);
  entrees.push_back(envoi + entete + std::string("\xFF\xD8\xFF\x00\x01", 5) + "mini");
  entrees.push_back("\x01" "12\n\xFF\xD8\xFF\xE0");

  for (const char* plage : {"bytes=0-99", "bytes=100-", "bytes=-500", "bytes=0-0", "bytes=5-4", "bytes=0-1,4-5"}) {
    entrees.push_back(std::string("\x02") + std::string("\x00\x00\x00\x00\x00\x10\x00\x00", 8) + plage);
  }

  graines::ecrire_cas(dossier, entrees);
  graines::ecrire_dictionnaire(dossier, "arguments",
                               {"\"membre\"", "\"article\"", "\"papier\"", "\"valeur\"", "\"id\"",
                                "\"membreId\"", "\"prenom\"", "\"categorie\"", "\"papier_id\"", "\"contenu\"",
                                "bytes=", "null", "1e309", "-0", "9223372036854775808", "\\u0000", "\\ud800"});
  return 0;
}
