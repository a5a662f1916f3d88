#include "terrain/greffon_terrain.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commandes/arguments_stricts.hpp"
#include "commandes/requete.hpp"
#include "lecture_record.hpp"
#include "ouverture_externe.hpp"
#include "taches.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

constexpr const char* kTouchesEtRetroeclairage = "Touches physiques et rétroéclairage : Android seulement.";
constexpr const char* kModeDedie = "Le mode dédié n'existe que sur les terminaux Android.";

std::uint16_t lire_u16(const Json& valeur) {
  const std::uint64_t n = lire_u64(valeur);
  if (n > std::numeric_limits<std::uint16_t>::max())
    refuser_json("invalid value: integer `" + valeur.dump() + "`, expected u16");
  return static_cast<std::uint16_t>(n);
}

float lire_f32(const Json& valeur) { return static_cast<float>(lire_f64(valeur)); }

std::vector<std::int32_t> lire_i32s(const Json& valeur) {
  if (!valeur.is_array()) refuser_type_json(valeur, "a sequence");
  std::vector<std::int32_t> codes;
  for (const auto& v : valeur) {
    const std::int64_t n = lire_i64(v);
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      refuser_json("invalid value: integer `" + v.dump() + "`, expected i32");
    codes.push_back(static_cast<std::int32_t>(n));
  }
  return codes;
}

template <class T, class F>
Resultat<T> requis(const RequetePage& r, std::string_view cle, F lire) {
  auto lu = detail::lire_argument_par<T>(r, cle, true, lire);
  if (!lu) return echec(std::move(lu.error()));
  return std::move(**lu);
}

void repondre(plateforme::Repondeur& repondeur, const Json& valeur) {
  repondeur.repondre(plateforme::ReponseAppel{true, json_compact(valeur), {}});
}

using Commande = void (*)(plateforme::Coquille&, const RequetePage&, plateforme::Repondeur&);

#define LIRE_ARGUMENT_TERRAIN(nom, expr) \
  auto nom = (expr);           \
  if (!nom) return (void)repondeur.rejeter(nom.error().texte())

void raccourcis_dictee(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(actif, lire_argument_strict<bool>(r, "actif"));
  repondeur.rejeter("Raccourcis de dictée : Android seulement.");
}

void prendre_dictee(plateforme::Coquille&, const RequetePage&, plateforme::Repondeur& repondeur) {
  repondre(repondeur, {{"cible", nullptr}});
}

void composer(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(numero, lire_argument_strict<std::string>(r, "numero"));
  repondeur.rejeter(numero_accepte(*numero) ? "Composer un numéro : Android seulement." : "Numéro refusé.");
}

void reseau_telephone(plateforme::Coquille&, const RequetePage&, plateforme::Repondeur& repondeur) {
  repondre(repondeur, {{"reseau", nullptr}});
}

void taille_texte(plateforme::Coquille& coquille, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(pourcent, requis<std::uint16_t>(r, "pourcent", lire_u16));
  const auto fenetres = coquille.fenetres();
  // The bridge's page is shown by a browser, whose own zoom applies.
  if (fenetres.empty()) return (void)repondeur.rejeter(kTexteSansFenetre);
  for (const auto& fenetre : fenetres) {
    if (auto fait = fenetre->definir_zoom(facteur_taille_texte(*pourcent)); !fait)
      return (void)repondeur.rejeter(fait.error().texte());
  }
  repondre(repondeur, nullptr);
}

void ouvrir_lien(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(adresse, lire_argument_strict<std::string>(r, "adresse"));
  if (!adresse_https_acceptee(*adresse))
    return (void)repondeur.rejeter("Adresse refusée : seules les pages https s'ouvrent.");
  if (auto ouvert = plateforme::ouvrir_avec_le_bureau(*adresse); !ouvert)
    return (void)repondeur.rejeter("Navigateur introuvable : " + ouvert.error().texte());
  repondre(repondeur, nullptr);
}

void regler_mode_dedie(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(action, lire_argument_strict<std::string>(r, "action"));
  plateforme::executer_bloquant([]() -> Resultat<void> { return echec(Erreur(kModeDedie)); },
                                [repondeur](Resultat<void> fait) mutable {
                                  if (!fait) repondeur.rejeter(fait.error().texte());
                                  else repondre(repondeur, nullptr);
                                });
}

