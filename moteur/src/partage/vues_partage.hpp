#pragma once
// What the sharing screen shows, built from the transfer list, this
// terminal's offers and the exports folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "json.hpp"
#include "partage/liste_transferts.hpp"
#include "partage/offres_locales.hpp"
#include "partage/packs_offerts.hpp"
#include "partage/reglages_partage.hpp"

namespace kavelo::moteur::partage {

struct ExportVue {
  std::string nom;
  std::uint64_t octets = 0;
  std::uint64_t modifie_le_ms = 0;
};

// Plain files only (no folder, no link, no dot-file, none dated before
// 1970), newest first, equal times in the listing's order; empty when the
// folder cannot be listed.
std::vector<ExportVue> lister_exports(const std::filesystem::path& dossier);

// The transfers not hidden, newest `le_ms` first, equal times in list order.
std::vector<Transfert> trier_par_date(const std::vector<Transfert>& transferts);

Json json_reglages(const ReglagesPartage& reglages);
Json json_receptions(const std::vector<Transfert>& transferts);
// What one terminal fetched of one offer: its bytes over every file of the
// offer, and when it last read.
struct RemiseVue {
  std::uint32_t noeud = 0;
  std::string indicatif;
  std::uint64_t fait = 0;
  std::uint64_t le_ms = 0;
  bool operator==(const RemiseVue&) const = default;
};

struct EnvoiVue {
  std::string id;
  std::string genre;  // "fichier" or "pack"
  std::string nom;
  std::uint64_t octets = 0;
  std::uint32_t pour = kTousLesTerminaux;
  std::uint64_t le_ms = 0;
  std::vector<RemiseVue> remises;
  bool operator==(const EnvoiVue&) const = default;
};

// What this terminal offers, in the order the lists give: every file offer,
// then each offered pack another terminal asked something of, dated by its
// latest delivery. `remises_de` gives an offer's deliveries.
std::vector<EnvoiVue> vue_envois(const std::vector<OffreLocale>& offres, const std::vector<PackOffert>& packs,
                                 const std::function<std::vector<RemiseVue>(const std::string& id)>& remises_de);
Json json_envois(const std::vector<EnvoiVue>& envois);
Json json_exports(const std::vector<ExportVue>& exports);

}  // namespace kavelo::moteur::partage
