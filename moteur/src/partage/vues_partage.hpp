#pragma once
// What the sharing screen shows, built from the transfer list, this
// terminal's offers and the exports folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "json.hpp"
#include "partage/liste_transferts.hpp"
#include "partage/offres_locales.hpp"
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
// This terminal's file offers, each with an empty `remises` for the caller to fill.
Json json_envois(const std::vector<OffreLocale>& offres);
Json json_exports(const std::vector<ExportVue>& exports);

}  // namespace kavelo::moteur::partage
