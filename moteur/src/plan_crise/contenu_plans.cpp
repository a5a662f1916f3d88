#include "plan_crise/contenu_plans.hpp"

#include <charconv>
#include <cstddef>

extern const unsigned char kavelo_questions_plan[];
extern const std::size_t kavelo_questions_plan_taille;
extern const unsigned char kavelo_guides_plan[];
extern const std::size_t kavelo_guides_plan_taille;

namespace kavelo::moteur {

namespace {

std::vector<std::string_view> champs(std::string_view ligne) {
  std::vector<std::string_view> sortie;
  for (;;) {
    const auto tab = ligne.find('\t');
    sortie.push_back(ligne.substr(0, tab));
    if (tab == std::string_view::npos) return sortie;
    ligne.remove_prefix(tab + 1);
  }
}

// Reads the lines; `avec_theme` tells the question file (eleven fields)
// from the guide file (ten).
Resultat<std::vector<LigneContenuPlan>> lire(std::string_view contenu, std::string_view quoi,
                                             bool avec_theme) {
  std::vector<LigneContenuPlan> lignes;
  std::size_t numero = 0;
  const std::size_t attendus = avec_theme ? 11 : 10;
  while (!contenu.empty()) {
    const auto fin = contenu.find('\n');
    const std::string_view ligne = contenu.substr(0, fin);
    contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    ++numero;
    if (ligne.empty() || ligne.front() == '#') continue;
    const auto faute = [&](std::string_view pourquoi) {
      return echec(Erreur(std::string(quoi) + ", ligne " + std::to_string(numero) + " : " +
                          std::string(pourquoi)));
    };
    const auto c = champs(ligne);
    if (c.size() != attendus) return faute("nombre de champs");
    LigneContenuPlan l;
    const auto territoire = territoire_depuis_code(c[0]);
    if (!territoire || c[0] != code_territoire(*territoire)) return faute("territoire inconnu");
    l.territoire = *territoire;
    l.scenario = c[1];
    l.cle = c[2];
    std::size_t i = 3;
    if (avec_theme) {
      l.theme = c[i++];
      if (l.theme != "lieux" && l.theme != "parcours" && l.theme != "moyens") {
        return faute("thème inconnu");
      }
    }
    const std::string_view page = c[i++];
    const auto lu = std::from_chars(page.data(), page.data() + page.size(), l.page);
    if (lu.ec != std::errc() || lu.ptr != page.data() + page.size() || l.page < 1) {
      return faute("page invalide");
    }
    const std::string_view origine = c[i++];
    if (origine == "guide") {
      l.origine = OrigineContenu::Guide;
    } else if (origine == "a-verifier") {
      l.origine = OrigineContenu::AVerifier;
    } else if (origine == "redige") {
      l.origine = OrigineContenu::Redige;
    } else {
      return faute("origine inconnue");
    }
    SourcePublique s{std::string(c[i]), std::string(c[i + 1]), std::string(c[i + 2]),
                     std::string(c[i + 3])};
    i += 4;
    l.texte = c[i];
    if (l.scenario.empty() || l.cle.empty() || l.texte.empty()) return faute("champ vide");
    if (l.origine == OrigineContenu::Redige) {
      if (const std::string defaut = defaut_source_publique(s); !defaut.empty()) return faute(defaut);
      if (l.texte.ends_with("…")) return faute("un texte rédigé ne finit pas par « … »");
      l.source_publique = std::move(s);
    } else if (!s.adresse.empty() || !s.editeur.empty() || !s.titre.empty() ||
               !s.consulte_le.empty()) {
      return faute("seul un texte rédigé nomme une page publique");
    }
    lignes.push_back(std::move(l));
  }
  return lignes;
}

}  // namespace

std::string_view code_origine_contenu(OrigineContenu origine) {
  switch (origine) {
    case OrigineContenu::Guide:
      return "guide";
    case OrigineContenu::AVerifier:
      return "a-verifier";
    case OrigineContenu::Redige:
      return "redige";
  }
  return "guide";
}

Resultat<std::vector<LigneContenuPlan>> lire_contenu_questions(std::string_view contenu) {
  return lire(contenu, "questions des plans", true);
}

Resultat<std::vector<LigneContenuPlan>> lire_contenu_guides(std::string_view contenu) {
  return lire(contenu, "guides des scénarios", false);
}

std::string_view contenu_questions_plan() {
  return {reinterpret_cast<const char*>(kavelo_questions_plan), kavelo_questions_plan_taille};
}

std::string_view contenu_guides_plan() {
  return {reinterpret_cast<const char*>(kavelo_guides_plan), kavelo_guides_plan_taille};
}

}  // namespace kavelo::moteur
