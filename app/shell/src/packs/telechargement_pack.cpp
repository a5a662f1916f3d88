#include "packs/telechargement_pack.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "assistant/etat_assistant.hpp"
#include "base/etat_foyer.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "itineraires/etat_itineraires.hpp"
#include "noyau/etats.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/emplacements.hpp"
#include "packs/empreinte.hpp"
#include "packs/etat_packs.hpp"
#include "packs/etats_packs.hpp"
#include "packs/installation_packs.hpp"
#include "packs/signature.hpp"
#include "parametres/parametres.hpp"
#include "taches.hpp"
#include "version_programme.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
namespace mp = moteur::packs;

plateforme::ReglagesAgentHttp reglages_agent_telechargement() {
  return {agent_utilisateur(), std::chrono::seconds(20), std::chrono::seconds(60), 5};
}

plateforme::ReglagesAgentHttp reglages_agent_estimation() {
  return {agent_utilisateur(), std::chrono::seconds(10), std::chrono::seconds(15), 5};
}

namespace {

Erreur erreur_systeme_telechargement(const fs::path& chemin, int numero) {
  return Erreur::systeme(std::error_code(numero, std::generic_category())).contexte(chemin.string());
}

// A file written through a 262,144-byte buffer.
class EcrivainPart {
 public:
  EcrivainPart() { tampon_.reserve(mp::kTailleBloc); }
  ~EcrivainPart() { fermer(); }
  EcrivainPart(const EcrivainPart&) = delete;
  EcrivainPart& operator=(const EcrivainPart&) = delete;

  Resultat<void> ouvrir(const fs::path& chemin, bool ajout) {
    chemin_ = chemin;
    fd_ = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (ajout ? O_APPEND : O_TRUNC), 0644);
    if (fd_ < 0) return echec(erreur_systeme_telechargement(chemin, errno));
    return {};
  }

  Resultat<void> ecrire(std::span<const std::uint8_t> octets) {
    while (!octets.empty()) {
      const std::size_t n = std::min(octets.size(), mp::kTailleBloc - tampon_.size());
      tampon_.insert(tampon_.end(), octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n));
      octets = octets.subspan(n);
      if (tampon_.size() == mp::kTailleBloc) KAVELO_ESSAYER(vider());
    }
    return {};
  }

  Resultat<void> vider() {
    std::size_t fait = 0;
    while (fait < tampon_.size()) {
      const ssize_t n = ::write(fd_, tampon_.data() + fait, tampon_.size() - fait);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        tampon_.clear();
        return echec(erreur_systeme_telechargement(chemin_, e));
      }
      fait += static_cast<std::size_t>(n);
    }
    tampon_.clear();
    return {};
  }

  Resultat<void> synchroniser() {
    if (::fsync(fd_) != 0) return echec(erreur_systeme_telechargement(chemin_, errno));
    return {};
  }

  void fermer() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  fs::path chemin_;
  int fd_ = -1;
  std::vector<std::uint8_t> tampon_;
};

fs::path suffixe_part(const fs::path& p, std::string_view suffixe) {
  fs::path r = p;
  r += std::string(suffixe);
  return r;
}

void supprimer_sans_erreur(const fs::path& p) {
  std::error_code ignore;
  fs::remove(p, ignore);
}

bool drapeaux_leves(const std::atomic<bool>& annulation, const std::atomic<bool>& arret) {
  return annulation.load() || arret.load();
}

Erreur erreur_annulation() { return Erreur(std::string(mp::kTexteAnnulation)); }

// One target of one route, with its attempts (the transfer of a part).
struct TransfertPart {
  const plateforme::AgentHttp& agent;
  const std::atomic<bool>& annulation;
  const std::atomic<bool>& arret;
  mp::SuiviProgression& suivi;
  std::size_t position;
  const std::string& chemin;
  const OptionsTelechargement& options;

