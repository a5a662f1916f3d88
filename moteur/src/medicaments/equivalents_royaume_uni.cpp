#include "medicaments/equivalents_royaume_uni.hpp"

#include <algorithm>
#include <span>

#include "medicaments/correspondances_us.hpp"
#include "noms_dans_mots.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

extern const unsigned char kavelo_equivalents_royaume_uni[];
extern const std::size_t kavelo_equivalents_royaume_uni_taille;

namespace kavelo::moteur {

namespace {

std::vector<std::string> mots_equivalents(std::string_view texte) {
  const std::string normal = normaliser_texte(texte);
  std::vector<std::string> sortie;
  for (std::string_view m : couper_blancs(normal)) sortie.emplace_back(m);
  return sortie;
}

std::vector<std::string_view> colonnes_tsv(std::string_view ligne) {
  std::vector<std::string_view> c;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = ligne.find('\t', debut);
    c.push_back(ligne.substr(debut, fin - debut));
    if (fin == std::string_view::npos) return c;
    debut = fin + 1;
  }
}

const TableIntegree<TableEquivalentsRoyaumeUni>& table_integree_royaume_uni() {
  static const TableIntegree<TableEquivalentsRoyaumeUni> t(
      "medicaments/equivalents_royaume_uni.tsv",
      {reinterpret_cast<const char*>(kavelo_equivalents_royaume_uni),
       kavelo_equivalents_royaume_uni_taille},
      lire_table_equivalents_royaume_uni);
  return t;
}

}  // namespace

Json equivalent_royaume_uni_json(const EquivalentRoyaumeUni& e) {
  Json j = Json::object();
  j["cite"] = e.cite;
  j["nom_royaume_uni"] = e.nom_royaume_uni;
  if (e.remarque) j["remarque"] = *e.remarque;
  return j;
}

// Columns: UK name, names (separated by "|"), warning, status ("verifie" or
// "a-verifier"), then the page's address, publisher, title and day read: all
// four for a checked row, none for one still to check.
Resultat<TableEquivalentsRoyaumeUni> lire_table_equivalents_royaume_uni(std::string_view texte) {
  TableEquivalentsRoyaumeUni t;
  std::size_t debut = 0;
  std::size_t numero = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    const std::string_view ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    ++numero;
    if (ligne.empty() || ligne.starts_with('#')) continue;
    const auto faute = [&](std::string_view quoi) {
      return echec(Erreur("ligne " + std::to_string(numero) + " : " + std::string(quoi)));
    };
    const std::vector<std::string_view> c = colonnes_tsv(ligne);
    if (c.size() != 8) return faute("8 colonnes attendues");
    if (c[0].empty() || c[1].empty()) return faute("nom ou mots vides");
    MedicamentRoyaumeUni m{std::string(c[0]), {}, std::nullopt, false};
    for (const std::string& mot : collecter_morceaux(c[1], '|')) {
      if (mot.empty()) return faute("mot vide");
      m.mots.emplace_back(mot);
    }
    if (!c[2].empty()) m.remarque = std::string(c[2]);
    const bool page = !c[4].empty() && !c[5].empty() && !c[6].empty() && !c[7].empty();
    const bool aucune = c[4].empty() && c[5].empty() && c[6].empty() && c[7].empty();
    if (c[3] == "verifie") {
      if (!page || !c[4].starts_with("https://")) return faute("une ligne vérifiée nomme sa page https");
      m.verifie = true;
    } else if (c[3] == "a-verifier") {
      if (!aucune) return faute("une ligne à vérifier ne nomme pas de page");
    } else {
      return faute("statut inconnu « " + std::string(c[3]) + " »");
    }
    for (const std::string& mot : m.mots)
      t.entrees.push_back({t.lignes.size(), mot, mots_equivalents(mot)});
    t.lignes.push_back(std::move(m));
  }
  if (t.lignes.empty()) return echec(Erreur("aucune ligne"));
  return t;
}

const TableIntegreeBase& table_equivalents_royaume_uni_integree() { return table_integree_royaume_uni(); }

Resultat<const TableEquivalentsRoyaumeUni*> table_equivalents_royaume_uni() {
  return table_integree_royaume_uni().acces();
}

std::vector<EquivalentRoyaumeUni> trouver_equivalents_royaume_uni(std::string_view texte) {
  const auto lue = table_equivalents_royaume_uni();
  if (!lue) return {};
  const TableEquivalentsRoyaumeUni& t = **lue;
  const std::vector<std::string> mots = mots_equivalents(texte);
  const std::vector<std::string_view> vues(mots.begin(), mots.end());
  // The entry that wins at each word: the most words, between equals the
  // later entry of the table.
  std::vector<std::span<const std::string>> noms;
  noms.reserve(t.entrees.size());
  for (const auto& e : t.entrees) noms.emplace_back(e.mots);
  std::vector<EquivalentRoyaumeUni> trouves;
  for (const NomDansMots& n : trouver_noms_dans_mots(vues, noms)) {
    const auto& entree = t.entrees[n.nom];
    const MedicamentRoyaumeUni& ligne = t.lignes[entree.ligne];
    const bool deja = std::any_of(trouves.begin(), trouves.end(), [&](const EquivalentRoyaumeUni& x) {
      return x.nom_royaume_uni == ligne.nom_royaume_uni;
    });
    if (!deja) trouves.push_back({entree.mot, ligne.nom_royaume_uni, ligne.remarque});
  }
  return trouves;
}

}  // namespace kavelo::moteur
