#include "lois/json_loi.hpp"

namespace kavelo::moteur {

namespace {

void ecrire_adresses(EcrivainJson& json, const std::vector<std::string>& adresses) {
  if (adresses.empty()) return;
  json.cle("adresses");
  json.debut_liste();
  for (const std::string& a : adresses) json.texte(a);
  json.fin_liste();
}

void ecrire_article(EcrivainJson& json, const Article& a) {
  json.debut_objet();
  json.champ("reference", a.reference);
  json.champ("numero", a.numero);
  if (a.titre) json.champ("titre", *a.titre);
  json.champ("url", a.url);
  if (a.url_lecture) json.champ("url_lecture", *a.url_lecture);
  json.champ("version", a.version);
  if (a.version_source) json.champ("version_source", *a.version_source);
  json.champ("verifie_le", a.verifie_le);
  json.champ("texte", a.texte);
  json.fin_objet();
}

void ecrire_fiche(EcrivainJson& json, const Fiche& f) {
  json.debut_objet();
  json.champ("theme", f.theme);
  json.champ("statut", mot_statut(f.statut));
  json.champ("resume", f.resume);
  if (f.a_reverifier) json.champ("a_reverifier", true);
  if (f.motif_reverification) json.champ("motif_reverification", *f.motif_reverification);
  ecrire_adresses(json, f.adresses);
  json.cle("articles");
  json.debut_liste();
  for (const Article& a : f.articles) ecrire_article(json, a);
  json.fin_liste();
  json.fin_objet();
}

void ecrire_absence(EcrivainJson& json, const Absent& a) {
  json.debut_objet();
  json.champ("theme", a.theme);
  json.champ("motif", a.motif);
  if (a.a_reverifier) json.champ("a_reverifier", true);
  ecrire_adresses(json, a.adresses);
  json.fin_objet();
}

}  // namespace

void ecrire_json_sujets_loi(EcrivainJson& json, std::span<const SujetLoi> sujets) {
  json.cle("sujets");
  json.debut_liste();
  for (const SujetLoi& s : sujets) {
    json.debut_objet();
    json.champ("juridiction", s.juridiction);
    json.champ("nom", s.nom);
    json.champ("theme", s.theme);
    json.champ("pratique", s.pratique);
    json.cle("fiche");
    if (s.fiche) ecrire_fiche(json, *s.fiche); else json.nul();
    json.cle("absence");
    if (s.absence) ecrire_absence(json, *s.absence); else json.nul();
    json.champ("a_reverifier", s.a_reverifier);
    json.champ("a_revoir", s.a_revoir);
    json.cle("agence");
    if (s.agence) {
      json.debut_objet();
      json.champ("nom", s.agence->nom);
      json.champ("url", s.agence->url);
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  }
  json.fin_liste();
}

void ecrire_json_loi_objets_tranchants(EcrivainJson& json, const std::optional<ReponseLoiUk>& r) {
  if (!r) {
    json.nul();
    return;
  }
  json.debut_objet();
  json.champ("nation", r->nation);
  json.champ("nation_a_choisir", r->nation_a_choisir);
  json.champ("avertissement", r->avertissement);
  ecrire_json_sujets_loi(json, r->sujets);
  json.fin_objet();
}

}  // namespace kavelo::moteur
