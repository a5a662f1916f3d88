#pragma once
// The answer the household reads: the generated text (or the excerpts alone)
// completed for display with its passages and their references, unit
// conversions, discrepancies between sources, medicine names of the
// household's country, law pointers and the local-rules notice, and blocked
// when it states a figure or a dose that no source carries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bibliotheque/questions.hpp"
#include "ecarts/ecarts.hpp"
#include "lois/lois_uk.hpp"
#include "lois/lois_us.hpp"
#include "medicaments/bdpm.hpp"
#include "medicaments/equivalents_france.hpp"
#include "medicaments/equivalents_royaume_uni.hpp"
#include "lois/lois_etats_unis.hpp"
#include "reponse/redaction.hpp"
#include "territoire/territoire_foyer.hpp"
#include "unites/unites.hpp"

namespace kavelo::moteur {

struct IdWikipedia {
  std::string fichier;
  std::string chemin;
  std::string copie;
};

// "wikipedia:" copy ":" file "#" article; none for any other id.
std::optional<IdWikipedia> lire_id_wikipedia(std::string_view document_id);

struct PassageCite {
  Passage passage;
  std::uint64_t numero = 0;
  std::string reference;
  bool cite = false;
  std::vector<Conversion> conversions;
  std::optional<IdWikipedia> wikipedia;
};

struct ReponseAssistant {
  std::string question;
  std::string texte;
  bool bloquee = false;
  std::vector<std::string> nombres_non_sources;
  std::vector<std::string> doses_non_sourcees;
  bool refus = false;
  std::vector<PassageCite> passages;
  std::string modele;
  std::uint64_t duree_ms = 0;
  std::vector<Conversion> conversions;
  std::vector<EquivalentFrance> equivalents;
  std::vector<CorrespondanceTrouvee> equivalents_etats_unis;
  std::vector<EquivalentRoyaumeUni> equivalents_royaume_uni;
  std::optional<std::string> reglementation_locale;
  std::optional<LoisEtatsUnis> lois_etats_unis;
  std::optional<ReponseLoiUk> lois_royaume_uni;
  std::vector<Ecart> ecarts;
  std::string palier;
};

struct ContexteReponse {
  TerritoireFoyer territoire;
  bool extraits_seuls = false;
  const CatalogueBdpm* medicaments = nullptr;  // none: no French equivalents
  const LoisUs* lois_us = nullptr;
  const LoisUk* lois_uk = nullptr;
  std::string aujourdhui;  // "YYYY-MM-DD"
  std::string modele;
  std::string palier;
};

ReponseAssistant completer_reponse(ReponseGeneree generee, const ContexteReponse& contexte);

// The compact JSON of the answer, keys in their fixed order.
std::string ecrire_json_reponse(const ReponseAssistant& reponse);

}  // namespace kavelo::moteur
