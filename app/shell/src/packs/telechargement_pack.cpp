/*
 * Fetches a pack's manifest and files into a download folder, checks them and hands them to the
 * installer; a lighter path only estimates sizes and speed. A download takes the single slot, then
 * has the manifest's signature verified before it requests any part. Worker threads share one
 * queue of parts, and each part is resumed, hashed and, when the server lists a compressed copy,
 * decompressed. Two flags end the work early: the cancellation held by the pack state and the stop
 * flag raised by a failing worker. Partial files can stay on disk after a failure, so that the
 * next attempt continues from them.
 */
#include "packs/telechargement_pack.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "assistant/etat_assistant.hpp"
#include "base/etat_foyer.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "fichier_atomique.hpp"
#include "itineraires/etat_itineraires.hpp"
#include "noyau/etats.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/emplacements.hpp"
#include "packs/empreinte.hpp"
#include "packs/etat_packs.hpp"
#include "packs/etats_packs.hpp"
#include "packs/fichiers_paquet.hpp"
#include "packs/installation_packs.hpp"
#include "packs/refus_paquet.hpp"
#include "packs/refus_telechargement.hpp"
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

// A file of the download folder written through a 262,144-byte buffer,
// opened without following a link.
class EcrivainPart {
 public:
  // Reserved once at the full block size; ecrire never fills the buffer beyond it, so no later
  // append reallocates.
  EcrivainPart() { tampon_.reserve(mp::kTailleBloc); }
  ~EcrivainPart() { fermer(); }
  EcrivainPart(const EcrivainPart&) = delete;
  EcrivainPart& operator=(const EcrivainPart&) = delete;

  // The path is kept as text because the errors of later writes and syncs name it too. With ajout
  // set, writing continues behind the bytes already on disk.
  Resultat<void> ouvrir(const mp::CheminSous& cible, bool ajout) {
    lieu_ = texte_chemin(cible.chemin());
    auto fd = mp::ouvrir_ecriture_sous(cible, ajout);
    if (!fd) return echec(std::move(fd.error()).contexte(mp::contexte_ecriture(lieu_)));
    fd_ = std::move(*fd);
    return {};
  }

  // Cuts the input so that the disk receives full blocks. With 200,000 bytes buffered, an input of
  // 100,000 gives 62,144 to complete the block, causes one write of 262,144 and leaves 37,856
  // waiting. A full buffer is emptied at once, so n is never zero and the loop always advances.
  Resultat<void> ecrire(std::span<const std::uint8_t> octets) {
    while (!octets.empty()) {
      const std::size_t n = std::min(octets.size(), mp::kTailleBloc - tampon_.size());
      tampon_.insert(tampon_.end(), octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(n));
      octets = octets.subspan(n);
      if (tampon_.size() == mp::kTailleBloc) KAVELO_ESSAYER(vider());
    }
    return {};
  }

  // The buffer is cleared even when the write failed, so a later flush cannot write the same bytes
  // a second time.
  Resultat<void> vider() {
    auto ecrit = mp::ecrire_tout(fd_.get(), tampon_);
    tampon_.clear();
    if (!ecrit) return echec(std::move(ecrit.error()).contexte(mp::contexte_ecriture(lieu_)));
    return {};
  }

  // Covers only what vider has already written; bytes still in the buffer need a flush first.
  Resultat<void> synchroniser() {
    if (::fsync(fd_.get()) != 0) return echec(mp::erreur_systeme_paquet(errno).contexte(mp::contexte_ecriture(lieu_)));
    return {};
  }

  // Does not flush: whatever the buffer still holds is lost, so a caller that wants those bytes on
  // disk calls vider before closing. The destructor follows the same rule.
  void fermer() { fd_ = mp::Descripteur(); }

 private:
  std::string lieu_;
  mp::Descripteur fd_;
  std::vector<std::uint8_t> tampon_;
};

// The first flag belongs to the pack state and is reset when a download starts; the second lives
// as long as one group of workers. Either one is enough to stop.
bool drapeaux_leves(const std::atomic<bool>& annulation, const std::atomic<bool>& arret) {
  return annulation.load() || arret.load();
}

Erreur erreur_annulation() { return Erreur(mp::refus_annulation()); }

// A request that failed, after its address: the client's text, which names
// the server's HTTP status when it answered one.
Erreur erreur_requete(const std::string& adresse, const Erreur& cause) { return Erreur(mp::refus_requete(adresse, cause)); }

// One target of one route, with its attempts (the transfer of a part).
struct TransfertPart {
  // The reference members point at objects owned by the caller, so a TransfertPart must not
  // outlive the call that builds it.
  const plateforme::AgentHttp& agent;
  const std::atomic<bool>& annulation;
  const std::atomic<bool>& arret;
  mp::SuiviProgression& suivi;
  // Index of the file in the manifest's list, under which the progress tracker counts this part.
  std::size_t position;
  const std::string& chemin;
  const OptionsTelechargement& options;

