#include "packs/catalogue.hpp"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <set>

#include "json_strict.hpp"
#include "lecture_json.hpp"
#include "packs/refus_telechargement.hpp"

extern const unsigned char kavelo_catalogue_packs[];
extern const std::size_t kavelo_catalogue_packs_taille;

namespace kavelo::moteur::packs {

std::string_view texte_catalogue_integre() {
  return {reinterpret_cast<const char*>(kavelo_catalogue_packs), kavelo_catalogue_packs_taille};
}

namespace {

constexpr std::size_t kProfondeurCatalogue = 128;

// The JSON library's own parser keeps its nesting on the heap, but the value
// it builds is freed recursively: a text nested deeper than the bound is
// refused before it is parsed, with where the bound is passed.
Resultat<void> verifier_profondeur_catalogue(std::string_view texte) {
  std::size_t profondeur = 0, ligne = 1, colonne = 0;
  bool chaine = false, echappe = false;
  for (char c : texte) {
    ++colonne;
    if (c == '\n') ligne += 1, colonne = 0;
    if (chaine) {
      if (echappe) echappe = false;
      else if (c == '\\') echappe = true;
      else if (c == '"') chaine = false;
      continue;
    }
    if (c == '"') chaine = true;
    else if (c == '{' || c == '[') {
      if (++profondeur > kProfondeurCatalogue) {
        return echec(Erreur("nesting deeper than " + std::to_string(kProfondeurCatalogue) + " levels at line " +
                            std::to_string(ligne) + ", column " + std::to_string(colonne)));
      }
    } else if ((c == '}' || c == ']') && profondeur > 0) {
      --profondeur;
    }
  }
  return {};
}

// One object's members read by name: each known key once, its value by its
// reader; unknown keys skipped; then the required keys in their order.
struct ChampCatalogue {
  std::string_view cle;
  std::function<lecture::Lu<void>(const Json&)> lire;
  bool requis = false;
};

Resultat<void> lire_objet_catalogue(const Json& objet, std::string_view lieu, const std::vector<ChampCatalogue>& champs) {
  if (!objet.is_object()) {
    return echec(Erreur(std::string(lieu) + ": " + lecture::type_invalide(objet, "a map").error().message));
  }
  std::set<std::string_view> vus;
  for (auto it = objet.begin(); it != objet.end(); ++it) {
    for (const ChampCatalogue& champ : champs) {
      if (champ.cle != it.key()) continue;
      vus.insert(champ.cle);
      if (auto lu = champ.lire(it.value()); !lu) {
        return echec(Erreur(std::string(lieu) + "." + std::string(champ.cle) + ": " + lu.error().message));
      }
    }
  }
  for (const ChampCatalogue& champ : champs) {
    if (champ.requis && !vus.contains(champ.cle)) {
      return echec(Erreur(std::string(lieu) + ": missing field `" + std::string(champ.cle) + "`"));
    }
  }
  return {};
}

template <class T>
ChampCatalogue champ_catalogue(std::string_view cle, T& cible, bool requis = false) {
  return {cle, [&cible](const Json& v) {
            using lecture::lire;
            return lire(v, cible);
          },
          requis};
}

// Null is accepted only where the catalogue allows it.
template <class T>
ChampCatalogue champ_catalogue_ou_null(std::string_view cle, std::optional<T>& cible) {
  return {cle, [&cible](const Json& v) -> lecture::Lu<void> {
            if (v.is_null()) {
              cible.reset();
              return {};
            }
            T valeur{};
            using lecture::lire;
            auto lu = lire(v, valeur);
            if (!lu) return lu;
            cible = std::move(valeur);
            return {};
          }};
}

Resultat<Pack> lire_pack_catalogue(const Json& valeur, std::size_t rang) {
  Pack p;
  std::string lieu = "packs[" + std::to_string(rang) + "]";
  if (valeur.is_object() && valeur.contains("id") && valeur["id"].is_string()) {
    lieu += " (" + valeur["id"].get<std::string>() + ")";
  }
  const std::vector<ChampCatalogue> champs = {
      champ_catalogue("id", p.id, true),
      champ_catalogue("nom", p.nom, true),
      champ_catalogue("categorie", p.categorie, true),
      champ_catalogue("resume", p.resume, true),
      champ_catalogue("contenu", p.contenu),
      champ_catalogue("octets", p.octets),
      champ_catalogue("gratuit", p.gratuit),
      champ_catalogue("temoins", p.temoins),
      champ_catalogue("complements", p.complements),
      champ_catalogue("inclut", p.inclut),
      champ_catalogue("avec", p.avec),
      champ_catalogue("fonction", p.fonction),
      champ_catalogue_ou_null("memoire_min_go", p.memoire_min_go),
      champ_catalogue("bientot", p.bientot),
      champ_catalogue("composant", p.composant),
      champ_catalogue("retire", p.retire),
      champ_catalogue("themes", p.themes),
      champ_catalogue_ou_null("territoire", p.territoire),
      champ_catalogue("aussi", p.aussi),
  };
  KAVELO_ESSAYER(lire_objet_catalogue(valeur, lieu, champs));
  return p;
}

}  // namespace

Resultat<Catalogue> lire_catalogue_packs(std::string_view texte) {
  KAVELO_ESSAYER(verifier_profondeur_catalogue(texte));
  auto json = lire_json_record_texte(texte);
  if (!json) return echec(std::move(json.error()));
  Catalogue c;
  Json packs = Json::array();
  const std::vector<ChampCatalogue> champs = {
      champ_catalogue("adresse", c.adresse, true),
      {"serveurs",
       [&c](const Json& v) -> lecture::Lu<void> {
         if (!v.is_object()) return lecture::type_invalide(v, "a map");
         c.serveurs.clear();
         for (auto it = v.begin(); it != v.end(); ++it) {
           std::string adresse;
           auto lu = lecture::lire(it.value(), adresse);
           if (!lu) return lecture::refus(it.key() + ": " + lu.error().message);
           c.serveurs[it.key()] = std::move(adresse);
         }
         return {};
       }},
      champ_catalogue("contact_terminaux", c.contact_terminaux, true),
      champ_catalogue("exclus_diffusion_commerciale", c.exclus_diffusion_commerciale, true),
      {"packs",
       [&packs](const Json& v) -> lecture::Lu<void> {
         if (!v.is_array()) return lecture::type_invalide(v, "a sequence");
         packs = v;
         return {};
       },
       true},
      {"terminaux",
       [&c](const Json& v) -> lecture::Lu<void> {
         if (!v.is_array()) return lecture::type_invalide(v, "a sequence");
         c.terminaux = v;
         return {};
       },
       true},
  };
  if (auto lu = lire_objet_catalogue(*json, "catalogue", champs); !lu) {
    return echec(std::move(lu.error()));
  }
  c.packs.reserve(packs.size());
  for (std::size_t i = 0; i < packs.size(); ++i) {
    auto pack = lire_pack_catalogue(packs[i], i);
    if (!pack) return echec(std::move(pack.error()));
    c.packs.push_back(std::move(*pack));
  }
  return c;
}

Resultat<const Pack*> trouver_pack(const std::vector<Pack>& packs, std::string_view id) {
  for (const Pack& pack : packs) {
    if (pack.id == id) return &pack;
  }
  return echec(Erreur(refus_pack_inconnu(id)));
}

bool pack_du_territoire(const Pack& pack, std::string_view territoire) {
  if (pack.territoire.value_or("fr") == territoire) return true;
  for (const std::string& code : pack.aussi) {
    if (code == territoire) return true;
  }
  return false;
}

std::optional<std::string> nom_pack_du_temoin(std::string_view temoin) {
  const auto catalogue = lire_catalogue_packs(texte_catalogue_integre());
  if (!catalogue) {
    std::fprintf(stderr, "catalogue des packs (packs.json) : %s\n", catalogue.error().texte().c_str());
    return std::nullopt;
  }
  for (const Pack& pack : catalogue->packs) {
    for (const std::string& t : pack.temoins) {
      if (t == temoin) return pack.nom;
    }
  }
  return std::nullopt;
}

}  // namespace kavelo::moteur::packs
