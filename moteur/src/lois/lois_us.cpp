#include "lois/lois_us.hpp"

#include <algorithm>
#include <cstdio>

#include "lois/textes_integres.hpp"
#include "territoire/tables_territoire.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr ThemeLoi kFederaux[] = {
    {"armes_transport_interetats",
     "Transporting a firearm through states where you may not otherwise carry it"},
    {"forets_nationales_feu", "Campfires and burning in national forests"},
    {"forets_nationales_cueillette", "Gathering plants and wood in national forests"},
    {"forets_nationales_chasse", "Hunting, fishing, trapping and shooting in national forests"},
    {"parcs_nationaux_cueillette", "Gathering plants, wood and natural objects in national parks"},
    {"parcs_nationaux_feu", "Campfires in national parks"},
    {"parcs_nationaux_chasse_peche", "Hunting, trapping and fishing in national parks"},
    {"parcs_nationaux_armes", "Carrying a firearm in national parks"},
    {"blm_feu", "Campfires and burning on Bureau of Land Management lands"},
    {"blm_cueillette", "Gathering plants, wood and rocks on Bureau of Land Management lands"},
    {"radio_part15", "Using unlicensed low-power radios such as LoRa mesh devices"},
    {"radio_frs_gmrs", "Using FRS and GMRS two-way radios"},
    {"radio_amateur", "Transmitting on amateur radio bands"},
};

constexpr ThemeLoi kEtats[] = {
    {"armes_stockage", "Keeping a firearm where a minor can reach it"},
    {"armes_transport", "Transporting a firearm in a private vehicle"},
    {"armes_port", "Carrying a handgun in public, openly or concealed"},
    {"chasse_permis", "Hunting"},
    {"chasse_methodes",
     "Hunting with poison, with lights at night, over bait or by other restricted methods"},
    {"piegeage_permis", "Trapping furbearers"},
    {"piegeage_pieges", "Using restricted kinds of traps and snares"},
    {"piegeage_releve", "Leaving set traps unchecked"},
    {"peche_permis", "Fishing"},
    {"peche_methodes", "Fishing with poison, explosives, nets or by other restricted methods"},
    {"eau_pluie", "Collecting rainwater"},
    {"eau_puits", "Drilling or digging a domestic water well"},
    {"eau_droits", "Taking surface water or groundwater for household use"},
    {"feu_brulage", "Open fires and outdoor burning"},
    {"cueillette_privee", "Gathering plants on private land without the owner's permission"},
    {"cueillette_etat", "Gathering plants on state-owned land"},
    {"secours_bon_samaritain", "Giving emergency aid to an injured person in good faith"},
};

// The United States' own check of an article: its addresses are web addresses.
void propre_article_us(std::vector<std::string>& m, std::string_view t, std::string_view l,
                       const Article& a) {
  if (!est_adresse_web(a.url) || (a.url_lecture && !est_adresse_web(*a.url_lecture))) {
    m.push_back(std::string(t) + ", " + std::string(l) + " : adresse officielle invalide");
  }
}

}  // namespace

std::span<const ThemeLoi> themes_federaux_us() {
  return kFederaux;
}

std::span<const ThemeLoi> themes_etats_us() {
  return kEtats;
}

bool est_theme_federal(std::string_view theme) {
  return std::any_of(std::begin(kFederaux), std::end(kFederaux),
                     [&](const ThemeLoi& t) { return t.cle == theme; });
}

Resultat<void> verifier_texte_loi_us(LoisUs& lois, std::string_view stem, std::string_view texte) {
  const std::string nom_fichier(stem);
  auto lu = lire_juridiction(texte);
  if (!lu) {
    return echec(std::move(lu.error()).contexte("fiches de loi " + nom_fichier + ".toml illisibles"));
  }
  Juridiction& j = *lu;
  std::vector<std::string> m;
  std::optional<std::string> nom_attendu;
  std::string stem_attendu;
  std::span<const ThemeLoi> themes = kEtats;
  if (j.juridiction == "US") {
    nom_attendu = "United States";
    stem_attendu = "federal";
    themes = kFederaux;
  } else if (const auto etat = trouver_etat_americain(j.juridiction);
             etat && etat->code == j.juridiction) {
    nom_attendu = std::string(etat->nom);
    stem_attendu = std::string(etat->code);
  } else {
    m.push_back("juridiction inconnue « " + j.juridiction + " »");
    stem_attendu = j.juridiction;
  }
  if (nom_attendu && j.nom != *nom_attendu) {
    m.push_back("nom « " + j.nom + " » au lieu de « " + *nom_attendu + " »");
  }
  if (stem != stem_attendu) {
    m.push_back("la juridiction " + j.juridiction + " doit être dans " + stem_attendu + ".toml");
  }
  controler_contenu(j, {themes, propre_article_us, {}}, m);
  if (!m.empty()) {
    std::string liste;
    for (const std::string& x : m) liste += (liste.empty() ? "" : " ; ") + x;
    return echec(Erreur("fiches de loi " + nom_fichier + ".toml refusées : " + liste));
  }
  std::string code = j.juridiction;
  lois.insert_or_assign(std::move(code), std::move(j));
  return {};
}

LoisUs construire_lois_us(std::span<const TexteLoi> textes) {
  LoisUs lois;
  for (const TexteLoi& t : textes) {
    auto r = verifier_texte_loi_us(lois, t.nom, t.texte);
    if (!r) std::fprintf(stderr, "%s\n", r.error().texte().c_str());
  }
  return lois;
}

const LoisUs& charger_lois_us() {
  static const LoisUs lois = construire_lois_us(textes_loi_us());
  return lois;
}

std::string normaliser_code_juridiction(std::string_view code) {
  std::string c(rogner_blancs(code));
  for (char& x : c) {
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
  }
  return c == "FEDERAL" ? "US" : c;
}

const Juridiction* chercher_par_cle_texte(const LoisUs& lois, std::string_view code) {
  const auto j = lois.find(normaliser_code_juridiction(code));
  return j == lois.end() ? nullptr : &j->second;
}

std::optional<Agence> agence_domaine_us(const LoisUs& lois, std::string_view code,
                                        DomaineAgence domaine) {
  const Juridiction* j = chercher_par_cle_texte(lois, code);
  if (j == nullptr) return std::nullopt;
  if (const Agence* a = trouver_agence_theme(j->agences, mot_domaine(domaine))) return *a;
  return std::nullopt;
}

}  // namespace kavelo::moteur
