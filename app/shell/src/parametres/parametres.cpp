/*
 * Keeps the settings in two files, a main one and a personal one that is encrypted when its folder
 * has a key, and shows them to the page as one `Parametres`. `parametres_au_demarrage` first
 * settles an interrupted save or move, then loads the main file with default personal values;
 * `charger_parametres` adds the personal ones once their folder is open. A save splits the record
 * again and swaps both files in. `EtatParametres` holds the shared copy under a lock, with a flag
 * telling whether the personal values are loaded.
 */
#include "parametres/parametres.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "langue.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "secret.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using lecture::membre;

// --- Records ---

std::vector<std::string> messages_rapides_par_defaut() {
  // A stored list counts as the default only when it equals this one or the English one entirely.
  // After a change of wording here, lists saved with the former wording are taken for the user's
  // own.
  return {"Bien reçu", "RAS, tout va bien", "En route vers le point de rendez-vous",
          "Arrivé, j'attends", "Vacation radio dans une heure"};
}

std::vector<std::string> messages_rapides_anglais() {
  return {"Received", "All clear, all is well", "On my way to the meeting point", "Arrived, waiting",
          "Radio check-in in one hour"};
}

// Swaps only an untouched default list: with `anglais` true, the five French sentences come out in
// English, and with false the reverse. A list with a single sentence changed, added, removed or
// moved is returned as it is.
std::vector<std::string> messages_rapides_affiches(std::vector<std::string> messages, bool anglais) {
  const auto francais = messages_rapides_par_defaut();
  const auto en = messages_rapides_anglais();
  if (messages != francais && messages != en) return messages;
  return anglais ? en : francais;
}

Messagerie messagerie_par_defaut() {
  return {};
}
Parametres parametres_par_defaut() {
  return {};
}
Personnels personnels_par_defaut() {
  return {};
}

namespace {

// A single-precision real in the shortest decimal form that reads back to the
// same float (-38.0, 0.1), not the longer form of its double widening.
Json json_reel_simple(float f) {
  if (!std::isfinite(f)) return nullptr;
  char tampon[32];
  // Widened directly, 0.1f would be written 0.10000000149011612; passing through the text "0.1"
  // gives the double 0.1. `to_chars` writes no final zero, hence the string built before `strtod`.
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, f).ptr;
  return std::strtod(std::string(tampon, fin).c_str(), nullptr);
}

Json json_reel_optionnel(const std::optional<double>& r) {
  if (!r || !std::isfinite(*r)) return nullptr;
  return *r;
}

// Null keeps "never chosen" distinct from an explicit false.
Json json_booleen_optionnel(const std::optional<bool>& b) {
  if (!b) return nullptr;
  return *b;
}

}  // namespace

// The keys written here must stay the same as those in the matching `lire` below, since a saved
// file is read back through it. A renamed key has to change in both.
void to_json(Json& j, const Messagerie& m) {
  j = Json{{"indicatif", m.indicatif},
           {"port", m.port},
           {"nom_module", m.nom_module},
           {"prereglage", m.prereglage},
           {"partager_position", m.partager_position},
           {"intervalle_position_min", m.intervalle_position_min},
           {"messages_rapides", m.messages_rapides},
           {"latitude", json_reel_optionnel(m.latitude)},
           {"longitude", json_reel_optionnel(m.longitude)},
           {"port_gps", m.port_gps},
           {"station_de_base", m.station_de_base},
           {"wifi_local", m.wifi_local}};
}

void to_json(Json& j, const Transcription& t) {
  j = Json{{"entree", t.entree},
           {"seuil_db", json_reel_simple(t.seuil_db)},
           {"silence_ms", t.silence_ms},
           {"duree_max_s", t.duree_max_s},
           {"canal", t.canal},
           {"vocabulaire", t.vocabulaire},
           {"conserver_audio", t.conserver_audio}};
}

void to_json(Json& j, const MisesAJour& m) {
  j = Json{{"accepter_non_signes", m.accepter_non_signes}};
}

void to_json(Json& j, const Packs& p) {
  j = Json{{"adresse", p.adresse}};
}

void to_json(Json& j, const Securite& s) {
  j = Json{{"masquer_ecran", json_booleen_optionnel(s.masquer_ecran)}};
}

