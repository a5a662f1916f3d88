#include "reponse/reponse_assistant.hpp"

#include <algorithm>

#include "ecrivain_json.hpp"
#include "lois/json_loi.hpp"
#include "medicaments/correspondances_us.hpp"
#include "reponse/regles_locales.hpp"
#include "texte_normalise.hpp"

namespace kavelo::moteur {

std::optional<IdWikipedia> lire_id_wikipedia(std::string_view id) {
  constexpr std::string_view kPrefixe = "wikipedia:";
  if (!id.starts_with(kPrefixe)) return std::nullopt;
  const std::string_view reste = id.substr(kPrefixe.size());
  const std::size_t diese = reste.find('#');
  if (diese == std::string_view::npos) return std::nullopt;
  const std::size_t deux_points = reste.find(':');
  if (deux_points == std::string_view::npos || deux_points > diese) return std::nullopt;
  return IdWikipedia{std::string(reste.substr(deux_points + 1, diese - deux_points - 1)),
                     std::string(reste.substr(diese + 1)), std::string(reste.substr(0, deux_points))};
}

ReponseAssistant completer_reponse(ReponseGeneree g, const ContexteReponse& c) {
  const Territoire territoire = c.territoire.territoire;
  const bool anglais = territoire != Territoire::France;
  ReponseAssistant r;
  r.question = g.question;
  r.nombres_non_sources = std::move(g.nombres_non_sources);
  r.doses_non_sourcees = std::move(g.doses_non_sourcees);
  r.bloquee = !r.nombres_non_sources.empty() || !r.doses_non_sourcees.empty();
  r.refus = g.refus;
  r.duree_ms = g.duree_ms;
  r.modele = c.modele;
  r.palier = c.palier;

  std::vector<std::uint64_t> montres;
  // An answer that cites nothing shows every passage, so every one is weighed.
  const bool tout_montrer = c.extraits_seuls || g.refus || r.bloquee || g.cites.empty();
  for (std::size_t i = 0; i < g.passages.size(); ++i) {
    PassageCite p;
    p.numero = i + 1;
    p.cite = std::find(g.cites.begin(), g.cites.end(), p.numero) != g.cites.end();
    p.reference = libeller_source_citee(g.passages[i]);
    p.wikipedia = lire_id_wikipedia(g.passages[i].document_id);
    if (p.wikipedia)
      p.reference += g.passages[i].langue == "en"
                         ? ", Wikipedia, copy of " + p.wikipedia->copie + ", CC BY-SA license"
                         : ", Wikipédia, copie du " + p.wikipedia->copie + ", licence CC BY-SA";
    p.conversions = convertir_unites(g.passages[i].texte, anglais);
    if (tout_montrer || p.cite) montres.push_back(p.numero);
    p.passage = std::move(g.passages[i]);
    r.passages.push_back(std::move(p));
  }

  // The household sheet never takes part in the discrepancies.
  std::vector<Passage> pour_ecarts;
  std::vector<std::uint64_t> numeros_ecarts;
  for (const PassageCite& p : r.passages) {
    if (p.passage.document_id == "foyer") continue;
    pour_ecarts.push_back(p.passage);
    if (std::find(montres.begin(), montres.end(), p.numero) != montres.end())
      numeros_ecarts.push_back(pour_ecarts.size());
  }
  r.ecarts = relever_ecarts(territoire, r.question, pour_ecarts, numeros_ecarts);

  r.texte = r.bloquee ? std::string() : std::move(g.texte);
  std::vector<std::string_view> textes{r.texte};
  for (std::uint64_t n : montres) textes.push_back(r.passages[n - 1].passage.texte);
  for (std::string_view t : textes) {
    switch (territoire) {
      case Territoire::France:
        if (c.medicaments) {
          // An unreadable built-in table leaves the names out; the answer stands.
          auto trouves = equivalents_france(normaliser_texte(t), *c.medicaments);
          if (!trouves) break;
          while (auto e = trouves->suivant())
            if (std::none_of(r.equivalents.begin(), r.equivalents.end(),
                             [&](const EquivalentFrance& x) { return x.nom_france == e->nom_france; }))
              r.equivalents.push_back(std::move(*e));
        }
        break;
      case Territoire::EtatsUnis:
        for (auto& e : trouver_equivalents_etats_unis(t))
          if (std::none_of(r.equivalents_etats_unis.begin(), r.equivalents_etats_unis.end(),
                           [&](const CorrespondanceTrouvee& x) { return x.generique_us == e.generique_us; }))
            r.equivalents_etats_unis.push_back(std::move(e));
        break;
      case Territoire::RoyaumeUni:
        for (auto& e : trouver_equivalents_royaume_uni(t))
          if (std::none_of(r.equivalents_royaume_uni.begin(), r.equivalents_royaume_uni.end(),
                           [&](const EquivalentRoyaumeUni& x) { return x.nom_royaume_uni == e.nom_royaume_uni; }))
            r.equivalents_royaume_uni.push_back(std::move(e));
        break;
    }
  }

  const std::optional<std::string_view> division =
      c.territoire.division ? std::optional<std::string_view>(*c.territoire.division) : std::nullopt;
  if (territoire == Territoire::EtatsUnis && c.lois_us)
    r.lois_etats_unis = repondre_loi_us(*c.lois_us, r.question, division, c.aujourdhui);
  if (territoire == Territoire::RoyaumeUni && c.lois_uk)
    r.lois_royaume_uni = repondre_loi_uk(*c.lois_uk, r.question, division, c.aujourdhui);

  if (!r.bloquee) r.conversions = convertir_unites(r.texte, anglais);
  static const LoisUs kAucuneUs;
  static const LoisUk kAucuneUk;
  r.reglementation_locale = rediger_regles_locales(r.question, c.territoire, c.lois_us ? *c.lois_us : kAucuneUs,
                                                   c.lois_uk ? *c.lois_uk : kAucuneUk);
  return r;
}

namespace {

void ecrire_conversions(EcrivainJson& j, const std::vector<Conversion>& conversions) {
  j.debut_liste();
  for (const Conversion& c : conversions) {
    j.debut_objet();
    j.champ("original", c.original);
    j.champ("metrique", c.metrique);
    j.fin_objet();
  }
  j.fin_liste();
}

void ecrire_textes(EcrivainJson& j, const std::vector<std::string>& textes) {
  j.debut_liste();
  for (const std::string& t : textes) j.texte(t);
  j.fin_liste();
}

}  // namespace

std::string ecrire_json_reponse(const ReponseAssistant& r) {
  EcrivainJson j;
  j.debut_objet();
  j.champ("question", r.question);
  j.champ("texte", r.texte);
  j.champ("bloquee", r.bloquee);
  j.cle("nombres_non_sources");
  ecrire_textes(j, r.nombres_non_sources);
  j.cle("doses_non_sourcees");
  ecrire_textes(j, r.doses_non_sourcees);
  j.champ("refus", r.refus);
  j.cle("passages");
  j.debut_liste();
  for (const PassageCite& p : r.passages) {
    j.debut_objet();
    j.cle("id");
    j.entier(p.passage.id);
    j.cle("numero");
    j.entier(static_cast<std::int64_t>(p.numero));
    j.champ("reference", p.reference);
    j.champ("document_id", p.passage.document_id);
    j.cle("annee");
    if (p.passage.annee)
      j.entier(static_cast<std::int64_t>(*p.passage.annee));
    else
      j.nul();
    j.champ("langue", p.passage.langue);
    j.champ("texte", p.passage.texte);
    j.champ("cite", p.cite);
    j.cle("conversions");
    ecrire_conversions(j, p.conversions);
    j.cle("wikipedia");
    if (p.wikipedia) {
      j.debut_objet();
      j.champ("fichier", p.wikipedia->fichier);
      j.champ("chemin", p.wikipedia->chemin);
      j.champ("copie", p.wikipedia->copie);
      j.fin_objet();
    } else {
      j.nul();
    }
    j.fin_objet();
  }
  j.fin_liste();
  j.champ("modele", r.modele);
  j.cle("duree_ms");
  j.entier(static_cast<std::int64_t>(r.duree_ms));
  j.cle("conversions");
  ecrire_conversions(j, r.conversions);
  j.cle("equivalents");
  j.debut_liste();
  for (const EquivalentFrance& e : r.equivalents) {
    Json x;
    to_json(x, e);
    j.brut(json_compact(x));
  }
  j.fin_liste();
  j.cle("equivalents_etats_unis");
  j.debut_liste();
  for (const CorrespondanceTrouvee& e : r.equivalents_etats_unis) {
    j.debut_objet();
    j.champ("cite", e.terme);
    j.champ("generique", e.generique_us);
    j.cle("marques");
    ecrire_textes(j, e.marques_us);
    j.champ("delivrance", texte_delivrance(static_cast<Delivrance>(e.delivrance)));
    j.champ("mention", e.libelle_delivrance);
    j.cle("rxcui");
    j.texte(e.rxcui);
    j.champ("date_verification", e.date_verification);
    j.fin_objet();
  }
  j.fin_liste();
  j.cle("equivalents_royaume_uni");
  j.debut_liste();
  for (const EquivalentRoyaumeUni& e : r.equivalents_royaume_uni) j.brut(json_compact(equivalent_royaume_uni_json(e)));
  j.fin_liste();
  j.cle("reglementation_locale");
  j.texte(r.reglementation_locale);
  j.cle("lois_etats_unis");
  if (r.lois_etats_unis) {
    j.debut_objet();
    j.cle("etat");
    j.texte(r.lois_etats_unis->etat);
    j.champ("etat_a_choisir", r.lois_etats_unis->etat_a_choisir);
    ecrire_json_sujets_loi(j, r.lois_etats_unis->sujets);
    j.fin_objet();
  } else {
    j.nul();
  }
  j.cle("lois_royaume_uni");
  ecrire_json_loi_objets_tranchants(j, r.lois_royaume_uni);
  j.cle("ecarts");
  j.debut_liste();
  for (const Ecart& e : r.ecarts) j.brut(json_compact(ecart_json(e)));
  j.fin_liste();
  j.champ("palier", r.palier);
  j.fin_objet();
  return j.prendre();
}

}  // namespace kavelo::moteur