  // False means that the wait was given up, which transferer reports as a cancellation. A pause
  // function set in the options takes the place of the real wait.
  bool pause(double secondes) const {
    if (options.pause) return options.pause(secondes, annulation, arret);
    return mp::attendre_nouvel_essai(secondes, annulation, arret);
  }

  // One attempt: the outcome, and whether the attempt's error is final
  // (a cancellation).
  IssuePart essai(const mp::CheminSous& cible, const std::string& adresse, std::uint64_t attendu,
                  const std::string& empreinte, bool verifier) const {
    // A link or anything else that is not a regular file counts as nothing.
    const auto etat = mp::etat_sous(cible);
    const bool regulier = etat && S_ISREG(etat->st_mode);
    const std::uint64_t taille = regulier ? static_cast<std::uint64_t>(etat->st_size) : 0;
    // A file of the announced size is not requested again. The empty optional tells the caller
    // that no digest was computed here.
    if (regulier && taille == attendu) {
      suivi.noter(position, chemin, attendu, false);
      return std::optional<std::string>();
    }
    std::uint64_t debut = 0;
    // A file longer than announced cannot be the beginning of the part, so it is removed and the
    // transfer starts again at byte 0.
    if (regulier && taille > attendu) {
      KAVELO_ESSAYER(mp::supprimer_arborescence_sous(cible));
    } else if (regulier) {
      debut = taille;
    }
    plateforme::EntetesHttp entetes;
    // Range positions count from zero: with 1,000 bytes on disk the header asks for "bytes=1000-",
    // which starts at the 1,001st byte. With a missing or empty file no header is sent and the
    // whole part is requested.
    if (debut > 0) entetes.emplace_back("Range", "bytes=" + std::to_string(debut) + "-");

    EcrivainPart ecrivain;
    // Set only when the part is written from its first byte. A resumed part has no digest, because
    // the bytes of the earlier attempt did not pass through here.
    std::optional<mp::Sha256> empreinte_courante;
    std::uint64_t position_octets = 0;
    // Tells the failure path whether there is an open file whose buffer is worth flushing.
    bool ouvert = false;
    bool erreur_propre = false;  // the error text is already the attempt's own
    plateforme::RecepteurFluxHttp recepteur;
    // Opens the file and sets the starting position, so it has to run before the first block
    // arrives.
    recepteur.statut = [&](long statut) -> Resultat<void> {
      // 416 means that the server cannot satisfy the requested range. The local file is dropped,
      // so the next attempt sends no Range and asks for the whole part.
      if (statut == 416) {
        mp::supprimer_sous(cible);
        erreur_propre = true;
        return echec(Erreur(mp::refus_plage(adresse)));
      }
      // An error status opens nothing: the client fails the request with it.
      if (statut >= 400) return {};
      // A server may ignore Range and answer 200 with the full content. Only a 206 is appended;
      // any other accepted status rewrites the file from byte 0, since appending would repeat its
      // beginning.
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
      // Tested before the block is written: with 4,000 bytes announced and 3,900 received, a block
      // of 200 is refused whole. The file is then deleted, so the next attempt does not resume
      // from it.
      if (position_octets + bloc.size() > attendu) {
        (void)ecrivain.vider();
        ecrivain.fermer();
        mp::supprimer_sous(cible);
        // Keeps the failure path below from flushing into the file that was just closed and
        // deleted.
        ouvert = false;
        erreur_propre = true;
        return echec(Erreur(mp::refus_trop_long(adresse)));
      }
      if (auto e = ecrivain.ecrire(bloc); !e) {
        erreur_propre = true;
        return echec(std::move(e.error()));
      }
      // The digest and the position advance only once the writer has accepted the block, so they
      // describe the same bytes as the file.
      if (empreinte_courante) empreinte_courante->ajouter(bloc);
      position_octets += bloc.size();
      suivi.noter(position, chemin, position_octets, false);
      return {};
    };
    recepteur.arreter = [&] { return drapeaux_leves(annulation, arret); };

    auto reponse = agent.obtenir_flux(adresse, entetes, recepteur);
    if (!reponse) {
      // An interruption is recognised by the exact text of the client's error, so that error must
      // reach this comparison without added context.
      const bool interrompu = reponse.error().texte() == plateforme::kTransfertInterrompu;
      if (ouvert) {
        // Even on failure the buffered bytes are written out: the next attempt resumes after them,
        // and transferer reads the file's size to know whether this attempt gained anything. An
        // interrupted transfer is also synced.
        auto vide = ecrivain.vider();
        if (interrompu) {
          (void)ecrivain.synchroniser();
          if (!vide) return echec(std::move(vide.error()));
          return echec(erreur_annulation());
        }
      }
      if (interrompu) return echec(erreur_annulation());
      // An error raised by the receiver already says what happened, so it passes unchanged; a
      // client error gets the address added.
      if (erreur_propre) return echec(std::move(reponse.error()));
      return echec(erreur_requete(adresse, reponse.error()));
    }
    if (!ouvert) {
      // An accepted status with nothing opened cannot happen; kept safe.
      return echec(Erreur(mp::refus_sans_contenu(adresse)));
    }
    KAVELO_ESSAYER(ecrivain.vider());
    if (attendu >= mp::kSeuilSynchronisation) KAVELO_ESSAYER(ecrivain.synchroniser());
    ecrivain.fermer();
    suivi.noter(position, chemin, position_octets, false);
    // The short file stays in place. If 3,000 of 4,000 bytes arrived, the next attempt finds them
    // and asks for "bytes=3000-".
    if (position_octets != attendu) return echec(Erreur(mp::refus_incomplet(adresse, position_octets, attendu)));
    // A resumed part ends here with the right length and no digest to compare or to report.
    if (!empreinte_courante) return std::optional<std::string>();
    std::string calcule = empreinte_courante->terminer();
    // The file has to go: it has the announced length, so the size test at the top of this method
    // would accept it on the next attempt.
    if (verifier && !mp::empreintes_egales(calcule, empreinte)) {
      mp::supprimer_sous(cible);
      return echec(Erreur(mp::refus_empreinte_part(adresse)));
    }
    return std::optional<std::string>(std::move(calcule));
  }

