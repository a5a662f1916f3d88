#include "versions/ordinateur/publication_ordinateur.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "client_http.hpp"
#include "echange_version.hpp"
#include "fichier_atomique.hpp"
#include "mise_a_jour/publication.hpp"
#include "mise_a_jour/refus_publication.hpp"
#include "packs/empreinte.hpp"
#include "packs/serveur_packs.hpp"
#include "packs/manifeste.hpp"
#include "packs/refus_paquet.hpp"
#include "packs/signataires.hpp"
#include "version_programme.hpp"

namespace kavelo::app::versions {

namespace fs = std::filesystem;
namespace packs = moteur::packs;

namespace {

std::string encoder_chemin_url(std::string_view chemin) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string sortie;
  for (unsigned char c : chemin) {
    const bool garde = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (garde) {
      sortie += static_cast<char>(c);
    } else {
      sortie += '%';
      sortie += kHex[c >> 4];
      sortie += kHex[c & 15];
    }
  }
  return sortie;
}

Refus refus_adresse_https() {
  return {"adresse de mise à jour refusée (https seulement)", "update address refused (https only)"};
}

std::span<const std::uint8_t> octets_de(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

Refus texte_incomplet(const std::string& chemin) { return packs::refus_fichier_absent(chemin); }
Refus texte_empreinte(const std::string& chemin) { return packs::refus_empreinte(chemin, false); }

// The signature over the manifest's exact bytes, then the manifest itself.
Resultat<moteur::mise_a_jour::ManifestePublication> lire_annonce_signee(const ConfigurationMiseAJour& c,
                                                                      std::span<const std::uint8_t> manifeste,
                                                                      std::span<const std::uint8_t> signature) {
  if (signature.size() > packs::kTailleMaxSignature)
    return echec(Erreur(Refus{"signature trop volumineuse", "signature too large"}));
  auto signe = packs::verifier_signature_octets(std::vector<std::uint8_t>(signature.begin(), signature.end()),
                                                manifeste, c.signataires);
  if (!signe) return echec(std::move(signe.error()));
  if (!*signe) return echec(Erreur(Refus{"version non signée", "unsigned version"}));
  return moteur::mise_a_jour::lire_manifeste_publication(manifeste, c.cible, c.arch);
}

Resultat<void> plus_recente(const ConfigurationMiseAJour& c, const std::string& version) {
  const auto ordre = moteur::mise_a_jour::comparer_versions(version, c.version_courante);
  if (!ordre) return echec(Erreur(moteur::mise_a_jour::refus_numero_version(version)));
  if (*ordre != std::strong_ordering::greater)
    return echec(Erreur(Refus{"la version " + version + " n'est pas plus récente que " + c.version_courante,
                              "version " + version + " is not newer than " + c.version_courante}));
  return {};
}

std::string message_systeme(int code) { return std::error_code(code, std::generic_category()).message(); }

Refus refus_ecriture(const std::string& chemin, const Refus& cause) {
  return {"écriture de " + chemin + " : " + cause.francais, "writing " + chemin + ": " + cause.anglais};
}
Refus refus_ecriture(const std::string& chemin, const std::string& cause) {
  return refus_ecriture(chemin, Refus{cause, cause});
}

// One staged file, whole on the device before its rename.
Resultat<void> ecrire_fichier_prepare(const fs::path& cible, std::span<const std::uint8_t> octets, mode_t mode,
                                      const std::string& chemin) {
  const auto refus = [&](int code) { return echec(Erreur(refus_ecriture(chemin, message_systeme(code)))); };
  std::error_code ec;
  fs::create_directories(cible.parent_path(), ec);
  if (ec) return refus(ec.value());
  fs::path provisoire = cible;
  provisoire += ".provisoire";
  const int fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return refus(errno);
  std::size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int code = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(provisoire.c_str());
      return refus(code);
    }
    ecrits += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    ::unlink(provisoire.c_str());
    return refus(code);
  }
  ::close(fd);
  if (::rename(provisoire.c_str(), cible.c_str()) != 0) {
    const int code = errno;
    ::unlink(provisoire.c_str());
    return refus(code);
  }
  return {};
}

}  // namespace

ConfigurationMiseAJour configuration_du_programme() {
  ConfigurationMiseAJour c;
  c.serveur = adresse_serveur_packs();
  const auto signataires = signataires_de_confiance();
  c.signataires.assign(signataires.begin(), signataires.end());
  c.version_courante = std::string(version_programme());
  c.dossier_programme = plateforme::fichier_programme().parent_path();
  return c;
}

std::string adresse_annonce(const ConfigurationMiseAJour& c) {
  return c.serveur + "/ordinateur/version-" + c.cible + "-" + c.arch + ".json";
}

