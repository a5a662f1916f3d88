#include "noyau/fichiers.hpp"

#include "dossier_borne.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "url.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using plateforme::ReponseSchema;

namespace {

ReponseSchema echec_statut(int statut) {
  ReponseSchema r;
  r.statut = statut;
  r.entetes = {{"Access-Control-Allow-Origin", "*"}};
  r.corps = plateforme::Octets{};
  return r;
}

std::string_view type_mime(const fs::path& chemin) {
  const std::string nom = chemin.filename().string();
  const auto point = nom.rfind('.');
  if (point == std::string::npos || point == 0 || nom == "..") return "application/octet-stream";
  const std::string_view ext = std::string_view(nom).substr(point + 1);
  if (ext == "png") return "image/png";
  if (ext == "pbf") return "application/x-protobuf";
  if (ext == "json") return "application/json";
  return "application/octet-stream";
}

// An unsigned decimal, with an optional leading "+"; none on any other character or overflow.
std::optional<std::uint64_t> lire_nombre_fichiers(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::uint64_t v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<fs::path> chemin_relatif_sur(std::string_view decode) {
  fs::path relatif;
  bool premier = true;
  if (!decode.empty() && (decode.front() == '/' || decode.front() == '\\'))
    return std::nullopt;  // a root
  while (true) {
    const auto fin = decode.find_first_of("/\\");
    const std::string_view composant = decode.substr(0, fin);
    if (composant == "..") return std::nullopt;
    if (composant.find('\0') != std::string_view::npos) return std::nullopt;
    if (premier) {
      if (composant == ".") return std::nullopt;
      // A drive prefix ("C:") is an absolute path where such paths exist.
      if (composant.size() == 2 && composant[1] == ':' &&
          ((composant[0] >= 'a' && composant[0] <= 'z') ||
           (composant[0] >= 'A' && composant[0] <= 'Z'))) {
        return std::nullopt;
      }
    }
    if (!composant.empty() && composant != ".") relatif /= std::string(composant);
    premier = false;
    if (fin == std::string_view::npos) break;
    decode.remove_prefix(fin + 1);
  }
  return relatif;
}

std::optional<Plage> lire_plage(std::string_view entete, std::uint64_t taille) {
  for (char c : entete) {
    const auto o = static_cast<unsigned char>(c);
    if (!(o == '\t' || (o >= 0x20 && o < 0x7F))) return std::nullopt;
  }
  if (entete.size() < 6 || !entete.starts_with("bytes=")) return std::nullopt;
  const std::string_view reste = entete.substr(6);
  const auto tiret = reste.find('-');
  if (tiret == std::string_view::npos || taille == 0) return std::nullopt;
  const std::string_view texte_debut = reste.substr(0, tiret);
  const std::string_view texte_fin = reste.substr(tiret + 1);
  const std::uint64_t dernier = taille - 1;
  Plage plage{};
  if (!texte_debut.empty()) {
    const auto debut = lire_nombre_fichiers(texte_debut);
    if (!debut) return std::nullopt;
    plage.debut = *debut;
    if (texte_fin.empty()) {
      plage.fin = dernier;
    } else {
      const auto fin = lire_nombre_fichiers(texte_fin);
      if (!fin) return std::nullopt;
      plage.fin = std::min(*fin, dernier);
    }
  } else {
    if (texte_fin.empty()) return std::nullopt;
    const auto n = lire_nombre_fichiers(texte_fin);
    if (!n) return std::nullopt;
    plage.debut = *n <= taille ? taille - *n : 0;
    plage.fin = dernier;
  }
  if (plage.debut > plage.fin) return std::nullopt;
  return plage;
}

ReponseSchema reponse_fichier_carte(const fs::path& dossier, std::string_view chemin_url,
                                    const std::string* plage) {
  while (!chemin_url.empty() && chemin_url.front() == '/') chemin_url.remove_prefix(1);
  const auto relatif = chemin_relatif_sur(plateforme::decoder_pourcent(chemin_url));
  if (!relatif) return echec_statut(403);
  const fs::path chemin = dossier / *relatif;

  // A link planted in the map folder must not serve another file of the account.
  const int fd = ouvrir_dans_dossier(dossier, *relatif);
  if (fd < 0) return echec_statut(404);
  auto fichier = std::make_shared<plateforme::FichierOuvert>(fd);
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) return echec_statut(500);
  // Only plain files: a folder (or a pipe, a device) is not served.
  if (!S_ISREG(etat.st_mode)) return echec_statut(404);
  const auto taille = static_cast<std::uint64_t>(etat.st_size);

  ReponseSchema r;
  r.entetes = {{"Content-Type", std::string(type_mime(chemin))},
               {"Accept-Ranges", "bytes"},
               {"Access-Control-Allow-Origin", "*"},
               {"Access-Control-Expose-Headers", "Content-Range, Content-Length, ETag"}};
  // The body is streamed by the transport: a multi-gigabyte archive is never held in memory.
  const auto demande = plage ? lire_plage(*plage, taille) : std::nullopt;
  if (demande) {
    r.statut = 206;
    r.entetes.emplace_back("Content-Range", "bytes " + std::to_string(demande->debut) + "-" +
                                                std::to_string(demande->fin) + "/" +
                                                std::to_string(taille));
    r.corps = plateforme::CorpsFichier{fichier, demande->debut, demande->fin - demande->debut + 1};
  } else {
    r.statut = 200;
    r.corps = plateforme::CorpsFichier{fichier, 0, taille};
  }
  return r;
}

ReponseSchema style_de_la_page(const plateforme::Coquille& page, std::string_view chemin_url,
                               ReponseSchema reponse) {
  if (reponse.statut != 404) return reponse;
  while (!chemin_url.empty() && chemin_url.front() == '/') chemin_url.remove_prefix(1);
  const auto relatif = chemin_relatif_sur(plateforme::decoder_pourcent(chemin_url));
  if (!relatif || relatif->empty() || *relatif->begin() != "style") return reponse;
  ReponseSchema copie = page.servir_page("/" + relatif->generic_string());
  if (copie.statut != 200) return reponse;
  copie.entetes.emplace_back("Access-Control-Allow-Origin", "*");
  return copie;
}

void servir_fichiers_carte(const plateforme::Coquille& page, plateforme::RequeteSchema requete,
                           plateforme::RepondeurSchema repondeur) {
  const Chemins& chemins = etat<Chemins>();
  repondeur(style_de_la_page(
      page, requete.chemin,
      reponse_fichier_carte(chemins.donnees / "carte", requete.chemin, requete.entete("range"))));
}

}  // namespace kavelo::app