void to_json(Json& j, const Parametres& p) {
  j = Json{{"messagerie", p.messagerie},     {"transcription", p.transcription},
           {"mises_a_jour", p.mises_a_jour}, {"packs", p.packs},
           {"securite", p.securite},         {"notifications", p.notifications}};
}

void to_json(Json& j, const Personnels& p) {
  j = Json{{"indicatif", p.indicatif},
           {"latitude", json_reel_optionnel(p.latitude)},
           {"longitude", json_reel_optionnel(p.longitude)},
           {"messages_rapides", p.messages_rapides},
           {"canal_ecoute", p.canal_ecoute},
           {"vocabulaire", p.vocabulaire},
           {"adresse_packs", p.adresse_packs}};
}

lecture::Lu<void> lire(const Json& v, Messagerie& m) {
  const lecture::Membre membres[] = {
      membre("indicatif", m.indicatif),
      membre("port", m.port),
      membre("nom_module", m.nom_module),
      membre("prereglage", m.prereglage),
      membre("partager_position", m.partager_position),
      membre("intervalle_position_min", m.intervalle_position_min),
      membre("messages_rapides", m.messages_rapides),
      membre("latitude", m.latitude),
      membre("longitude", m.longitude),
      membre("port_gps", m.port_gps),
      membre("station_de_base", m.station_de_base),
      membre("wifi_local", m.wifi_local),
  };
  return lecture::lire_struct(v, "Messagerie", membres);
}

lecture::Lu<void> lire(const Json& v, Transcription& t) {
  const lecture::Membre membres[] = {
      membre("entree", t.entree),
      membre("seuil_db", t.seuil_db),
      membre("silence_ms", t.silence_ms),
      membre("duree_max_s", t.duree_max_s),
      membre("canal", t.canal),
      membre("vocabulaire", t.vocabulaire),
      membre("conserver_audio", t.conserver_audio),
  };
  return lecture::lire_struct(v, "Transcription", membres);
}

lecture::Lu<void> lire(const Json& v, MisesAJour& m) {
  const lecture::Membre membres[] = {membre("accepter_non_signes", m.accepter_non_signes)};
  // The result is held back so that the flag is cleared whether the reading succeeded or not.
  auto lu = lecture::lire_struct(v, "MisesAJour", membres);
  // Update packages are always checked: a stored "true" is never taken.
  m.accepter_non_signes = false;
  return lu;
}

lecture::Lu<void> lire(const Json& v, Packs& p) {
  const lecture::Membre membres[] = {membre("adresse", p.adresse)};
  return lecture::lire_struct(v, "Packs", membres);
}

lecture::Lu<void> lire(const Json& v, Securite& s) {
  const lecture::Membre membres[] = {membre("masquer_ecran", s.masquer_ecran)};
  return lecture::lire_struct(v, "Securite", membres);
}

lecture::Lu<void> lire(const Json& v, Parametres& p) {
  const lecture::Membre membres[] = {
      membre("messagerie", p.messagerie),     membre("transcription", p.transcription),
      membre("mises_a_jour", p.mises_a_jour), membre("packs", p.packs),
      membre("securite", p.securite),         membre("notifications", p.notifications),
  };
  return lecture::lire_struct(v, "Parametres", membres);
}

lecture::Lu<void> lire(const Json& v, Personnels& p) {
  const lecture::Membre membres[] = {
      membre("indicatif", p.indicatif),         membre("latitude", p.latitude),
      membre("longitude", p.longitude),         membre("messages_rapides", p.messages_rapides),
      membre("canal_ecoute", p.canal_ecoute),   membre("vocabulaire", p.vocabulaire),
      membre("adresse_packs", p.adresse_packs),
  };
  return lecture::lire_struct(v, "Personnels", membres);
}

// Reads into a fresh record, so a value refused halfway never leaves a partly filled one with the
// caller.
lecture::Lu<Parametres> lire_parametres_valeur(const Json& valeur) {
  Parametres p;
  auto lu = lire(valeur, p);
  if (!lu) return std::unexpected(std::move(lu.error()));
  return p;
}