  bool pause(double secondes) const {
    if (options.pause) return options.pause(secondes, annulation, arret);
    return mp::attendre_nouvel_essai(secondes, annulation, arret);
  }

  // One attempt: the outcome, and whether the attempt's error is final
  // (a cancellation).
  IssuePart essai(const fs::path& cible, const std::string& adresse, std::uint64_t attendu,
                  const std::string& empreinte, bool verifier) const {
    std::error_code ec;
    const bool regulier = fs::is_regular_file(fs::symlink_status(cible, ec));
    const std::uint64_t taille = regulier ? mp::taille_fichier_regulier(cible) : 0;
    if (regulier && taille == attendu) {
      suivi.noter(position, chemin, attendu, false);
      return std::optional<std::string>();
    }
    std::uint64_t debut = 0;
    if (regulier && taille > attendu) {
      if (!fs::remove(cible, ec) && ec) return echec(Erreur::systeme(ec).contexte(cible.string()));
    } else if (regulier) {
      debut = taille;
    }
    plateforme::EntetesHttp entetes;
    if (debut > 0) entetes.emplace_back("Range", "bytes=" + std::to_string(debut) + "-");

    EcrivainPart ecrivain;
    std::optional<mp::Sha256> empreinte_courante;
    std::uint64_t position_octets = 0;
    bool ouvert = false;
    bool erreur_propre = false;  // the error text is already the attempt's own
    plateforme::RecepteurFluxHttp recepteur;
    recepteur.statut = [&](long statut) -> Resultat<void> {
      if (statut == 416) {
        supprimer_sans_erreur(cible);
        erreur_propre = true;
        return echec(Erreur(adresse + " : plage refusée (416), reprise depuis le début."));
      }
      if (statut >= 400) return {};
      const bool reprise = debut > 0 && statut == 206;
      if (auto o = ecrivain.ouvrir(cible, reprise); !o) {
        erreur_propre = true;
        return echec(std::move(o.error()));
      }
      ouvert = true;
      position_octets = reprise ? debut : 0;
      if (!reprise) empreinte_courante.emplace();
      return {};
    };
    recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
      if (position_octets + bloc.size() > attendu) {
        (void)ecrivain.vider();
        ecrivain.fermer();
        supprimer_sans_erreur(cible);
        ouvert = false;
        erreur_propre = true;
        return echec(Erreur(adresse + " : le serveur envoie plus que la taille annoncée par le manifeste."));
      }
      if (auto e = ecrivain.ecrire(bloc); !e) {
        erreur_propre = true;
        return echec(std::move(e.error()));
      }
      if (empreinte_courante) empreinte_courante->ajouter(bloc);
      position_octets += bloc.size();
      suivi.noter(position, chemin, position_octets, false);
      return {};
    };
    recepteur.arreter = [&] { return drapeaux_leves(annulation, arret); };

