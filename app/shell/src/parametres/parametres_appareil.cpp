/*
 * Turns the device record into JSON and back, holds it behind one lock, and answers the page's
 * commands on it. At start, charger_reglages_appareil reads the file, sets the power-saving flag
 * and builds the state. A save from the page is parsed, clamped, written to disk, then held, and a
 * changed assistant tier is handed over last. The order matters: a failed write returns before the
 * held record or the flag has changed. The enum word tables serve both directions, so what is
 * written can be read back.
 */
#include "parametres/parametres_appareil.hpp"

#include <algorithm>

#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "economie.hpp"
#include "fichier_atomique.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using lecture::membre;
using lecture::Mot;

namespace {

// A new enumerator needs its row here as well: without one it would be written as the first word
// of the table, and no word would read back as it. The same holds for the three tables below.
constexpr Mot<ModeEconomie> kModes[] = {
    {"non", ModeEconomie::non}, {"oui", ModeEconomie::oui}, {"batterie", ModeEconomie::batterie}};
// The stored word can differ from the enumerator: extraits_seuls is written "extraits-seuls", with
// a hyphen.
constexpr Mot<PalierAssistant> kPaliers[] = {{"complet", PalierAssistant::complet},
                                             {"leger", PalierAssistant::leger},
                                             {"minimal", PalierAssistant::minimal},
                                             {"extraits-seuls", PalierAssistant::extraits_seuls}};
constexpr Mot<LangueAppareil> kLangues[] = {{"fr", LangueAppareil::fr}, {"en", LangueAppareil::en}};
constexpr Mot<FormatHorloge> kHorloges[] = {{"lisible", FormatHorloge::lisible},
                                            {"groupe-date-heure", FormatHorloge::groupe_date_heure},
                                            {"masquee", FormatHorloge::masquee}};

// Linear search by value; the array reference lets the compiler deduce the table's length. The
// returned view points into the table's literals, so it stays valid.
template <class E, std::size_t N>
std::string_view texte_mot(E valeur, const Mot<E> (&mots)[N]) {
  for (const auto& m : mots) {
    if (m.valeur == valeur) return m.texte;
  }
  // Reached when no row matches. The first row then stands in, so the order of a table also picks
  // its fallback: "non" for kModes, "complet" for kPaliers.
  return mots[0].texte;
}

}  // namespace

void to_json(Json& j, ModeEconomie m) {
  j = texte_mot(m, kModes);
}
void to_json(Json& j, PalierAssistant p) {
  j = texte_mot(p, kPaliers);
}
void to_json(Json& j, LangueAppareil l) {
  j = texte_mot(l, kLangues);
}
void to_json(Json& j, FormatHorloge h) {
  j = texte_mot(h, kHorloges);
}

// The reverse of to_json over the same table; a refusal is passed to the caller.
lecture::Lu<void> lire(const Json& v, ModeEconomie& m) {
  return lecture::lire_enumeration(v, m, kModes);
}
lecture::Lu<void> lire(const Json& v, PalierAssistant& p) {
  return lecture::lire_enumeration(v, p, kPaliers);
}
lecture::Lu<void> lire(const Json& v, LangueAppareil& l) {
  return lecture::lire_enumeration(v, l, kLangues);
}
lecture::Lu<void> lire(const Json& v, FormatHorloge& h) {
  return lecture::lire_enumeration(v, h, kHorloges);
}

void to_json(Json& j, const ReglagesAppareil& r) {
  // An absent optional is written as null instead of being left out, so the object has the same
  // members whatever the user has chosen.
  const auto optionnel = [](const auto& o) { return o ? Json(*o) : Json(nullptr); };
  j = Json{{"nuit", r.nuit},
           {"intensite_nuit", r.intensite_nuit},
           {"economie", r.economie},
           {"seuil_batterie", r.seuil_batterie},
           {"veille_ia_min", r.veille_ia_min},
           {"statut_sos", r.statut_sos},
           {"sos_volume", r.sos_volume},
           {"touche_sos", optionnel(r.touche_sos)},
           {"touche_dictee_assistant", optionnel(r.touche_dictee_assistant)},
           {"touche_dictee_radio", optionnel(r.touche_dictee_radio)},
           {"raccourcis_dictee", r.raccourcis_dictee},
           {"verrou_arriere_plan_s", r.verrou_arriere_plan_s},
           {"bruitages", r.bruitages},
           {"vibrations", r.vibrations},
           {"bip_evenements", r.bip_evenements},
           {"vibrations_evenements", r.vibrations_evenements},
           {"palier_ia", optionnel(r.palier_ia)},
           {"taille_texte", r.taille_texte},
           {"langue", optionnel(r.langue)},
           {"horloge", r.horloge},
           {"horloge_utc", r.horloge_utc}};
}