// The bridge to the JSON library's own conversions, which report by exception: the reader's error
// text becomes a `type_error`. `p` is assigned only after a full read and keeps its former content
// on a throw.
void from_json(const Json& j, Parametres& p) {
  auto lu = lire_parametres_valeur(j);
  if (!lu) throw Json::type_error::create(302, lu.error().texte(), &j);
  p = std::move(*lu);
}

// --- Files ---

std::string ecrire_parametres_json(const Parametres& p) {
  return json_joli(Json(p));
}

std::string ecrire_parametres_personnels_json(const Personnels& p) {
  return json_joli(Json(p));
}

namespace {

// Keeps a refused settings file as "<name>.illisible" before a save can
// overwrite it.
void mettre_de_cote(const fs::path& chemin) {
  fs::path illisible = chemin;
  illisible += ".illisible";
  std::error_code ec;
  fs::rename(chemin, illisible, ec);
  if (ec) {
    std::cerr << "Réglages : " << texte_chemin(chemin)
              << " est illisible et n'a pas pu être mis de côté : " << ec.message() << std::endl;
  } else {
    synchroniser_dossier(chemin.parent_path());
    std::cerr << "Réglages : " << texte_chemin(chemin) << " est illisible ; il est conservé sous "
              << texte_chemin(illisible) << "." << std::endl;
  }
}

// Text that is not valid JSON and JSON that does not fit `T` give the same empty result. The type
// of `record` picks the `lire` overload.
template <class T>
std::optional<T> lire_record_strict(std::span<const std::uint8_t> texte) {
  const auto valeur = lecture::analyser_strict(texte);
  if (!valeur) return std::nullopt;
  T record;
  if (!lire(*valeur, record)) return std::nullopt;
  return record;
}

}  // namespace

// Empty in three cases: no file, a file that could not be read, and a content refused by the
// parser or the record reader. Only the last sets the file aside, since a read error says nothing
// about its content.
std::optional<Parametres> lire_parametres_json(const fs::path& chemin) {
  auto lu = lire_fichier(chemin);
  if (!lu || !lu->has_value()) return std::nullopt;
  auto parametres = lire_record_strict<Parametres>(**lu);
  if (!parametres) mettre_de_cote(chemin);
  return parametres;
}

std::optional<Personnels> lire_parametres_personnels_json(std::span<const std::uint8_t> texte) {
  return lire_record_strict<Personnels>(texte);
}

namespace {

// Gives the personal values only when the file's form matches its folder: with a key it must start
// with the magic line and decrypt, without a key it must be plain. A locked folder, a missing
// file, a mismatch or a failed decryption all give an empty result, and the file is left where it
// is.
std::optional<Personnels> lire_fichier_personnels(const fs::path& chemin,
                                                  const moteur::AccesDossier& acces) {
  if (acces.genre == moteur::AccesDossier::Genre::Verrouille) return std::nullopt;
  auto lu = lire_fichier(chemin);
  if (!lu || !lu->has_value()) return std::nullopt;
  const Octets& contenu = **lu;
  const bool chiffre = moteur::commence_par_ligne_magique(contenu);
  if (!acces.cle) {
    if (chiffre) return std::nullopt;
    return lire_parametres_personnels_json(contenu);
  }
  // In a protected folder a plain file is not ours: someone put it there.
  if (!chiffre) return std::nullopt;
  auto clair = moteur::dechiffrer_contenu(*acces.cle, contenu);
  if (!clair) return std::nullopt;
  auto personnels = lire_parametres_personnels_json(*clair);
  // The decrypted bytes are wiped only after parsing, which reads them, and whether or not the
  // parsing succeeded. The values themselves live on in `personnels`.
  effacer_memoire(clair->data(), clair->size());
  return personnels;
}

}  // namespace

std::optional<Personnels> lire_fichier_personnels(const fs::path& chemin) {
  return lire_fichier_personnels(chemin, moteur::chercher_cle_dossier(chemin));
}

// Together with `appliquer_parametres_personnels`, this defines which fields are personal, and
// both must cover the same seven. A field copied here but not overwritten there would stay in
// clear in the main file after a save.
Personnels extraire_parametres_personnels(const Parametres& p) {
  return Personnels{.indicatif = p.messagerie.indicatif,
                    .latitude = p.messagerie.latitude,
                    .longitude = p.messagerie.longitude,
                    .messages_rapides = p.messagerie.messages_rapides,
                    .canal_ecoute = p.transcription.canal,
                    .vocabulaire = p.transcription.vocabulaire,
                    .adresse_packs = p.packs.adresse};
}