std::string adresse_fichier_version(const ConfigurationMiseAJour& c, std::string_view version,
                                    std::string_view chemin) {
  return c.serveur + "/ordinateur/" + encoder_chemin_url(version) + "/" + c.cible + "-" + c.arch + "/" +
         encoder_chemin_url(chemin);
}

Resultat<IssueVerification> verifier_publication(const ConfigurationMiseAJour& c) {
  if (c.serveur.empty()) return echec(Erreur(Refus{"aucune adresse de mise à jour", "no update address"}));
  if (!c.serveur.starts_with("https://")) return echec(Erreur(refus_adresse_https()));
  plateforme::DelaisClientHttp delais;
  delais.connexion = c.delai_verification;
  delais.lecture = c.delai_verification;
  delais.total = c.delai_verification;
  delais.redirections = 5;
  delais.corps_max = packs::kTailleMaxManifeste;
  auto manifeste = plateforme::ClientHttp(delais).obtenir(adresse_annonce(c));
  if (!manifeste) return echec(std::move(manifeste.error()));
  std::string adresse_signature = adresse_annonce(c);
  adresse_signature.replace(adresse_signature.size() - 5, 5, ".sig");
  delais.corps_max = packs::kTailleMaxSignature;
  auto signature = plateforme::ClientHttp(delais).obtenir(adresse_signature);
  if (!signature) return echec(std::move(signature.error()).contexte("signature"));
  auto publication = lire_annonce_signee(c, octets_de(manifeste->corps), octets_de(signature->corps));
  if (!publication) return echec(std::move(publication.error()));
  IssueVerification issue;
  issue.version_lue = publication->manifeste.version;
  const auto ordre = moteur::mise_a_jour::comparer_versions(issue.version_lue, c.version_courante);
  if (!ordre) return echec(Erreur(moteur::mise_a_jour::refus_numero_version(c.version_courante)));
  if (*ordre == std::strong_ordering::greater) {
    AnnonceVersion a;
    a.manifeste.assign(manifeste->corps.begin(), manifeste->corps.end());
    a.signature.assign(signature->corps.begin(), signature->corps.end());
    a.publication = std::move(*publication);
    issue.annonce = std::move(a);
  }
  return issue;
}

Resultat<std::shared_ptr<const PaquetVersion>> telecharger_publication(const ConfigurationMiseAJour& c,
                                                                       const AnnonceVersion& annonce,
                                                                       const RappelMorceau& morceau) {
  if (!c.serveur.starts_with("https://")) return echec(Erreur(refus_adresse_https()));
  plateforme::ReglagesAgentHttp reglages;
  reglages.agent_utilisateur = agent_utilisateur();
  reglages.connexion = c.connexion;
  reglages.lecture = c.sans_donnees;
  reglages.redirections = 5;
  const plateforme::AgentHttp agent(reglages);
  auto paquet = std::make_shared<PaquetVersion>();
  const std::uint64_t total = annonce.publication.total;
  for (const auto& f : annonce.publication.manifeste.fichiers) {
    std::vector<std::uint8_t> octets;
    octets.reserve(static_cast<std::size_t>(f.octets));
    packs::Sha256 empreinte;
    bool trop_long = false;
    plateforme::RecepteurFluxHttp recepteur;
    recepteur.statut = [](long) -> Resultat<void> { return {}; };
    recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
      const std::uint64_t place = f.octets - octets.size();
      const std::size_t pris = static_cast<std::size_t>(std::min<std::uint64_t>(place, bloc.size()));
      octets.insert(octets.end(), bloc.begin(), bloc.begin() + static_cast<std::ptrdiff_t>(pris));
      empreinte.ajouter(bloc.first(pris));
      if (pris > 0 && morceau) morceau(pris, total);
      if (pris < bloc.size()) {
        trop_long = true;
        return echec(Erreur(texte_incomplet(f.chemin)));
      }
      return {};
    };
    recepteur.arreter = [] { return false; };
    auto lu = agent.obtenir_flux(adresse_fichier_version(c, annonce.version(), f.chemin), {}, recepteur);
    if (!lu) return echec(trop_long ? Erreur(texte_incomplet(f.chemin)) : std::move(lu.error()));
    if (octets.size() != f.octets) return echec(Erreur(texte_incomplet(f.chemin)));
    if (!packs::empreintes_egales(empreinte.terminer(), f.sha256)) return echec(Erreur(texte_empreinte(f.chemin)));
    paquet->fichiers.push_back(std::move(octets));
  }
  return std::shared_ptr<const PaquetVersion>(std::move(paquet));
}

fs::path dossier_preparation(const fs::path& dossier_programme) {
  return dossier_programme / std::string(moteur::mise_a_jour::kDossierMiseAJour);
}
fs::path fichiers_preparation(const fs::path& dossier_programme) {
  return dossier_preparation(dossier_programme) / "fichiers";
}