// Pairs each JSON name with the field it fills. The names must match those of to_json above: one
// changed on a single side would make saved values unreadable under their name.
lecture::Lu<void> lire(const Json& v, ReglagesAppareil& r) {
  const lecture::Membre membres[] = {
      membre("nuit", r.nuit),
      membre("intensite_nuit", r.intensite_nuit),
      membre("economie", r.economie),
      membre("seuil_batterie", r.seuil_batterie),
      membre("veille_ia_min", r.veille_ia_min),
      membre("statut_sos", r.statut_sos),
      membre("sos_volume", r.sos_volume),
      membre("touche_sos", r.touche_sos),
      membre("touche_dictee_assistant", r.touche_dictee_assistant),
      membre("touche_dictee_radio", r.touche_dictee_radio),
      membre("raccourcis_dictee", r.raccourcis_dictee),
      membre("verrou_arriere_plan_s", r.verrou_arriere_plan_s),
      membre("bruitages", r.bruitages),
      membre("vibrations", r.vibrations),
      membre("bip_evenements", r.bip_evenements),
      membre("vibrations_evenements", r.vibrations_evenements),
      membre("palier_ia", r.palier_ia),
      membre("taille_texte", r.taille_texte),
      membre("langue", r.langue),
      membre("horloge", r.horloge),
      membre("horloge_utc", r.horloge_utc),
  };
  return lecture::lire_struct(v, "ReglagesAppareil", membres);
}

// Reads into a local record first, so a refusal throws with `r` untouched. 302 is the JSON
// library's own id for a type error.
void from_json(const Json& j, ReglagesAppareil& r) {
  ReglagesAppareil lu;
  auto resultat = lire(j, lu);
  if (!resultat) throw Json::type_error::create(302, resultat.error().texte(), &j);
  r = std::move(lu);
}

std::string ecrire_appareil_json(const ReglagesAppareil& r) {
  return json_joli(Json(r));
}

std::optional<ReglagesAppareil> lire_appareil_json(const fs::path& chemin) {
  auto lu = lire_fichier(chemin);
  // Two layers to check: the read itself may have failed, or it may have succeeded with no content
  // to give. Both end as none.
  if (!lu || !lu->has_value()) return std::nullopt;
  const auto valeur = lecture::analyser_strict(**lu);
  if (!valeur) return std::nullopt;
  // Starts from the defaults; if the read is refused, this local record is dropped with whatever
  // it had received.
  ReglagesAppareil r;
  if (!lire(*valeur, r)) return std::nullopt;
  return r;
}

// Out-of-range values are moved to the nearest bound, not refused: a text size of 250 becomes 200,
// and a veille_ia_min of 0 becomes 1. The other members pass through unchanged.
ReglagesAppareil borner_reglages_appareil(ReglagesAppareil r) {
  r.intensite_nuit = std::clamp<std::uint8_t>(r.intensite_nuit, 10, 100);
  r.seuil_batterie = std::clamp<std::uint8_t>(r.seuil_batterie, 5, 80);
  r.veille_ia_min = std::clamp<std::uint32_t>(r.veille_ia_min, 1, 60);
  r.taille_texte = std::clamp<std::uint16_t>(r.taille_texte, 80, 200);
  return r;
}

// --- State ---

EtatAppareil::EtatAppareil(fs::path chemin_appareil, ReglagesAppareil reglages,
                           ChangementPalier changer_palier_ia)
    : chemin_appareil_(std::move(chemin_appareil)),
      changer_palier_ia_(std::move(changer_palier_ia)),
      reglages_(std::move(reglages)) {}

// Returns by value, so the caller keeps no reference to a record that a save may replace once the
// lock is released.
ReglagesAppareil EtatAppareil::copier() const {
  std::scoped_lock verrou(verrou_);
  return reglages_;
}

void EtatAppareil::transmettre_palier(std::optional<PalierAssistant> palier) const {
  // Calling an empty std::function would throw, hence the test.
  if (changer_palier_ia_) changer_palier_ia_(palier);
}

void EtatAppareil::transmettre_palier_initial() const {
  // copier releases the lock before the hand-over below. With no tier in the file, palier equals
  // kPalierAuDemarrage and nothing is sent.
  const auto palier = copier().palier_ia;
  if (palier != kPalierAuDemarrage) transmettre_palier(palier);
}