// Used both ways: with loaded values it completes a record, and with `personnels_par_defaut()` it
// strips the personal values from one about to be written or shown.
void appliquer_parametres_personnels(Personnels personnels, Parametres& p) {
  p.messagerie.indicatif = std::move(personnels.indicatif);
  p.messagerie.latitude = personnels.latitude;
  p.messagerie.longitude = personnels.longitude;
  p.messagerie.messages_rapides = std::move(personnels.messages_rapides);
  p.transcription.canal = std::move(personnels.canal_ecoute);
  p.transcription.vocabulaire = std::move(personnels.vocabulaire);
  p.packs.adresse = std::move(personnels.adresse_packs);
}

bool parametres_personnels_egaux(const Personnels& a, const Personnels& b) {
  // Reals compare as numbers: NaN equals nothing, 0 equals -0.
  return a == b;
}

// `replace_extension` drops the last extension first, so "parametres.json" becomes
// "parametres.json.clair" and not "parametres.json.json.clair".
fs::path chemin_copie_claire(const fs::path& chemin_parametres) {
  fs::path clair = chemin_parametres;
  clair.replace_extension(".json.clair");
  return clair;
}

// --- State and save ---

EtatParametres::EtatParametres(fs::path chemin_parametres, fs::path chemin_personnels,
                               Parametres parametres)
    : chemin_parametres_(std::move(chemin_parametres)),
      chemin_personnels_(std::move(chemin_personnels)),
      contenu_{std::move(parametres), false} {}

// Returns a copy made under the lock, so the caller can work on it while another thread saves.
Parametres copier_parametres(EtatParametres& etat) {
  return etat.sous_verrou([](const EtatParametres::Contenu& c) { return c.parametres; });
}

Refus refus_personnels_verrouilles() { return moteur::refus_dossier_verrouille(); }

namespace {

// A real that is not finite would be written as null, which the reader
// refuses: the whole file would be lost at the next start.
Resultat<void> verifier_reels(const Parametres& p) {
  const auto refus = [](std::string_view champ) {
    return echec(Refus{"Réglage non valable : " + std::string(champ) + " doit être un nombre fini.",
                       "Invalid setting: " + std::string(champ) + " must be a finite number."});
  };
  if (!std::isfinite(p.transcription.seuil_db)) return refus("transcription.seuil_db");
  if (p.messagerie.latitude && !std::isfinite(*p.messagerie.latitude)) {
    return refus("messagerie.latitude");
  }
  if (p.messagerie.longitude && !std::isfinite(*p.messagerie.longitude)) {
    return refus("messagerie.longitude");
  }
  return {};
}

Resultat<void> ecrire_texte(const fs::path& chemin, std::string_view texte, const Cle32* cle) {
  return moteur::ecrire_fichier_atomique(
      chemin, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()), cle);
}

}  // namespace

// The suffix is appended to the whole name, "a.json" giving "a.json.suivant". The new version thus
// lies in its target's folder, where a rename can replace the target in one step.
fs::path chemin_suivant(const fs::path& fichier) {
  fs::path suivant = fichier;
  suivant += ".suivant";
  return suivant;
}

fs::path chemin_bascule(const fs::path& chemin_parametres) {
  return chemin_parametres.parent_path() / "parametres.bascule";
}

namespace {

// Renames each written "<file>.suivant" over its file, then removes the mark.
Resultat<void> basculer(const fs::path& bascule, const std::vector<fs::path>& fichiers) {
  std::error_code ec;
  for (const fs::path& f : fichiers) {
    if (!fs::exists(chemin_suivant(f), ec)) continue;
    fs::rename(chemin_suivant(f), f, ec);
    if (ec) return echec(Erreur::systeme(ec).contexte("renommage de " + texte_chemin(f)));
  }
  // The renames must reach the disk before the mark disappears. With the mark gone and a rename
  // lost, the next start would take the save for undecided and delete the remaining ".suivant".
  synchroniser_dossier(bascule.parent_path());
  fs::remove(bascule, ec);
  if (ec) return echec(Erreur::systeme(ec).contexte("suppression de " + texte_chemin(bascule)));
  synchroniser_dossier(bascule.parent_path());
  return {};
}

// Also removes the temporary file that an interrupted write of the ".suivant" may have left.
// Errors are ignored, as a file that does not exist is the usual case.
void abandonner_suivants(const std::vector<fs::path>& fichiers) {
  std::error_code ec;
  for (const fs::path& f : fichiers) {
    fs::remove(chemin_suivant(f), ec);
    fs::remove(chemin_provisoire(chemin_suivant(f)), ec);
  }
}

}  // namespace