    auto reponse = agent.obtenir_flux(adresse, entetes, recepteur);
    if (!reponse) {
      const bool interrompu = reponse.error().texte() == plateforme::kTransfertInterrompu;
      if (ouvert) {
        auto vide = ecrivain.vider();
        if (interrompu) {
          (void)ecrivain.synchroniser();
          if (!vide) return echec(std::move(vide.error()));
          return echec(erreur_annulation());
        }
      }
      if (interrompu) return echec(erreur_annulation());
      if (erreur_propre) return echec(std::move(reponse.error()));
      return echec(Erreur(adresse + " : " + reponse.error().texte()));
    }
    if (!ouvert) {
      // An accepted status with nothing opened cannot happen; kept safe.
      return echec(Erreur(adresse + " : réponse sans contenu"));
    }
    KAVELO_ESSAYER(ecrivain.vider());
    if (attendu >= mp::kSeuilSynchronisation) KAVELO_ESSAYER(ecrivain.synchroniser());
    ecrivain.fermer();
    suivi.noter(position, chemin, position_octets, false);
    if (position_octets != attendu) {
      return echec(Erreur(adresse + " : fichier incomplet (" + std::to_string(position_octets) + " octets sur " + std::to_string(attendu) + ")."));
    }
    if (!empreinte_courante) return std::optional<std::string>();
    std::string calcule = empreinte_courante->terminer();
    if (verifier && !mp::empreintes_egales(calcule, empreinte)) {
      supprimer_sans_erreur(cible);
      return echec(Erreur(adresse + " : empreinte SHA-256 incorrecte, fichier supprimé pour nouvel essai."));
    }
    return std::optional<std::string>(std::move(calcule));
  }

  IssuePart transferer(const fs::path& cible, const std::string& adresse, std::uint64_t attendu,
                       const std::string& empreinte, bool verifier) const {
    mp::CompteurEssais compteur;
    for (;;) {
      const std::uint64_t s0 = mp::taille_fichier_regulier(cible);
      auto issue = essai(cible, adresse, attendu, empreinte, verifier);
      if (issue) return issue;
      if (drapeaux_leves(annulation, arret)) return issue;
      const std::uint64_t s1 = mp::taille_fichier_regulier(cible);
      const auto attente = compteur.pause_apres_echec(s1 > s0);
      if (!attente) return issue;
      if (!pause(*attente)) return echec(erreur_annulation());
    }
  }
};

}  // namespace

IssuePart decompresser_part_pack(const fs::path& cible, const mp::FichierPaquet& fichier,
                            const std::atomic<bool>& annulation, const std::atomic<bool>& arret) {
  const fs::path source = suffixe_part(cible, mp::kSuffixeZst);
  const fs::path sortie = suffixe_part(cible, mp::kSuffixeDecompression);
  const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return echec(erreur_systeme_telechargement(source, errno));
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  EcrivainPart ecrivain;
  KAVELO_ESSAYER(ecrivain.ouvrir(sortie, false));
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
  const auto echec_zstd = [&](std::string_view texte) {
    return echec(Erreur("décompression zstd de " + source.string() + " : " + std::string(texte)));
  };
  if (!dctx) return echec_zstd("décodeur indisponible");
  ZSTD_DCtx_setParameter(dctx.get(), ZSTD_d_windowLogMax, 27);
  std::vector<std::uint8_t> entree(mp::kTailleBloc), sortie_bloc(mp::kTailleBloc);
  mp::Sha256 empreinte;
  std::uint64_t total = 0;
  bool fin_trame = false;
  // Each block the decoder gives: bounded by the announced size, hashed, written.
  const auto garder = [&](std::size_t n) -> Resultat<void> {
    total += n;
    if (total > fichier.octets) {
      return echec(Erreur(source.string() + " décompressé dépasse la taille annoncée (" +
                          std::to_string(fichier.octets) + " octets)."));
    }
    const std::span<const std::uint8_t> bloc(sortie_bloc.data(), n);
    empreinte.ajouter(bloc);
    return ecrivain.ecrire(bloc);
  };
  for (;;) {
    const ssize_t lu = ::read(fd, entree.data(), entree.size());
    if (lu < 0) {
      if (errno == EINTR) continue;
      return echec_zstd(std::strerror(errno));
    }
    if (lu == 0) break;
    if (fin_trame) return echec_zstd("données après la fin de la trame");
    ZSTD_inBuffer in{entree.data(), static_cast<std::size_t>(lu), 0};
    while (in.pos < in.size) {
      if (drapeaux_leves(annulation, arret)) return echec(erreur_annulation());
      ZSTD_outBuffer out{sortie_bloc.data(), sortie_bloc.size(), 0};
      const std::size_t r = ZSTD_decompressStream(dctx.get(), &out, &in);
      if (ZSTD_isError(r)) return echec_zstd(ZSTD_getErrorName(r));
      KAVELO_ESSAYER(garder(out.pos));
      if (r == 0) {
        fin_trame = true;
        if (in.pos < in.size) return echec_zstd("données après la fin de la trame");
        break;
      }
    }
    // The decoder may hold output it has not given yet.
    while (!fin_trame) {
      if (drapeaux_leves(annulation, arret)) return echec(erreur_annulation());
      ZSTD_inBuffer vide{nullptr, 0, 0};
      ZSTD_outBuffer out{sortie_bloc.data(), sortie_bloc.size(), 0};
      const std::size_t r = ZSTD_decompressStream(dctx.get(), &out, &vide);
      if (ZSTD_isError(r)) return echec_zstd(ZSTD_getErrorName(r));
      KAVELO_ESSAYER(garder(out.pos));
      if (r == 0) fin_trame = true;
      if (out.pos < out.size) break;
    }
  }
  if (!fin_trame) return echec_zstd("trame incomplète");
  KAVELO_ESSAYER(ecrivain.vider());
  if (fichier.octets >= mp::kSeuilSynchronisation) KAVELO_ESSAYER(ecrivain.synchroniser());
  ecrivain.fermer();
  if (total != fichier.octets) {
    return echec(Erreur(source.string() + " décompressé incomplet (" + std::to_string(total) + " octets sur " +
                                    std::to_string(fichier.octets) + ")."));
  }
  std::string calcule = empreinte.terminer();
  if (!mp::empreintes_egales(calcule, fichier.sha256)) {
    return echec(Erreur(fichier.chemin + " décompressé ne correspond pas à son empreinte."));
  }
  std::error_code ec;
  fs::rename(sortie, cible, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte(cible.string()));
  supprimer_sans_erreur(source);
  return std::optional<std::string>(std::move(calcule));
}

