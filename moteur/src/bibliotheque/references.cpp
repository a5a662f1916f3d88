#include "bibliotheque/references.hpp"

#include "sauvegarde/documents_personnels.hpp"

namespace kavelo::moteur {

std::string nom_sans_extension(const std::filesystem::path& chemin) {
  const std::string nom = nom_document_lisible(chemin.filename());
  if (nom == "..") return nom;
  const std::size_t point = nom.rfind('.');
  if (point == std::string::npos || point == 0) return nom;
  return nom.substr(0, point);
}

std::optional<ReferenceWikipedia> decouper_reference_wikipedia(std::string_view id) {
  constexpr std::string_view kPrefixe = "wikipedia:";
  if (!id.starts_with(kPrefixe)) return std::nullopt;
  id.remove_prefix(kPrefixe.size());
  const std::size_t diese = id.find('#');
  if (diese == std::string_view::npos) return std::nullopt;
  const std::string_view archive = id.substr(0, diese);
  const std::size_t deux_points = archive.find(':');
  if (deux_points == std::string_view::npos) return std::nullopt;
  return ReferenceWikipedia{std::string(archive.substr(0, deux_points)), std::string(archive.substr(deux_points + 1)),
                            std::string(id.substr(diese + 1))};
}

}  // namespace kavelo::moteur