// The mark alone decides. Without it, any ".suivant" belongs to a save that was never decided and
// is deleted; with it, the new versions were all written and are put in place. This must run
// before the settings files are read.
void finir_bascule_parametres(const fs::path& chemin_parametres, const fs::path& chemin_personnels) {
  const fs::path bascule = chemin_bascule(chemin_parametres);
  std::error_code ec;
  if (!fs::exists(bascule, ec)) {
    abandonner_suivants({chemin_personnels, chemin_parametres});
    return;
  }
  if (auto fait = basculer(bascule, {chemin_personnels, chemin_parametres}); !fait) {
    std::cerr << "Réglages : enregistrement interrompu impossible à terminer : "
              << fait.error().texte() << std::endl;
  }
}

// A save spans two files, the main one and the encrypted personal one: both
// new files are written beside their targets first, then the mark makes the
// save decided, then the renames carry it out. Cut before the mark, nothing
// changed; after it, the next start finishes the renames. Never one file new
// and the other old.
Resultat<void> sauver_parametres(EtatParametres& etat, Parametres nouveau) {
  // Cleared here as well as in `lire`, because a caller can pass a record that was not read from
  // JSON.
  nouveau.mises_a_jour.accepter_non_signes = false;
  // The lock is held until the renames are over: two saves at once would write to the same
  // ".suivant" names and the same mark.
  return etat.sous_verrou([&](EtatParametres::Contenu& contenu) -> Resultat<void> {
    // Checked before anything is written. It also keeps NaN out of the comparison below, where it
    // would make unchanged values look different.
    KAVELO_ESSAYER(verifier_reels(nouveau));
    const Personnels personnels = extraire_parametres_personnels(nouveau);
    std::vector<fs::path> fichiers;  // those whose new version is written

    if (contenu.personnels_disponibles) {
      // The folder is asked again at each save, because it may have been locked since the personal
      // values were loaded.
      const moteur::AccesDossier acces = moteur::chercher_cle_dossier(etat.chemin_personnels());
      if (acces.genre == moteur::AccesDossier::Genre::Verrouille) {
        return echec(refus_personnels_verrouilles());
      }
      auto ecrit = ecrire_texte(chemin_suivant(etat.chemin_personnels()),
                                ecrire_parametres_personnels_json(personnels),
                                acces.cle ? &*acces.cle : nullptr);
      if (!ecrit) {
        abandonner_suivants({etat.chemin_personnels()});
        return ecrit;
      }
      fichiers.push_back(etat.chemin_personnels());
    } else if (!parametres_personnels_egaux(extraire_parametres_personnels(contenu.parametres),
                                            personnels)) {
      return echec(refus_personnels_verrouilles());
    }

    // The main file is written without a key, so its copy of the record gets default personal
    // values first. `nouveau` keeps the real ones for the memory.
    Parametres principal = nouveau;
    appliquer_parametres_personnels(personnels_par_defaut(), principal);
    fichiers.push_back(etat.chemin_parametres());
    const fs::path bascule = chemin_bascule(etat.chemin_parametres());
    auto ecrit = ecrire_texte(chemin_suivant(etat.chemin_parametres()),
                              ecrire_parametres_json(principal), nullptr);
    // The mark comes last, after both new versions are complete. Until it exists a failure can
    // still drop them all, which is what the next block does.
    if (ecrit) ecrit = kavelo::ecrire_fichier_atomique(bascule, std::string_view("parametres\n"));
    if (!ecrit) {
      abandonner_suivants(fichiers);
      return ecrit;
    }
    KAVELO_ESSAYER(basculer(bascule, fichiers));
    // The memory changes only once the files are in place, so a save that returns an error leaves
    // the shared copy as it was.
    contenu.parametres = std::move(nouveau);
    return {};
  });
}