IssuePart telecharger_fichier_pack(const plateforme::AgentHttp& agent, const std::atomic<bool>& annulation,
                                   const std::string& base, const fs::path& dossier, const mp::FichierPaquet& fichier,
                                   const std::optional<mp::EntreeZst>& zst, std::size_t position,
                                   mp::SuiviProgression& suivi, const std::atomic<bool>& arret,
                                   const OptionsTelechargement& options) {
  const fs::path cible = dossier / fs::path(fichier.chemin);
  std::error_code ec;
  fs::create_directories(cible.parent_path(), ec);
  if (ec) return echec(Erreur::systeme(ec).contexte(cible.parent_path().string()));
  const TransfertPart transfert{agent, annulation, arret, suivi, position, fichier.chemin, options};
  const std::string adresse = base + "/" + mp::encoder_espaces_url(fichier.chemin);
  if (zst) {
    const fs::path copie = suffixe_part(cible, mp::kSuffixeZst);
    auto issue = transfert.transferer(copie, adresse + std::string(mp::kSuffixeZst), zst->octets, zst->sha256,
                                      !zst->sha256.empty());
    if (issue) {
      auto decompresse = decompresser_part_pack(cible, fichier, annulation, arret);
      if (decompresse) {
        suivi.noter(position, fichier.chemin, zst->octets, true);
        return decompresse;
      }
      issue = echec(std::move(decompresse.error()));
    }
    if (drapeaux_leves(annulation, arret)) {
      supprimer_sans_erreur(suffixe_part(cible, mp::kSuffixeDecompression));
      return issue;
    }
    supprimer_sans_erreur(copie);
    supprimer_sans_erreur(suffixe_part(cible, mp::kSuffixeDecompression));
    suivi.rebaser(position, fichier.chemin, mp::taille_fichier_regulier(cible), fichier.octets);
  }
  auto issue = transfert.transferer(cible, adresse, fichier.octets, fichier.sha256, true);
  if (issue) suivi.noter(position, fichier.chemin, fichier.octets, true);
  return issue;
}