Resultat<void> EtatAppareil::enregistrer(ReglagesAppareil reglages) {
  bool palier_change = false;
  {
    std::scoped_lock verrou(verrou_);
    const fs::path dossier = chemin_appareil_.parent_path();
    // A bare file name has an empty parent path, and there is then no directory to create. A
    // directory that already exists is not an error.
    if (!dossier.empty()) {
      std::error_code ec;
      fs::create_directories(dossier, ec);
      if (ec) return echec(Erreur::systeme(ec));
    }
    auto ecrit = ecrire_fichier_atomique(chemin_appareil_, ecrire_appareil_json(reglages));
    if (!ecrit) {
      // The system's own text, under this save's context rather than a path.
      const auto* systeme = std::get_if<std::string>(&ecrit.error().source());
      return echec(Erreur(systeme ? *systeme : ecrit.error().texte())
                       .contexte("écriture des réglages de l'appareil"));
    }
    // In "batterie" mode the flag keeps its current value until signaler_economie brings the
    // page's next report.
    if (reglages.economie != ModeEconomie::batterie) {
      definir_economie(reglages.economie == ModeEconomie::oui);
    }
    // The held tier is the one last handed over: an unchanged tier leaves
    // the running assistant alone.
    palier_change = reglages.palier_ia != reglages_.palier_ia;
    // Must follow the comparison above, which needs the old tier. Going from absent to leger
    // counts as a change; saving leger again does not.
    reglages_ = reglages;
  }
  // Never under the device lock: the assistant takes its own locks.
  if (palier_change) transmettre_palier(reglages.palier_ia);
  return {};
}

ReglagesAppareil copier_reglages_appareil(const EtatAppareil& etat) {
  return etat.copier();
}

// A file that gives nothing leads to a default record, so start-up goes on without an error.
std::unique_ptr<EtatAppareil> charger_reglages_appareil(const fs::path& dossier_donnees,
                                                        ChangementPalier changer_palier_ia) {
  const fs::path chemin = dossier_donnees / kFichierAppareil;
  ReglagesAppareil reglages = lire_appareil_json(chemin).value_or(ReglagesAppareil{});
  // "batterie" waits for the page's report of the power state.
  definir_economie(reglages.economie == ModeEconomie::oui);
  auto etat =
      std::make_unique<EtatAppareil>(chemin, std::move(reglages), std::move(changer_palier_ia));
  // Runs after the state is built, since the tier is taken from the held record.
  etat->transmettre_palier_initial();
  return etat;
}

// --- Commands ---

void lire_appareil(RequetePage requete, EtatAppareil& etat) {
  repondre_json(requete, Json(copier_reglages_appareil(etat)));
}

void enregistrer_appareil(RequetePage requete, EtatAppareil& etat) {
  // A key the page gave twice keeps its last value, as the parsed body has it.
  requete.doublons.clear();
  // Parsing goes through from_json above, so a refusal's text becomes the error the page receives.
  auto valeur = lire_argument<ReglagesAppareil>(requete, "valeur");
  if (!valeur) return rejeter(requete, valeur.error());
  // Clamping comes before the save, so the file and the held record both get the bounded values.
  repondre_vide(requete, etat.enregistrer(borner_reglages_appareil(std::move(*valeur))));
}

void signaler_economie(RequetePage requete, EtatAppareil& etat) {
  requete.doublons.clear();
  auto active = lire_argument<bool>(requete, "active");
  if (!active) return rejeter(requete, active.error());
  // The page's report counts only in "batterie" mode. In the other two the user's choice wins:
  // with "oui", a report of false still sets the flag to true.
  switch (copier_reglages_appareil(etat).economie) {
    case ModeEconomie::batterie:
      definir_economie(*active);
      break;
    case ModeEconomie::oui:
      definir_economie(true);
      break;
    case ModeEconomie::non:
      definir_economie(false);
      break;
  }
  repondre_null(requete);
}

void lire_appareil(RequetePage requete) {
  // The state is looked up by its type; when the lookup gives null, the handler is not called. The
  // two entries below work the same way.
  auto* etat = etat_commande<EtatAppareil>(requete, "appareil");
  if (etat != nullptr) lire_appareil(std::move(requete), *etat);
}

void enregistrer_appareil(RequetePage requete) {
  auto* etat = etat_commande<EtatAppareil>(requete, "appareil");
  if (etat != nullptr) enregistrer_appareil(std::move(requete), *etat);
}

void signaler_economie(RequetePage requete) {
  auto* etat = etat_commande<EtatAppareil>(requete, "appareil");
  if (etat != nullptr) signaler_economie(std::move(requete), *etat);
}

}  // namespace kavelo::app