  // Repeats the attempt until it succeeds, a flag is raised or the counter grants no further
  // pause; in that last case the latest attempt's error is returned.
  IssuePart transferer(const mp::CheminSous& cible, const std::string& adresse, std::uint64_t attendu,
                       const std::string& empreinte, bool verifier) const {
    mp::CompteurEssais compteur;
    for (;;) {
      // The sizes before and after an attempt show whether it gained bytes. Going from 1,000 to
      // 1,800 counts as progress for the retry counter; a file deleted after a bad digest does
      // not.
      const std::uint64_t s0 = mp::taille_reguliere_sous(cible);
      auto issue = essai(cible, adresse, attendu, empreinte, verifier);
      if (issue) return issue;
      // Tested before the counter is asked, so a stopped transfer does not go through another
      // pause.
      if (drapeaux_leves(annulation, arret)) return issue;
      const std::uint64_t s1 = mp::taille_reguliere_sous(cible);
      const auto attente = compteur.pause_apres_echec(s1 > s0);
      if (!attente) return issue;
      if (!pause(*attente)) return echec(erreur_annulation());
    }
  }
};

}  // namespace

// Decodes the compressed copy into a side file, checks its size and digest against the manifest,
// then renames it. The target name therefore never shows half-decoded content, which a later
// transfer would take for a part to resume. On failure the compressed copy and the side file are
// left for the caller to remove.
IssuePart decompresser_part_pack(const mp::CheminSous& cible, const mp::FichierPaquet& fichier,
                                 const std::atomic<bool>& annulation, const std::atomic<bool>& arret) {
  const mp::CheminSous source = cible.avec_suffixe(mp::kSuffixeZst);
  const mp::CheminSous sortie = cible.avec_suffixe(mp::kSuffixeDecompression);
  const std::string lieu = texte_chemin(source.chemin());
  const auto echec_zstd = [&](Refus texte) { return echec(Erreur(mp::refus_zstd(lieu, texte))); };
  const auto texte_decodeur = [](std::string_view t) { return Refus{std::string(t), std::string(t)}; };
  auto fd = mp::ouvrir_fichier_paquet(source.racine, source.composants);
  if (!fd) return echec(std::move(fd.error()).contexte(mp::contexte_lecture(lieu)));
  EcrivainPart ecrivain;
  // Opened for a fresh write, not an append, since decoding always restarts at the beginning of
  // the compressed copy.
  KAVELO_ESSAYER(ecrivain.ouvrir(sortie, false));
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!dctx) return echec_zstd(mp::refus_decodeur_indisponible());
  // Makes the decoder refuse a frame whose window is larger than 2^27 bytes (128 MiB), which
  // bounds the memory it allocates. Each call has its own decoder, so the bound applies per
  // worker.
  ZSTD_DCtx_setParameter(dctx.get(), ZSTD_d_windowLogMax, 27);
  std::vector<std::uint8_t> entree(mp::kTailleBloc), sortie_bloc(mp::kTailleBloc);
  mp::Sha256 empreinte;
  std::uint64_t total = 0;
  // Exactly one frame is accepted; once this is set, any further input byte is an error.
  bool fin_trame = false;
  // Each block the decoder gives: bounded by the announced size, hashed, written.
  const auto garder = [&](std::size_t n) -> Resultat<void> {
    total += n;
    // Stops before the excess is hashed or written: with 1,000,000 bytes announced and 900,000
    // kept, a block of 131,072 brings the total to 1,031,072 and is refused. A small input
    // therefore cannot fill the disk.
    if (total > fichier.octets) return echec(Erreur(mp::refus_decompresse_trop_grand(lieu, fichier.octets)));
    const std::span<const std::uint8_t> bloc(sortie_bloc.data(), n);
    empreinte.ajouter(bloc);
    return ecrivain.ecrire(bloc);
  };
  for (;;) {
    const ssize_t lu = ::read(fd->get(), entree.data(), entree.size());
    if (lu < 0) {
      // A signal interrupted the read before any byte was delivered; the same read is simply
      // repeated.
      if (errno == EINTR) continue;
      return echec_zstd(texte_decodeur(std::strerror(errno)));
    }
    if (lu == 0) break;
    if (fin_trame) return echec_zstd(mp::refus_apres_trame());
    ZSTD_inBuffer in{entree.data(), static_cast<std::size_t>(lu), 0};
    // One input block can expand into many output blocks, so the decoder is called until it has
    // consumed the input. The flags are read at each turn, which keeps a cancellation quick even
    // on highly compressed data.
    while (in.pos < in.size) {
      if (drapeaux_leves(annulation, arret)) return echec(erreur_annulation());
      ZSTD_outBuffer out{sortie_bloc.data(), sortie_bloc.size(), 0};
      // Zero means that the frame is fully decoded and its output delivered; any other value that
      // is not an error means that there is more to do.
      const std::size_t r = ZSTD_decompressStream(dctx.get(), &out, &in);
      if (ZSTD_isError(r)) return echec_zstd(texte_decodeur(ZSTD_getErrorName(r)));
      KAVELO_ESSAYER(garder(out.pos));
      if (r == 0) {
        fin_trame = true;
        // Catches bytes that follow the frame within the same read; those that come with a later
        // read are caught by the test above.
        if (in.pos < in.size) return echec_zstd(mp::refus_apres_trame());
        break;
      }
    }
    // The decoder may hold output it has not given yet.
    while (!fin_trame) {
      if (drapeaux_leves(annulation, arret)) return echec(erreur_annulation());
      // An empty input makes the decoder only deliver what it holds, without consuming anything
      // new.
      ZSTD_inBuffer vide{nullptr, 0, 0};
      ZSTD_outBuffer out{sortie_bloc.data(), sortie_bloc.size(), 0};
      const std::size_t r = ZSTD_decompressStream(dctx.get(), &out, &vide);
      if (ZSTD_isError(r)) return echec_zstd(texte_decodeur(ZSTD_getErrorName(r)));
      KAVELO_ESSAYER(garder(out.pos));
      if (r == 0) fin_trame = true;
      // Output that does not fill the buffer means that the decoder has nothing more to give until
      // it receives input; a full one may hide a remainder, so the loop goes on.
      if (out.pos < out.size) break;
    }
  }
  // The file ended before its frame did: the compressed copy is truncated.
  if (!fin_trame) return echec_zstd(mp::refus_trame_incomplete());
  // Flush, sync and close come before the checks and the rename, so the final name is given only
  // to a file whose bytes have all been written.
  KAVELO_ESSAYER(ecrivain.vider());
  if (fichier.octets >= mp::kSeuilSynchronisation) KAVELO_ESSAYER(ecrivain.synchroniser());
  ecrivain.fermer();
  // Too many bytes were already refused in garder, so only a shortfall can be found here.
  if (total != fichier.octets) return echec(Erreur(mp::refus_decompresse_incomplet(lieu, total, fichier.octets)));
  std::string calcule = empreinte.terminer();
  if (!mp::empreintes_egales(calcule, fichier.sha256)) {
    return echec(Erreur(mp::refus_decompresse_empreinte(fichier.chemin)));
  }
  if (auto renomme = mp::renommer_sous(sortie, cible); !renomme) {
    return echec(std::move(renomme.error()).contexte(mp::contexte_mise_en_place(texte_chemin(cible.chemin()))));
  }
  // Removed last: until the rename succeeds, the target name does not yet hold the part.
  mp::supprimer_sous(source);
  return std::optional<std::string>(std::move(calcule));
}