// To be called when the personal folder may have been opened or locked. When locked, the personal
// values in memory go back to their defaults and later changes to them are refused. When open, the
// main file is read again and completed with the personal one.
Resultat<void> charger_parametres(EtatParametres& etat) {
  return etat.sous_verrou([&](EtatParametres::Contenu& contenu) -> Resultat<void> {
    const moteur::AccesDossier acces = moteur::chercher_cle_dossier(etat.chemin_personnels());
    if (acces.genre == moteur::AccesDossier::Genre::Verrouille) {
      appliquer_parametres_personnels(personnels_par_defaut(), contenu.parametres);
      contenu.personnels_disponibles = false;
      return {};
    }
    // Read again from the file rather than taken from memory, where `parametres_au_demarrage` has
    // put default personal values: this is how values still in clear in the main file are found.
    Parametres base = lire_parametres_json(etat.chemin_parametres()).value_or(contenu.parametres);
    const Personnels p0 = extraire_parametres_personnels(base);
    const bool clair = !parametres_personnels_egaux(p0, personnels_par_defaut());

    // A readable personal file wins over values left in clear in the main one; those serve only
    // when it gives nothing.
    std::optional<Personnels> personnels = lire_fichier_personnels(etat.chemin_personnels(), acces);
    if (!personnels) {
      // A damaged personal file stays until the next save, unless values
      // still in clear in the main file can take its place now.
      if (clair) {
        // The personal file is written before the main one is stripped, so that the values are in
        // at least one file at any moment.
        KAVELO_ESSAYER(ecrire_texte(etat.chemin_personnels(), ecrire_parametres_personnels_json(p0),
                                    acces.cle ? &*acces.cle : nullptr));
      }
      // Without a personal file, `p0` holds the values found in the main file, or the defaults
      // when there were none.
      personnels = p0;
    }

    if (clair) {
      // The personal values are saved apart now: take them out of the main
      // file, keeping it whole under another name until the new one is there.
      const fs::path copie = chemin_copie_claire(etat.chemin_parametres());
      std::error_code ec;
      if (fs::exists(etat.chemin_parametres(), ec)) {
        // Three steps that can be cut anywhere: rename to the copy, write the stripped file, erase
        // the copy. Cut after the first, only the copy exists and the next start renames it back;
        // cut after the second, both exist and the copy is erased.
        fs::rename(etat.chemin_parametres(), copie, ec);
        if (ec) {
          return echec(Erreur::systeme(ec).contexte("renommage de " +
                                                    texte_chemin(etat.chemin_parametres())));
        }
      }
      Parametres sans = base;
      appliquer_parametres_personnels(personnels_par_defaut(), sans);
      KAVELO_ESSAYER(ecrire_texte(etat.chemin_parametres(), ecrire_parametres_json(sans), nullptr));
      KAVELO_ESSAYER(moteur::effacer_fichier_surement(copie));
    }

    appliquer_parametres_personnels(std::move(*personnels), base);
    contenu.parametres = std::move(base);
    contenu.personnels_disponibles = true;
    return {};
  });
}

// The order matters: the interrupted save is settled first, then the interrupted move, and only
// then is the main file read. Missing or refused settings give the defaults.
Parametres parametres_au_demarrage(const fs::path& chemin_parametres) {
  // A save cut short: finished when it was decided, dropped when it was not.
  finir_bascule_parametres(chemin_parametres,
                           chemin_parametres.parent_path() / kFichierPersonnels);
  // A move of personal values interrupted between its rename and its
  // deletion: the clear copy is either redundant or the only settings left.
  const fs::path clair = chemin_copie_claire(chemin_parametres);
  std::error_code ec;
  if (fs::exists(clair, ec)) {
    // The main file is back only if the stripped version was fully written, and by then the
    // personal values had their own file: the copy adds nothing. Without the main file, the copy
    // becomes it again.
    if (fs::exists(chemin_parametres, ec)) {
      (void)moteur::effacer_fichier_surement(clair);
    } else {
      fs::rename(clair, chemin_parametres, ec);
    }
  }
  Parametres parametres = lire_parametres_json(chemin_parametres).value_or(parametres_par_defaut());
  // Only the record in memory loses its personal values; the file is not rewritten, and
  // `charger_parametres` can still find them there.
  appliquer_parametres_personnels(personnels_par_defaut(), parametres);
  return parametres;
}