void traiter_file_parts(ContexteParts& c) {
  for (;;) {
    if (c.arret.load() || c.annulation->load()) return;
    std::size_t position = 0;
    {
      std::lock_guard tenue(c.verrou_file);
      if (c.file.empty()) return;
      position = c.file.front();
      c.file.pop_front();
    }
    const mp::FichierPaquet& fichier = c.fichiers[position];
    auto issue = telecharger_fichier_pack(*c.agent, *c.annulation, c.base, c.dossier, fichier,
                                          mp::trouver_entree_zst(*c.index, fichier), position, *c.suivi, c.arret,
                                          c.options);
    if (!issue) {
      c.arret.exchange(true);
      std::lock_guard tenue(c.verrou_erreur);
      if (!c.premiere_erreur) c.premiere_erreur = std::move(issue.error());
      return;
    }
    if (*issue) {
      std::lock_guard tenue(c.verrou_empreintes);
      c.empreintes[fichier.chemin] = **issue;
    }
  }
}

Resultat<mp::EmpreintesVerifiees> telecharger_parts_pack(std::span<const mp::FichierPaquet> fichiers,
                                                         const fs::path& dossier, const std::string& base,
                                                         const plateforme::AgentHttp& agent,
                                                         const mp::IndexZst& index,
                                                         const std::atomic<bool>& annulation,
                                                         const mp::RappelProgression& rappel,
                                                         const OptionsTelechargement& options) {
  mp::TravailPack travail = mp::preparer_travail_pack(fichiers, index, dossier);
  mp::SuiviProgression suivi(travail.faits, travail.totaux, rappel, options.horloge);
  if (suivi.total() > 0) suivi.annoncer("");
  if (travail.file.empty()) return mp::EmpreintesVerifiees{};
  ContexteParts c;
  c.fichiers = fichiers;
  c.index = &index;
  c.agent = &agent;
  c.base = base;
  c.dossier = dossier;
  c.suivi = &suivi;
  c.annulation = &annulation;
  c.options = options;
  c.file.assign(travail.file.begin(), travail.file.end());
  {
    std::vector<std::jthread> ouvriers;
    const std::size_t nombre = std::min(fichiers.size(), mp::kOuvriersMax);
    for (std::size_t i = 0; i < nombre; ++i) ouvriers.emplace_back([&c] { traiter_file_parts(c); });
  }
  if (c.premiere_erreur) return echec(std::move(*c.premiere_erreur));
  if (annulation.load()) return echec(erreur_annulation());
  suivi.annoncer("");
  return std::move(c.empreintes);
}

Resultat<std::string> telecharger_petit_fichier(const plateforme::AgentHttp& agent, const std::string& adresse) {
  std::string corps;
  plateforme::RecepteurFluxHttp recepteur;
  bool plein = false;
  recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
    const std::size_t place = mp::kTailleMaxPetitFichier - corps.size();
    corps.append(reinterpret_cast<const char*>(bloc.data()), std::min(place, bloc.size()));
    if (corps.size() >= mp::kTailleMaxPetitFichier) plein = true;
    return {};
  };
  // Past 4 MiB the rest is not read: the reading stops without an error.
  recepteur.arreter = [&] { return plein; };
  auto reponse = agent.obtenir_flux(adresse, {}, recepteur);
  if (!reponse && !(plein && reponse.error().texte() == plateforme::kTransfertInterrompu)) {
    return echec(Erreur(adresse + " : " + reponse.error().texte()));
  }
  return corps;
}

mp::IndexZst lire_index_zst_serveur(const plateforme::AgentHttp& agent, const std::string& base) {
  auto texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomIndexZst));
  if (!texte) return {};
  auto index = mp::lire_index_zst(*texte);
  return index ? std::move(*index) : mp::IndexZst{};
}