// Tries the compressed copy first when the index lists one, then falls back to the plain file. The
// result holds the digest of the plain content, or an empty optional when a resumed or already
// complete file was not hashed.
IssuePart telecharger_fichier_pack(const plateforme::AgentHttp& agent, const std::atomic<bool>& annulation,
                                   const std::string& base, const mp::CheminSous& dossier,
                                   const mp::FichierPaquet& fichier, const std::optional<mp::EntreeZst>& zst,
                                   std::size_t position, mp::SuiviProgression& suivi, const std::atomic<bool>& arret,
                                   const OptionsTelechargement& options) {
  // The part's folder, made without following a link: one on the way is refused.
  mp::CheminSous cible;
  KAVELO_LIRE(cible, mp::placer_part_telechargement(dossier, fichier.chemin));
  if (auto contenant = mp::ouvrir_dossier_sous(cible, true); !contenant) {
    return echec(std::move(contenant.error()).contexte(mp::refus_chemin_manifeste(fichier.chemin)));
  }
  const TransfertPart transfert{agent, annulation, arret, suivi, position, fichier.chemin, options};
  // Only the address has its spaces encoded; the path on disk keeps the manifest's spelling.
  const std::string adresse = base + "/" + mp::encoder_espaces_url(fichier.chemin);
  if (zst) {
    const mp::CheminSous copie = cible.avec_suffixe(mp::kSuffixeZst);
    // An index entry without a digest turns off the check of the compressed bytes. A damaged copy
    // is then caught by the decoder or by the digest of the decompressed content.
    auto issue = transfert.transferer(copie, adresse + std::string(mp::kSuffixeZst), zst->octets, zst->sha256,
                                      !zst->sha256.empty());
    if (issue) {
      auto decompresse = decompresser_part_pack(cible, fichier, annulation, arret);
      if (decompresse) {
        // Progress stays in compressed bytes here, the unit in which the transfer of this copy was
        // counted.
        suivi.noter(position, fichier.chemin, zst->octets, true);
        return decompresse;
      }
      issue = echec(std::move(decompresse.error()));
    }
    // When the work is stopped, the compressed copy is kept so that the next attempt can resume
    // it; only the decoder's output is removed.
    if (drapeaux_leves(annulation, arret)) {
      mp::supprimer_sous(cible.avec_suffixe(mp::kSuffixeDecompression));
      return issue;
    }
    // Any other failure gives up on the compressed copy. Its error is dropped, and the plain file
    // decides the outcome of the part.
    mp::supprimer_sous(copie);
    mp::supprimer_sous(cible.avec_suffixe(mp::kSuffixeDecompression));
    // From here the part is counted in plain bytes, starting from what the target already holds.
    // This must come before the transfer below, which notes its progress in that unit.
    suivi.rebaser(position, fichier.chemin, mp::taille_reguliere_sous(cible), fichier.octets);
  }
  auto issue = transfert.transferer(cible, adresse, fichier.octets, fichier.sha256, true);
  if (issue) suivi.noter(position, fichier.chemin, fichier.octets, true);
  return issue;
}