Resultat<void> preparer_publication(const ConfigurationMiseAJour& c, const AnnonceVersion& annonce,
                                    const PaquetVersion& paquet) {
  // Checked again: what sat in memory since the download is what was signed.
  auto publication = lire_annonce_signee(c, annonce.manifeste, annonce.signature);
  if (!publication) return echec(std::move(publication.error()));
  if (auto recente = plus_recente(c, publication->manifeste.version); !recente) return recente;
  const auto& fichiers = publication->manifeste.fichiers;
  if (fichiers.size() != paquet.fichiers.size())
    return echec(Erreur(Refus{"le paquet téléchargé ne correspond pas à la version",
                              "the downloaded package does not match the version"}));
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    if (paquet.fichiers[i].size() != fichiers[i].octets) return echec(Erreur(texte_incomplet(fichiers[i].chemin)));
    if (!packs::empreintes_egales(packs::sha256_hex(paquet.fichiers[i]), fichiers[i].sha256))
      return echec(Erreur(texte_empreinte(fichiers[i].chemin)));
  }

  const fs::path dossier = dossier_preparation(c.dossier_programme);
  std::error_code ec;
  fs::remove_all(dossier, ec);
  const auto abandon = [&](Erreur e) {
    std::error_code ignore;
    fs::remove_all(dossier, ignore);
    return echec(std::move(e));
  };
  fs::create_directory(dossier, ec);
  if (ec) return abandon(Erreur(refus_ecriture(std::string(moteur::mise_a_jour::kDossierMiseAJour), ec.message())));
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    // The mode of the file it replaces, else executable.
    mode_t mode = 0755;
    struct stat installe {};
    if (::stat((c.dossier_programme / fichiers[i].chemin).c_str(), &installe) == 0 && S_ISREG(installe.st_mode))
      mode = installe.st_mode & 07777;
    auto ecrit = ecrire_fichier_prepare(fichiers_preparation(c.dossier_programme) / fichiers[i].chemin,
                                        paquet.fichiers[i], mode, fichiers[i].chemin);
    if (!ecrit) return abandon(std::move(ecrit.error()));
  }
  // Last: their presence marks the staging complete.
  if (auto e = ecrire_fichier_atomique(dossier / std::string(packs::kNomSignature), std::span(annonce.signature)); !e)
    return abandon(Erreur(refus_ecriture(std::string(packs::kNomSignature), refus_bilingue(e.error()))));
  if (auto e = ecrire_fichier_atomique(dossier / std::string(packs::kNomManifeste), std::span(annonce.manifeste)); !e)
    return abandon(Erreur(refus_ecriture(std::string(packs::kNomManifeste), refus_bilingue(e.error()))));
  return {};
}

Resultat<PreparationVerifiee> verifier_preparation(const ConfigurationMiseAJour& c) {
  const fs::path dossier = dossier_preparation(c.dossier_programme);
  auto manifeste = packs::lire_octets_manifeste(dossier / std::string(packs::kNomManifeste));
  if (!manifeste) return echec(std::move(manifeste.error()));
  const auto signature = packs::lire_fichier_signature(dossier);
  if (!signature) return echec(Erreur(Refus{"signature absente", "signature missing"}));
  auto publication = lire_annonce_signee(c, *manifeste, *signature);
  if (!publication) return echec(std::move(publication.error()));
  if (auto recente = plus_recente(c, publication->manifeste.version); !recente) return echec(std::move(recente.error()));
  PreparationVerifiee v;
  v.version = publication->manifeste.version;
  std::vector<std::uint8_t> tampon(1 << 16);
  for (const auto& f : publication->manifeste.fichiers) {
    const fs::path fichier = fichiers_preparation(c.dossier_programme) / f.chemin;
    std::error_code ec;
    const auto statut = fs::symlink_status(fichier, ec);
    if (ec || !fs::is_regular_file(statut) || fs::file_size(fichier, ec) != f.octets || ec)
      return echec(Erreur(texte_incomplet(f.chemin)));
    std::ifstream flux(fichier, std::ios::binary);
    packs::Sha256 empreinte;
    while (flux) {
      flux.read(reinterpret_cast<char*>(tampon.data()), static_cast<std::streamsize>(tampon.size()));
      empreinte.ajouter(std::span(tampon).first(static_cast<std::size_t>(flux.gcount())));
    }
    if (!packs::empreintes_egales(empreinte.terminer(), f.sha256)) return echec(Erreur(texte_empreinte(f.chemin)));
    v.chemins.push_back(f.chemin);
  }
  return v;
}

}  // namespace kavelo::app::versions