namespace {

std::span<const std::uint8_t> octets_texte(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

Resultat<void> nettoyer_dossier_telechargement(const fs::path& dossier, const std::string& anciens,
                                               std::span<const mp::FichierPaquet> nouveaux,
                                               const mp::IndexZst& index) {
  auto ancien = mp::lire_manifeste(octets_texte(anciens));
  if (!ancien) {
    std::error_code ec;
    fs::remove_all(dossier, ec);
    if (ec) return echec(Erreur::systeme(ec).contexte(dossier.string()));
    return {};
  }
  mp::nettoyer_arborescence(dossier, mp::chemins_a_garder(dossier, *ancien, nouveaux, index));
  return {};
}

std::optional<std::string> lire_manifeste_garde(const fs::path& dossier) {
  auto octets = mp::lire_octets_manifeste(dossier / mp::kNomManifeste);
  if (!octets) return std::nullopt;
  return std::string(octets->begin(), octets->end());
}

// The single download slot, released on every way out.
class TenueCreneau {
 public:
  explicit TenueCreneau(EtatPacks& packs) : packs_(packs) {}
  ~TenueCreneau() {
    std::lock_guard tenue(packs_.verrou);
    packs_.telechargement_en_cours.reset();
  }
  TenueCreneau(const TenueCreneau&) = delete;
  TenueCreneau& operator=(const TenueCreneau&) = delete;

 private:
  EtatPacks& packs_;
};

Erreur texte_sans_serveur() {
  return Erreur(
      "Aucun serveur de packs n'est encore en service. Un pack copié sur carte microSD ou clé USB s'installe depuis "
      "Paramètres, Mises à jour.");
}

}  // namespace

Resultat<mp::Installation> telecharger_et_installer_pack(plateforme::Coquille* application, const mp::Pack& pack,
                                                        EtatPacks& packs, EtatAssistant& assistant,
                                                        EtatItineraires& itineraires, const std::string& serveur,
                                                        const OptionsTelechargement& options) {
  const plateforme::AgentHttp agent(reglages_agent_telechargement());
  const mp::PlaceStockage interne = place_interne(packs.chemins);
  auto place = mp::trouver_donnees_carte(interne, pack.gratuit);
  if (!place) return echec(std::move(place.error()));
  const fs::path dossier = mp::trouver_dossier_telechargements(interne, pack);
  const std::string base = serveur + "/" + pack.id;

  auto manifeste_texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomManifeste));
  if (!manifeste_texte) return echec(std::move(manifeste_texte.error()).contexte("lecture du manifeste du pack"));
  auto signature = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomSignature));
  auto manifeste = mp::lire_manifeste(octets_texte(*manifeste_texte));
  if (!manifeste) return echec(std::move(manifeste.error()).contexte("manifeste du pack illisible"));
  const mp::IndexZst index = lire_index_zst_serveur(agent, base);

  if (auto ancien = lire_manifeste_garde(dossier); ancien && *ancien != *manifeste_texte) {
    KAVELO_ESSAYER(nettoyer_dossier_telechargement(dossier, *ancien, manifeste->fichiers, index));
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte(dossier.string()));
  KAVELO_ESSAYER(mp::ecrire_fichier_chemin(dossier / mp::kNomManifeste, octets_texte(*manifeste_texte)));
  if (signature) {
    KAVELO_ESSAYER(mp::ecrire_fichier_chemin(dossier / mp::kNomSignature, octets_texte(*signature)));
  } else {
    (void)mp::supprimer_fichier_chemin(dossier / mp::kNomSignature);
  }
  auto signe = mp::verifier_signature_manifeste(dossier, octets_texte(*manifeste_texte), packs.signataires);
  if (!signe) return echec(Erreur("La signature du pack est invalide : il a été modifié ou ne vient pas de l'éditeur."));
  if (!*signe) return echec(Erreur("Le pack publié sur le serveur n'est pas signé : téléchargement refusé."));
  for (const mp::FichierPaquet& f : manifeste->fichiers) {
    if (auto v = mp::verifier_chemin_paquet(*place, f.chemin); !v) return echec(std::move(v.error()));
  }

  const std::string id = pack.id;
  auto rappel = [application, id](const std::string& fichier, std::uint64_t fait, std::uint64_t total) {
    if (application == nullptr) return;
    Json j = Json::object();
    j["pack"] = id;
    j["fichier"] = fichier;
    j["fait"] = fait;
    j["total"] = total;
    application->evenements().emettre(kEvenementProgressionPack, j);
  };
  auto empreintes =
      telecharger_parts_pack(manifeste->fichiers, dossier, base, agent, index, packs.annulation, rappel, options);
  if (!empreintes) return echec(std::move(empreintes.error()));

  arreter_moteur_assistant(assistant);
  arreter_service_itineraires(itineraires);
  auto installation = mp::installer_paquet(*place, dossier, progression_mise_a_jour(application), packs.signataires,
                                           false, true, &*empreintes);
  if (!installation) return installation;
  rafraichir_lecteurs_packs();
  KAVELO_ESSAYER(mp::lier_fichiers_paquet(packs.chemins.donnees, *place, manifeste->fichiers));
  fs::remove_all(dossier, ec);
  return installation;
}