// Body of one worker: takes positions from the shared queue until it is empty, a flag is raised or
// a part fails. The queue, the first error and the digests each have their own lock.
void traiter_file_parts(ContexteParts& c) {
  for (;;) {
    if (c.arret.load() || c.annulation->load()) return;
    std::size_t position = 0;
    {
      // Held only while a position is taken, so the other workers can draw from the queue during a
      // transfer.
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
      // Makes the other workers take no new part and interrupts the transfers in progress; the
      // bytes they have already received stay on disk for the next attempt.
      c.arret.exchange(true);
      std::lock_guard tenue(c.verrou_erreur);
      if (!c.premiere_erreur) c.premiere_erreur = std::move(issue.error());
      return;
    }
    // The result wraps an optional: a part that was resumed or already complete adds no entry to
    // the map.
    if (*issue) {
      std::lock_guard tenue(c.verrou_empreintes);
      c.empreintes[fichier.chemin] = **issue;
    }
  }
}

// Runs the queue of missing parts through a group of workers and returns the digests computed on
// the way. The map can be incomplete or empty on success, so a missing entry means "not hashed
// here", not "failed".
Resultat<mp::EmpreintesVerifiees> telecharger_parts_pack(std::span<const mp::FichierPaquet> fichiers,
                                                         const mp::CheminSous& dossier, const std::string& base,
                                                         const plateforme::AgentHttp& agent,
                                                         const mp::IndexZst& index,
                                                         const std::atomic<bool>& annulation,
                                                         const mp::RappelProgression& rappel,
                                                         const OptionsTelechargement& options) {
  mp::TravailPack travail = mp::preparer_travail_pack(fichiers, index, dossier);
  mp::SuiviProgression suivi(travail.faits, travail.totaux, rappel, options.horloge);
  if (suivi.total() > 0) suivi.annoncer("");
  if (travail.file.empty()) return mp::EmpreintesVerifiees{};
  // Holds pointers to local variables and to the caller's objects, so every worker must have ended
  // before this function returns.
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
    // A jthread joins when it is destroyed, so the end of this block waits for all the workers.
    // After it, the shared context is read without taking its locks.
    std::vector<std::jthread> ouvriers;
    // Bounded by the number of files in the manifest, not by the queue; a worker that finds the
    // queue empty returns at once.
    const std::size_t nombre = std::min(fichiers.size(), mp::kOuvriersMax);
    for (std::size_t i = 0; i < nombre; ++i) ouvriers.emplace_back([&c] { traiter_file_parts(c); });
  }
  if (c.premiere_erreur) return echec(std::move(*c.premiere_erreur));
  // Needed besides the stored error: workers that see the cancellation between two parts return
  // without recording one, and an incomplete download would pass for a success.
  if (annulation.load()) return echec(erreur_annulation());
  suivi.annoncer("");
  return std::move(c.empreintes);
}

