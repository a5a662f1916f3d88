#include "dotation/fichier_dotation.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fichier_atomique.hpp"
#include "json_strict.hpp"
#include "lecture_record.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kProfondeurDotation = 4;

Erreur trop_long(std::string_view membre, std::size_t max) {
  return Erreur(std::string(membre) + " : trop long (" + std::to_string(max) + " au plus)");
}

// The file's view of a member: blank is absent.
std::string sans_blancs(const std::string& texte) {
  const std::string_view rogne = rogner_blancs(texte);
  return std::string(rogne);
}

struct DotationBrute {
  Dotation d;
};

void from_json(const Json& j, DotationBrute& brute) {
  LecteurRecord l(j, "Dotation", 6, 0);
  Dotation& d = brute.d;
  d.titulaire = l.par_defaut<std::string>("titulaire", "");
  d.canal = l.par_defaut<std::string>("canal", "");
  d.indicatif = l.par_defaut<std::string>("indicatif", "");
  d.serveur_packs = l.par_defaut<std::string>("serveur_packs", "");
  d.packs = l.par_defaut<std::vector<std::string>>("packs", {});
  d.mode_dedie = l.par_defaut<bool>("mode_dedie", false);
}

Resultat<void> borner(std::string_view membre, const std::string& texte, std::size_t max) {
  if (nombre_caracteres(texte) > max) return echec(trop_long(membre, max));
  return {};
}

}  // namespace

void to_json(Json& j, const TelechargementDotation& t) { j = Json{{"pack", t.pack}, {"etat", t.etat}}; }

void to_json(Json& j, const ResultatDotation& r) {
  j = Json::object();
  j["titulaire"] = r.titulaire;
  j["canal"] = json_optionnel(r.canal);
  j["indicatif"] = r.indicatif;
  j["mode_dedie"] = json_optionnel(r.mode_dedie);
  j["telechargements"] = r.telechargements;
  j["erreurs"] = r.erreurs;
  j["termine"] = r.termine;
}

Resultat<Dotation> lire_texte_dotation(std::string_view texte) {
  const auto illisible = [](Erreur e) { return echec(std::move(e).contexte("dotation illisible")); };
  auto json = lire_json_record_texte(texte, kProfondeurDotation);
  if (!json) return illisible(std::move(json.error()));
  if (!json->is_object())
    return illisible(Erreur("invalid type: " + decrire_valeur_json(*json) + ", expected struct Dotation"));
  auto brute = lire_record<DotationBrute>(*json);
  if (!brute) return illisible(std::move(brute.error()));
  Dotation d = std::move(brute->d);
  for (auto r : {borner("titulaire", d.titulaire, kTitulaireMax), borner("canal", d.canal, kCanalMax),
                 borner("indicatif", d.indicatif, kIndicatifMax),
                 borner("serveur_packs", d.serveur_packs, kServeurPacksMax)})
    if (!r) return illisible(std::move(r.error()));
  if (d.packs.size() > kPacksMax) return illisible(Erreur("packs : " + std::to_string(kPacksMax) + " au plus"));
  std::vector<std::string> packs;
  for (const std::string& id : d.packs) {
    if (auto r = borner("packs", id, kIdentifiantPackMax); !r) return illisible(std::move(r.error()));
    if (std::string p = sans_blancs(id); !p.empty()) packs.push_back(std::move(p));
  }
  d.packs = std::move(packs);
  if (rogner_blancs(d.titulaire).empty()) d.titulaire.clear();
  if (rogner_blancs(d.canal).empty()) d.canal.clear();
  d.indicatif = sans_blancs(d.indicatif);
  d.serveur_packs = sans_blancs(d.serveur_packs);
  return d;
}

PresenceDotation presence_dotation(const fs::path& chemin) {
  struct stat s {};
  if (::lstat(chemin.c_str(), &s) != 0) return PresenceDotation::absente;
  return S_ISREG(s.st_mode) ? PresenceDotation::fichier : PresenceDotation::autre;
}

Resultat<std::string> lire_octets_dotation(const fs::path& chemin) {
  const auto lecture = [](Erreur e) { return echec(std::move(e).contexte("lecture de la dotation")); };
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return lecture(Erreur(std::strerror(errno)));
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  struct stat s {};
  if (::fstat(fd, &s) != 0) return lecture(Erreur(std::strerror(errno)));
  if (!S_ISREG(s.st_mode)) return lecture(Erreur("dotation.json n'est pas un fichier"));
  // Another account of the machine must not choose the household's channel.
  if (s.st_uid != ::geteuid() || (s.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return lecture(Erreur("dotation.json doit appartenir à l'utilisateur de Kavelo et n'être modifiable que par lui"));
  if (static_cast<std::size_t>(s.st_size) > kDotationMax)
    return lecture(Erreur("dotation.json dépasse 64 Kio"));
  std::string octets;
  char tampon[8192];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      return lecture(Erreur(std::strerror(errno)));
    }
    if (n == 0) break;
    octets.append(tampon, static_cast<std::size_t>(n));
    // The file may grow after it was measured.
    if (octets.size() > kDotationMax) return lecture(Erreur("dotation.json dépasse 64 Kio"));
  }
  return octets;
}

Resultat<void> ecrire_resultat_dotation(const fs::path& donnees, const ResultatDotation& resultat) {
  return ecrire_fichier_atomique(donnees / kFichierResultatDotation, json_joli(Json(resultat)));
}

}  // namespace kavelo::app