void ecran_allume(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(actif, lire_argument_strict<bool>(r, "actif"));
  repondre(repondeur, nullptr);
}

void vibrer(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(effet, lire_argument_strict<std::string>(r, "effet"));
  repondeur.rejeter(kTouchesEtRetroeclairage);
}

void luminosite(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(valeur, requis<float>(r, "valeur", lire_f32));
  repondeur.rejeter(kTouchesEtRetroeclairage);
}

void apprendre(plateforme::Coquille&, const RequetePage&, plateforme::Repondeur& repondeur) {
  repondeur.rejeter(kTouchesEtRetroeclairage);
}

void configurer(plateforme::Coquille&, const RequetePage& r, plateforme::Repondeur& repondeur) {
  LIRE_ARGUMENT_TERRAIN(codes, requis<std::vector<std::int32_t>>(r, "codes", lire_i32s));
  LIRE_ARGUMENT_TERRAIN(assistant, requis<std::vector<std::int32_t>>(r, "assistant", lire_i32s));
  LIRE_ARGUMENT_TERRAIN(radio, requis<std::vector<std::int32_t>>(r, "radio", lire_i32s));
  repondeur.rejeter(kTouchesEtRetroeclairage);
}

#undef LIRE_ARGUMENT_TERRAIN

struct EntreeTerrain {
  std::string_view nom;
  Commande executer;
};

constexpr EntreeTerrain kCommandes[] = {
    {"raccourcis_dictee", raccourcis_dictee}, {"prendre_dictee", prendre_dictee},
    {"composer", composer},                   {"reseau_telephone", reseau_telephone},
    {"taille_texte", taille_texte},           {"ouvrir_lien", ouvrir_lien},
    {"regler_mode_dedie", regler_mode_dedie}, {"ecran_allume", ecran_allume},
    {"vibrer", vibrer},                       {"luminosite", luminosite},
    {"apprendre", apprendre},                 {"configurer", configurer},
};

class GreffonTerrain : public plateforme::Greffon {
 public:
  explicit GreffonTerrain(plateforme::Coquille& coquille) : coquille_(coquille) {}
  std::string_view nom() const override { return "terrain"; }

  bool traiter(std::string_view commande, plateforme::AppelPage& appel) override {
    const auto* entree = std::find_if(std::begin(kCommandes), std::end(kCommandes),
                                      [&](const EntreeTerrain& e) { return e.nom == commande; });
    if (entree == std::end(kCommandes)) return false;
    RequetePage r;
    r.nom = appel.nom;
    r.corps = std::move(appel.corps);
    r.doublons = std::move(appel.doublons);
    plateforme::lancer_tache(
        [&coquille = coquille_, executer = entree->executer, r = std::move(r), repondeur = appel.repondeur]() mutable {
          executer(coquille, r, repondeur);
        });
    return true;
  }

 private:
  plateforme::Coquille& coquille_;
};

}  // namespace

bool numero_accepte(std::string_view numero) {
  if (numero.empty() || numero.size() > 20) return false;
  return std::all_of(numero.begin(), numero.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#'; });
}

bool adresse_https_acceptee(std::string_view adresse) {
  if (!adresse.starts_with("https://")) return false;
  for (std::size_t i = 0; i < adresse.size();) {
    const auto c = caractere_a(adresse, i);
    // A byte that is no UTF-8 is neither white space nor a control character.
    if (!c) {
      ++i;
      continue;
    }
    const char32_t p = c->point;
    if (p <= 0x20 || (p >= 0x7F && p <= 0xA0) || p == 0x1680 || (p >= 0x2000 && p <= 0x200A) || p == 0x2028 ||
        p == 0x2029 || p == 0x202F || p == 0x205F || p == 0x3000)
      return false;
    i += c->longueur;
  }
  return true;
}

double facteur_taille_texte(std::uint16_t pourcent) {
  return static_cast<double>(std::clamp<std::uint16_t>(pourcent, 80, 200)) / 100.0;
}

std::shared_ptr<plateforme::Greffon> creer_greffon_terrain(plateforme::Coquille& coquille) {
  return std::make_shared<GreffonTerrain>(coquille);
}

}  // namespace kavelo::app