Resultat<mp::Installation> telecharger_pack_bloquant(plateforme::Coquille* application, std::string_view id,
                                                    EtatPacks& packs, EtatAssistant& assistant,
                                                    EtatItineraires& itineraires, std::string_view adresse_reglee,
                                                    std::string_view territoire,
                                                    const OptionsTelechargement& options) {
  auto trouve = mp::trouver_pack(packs.catalogue.packs, id);
  if (!trouve) return echec(std::move(trouve.error()));
  const mp::Pack& pack = **trouve;
  if (pack.bientot) return echec(Erreur("« " + pack.nom + " » n'est pas encore disponible."));
  if (!pack.inclut.empty()) {
    return echec(Erreur("« " + pack.nom + " » est une offre groupée : téléchargez un à un les packs qu'elle débloque."));
  }
  if (pack.fonction) {
    return echec(Erreur("« " + pack.nom + " » n'a rien à télécharger : il débloque une fonction de Kavelo."));
  }
  const std::string serveur = mp::choisir_serveur_packs(packs.catalogue, adresse_reglee, territoire, pack);
  if (serveur.empty()) return echec(texte_sans_serveur());
  {
    std::lock_guard tenue(packs.verrou);
    if (packs.telechargement_en_cours) {
      return echec(Erreur("Un autre pack est en cours de téléchargement (" + *packs.telechargement_en_cours + ")."));
    }
    packs.telechargement_en_cours = pack.id;
  }
  packs.annulation.exchange(false);
  TenueCreneau creneau(packs);
  // Asked while the program stops (a provisioning's next pack): nothing starts.
  if (packs.arret.load(std::memory_order_seq_cst)) return echec(erreur_annulation());
  return telecharger_et_installer_pack(application, pack, packs, assistant, itineraires, serveur, options);
}