// --- Commands ---

void definir_langue(RequetePage requete) {
  auto langue = lire_argument<std::string>(requete, "langue");
  if (!langue) return rejeter(requete, langue.error());
  choisir_langue(*langue);
  repondre_null(requete);
}

void lire_parametres(RequetePage requete, EtatParametres& etat) {
  Parametres p = copier_parametres(etat);
  // Translates the copy and not the shared state: the stored list does not depend on the language.
  p.messagerie.messages_rapides = messages_rapides_affiches(std::move(p.messagerie.messages_rapides), anglais());
  repondre_json(requete, Json(p));
}

namespace {

// Reads `valeur` and saves it; gives the saved GPS port.
Resultat<std::string> sauver_valeur(RequetePage& requete, EtatParametres& etat) {
  // A key the page gave twice keeps its last value, as the parsed body has it.
  requete.doublons.clear();
  auto valeur = lire_argument<Parametres>(requete, "valeur");
  if (!valeur) return echec(std::move(valeur.error()));
  auto& rapides = valeur->messagerie.messages_rapides;
  // The reverse of what `lire_parametres` does: default messages are stored in French whatever the
  // language shown. Otherwise an untouched English list would differ from the stored French one,
  // and the save would be refused while the personal values are unavailable.
  rapides = messages_rapides_affiches(std::move(rapides), false);
  // Copied out before the record is moved into the save.
  std::string port_gps = valeur->messagerie.port_gps;
  KAVELO_ESSAYER(sauver_parametres(etat, std::move(*valeur)));
  return port_gps;
}

}  // namespace

// Does every step in the calling thread, with the GPS relaunch given by the caller; an empty
// `relance_gps` skips it. The settings stay saved if the relaunch fails, and only the answer
// becomes an error.
void enregistrer_parametres(RequetePage requete, EtatParametres& etat,
                            const RelanceGps& relance_gps) {
  auto port_gps = sauver_valeur(requete, etat);
  if (!port_gps) return rejeter(requete, port_gps.error());
  if (relance_gps) {
    auto relance = relance_gps(*port_gps);
    if (!relance) return rejeter(requete, relance.error());
  }
  repondre_null(requete);
}

void lire_parametres(RequetePage requete) {
  auto* etat = etat_commande<EtatParametres>(requete, "parametres");
  if (etat != nullptr) lire_parametres(std::move(requete), *etat);
}

// The form used by the page: the state and the GPS relaunch come from the registry, and the
// relaunch gets a blocking job of its own after the save. The request moves along with the work,
// and the last callback answers it.
void lancer_enregistrer_parametres(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto* etat = etat_commande<EtatParametres>(requete, "parametres");
    if (etat == nullptr) return;
    auto port_gps = sauver_valeur(requete, *etat);
    if (!port_gps) return rejeter(requete, port_gps.error());
    const auto* gps = registre_etats().trouver<RelanceLecteurGps>();
    // With no GPS relaunch registered, the save alone is the whole command and is answered at
    // once.
    if (gps == nullptr || !gps->relancer) return repondre_null(requete);
    plateforme::executer_bloquant(
        [relancer = gps->relancer, port = std::move(*port_gps)]() -> Resultat<void> {
          // An exception is turned into an error result, so that the page gets a rejection naming
          // the GPS relaunch.
          try {
            return relancer(port);
          } catch (const std::exception& e) {
            return echec(Erreur(e.what()).contexte("relance du lecteur GPS"));
          }
        },
        [requete = std::move(requete)](Resultat<void> relance) mutable {
          repondre_vide(requete, relance);
        });
  });
}

// The files are settled and read before the state exists, so no command can see it half loaded. It
// starts with the personal values marked as not loaded, until `charger_parametres` runs.
std::shared_ptr<EtatParametres> creer_etat_parametres(const fs::path& donnees) {
  return std::make_shared<EtatParametres>(donnees / kFichierParametres,
                                          donnees / kFichierPersonnels,
                                          parametres_au_demarrage(donnees / kFichierParametres));
}

}  // namespace kavelo::app