// Reads a body into memory up to a fixed limit. A longer one comes back cut at that limit as a
// success, so the caller cannot tell from the result that there was more.
Resultat<std::string> telecharger_petit_fichier(const plateforme::AgentHttp& agent, const std::string& adresse) {
  std::string corps;
  plateforme::RecepteurFluxHttp recepteur;
  bool plein = false;
  recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
    // Cannot wrap below zero, since the body never exceeds the limit. With 4,194,000 of the
    // 4,194,304 bytes already held, a block of 1,000 adds only its first 304.
    const std::size_t place = mp::kTailleMaxPetitFichier - corps.size();
    corps.append(reinterpret_cast<const char*>(bloc.data()), std::min(place, bloc.size()));
    if (corps.size() >= mp::kTailleMaxPetitFichier) plein = true;
    return {};
  };
  // Past 4 MiB the rest is not read: the reading stops without an error.
  recepteur.arreter = [&] { return plein; };
  auto reponse = agent.obtenir_flux(adresse, {}, recepteur);
  // An interruption counts as success only when this function asked for it by reaching the limit;
  // every other error is reported with the address.
  if (!reponse && !(plein && reponse.error().texte() == plateforme::kTransfertInterrompu)) {
    return echec(erreur_requete(adresse, reponse.error()));
  }
  return corps;
}

// The index is optional: when it is absent or unreadable an empty one is returned, and the parts
// are downloaded in their plain form.
mp::IndexZst lire_index_zst_serveur(const plateforme::AgentHttp& agent, const std::string& base) {
  auto texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomIndexZst));
  if (!texte) return {};
  auto index = mp::lire_index_zst(*texte);
  return index ? std::move(*index) : mp::IndexZst{};
}

