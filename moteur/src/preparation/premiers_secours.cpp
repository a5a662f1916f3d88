#include "preparation/premiers_secours.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <set>

// The bytes of premiers_secours.json, compiled in by the build.
extern const unsigned char kavelo_jeu_premiers_secours[];
extern const std::size_t kavelo_jeu_premiers_secours_taille;

namespace kavelo::moteur {

namespace {

// What follows the known first words of a step still to complete.
constexpr std::string_view kACompleter = " [à compléter]";

// A fault of the data file, with where it lies; caught at the top of the
// reading and returned as an error.
struct Defaut {
  std::string texte;
};

[[noreturn]] void refuser(const std::string& lieu, const std::string& texte) {
  throw Defaut{lieu + " : " + texte};
}

const Json& objet(const Json& valeur, const std::string& lieu) {
  if (!valeur.is_object()) refuser(lieu, "un objet est attendu");
  return valeur;
}

// A hand-edited file: a misspelt key must not pass for an absent one.
void cles_connues(const Json& o, std::initializer_list<std::string_view> cles,
                  const std::string& lieu) {
  for (const auto& [cle, valeur] : o.items()) {
    if (std::find(cles.begin(), cles.end(), cle) == cles.end()) {
      refuser(lieu, "clé inconnue « " + cle + " »");
    }
  }
}

const Json& champ(const Json& o, std::string_view cle, const std::string& lieu) {
  const auto it = o.find(cle);
  if (it == o.end()) refuser(lieu, "clé « " + std::string(cle) + " » manquante");
  return *it;
}

const Json& tableau(const Json& o, std::string_view cle, const std::string& lieu) {
  const Json& v = champ(o, cle, lieu);
  if (!v.is_array()) refuser(lieu, "« " + std::string(cle) + " » doit être un tableau");
  return v;
}

std::string texte_premiers_secours(const Json& o, std::string_view cle, const std::string& lieu) {
  const Json& v = champ(o, cle, lieu);
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
    refuser(lieu, "« " + std::string(cle) + " » doit être un texte non vide");
  }
  return v.get<std::string>();
}

std::uint32_t nombre_premiers_secours(const Json& o, std::string_view cle,
                                      const std::string& lieu) {
  const Json& v = champ(o, cle, lieu);
  if (!v.is_number_unsigned() || v.get<std::uint64_t>() == 0 ||
      v.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    refuser(lieu, "« " + std::string(cle) + " » doit être un entier de 1 à 4294967295");
  }
  return static_cast<std::uint32_t>(v.get<std::uint64_t>());
}

bool finit_par(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// Either a page of an authority, over https, or an official document named
// with its edition when it was read only through a copy.
SourcePublique lire_source_publique(const Json& o, const std::string& lieu) {
  const std::string ici = lieu + ", source publique";
  objet(o, ici);
  cles_connues(o, {"adresse", "editeur", "titre", "edition", "consulte_le"}, ici);
  SourcePublique s;
  if (o.contains("adresse")) s.adresse = texte_premiers_secours(o, "adresse", ici);
  if (o.contains("edition")) s.edition = texte_premiers_secours(o, "edition", ici);
  if (s.adresse.empty() && s.edition.empty()) {
    refuser(ici, "une page donne son « adresse », un document nommé son « edition »");
  }
  s.editeur = texte_premiers_secours(o, "editeur", ici);
  s.titre = texte_premiers_secours(o, "titre", ici);
  s.consulte_le = texte_premiers_secours(o, "consulte_le", ici);
  if (const std::string defaut = defaut_source_publique(s); !defaut.empty()) refuser(ici, defaut);
  if (!s.adresse.empty() && !s.adresse.starts_with("https://")) {
    refuser(ici, "l'adresse « " + s.adresse + " » doit être une page https");
  }
  return s;
}

// A text with the origin of its wording: "entier" (our sheet's wording,
// whole), "a_completer" (its first words only, answered with the mark
// " [à compléter]" so that no step reads as whole when it is cut), or
// "redige" (written from the source it names). A written text's source
// joins `sources` unless it is there already; where there is no list to
// show it, a written text is refused rather than shown without its source.
std::string texte_avec_origine(const Json& o, const std::string& lieu,
                               std::vector<SourcePublique>* sources) {
  std::string t = texte_premiers_secours(o, "texte", lieu);
  const std::string origine = texte_premiers_secours(o, "origine", lieu);
  if (finit_par(t, "…")) refuser(lieu, "un texte ne finit pas par « … »");
  if (origine == "a_completer") {
    if (finit_par(t, ".") || t.find('[') != std::string::npos) {
      refuser(lieu, "un texte à compléter est fait de ses premiers mots, sans point final ni marque");
    }
    t += kACompleter;
  } else if (origine != "entier" && origine != "redige") {
    refuser(lieu, "origine inconnue « " + origine + " »");
  }
  if (origine == "redige") {
    if (sources == nullptr) refuser(lieu, "un texte rédigé n'a pas ici de liste où montrer sa source");
    SourcePublique s = lire_source_publique(champ(o, "source_publique", lieu), lieu);
    if (std::find(sources->begin(), sources->end(), s) == sources->end()) {
      sources->push_back(std::move(s));
    }
  } else if (o.contains("source_publique")) {
    refuser(lieu, "seul un texte rédigé nomme une source publique");
  }
  return t;
}

GraviteFiche lire_gravite(const std::string& code, const std::string& lieu) {
  if (code == "vitale") return GraviteFiche::Vitale;
  if (code == "grave") return GraviteFiche::Grave;
  if (code == "courante") return GraviteFiche::Courante;
  refuser(lieu, "gravité inconnue « " + code + " »");
}

struct Document {
  std::string cle;
  std::string libelle;

  ReferenceSource a_la_page(const Json& o, const std::string& lieu) const {
    return {cle, libelle, nombre_premiers_secours(o, "page", lieu), std::nullopt};
  }
};

OutilFiche lire_outil(const Json& o, const Document& document, const std::string& lieu) {
  objet(o, lieu);
  const std::string genre = texte_premiers_secours(o, "genre", lieu);
  if (genre == "rcp") {
    cles_connues(
        o,
        {"genre", "frequence_min", "frequence_max", "compressions_adulte", "compressions_enfant",
         "insufflations", "duree_insufflations_s", "relais_s", "page"},
        lieu);
    OutilRcp rcp{nombre_premiers_secours(o, "frequence_min", lieu),
                 nombre_premiers_secours(o, "frequence_max", lieu),
                 nombre_premiers_secours(o, "compressions_adulte", lieu),
                 nombre_premiers_secours(o, "compressions_enfant", lieu),
                 nombre_premiers_secours(o, "insufflations", lieu),
                 nombre_premiers_secours(o, "duree_insufflations_s", lieu),
                 nombre_premiers_secours(o, "relais_s", lieu),
                 document.a_la_page(o, lieu)};
    if (rcp.frequence_min > rcp.frequence_max) {
      refuser(lieu, "la fréquence minimale dépasse la maximale");
    }
    return rcp;
  }
  if (genre == "minuterie") {
    cles_connues(o, {"genre", "libelle", "minimum_s", "conseille_s", "page"}, lieu);
    OutilMinuterie m{texte_premiers_secours(o, "libelle", lieu),
                     nombre_premiers_secours(o, "minimum_s", lieu),
                     nombre_premiers_secours(o, "conseille_s", lieu), document.a_la_page(o, lieu)};
    if (m.minimum_s > m.conseille_s) refuser(lieu, "le minimum dépasse la durée conseillée");
    return m;
  }
  if (genre == "heure") {
    cles_connues(o, {"genre", "libelle", "page"}, lieu);
    return OutilHeure{texte_premiers_secours(o, "libelle", lieu), document.a_la_page(o, lieu)};
  }
  refuser(lieu, "genre d'outil inconnu « " + genre + " »");
}

EtapeSecours lire_etape(const Json& o, const Document& document, const std::string& lieu,
                        std::vector<SourcePublique>* sources) {
  objet(o, lieu);
  cles_connues(o, {"texte", "origine", "source_publique", "page", "precisions", "suites"}, lieu);
  EtapeSecours etape;
  etape.texte = texte_avec_origine(o, lieu, sources);
  etape.source = document.a_la_page(o, lieu);
  std::size_t n = 0;
  for (const Json& p : tableau(o, "precisions", lieu)) {
    const std::string ici = lieu + ", précision " + std::to_string(++n);
    cles_connues(objet(p, ici), {"texte", "origine", "source_publique"}, ici);
    etape.precisions.push_back(texte_avec_origine(p, ici, sources));
  }
  n = 0;
  for (const Json& s : tableau(o, "suites", lieu)) {
    const std::string ici = lieu + ", suite " + std::to_string(++n);
    cles_connues(objet(s, ici), {"si", "fiche"}, ici);
    etape.suites.push_back(
        {texte_premiers_secours(s, "si", ici), texte_premiers_secours(s, "fiche", ici)});
  }
  return etape;
}

FichePremiersSecours lire_fiche(const Json& o, const Document& document, std::size_t rang) {
  std::string lieu = "fiche " + std::to_string(rang);
  objet(o, lieu);
  cles_connues(o, {"id", "titre", "gravite", "signes", "outil", "etapes"}, lieu);
  FichePremiersSecours fiche;
  fiche.id = texte_premiers_secours(o, "id", lieu);
  lieu = "fiche « " + fiche.id + " »";
  fiche.titre = texte_premiers_secours(o, "titre", lieu);
  fiche.gravite = lire_gravite(texte_premiers_secours(o, "gravite", lieu), lieu);
  const std::string ici = lieu + ", signes";
  const Json& signes = objet(champ(o, "signes", lieu), ici);
  cles_connues(signes, {"texte", "origine", "source_publique"}, ici);
  fiche.signes = texte_avec_origine(signes, ici, &fiche.sources_textes);
  if (const Json& outil = champ(o, "outil", lieu); !outil.is_null()) {
    fiche.outil = lire_outil(outil, document, lieu + ", outil");
  }
  std::size_t n = 0;
  for (const Json& e : tableau(o, "etapes", lieu)) {
    fiche.etapes.push_back(
        lire_etape(e, document, lieu + ", étape " + std::to_string(++n), &fiche.sources_textes));
  }
  if (fiche.etapes.empty()) refuser(lieu, "aucune étape");
  return fiche;
}

JeuPremiersSecours lire_jeu(const Json& racine) {
  const std::string lieu = "jeu";
  objet(racine, lieu);
  cles_connues(racine, {"a_lire", "territoire", "source", "fiches", "conseils"}, lieu);
  JeuPremiersSecours jeu;
  const std::string code = texte_premiers_secours(racine, "territoire", lieu);
  const auto territoire = territoire_depuis_code(code);
  if (!territoire) refuser(lieu, "territoire inconnu « " + code + " »");
  jeu.territoire = *territoire;

  const Json& source = objet(champ(racine, "source", lieu), "source");
  cles_connues(source, {"document", "libelle"}, "source");
  const Document document{texte_premiers_secours(source, "document", "source"),
                          texte_premiers_secours(source, "libelle", "source")};

  std::size_t n = 0;
  for (const Json& f : tableau(racine, "fiches", lieu)) {
    jeu.fiches.push_back(lire_fiche(f, document, ++n));
  }
  if (jeu.fiches.empty()) refuser(lieu, "aucune fiche");
  n = 0;
  for (const Json& c : tableau(racine, "conseils", lieu)) {
    const std::string ici = "conseil " + std::to_string(++n);
    cles_connues(objet(c, ici), {"texte", "origine", "source_publique", "page"}, ici);
    std::vector<SourcePublique> sources;
    ConseilSecours conseil{texte_avec_origine(c, ici, &sources), document.a_la_page(c, ici), std::nullopt};
    if (!sources.empty()) conseil.source_publique = std::move(sources.front());
    jeu.conseils.push_back(std::move(conseil));
  }

  std::set<std::string, std::less<>> ids;
  for (const auto& fiche : jeu.fiches) {
    if (!ids.insert(fiche.id).second) refuser("fiche « " + fiche.id + " »", "id en double");
  }
  for (const auto& fiche : jeu.fiches) {
    for (std::size_t i = 0; i < fiche.etapes.size(); ++i) {
      for (const auto& suite : fiche.etapes[i].suites) {
        if (!ids.contains(suite.fiche)) {
          refuser("fiche « " + fiche.id + " », étape " + std::to_string(i + 1),
                  "la suite « " + suite.si + " » mène à une fiche absente « " + suite.fiche + " »");
        }
      }
    }
  }
  return jeu;
}

Json outil_de_genre(const char* genre) {
  Json j = Json::object();
  j["genre"] = genre;
  return j;
}

}  // namespace

std::string_view code_gravite(GraviteFiche gravite) {
  switch (gravite) {
    case GraviteFiche::Vitale:
      return "vitale";
    case GraviteFiche::Grave:
      return "grave";
    case GraviteFiche::Courante:
      return "courante";
  }
  return "courante";
}

Resultat<JeuPremiersSecours> lire_jeu_premiers_secours(std::string_view texte) {
  auto racine = lire_json(texte);
  if (!racine) return echec(std::move(racine.error()).contexte("Fiches de premiers secours"));
  try {
    return lire_jeu(*racine);
  } catch (const Defaut& d) {
    return echec(Erreur(d.texte).contexte("Fiches de premiers secours"));
  }
}

const TableIntegree<JeuPremiersSecours>& table_premiers_secours() {
  static const TableIntegree<JeuPremiersSecours> table(
      "preparation/premiers_secours.json",
      {reinterpret_cast<const char*>(kavelo_jeu_premiers_secours),
       kavelo_jeu_premiers_secours_taille},
      lire_jeu_premiers_secours);
  return table;
}

Resultat<const JeuPremiersSecours*> jeu_premiers_secours(Territoire territoire) {
  if (territoire != Territoire::France) return nullptr;
  return table_premiers_secours().acces();
}

void to_json(Json& json, const SourcePublique& source) {
  json = Json::object();
  json["adresse"] = source.adresse.empty() ? Json(nullptr) : Json(source.adresse);
  json["editeur"] = source.editeur;
  json["titre"] = source.titre;
  json["consulte_le"] = source.consulte_le;
  json["edition"] = source.edition.empty() ? Json(nullptr) : Json(source.edition);
}

void to_json(Json& json, const SuiteEtape& suite) {
  json = Json::object();
  json["si"] = suite.si;
  json["fiche"] = suite.fiche;
}

void to_json(Json& json, const EtapeSecours& etape) {
  json = Json::object();
  json["texte"] = etape.texte;
  json["precisions"] = etape.precisions;
  json["source"] = etape.source;
  json["suites"] = etape.suites;
}

void to_json(Json& json, const OutilFiche& outil) {
  std::visit(
      [&json](const auto& o) {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, OutilRcp>) {
          json = outil_de_genre("rcp");
          json["frequence_min"] = o.frequence_min;
          json["frequence_max"] = o.frequence_max;
          json["compressions_adulte"] = o.compressions_adulte;
          json["compressions_enfant"] = o.compressions_enfant;
          json["insufflations"] = o.insufflations;
          json["duree_insufflations_s"] = o.duree_insufflations_s;
          json["relais_s"] = o.relais_s;
        } else if constexpr (std::is_same_v<T, OutilMinuterie>) {
          json = outil_de_genre("minuterie");
          json["libelle"] = o.libelle;
          json["minimum_s"] = o.minimum_s;
          json["conseille_s"] = o.conseille_s;
        } else {
          json = outil_de_genre("heure");
          json["libelle"] = o.libelle;
        }
        json["source"] = o.source;
      },
      outil);
}

void to_json(Json& json, const FichePremiersSecours& fiche) {
  json = Json::object();
  json["id"] = fiche.id;
  json["titre"] = fiche.titre;
  json["signes"] = fiche.signes;
  json["gravite"] = code_gravite(fiche.gravite);
  json["etapes"] = fiche.etapes;
  json["outil"] = fiche.outil ? Json(*fiche.outil) : Json(nullptr);
  json["sources_textes"] = fiche.sources_textes;
}

void to_json(Json& json, const ConseilSecours& conseil) {
  json = Json::object();
  json["texte"] = conseil.texte;
  json["source"] = conseil.source;
  json["source_publique"] = conseil.source_publique ? Json(*conseil.source_publique) : Json(nullptr);
}

void to_json(Json& json, const JeuPremiersSecours& jeu) {
  json = Json::object();
  json["territoire"] = code_territoire(jeu.territoire);
  json["fiches"] = jeu.fiches;
  json["conseils"] = jeu.conseils;
}

}  // namespace kavelo::moteur