Resultat<Json> estimer_pack(std::string_view id, const EtatPacks& packs, std::string_view adresse_reglee,
                            std::string_view territoire) {
  auto trouve = mp::trouver_pack(packs.catalogue.packs, id);
  if (!trouve) return echec(std::move(trouve.error()));
  const mp::Pack& pack = **trouve;
  const std::string serveur = mp::choisir_serveur_packs(packs.catalogue, adresse_reglee, territoire, pack);
  if (serveur.empty()) return echec(Erreur("Aucun serveur de packs n'est encore en service."));
  const plateforme::AgentHttp agent(reglages_agent_estimation());
  const std::string base = serveur + "/" + pack.id;
  auto texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomManifeste));
  if (!texte) return echec(std::move(texte.error()).contexte("lecture du manifeste du pack"));
  auto manifeste = mp::lire_manifeste(octets_texte(*texte));
  if (!manifeste) return echec(std::move(manifeste.error()).contexte("manifeste du pack illisible"));
  const mp::IndexZst index = lire_index_zst_serveur(agent, base);
  const mp::PlaceStockage interne = place_interne(packs.chemins);
  const mp::ComptesEstimation c =
      mp::compter_estimation(manifeste->fichiers, index, mp::trouver_dossier_telechargements(interne, pack));

  Json debit = nullptr;
  if (c.echantillon && c.echantillon->second > 0) {
    using horloge = std::chrono::steady_clock;
    const std::uint64_t fin = std::min<std::uint64_t>(c.echantillon->second, 16u << 20) - 1;
    std::optional<horloge::time_point> t0;
    std::uint64_t recus = 0;
    plateforme::RecepteurFluxHttp recepteur;
    recepteur.statut = [&](long statut) -> Resultat<void> {
      if (statut < 400) t0 = horloge::now();
      return {};
    };
    recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
      recus += bloc.size();
      return {};
    };
    recepteur.arreter = [&] { return t0 && horloge::now() - *t0 >= std::chrono::seconds(4); };
    const auto reponse = agent.obtenir_flux(base + "/" + mp::encoder_espaces_url(c.echantillon->first),
                                            {{"Range", "bytes=0-" + std::to_string(fin)}}, recepteur);
    const bool ecoule = reponse || reponse.error().texte() == plateforme::kTransfertInterrompu || recus > 0;
    if (t0 && ecoule) {
      const double x = std::chrono::duration<double>(horloge::now() - *t0).count();
      if (recus > 0 && x > 0) debit = static_cast<double>(recus) / x;
    }
  }
  Json j = Json::object();
  j["octets"] = c.octets;
  j["reste"] = c.reste;
  j["telechargement"] = c.telechargement;
  j["reste_telechargement"] = c.reste_telechargement;
  j["libre"] = mp::espace_libre_place(interne, pack);
  j["debit"] = debit;
  return j;
}

void lancer_telecharger_pack(RequetePage requete) {
  auto id = lire_argument<std::string>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto packs = registre_etats().partage<EtatPacks>();
  if (!packs) return rejeter(requete, Erreur("state `packs` of command `" + requete.nom + "` is not registered"));
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto assistant = registre_etats().partage<EtatAssistant>();
  if (!assistant) return rejeter(requete, Erreur("state `assistant` of command `" + requete.nom + "` is not registered"));
  auto itineraires = registre_etats().partage<EtatItineraires>();
  if (!itineraires) {
    return rejeter(requete, Erreur("state `itineraires` of command `" + requete.nom + "` is not registered"));
  }
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  plateforme::executer_bloquant(
      [id = std::move(*id), packs, assistant, itineraires, foyer, parametres] {
        // Each lock is held only while its value is copied.
        const std::string adresse = copier_parametres(*parametres).packs.adresse;
        const std::string territoire(code_territoire_packs(*foyer));
        return telecharger_pack_bloquant(poignee_application(), id, *packs, *assistant, *itineraires, adresse,
                                         territoire);
      },
      [requete = std::move(requete)](Resultat<mp::Installation> installation) mutable { repondre(requete, installation); });
}

void lancer_estimer_telechargement_pack(RequetePage requete) {
  auto id = lire_argument<std::string>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto packs = registre_etats().partage<EtatPacks>();
  if (!packs) return rejeter(requete, Erreur("state `packs` of command `" + requete.nom + "` is not registered"));
  auto* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  plateforme::executer_bloquant(
      [id = std::move(*id), packs, foyer, parametres] {
        const std::string adresse = copier_parametres(*parametres).packs.adresse;
        const std::string territoire(code_territoire_packs(*foyer));
        return estimer_pack(id, *packs, adresse, territoire);
      },
      [requete = std::move(requete)](Resultat<Json> reponse) mutable {
        if (!reponse) return rejeter(requete, reponse.error());
        repondre_json(requete, *reponse);
      });
}

}  // namespace kavelo::app