namespace {

// A view on the string's own bytes; the string must outlive the span.
std::span<const std::uint8_t> octets_texte(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Called when the manifest has changed since the last attempt, to remove the files that the new
// one gives no reason to keep.
Resultat<void> nettoyer_dossier_telechargement(const mp::CheminSous& dossier, const std::string& anciens,
                                               std::span<const mp::FichierPaquet> nouveaux,
                                               const mp::IndexZst& index) {
  auto ancien = mp::lire_manifeste(octets_texte(anciens));
  // Without a readable old manifest, nothing tells which of the files still match, so the whole
  // folder goes.
  if (!ancien) return mp::supprimer_arborescence_sous(dossier);
  mp::nettoyer_arborescence(dossier, mp::chemins_a_garder(dossier.chemin(), *ancien, nouveaux, index));
  return {};
}

// The manifest kept by the last attempt, read without following a link.
std::optional<std::string> lire_manifeste_garde(const mp::CheminSous& dossier) {
  // A missing file and a failed read both give no value; the caller then skips the cleaning as on
  // a first attempt.
  auto octets = mp::lire_fichier_sous(dossier.sous(std::array{std::string(mp::kNomManifeste)}), mp::kTailleMaxPetitFichier);
  if (!octets) return std::nullopt;
  return std::string(octets->begin(), octets->end());
}

// The single download slot, released on every way out.
class TenueCreneau {
 public:
  // Does not take the slot, only frees it, so it must be built after the slot was obtained. Built
  // earlier, it would free the slot of a running download when a second request is refused.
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

}  // namespace

// Runs the whole sequence for a pack whose slot is already held: manifest and signature, parts,
// then installation. Each failure before the installer leaves the assistant and the route service
// running.
Resultat<mp::Installation> telecharger_et_installer_pack(plateforme::Coquille* application, const mp::Pack& pack,
                                                        EtatPacks& packs, EtatAssistant& assistant,
                                                        EtatItineraires& itineraires, const std::string& serveur,
                                                        const OptionsTelechargement& options) {
  const plateforme::AgentHttp agent(reglages_agent_telechargement());
  const mp::PlaceStockage interne = place_interne(packs.chemins);
  // Looked up before the first request, so a pack with nowhere to go fails without using the
  // network.
  auto place = mp::trouver_donnees_carte(interne, pack.gratuit);
  if (!place) return echec(std::move(place.error()));
  // Reached from its data folder without following a link, wherever it writes.
  const mp::CheminSous dossier = mp::sous_dossier_telechargements(interne, pack);
  const auto dans_dossier = [&dossier](std::string_view nom) { return dossier.sous(std::array{std::string(nom)}); };
  const std::string base = serveur + "/" + pack.id;

  // The text is kept exactly as received, because the same bytes are parsed, compared with the
  // previous manifest, written to disk and checked against the signature.
  auto manifeste_texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomManifeste));
  if (!manifeste_texte) {
    return echec(std::move(manifeste_texte.error()).contexte(mp::contexte_lecture_manifeste_pack()));
  }
  // A failure here is not reported at once: the missing signature leads to the refusal further
  // down.
  auto signature = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomSignature));
  auto manifeste = mp::lire_manifeste(octets_texte(*manifeste_texte));
  if (!manifeste) return echec(std::move(manifeste.error()).contexte(mp::contexte_manifeste_pack_illisible()));
  const mp::IndexZst index = lire_index_zst_serveur(agent, base);

  // Must happen before the new manifest is written, which would erase the list describing the
  // files left by the last attempt. With an identical manifest nothing is cleaned, and the parts
  // resume.
  if (auto ancien = lire_manifeste_garde(dossier); ancien && *ancien != *manifeste_texte) {
    KAVELO_ESSAYER(nettoyer_dossier_telechargement(dossier, *ancien, manifeste->fichiers, index));
  }
  // Written before any part is requested, so an interrupted attempt leaves behind the manifest
  // that describes its files.
  KAVELO_ESSAYER(mp::ecrire_fichier_sous(dans_dossier(mp::kNomManifeste), octets_texte(*manifeste_texte)));
  if (signature) {
    KAVELO_ESSAYER(mp::ecrire_fichier_sous(dans_dossier(mp::kNomSignature), octets_texte(*signature)));
  } else {
    // A signature left by an earlier attempt must not remain beside a manifest it does not belong
    // to.
    mp::supprimer_sous(dans_dossier(mp::kNomSignature));
  }
  // Runs after both files are in place, since it is given the folder. An error and an empty answer
  // get different refusals, but both end the download before the parts.
  auto signe = mp::verifier_signature_manifeste(dossier.chemin(), octets_texte(*manifeste_texte), packs.signataires);
  if (!signe) return echec(Erreur(mp::refus_signature_pack()));
  if (!*signe) return echec(Erreur(mp::refus_pack_non_signe()));
  // Every path, where it will be installed and where it is downloaded, before any part.
  for (const mp::FichierPaquet& f : manifeste->fichiers) {
    if (auto v = mp::verifier_chemin_paquet(*place, f.chemin); !v) return echec(std::move(v.error()));
    if (auto v = mp::placer_part_telechargement(dossier, f.chemin); !v) return echec(std::move(v.error()));
  }

  const std::string id = pack.id;
  // Captures the pack's identifier by copy. Without an application no event is sent and the
  // download continues.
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

  // Stopped only once every part has arrived, so that a long or failed download does not interrupt
  // them, and before the installer changes the pack's files.
  arreter_moteur_assistant(assistant);
  arreter_service_itineraires(itineraires);
  auto installation = mp::installer_paquet(*place, dossier.chemin(), progression_mise_a_jour(application),
                                           packs.signataires, false, true, &*empreintes);
  // The download folder is kept on this path, so a new attempt can find the parts already there.
  if (!installation) return installation;
  rafraichir_lecteurs_packs();
  KAVELO_ESSAYER(mp::lier_fichiers_paquet(packs.chemins.donnees, *place, manifeste->fichiers));
  (void)mp::supprimer_arborescence_sous(dossier);
  return installation;
}

// Refuses what cannot be downloaded on its own (a pack not yet available, a bundle, a function
// pack, a pack without a server) before it touches the slot.
Resultat<mp::Installation> telecharger_pack_bloquant(plateforme::Coquille* application, std::string_view id,
                                                    EtatPacks& packs, EtatAssistant& assistant,
                                                    EtatItineraires& itineraires, std::string_view adresse_reglee,
                                                    std::string_view territoire,
                                                    const OptionsTelechargement& options) {
  auto trouve = mp::trouver_pack(packs.catalogue.packs, id);
  if (!trouve) return echec(std::move(trouve.error()));
  const mp::Pack& pack = **trouve;
  if (pack.bientot) return echec(Erreur(mp::refus_pas_encore_disponible(pack.nom)));
  if (!pack.inclut.empty()) return echec(Erreur(mp::refus_offre_groupee(pack.nom)));
  if (pack.fonction) return echec(Erreur(mp::refus_pack_fonction(pack.nom)));
  const std::string serveur = mp::choisir_serveur_packs(packs.catalogue, adresse_reglee, territoire, pack);
  if (serveur.empty()) return echec(Erreur(mp::refus_sans_serveur()));
  {
    // The test and the taking share one lock, so two requests cannot both find the slot free.
    std::lock_guard tenue(packs.verrou);
    if (packs.telechargement_en_cours) return echec(Erreur(mp::refus_creneau_pris(*packs.telechargement_en_cours)));
    packs.telechargement_en_cours = pack.id;
  }
  // Reset only after the slot is held; a refused request would otherwise erase the cancellation of
  // the running download. The reset may also erase one raised while the program stops, which is
  // why the separate stop flag is read afterwards.
  packs.annulation.exchange(false);
  TenueCreneau creneau(packs);
  // Asked while the program stops (a provisioning's next pack): nothing starts.
  if (packs.arret.load(std::memory_order_seq_cst)) return echec(erreur_annulation());
  return telecharger_et_installer_pack(application, pack, packs, assistant, itineraires, serveur, options);
}

