#include "partage/telechargement.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chiffrement/chiffrement.hpp"
#include "chiffrement/sha256.hpp"
#include "partage/noms_partage.hpp"

namespace kavelo::moteur::partage {

namespace fs = std::filesystem;
namespace tt = radio::trame_transfert;

namespace {

Erreur trop_envoye(const std::string& libelle) {
  return Erreur(Refus{libelle + " : l'autre terminal envoie plus que la taille annoncée.",
                      libelle + ": the other terminal sends more than the announced size."});
}

bool meme_empreinte(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

namespace {

class CibleScellee final : public CibleReprise {
 public:
  explicit CibleScellee(ContenuScelle& c) : c_(c) {}
  std::uint64_t taille() const override { return c_.taille(); }
  Resultat<void> ajouter(std::span<const std::uint8_t> octets) override { return c_.ajouter(octets); }
  Resultat<void> synchroniser() override { return c_.synchroniser(); }

 private:
  ContenuScelle& c_;
};

Erreur erreur_errno_reprise(int e) { return Erreur::systeme(std::error_code(e, std::generic_category())); }

}  // namespace

Resultat<std::unique_ptr<FichierReprise>> FichierReprise::ouvrir(const packs::CheminSous& chemin) {
  auto fd = packs::ouvrir_ecriture_sous(chemin, true, 0600);
  if (!fd) return echec(std::move(fd.error()));
  struct stat etat {};
  if (::fstat(fd->get(), &etat) != 0) return echec(erreur_errno_reprise(errno));
  return std::unique_ptr<FichierReprise>(new FichierReprise(std::move(*fd), static_cast<std::uint64_t>(etat.st_size)));
}

FichierReprise::~FichierReprise() = default;

Resultat<void> FichierReprise::ajouter(std::span<const std::uint8_t> octets) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::write(fd_.get(), octets.data() + fait, octets.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(erreur_errno_reprise(errno));
    }
    fait += static_cast<std::size_t>(n);
  }
  taille_ += octets.size();
  return {};
}

Resultat<void> FichierReprise::synchroniser() {
  if (::fsync(fd_.get()) != 0) return echec(erreur_errno_reprise(errno));
  return {};
}

Resultat<void> telecharger_avec_reprise(reseau_local::SessionTransfert& session, const std::string& offre,
                                        const std::string& chemin, const std::string& libelle,
                                        ContenuScelle& cible, std::uint64_t attendu,
                                        const ProgressionTelechargement& progression) {
  CibleScellee scellee(cible);
  return telecharger_avec_reprise(session, offre, chemin, libelle, static_cast<CibleReprise&>(scellee), attendu,
                                  progression);
}

Resultat<void> telecharger_avec_reprise(reseau_local::SessionTransfert& session, const std::string& offre,
                                        const std::string& chemin, const std::string& libelle,
                                        CibleReprise& cible, std::uint64_t attendu,
                                        const ProgressionTelechargement& progression) {
  std::uint64_t r = cible.taille();
  if (r > attendu) return echec(trop_envoye(libelle));
  if (r == attendu) {
    (void)progression(attendu);
    return {};
  }
  std::uint64_t annonce = 0;
  KAVELO_LIRE(annonce, reseau_local::demander_fichier(session, offre, chemin, r));
  if (annonce != attendu) {
    const std::string a = std::to_string(annonce), n = std::to_string(attendu);
    return echec(Erreur(Refus{libelle + " a changé chez l'autre terminal (" + a + " octets au lieu de " + n + ").",
                              libelle + " changed on the other terminal (" + a + " bytes instead of " + n + ")."}));
  }
  for (;;) {
    radio::TrameTransfert trame;
    KAVELO_LIRE(trame, reseau_local::lire_reponse(session));
    if (auto* d = std::get_if<tt::Donnees>(&trame); d && !d->octets.empty()) {
      if (d->octets.size() > attendu - r) {
        return echec(trop_envoye(libelle));
      }
      KAVELO_ESSAYER(cible.ajouter(d->octets));
      r += d->octets.size();
      if (!progression(r)) {
        KAVELO_ESSAYER(cible.synchroniser());
        return echec(Erreur(Refus{std::string(kTransfertInterrompu), "Transfer interrupted: it will resume where it stopped."}));
      }
    } else if (std::holds_alternative<tt::Fin>(trame)) {
      KAVELO_ESSAYER(cible.synchroniser());
      if (r == attendu) return {};
      const std::string recus = std::to_string(r), n = std::to_string(attendu);
      return echec(Erreur(Refus{libelle + " incomplet (" + recus + " octets sur " + n + ").",
                                libelle + " incomplete (" + recus + " bytes of " + n + ")."}));
    } else {
      // An honest server never sends an empty block: it would spin the loop.
      const std::string vue = radio::afficher_trame_transfert(trame);
      return echec(Erreur(Refus{"réponse inattendue : " + vue, "unexpected answer: " + vue}));
    }
  }
}

Resultat<fs::path> classer_fichier_recu(ContenuScelle& partiel, const std::string& sha256, const std::string& nom,
                                        const fs::path& recus, const Cle32& cle) {
  std::error_code code;
  fs::create_directories(recus, code);
  if (code) return echec(Erreur::systeme(code));
  const fs::path final_ = chemin_libre(recus, nettoyer_nom_fichier(nom));
  const fs::path provisoire = final_.string() + ".provisoire";
  Sha256 empreinte;
  std::uint64_t suivi = 0;
  const SourceOctets source{partiel.taille(), [&](std::uint64_t position, std::span<std::uint8_t> sortie) {
                              auto n = partiel.lire(position, sortie);
                              if (!n || *n != sortie.size()) return false;
                              // Each byte counted once, in order.
                              if (position == suivi) {
                                empreinte.ajouter(sortie);
                                suivi += *n;
                              }
                              return true;
                            }};
  KAVELO_ESSAYER(ecrire_fichier_atomique_depuis(provisoire, source, &cle));
  const Empreinte256 valeur = empreinte.finir();
  if (suivi != partiel.taille() || !meme_empreinte(en_hexadecimal(valeur), sha256)) {
    fs::remove(provisoire, code);
    return echec(Erreur(Refus{"« " + nom + " » ne correspond pas à son empreinte SHA-256 : fichier altéré, refusé.",
                              "“" + nom + "” does not match its SHA-256 digest: file altered, refused."}));
  }
  fs::rename(provisoire, final_, code);
  if (code) {
    fs::remove(provisoire, code);
    return echec(Erreur::systeme(code));
  }
  return final_;
}

}  // namespace kavelo::moteur::partage