// Takes no slot, so it can answer while a download is running. A pack's sizes come from its
// manifest and index, its speed from a short sample transfer.
Resultat<Json> estimer_pack(std::string_view id, const EtatPacks& packs, std::string_view adresse_reglee,
                            std::string_view territoire) {
  auto trouve = mp::trouver_pack(packs.catalogue.packs, id);
  if (!trouve) return echec(std::move(trouve.error()));
  const mp::Pack& pack = **trouve;
  const std::string serveur = mp::choisir_serveur_packs(packs.catalogue, adresse_reglee, territoire, pack);
  if (serveur.empty()) return echec(Erreur(mp::refus_sans_serveur_estimation()));
  const plateforme::AgentHttp agent(reglages_agent_estimation());
  const std::string base = serveur + "/" + pack.id;
  auto texte = telecharger_petit_fichier(agent, base + "/" + std::string(mp::kNomManifeste));
  if (!texte) return echec(std::move(texte.error()).contexte(mp::contexte_lecture_manifeste_pack()));
  auto manifeste = mp::lire_manifeste(octets_texte(*texte));
  if (!manifeste) return echec(std::move(manifeste.error()).contexte(mp::contexte_manifeste_pack_illisible()));
  const mp::IndexZst index = lire_index_zst_serveur(agent, base);
  const mp::PlaceStockage interne = place_interne(packs.chemins);
  const mp::ComptesEstimation c =
      mp::compter_estimation(manifeste->fichiers, index, mp::trouver_dossier_telechargements(interne, pack));

  // Stays null when no speed could be measured; the estimate is still returned with its sizes.
  Json debit = nullptr;
  if (c.echantillon && c.echantillon->second > 0) {
    using horloge = std::chrono::steady_clock;
    // The end of a range is inclusive, hence the minus one: a sample of 5,000 bytes asks for
    // 0-4999, and a larger one stops at byte 16,777,215. The test for a size above zero keeps the
    // subtraction from wrapping.
    const std::uint64_t fin = std::min<std::uint64_t>(c.echantillon->second, 16u << 20) - 1;
    std::optional<horloge::time_point> t0;
    std::uint64_t recus = 0;
    plateforme::RecepteurFluxHttp recepteur;
    recepteur.statut = [&](long statut) -> Resultat<void> {
      // The clock starts at the accepted status, so connection time does not lower the speed. An
      // error status leaves it unset, and no speed is given.
      if (statut < 400) t0 = horloge::now();
      return {};
    };
    recepteur.bloc = [&](std::span<const std::uint8_t> bloc) -> Resultat<void> {
      recus += bloc.size();
      return {};
    };
    // Ends the sample after four seconds; the interruption this causes is accepted as a normal end
    // just below.
    recepteur.arreter = [&] { return t0 && horloge::now() - *t0 >= std::chrono::seconds(4); };
    const auto reponse = agent.obtenir_flux(base + "/" + mp::encoder_espaces_url(c.echantillon->first),
                                            {{"Range", "bytes=0-" + std::to_string(fin)}}, recepteur);
    // A transfer that broke off still counts if it delivered some bytes, since they were timed
    // like the others.
    const bool ecoule = reponse || reponse.error().texte() == plateforme::kTransfertInterrompu || recus > 0;
    if (t0 && ecoule) {
      // For example, 8,000,000 bytes in 4 seconds give 2,000,000 bytes per second. A zero count or
      // duration leaves the speed null and avoids a division by zero.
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

// Gathers the argument and every state first, so a missing one ends the command before any work is
// queued.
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
  // The first function does the long work and the second answers the page with its result. The
  // foyer and parametres pointers must stay valid until the first has run, and the request moves
  // into the second, so it cannot be used after this call.
  plateforme::executer_bloquant(
      [id = std::move(*id), packs, assistant, itineraires, foyer, parametres] {
        // Each lock is held only while its value is copied.
        const std::string adresse = copier_parametres(*parametres).packs.adresse;
        // Read when the work starts, not when the command arrives, so the download uses the
        // settings of that moment.
        const std::string territoire(code_territoire_packs(*foyer));
        return telecharger_pack_bloquant(poignee_application(), id, *packs, *assistant, *itineraires, adresse,
                                         territoire);
      },
      [requete = std::move(requete)](Resultat<mp::Installation> installation) mutable { repondre(requete, installation); });
}

// Needs neither the assistant nor the route service, because an estimate installs nothing and
// stops nothing.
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
