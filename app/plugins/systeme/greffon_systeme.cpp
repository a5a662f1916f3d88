#include "systeme/greffon_systeme.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commandes/arguments_stricts.hpp"
#include "commandes/requete.hpp"
#include "commun_greffons/encodage_json.hpp"
#include "langue.hpp"
#include "lecture_record.hpp"
#include "ouverture_externe.hpp"
#include "parole.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace {

std::uint32_t lire_u32(const Json& valeur) {
  const std::uint64_t n = lire_u64(valeur);
  if (n > std::numeric_limits<std::uint32_t>::max())
    refuser_json("invalid value: integer `" + valeur.dump() + "`, expected u32");
  return static_cast<std::uint32_t>(n);
}

std::vector<std::string> lire_textes(const Json& valeur) {
  if (!valeur.is_array()) refuser_type_json(valeur, "a sequence");
  std::vector<std::string> textes;
  for (const auto& v : valeur) textes.push_back(lire_texte(v));
  return textes;
}

template <class T, class F>
Resultat<std::optional<T>> optionnel(const RequetePage& r, std::string_view cle, F lire) {
  return detail::lire_argument_par<T>(r, cle, false, lire);
}

// The first chapter start after `debut`, where a "stop at the chapter's end" pauses.
std::optional<std::size_t> debut_chapitre_suivant(const Json& media, std::size_t debut) {
  if (!media.is_object()) return std::nullopt;
  const auto it = media.find("chapitres");
  if (it == media.end() || !it->is_array()) return std::nullopt;
  std::optional<std::size_t> suivant;
  for (const auto& c : *it) {
    if (!c.is_number_unsigned() && !(c.is_number_integer() && c.get<std::int64_t>() >= 0)) continue;
    const auto n = static_cast<std::size_t>(c.get<std::uint64_t>());
    if (n > debut && (!suivant || n < *suivant)) suivant = n;
  }
  return suivant;
}

void parler(plateforme::Coquille& coquille, RequetePage r, plateforme::Repondeur repondeur) {
  auto texte = lire_argument_strict<std::string>(r, "texte");
  if (!texte) return rejeter_erreur(repondeur, texte.error());
  auto morceaux = optionnel<std::vector<std::string>>(r, "morceaux", lire_textes);
  if (!morceaux) return rejeter_erreur(repondeur, morceaux.error());
  auto langue = lire_argument_strict_optionnel<std::string>(r, "langue");
  if (!langue) return rejeter_erreur(repondeur, langue.error());
  auto vitesse = lire_argument_strict_optionnel<double>(r, "vitesse");
  if (!vitesse) return rejeter_erreur(repondeur, vitesse.error());
  auto debut = optionnel<std::uint32_t>(r, "debut", lire_u32);
  if (!debut) return rejeter_erreur(repondeur, debut.error());
  auto media = optionnel<Json>(r, "media", [](const Json& v) { return v; });
  if (!media) return rejeter_erreur(repondeur, media.error());
  auto fin_chapitre = lire_argument_strict_optionnel<bool>(r, "arretFinChapitre");
  if (!fin_chapitre) return rejeter_erreur(repondeur, fin_chapitre.error());
  auto dans_ms = lire_argument_strict_optionnel<std::uint64_t>(r, "arretDansMs");
  if (!dans_ms) return rejeter_erreur(repondeur, dans_ms.error());
  auto lecture = optionnel<std::uint32_t>(r, "lecture", lire_u32);
  if (!lecture) return rejeter_erreur(repondeur, lecture.error());

  std::vector<std::string> passages =
      *morceaux && !(*morceaux)->empty() ? std::move(**morceaux) : std::vector<std::string>{};
  if (passages.empty() && !texte->empty()) passages.push_back(std::move(*texte));
  auto* parole = coquille.etats().trouver<plateforme::Parole>();
  // A new reading replaces the old one even when it cannot be spoken; the
  // page's availability probe (nothing to say) stops nothing.
  if (parole != nullptr && !passages.empty()) parole->taire();
  if (parole == nullptr) return encoder_corps_json(repondeur, {{"manque", "moteur"}});
  const auto voix = plateforme::voix_espeak(langue->value_or("fr"));
  if (!voix) return encoder_corps_json(repondeur, {{"manque", "voix"}});
  auto presente = parole->voix_presente(*voix);
  if (!presente) return encoder_corps_json(repondeur, {{"manque", "moteur"}});
  if (!*presente) return encoder_corps_json(repondeur, {{"manque", "voix"}});

  if (passages.empty()) return encoder_corps_json(repondeur, {{"manque", nullptr}});
  // With nowhere to play, the tool would end at once and the reading would
  // pass for heard.
  if (!parole->sortie_presente())
    return rejeter_erreur(repondeur,
                          Erreur(Refus{"Lecture impossible : aucune sortie audio trouvée sur cet ordinateur. Branchez "
                                       "des haut-parleurs ou un casque, puis réessayez.",
                                       "Could not play: no audio output found on this computer. Plug in speakers or "
                                       "headphones, then try again."}));

  plateforme::LectureParole l;
  l.lecture = lecture->value_or(0);
  l.debut = debut->value_or(0);
  l.passages = std::move(passages);
  l.voix = *voix;
  l.debit = plateforme::debit_espeak(vitesse->value_or(1.0));
  if (fin_chapitre->value_or(false) && *media) l.arret_passage = debut_chapitre_suivant(**media, l.debut);
  if (*dans_ms) l.arret_dans = std::chrono::milliseconds(static_cast<std::int64_t>(
                    std::min<std::uint64_t>(**dans_ms, std::numeric_limits<std::int64_t>::max())));

  auto& evenements = coquille.evenements();
  plateforme::RapportsParole rapports;
  rapports.passage = [&evenements](std::uint32_t n, std::size_t i) {
    evenements.emettre(kEvenementVoixPassage, {{"lecture", n}, {"index", i}});
  };
  rapports.pause = [&evenements](std::uint32_t n, std::size_t i) {
    evenements.emettre(kEvenementVoixPause, {{"lecture", n}, {"index", i}, {"minuteur", true}});
  };
  rapports.fin = [&evenements](std::uint32_t n) { evenements.emettre(kEvenementVoixFin, {{"lecture", n}}); };
  rapports.erreur = [&evenements](std::uint32_t n, const std::string& message) {
    evenements.emettre(kEvenementVoixErreur, {{"lecture", n}, {"message", message}});
  };
  parole->parler(std::move(l), std::move(rapports));
  encoder_corps_json(repondeur, {{"manque", nullptr}});
}

void reglages_voix(plateforme::Coquille&, RequetePage, plateforme::Repondeur repondeur) {
  repondeur.rejeter("Les voix de ce système se règlent dans ses propres réglages.");
}

void position_systeme(plateforme::Coquille&, RequetePage, plateforme::Repondeur repondeur) {
  repondeur.rejeter("La position passe par la vue web sur ce système.");
}

void choisir_dossier(plateforme::Coquille&, RequetePage, plateforme::Repondeur repondeur) {
  repondeur.rejeter("Sur cet appareil, le chemin du dossier se saisit directement.");
}

void suivi_gps(plateforme::Coquille&, RequetePage r, plateforme::Repondeur repondeur) {
  auto actif = lire_argument_strict<bool>(r, "actif");
  if (!actif) return rejeter_erreur(repondeur, actif.error());
  auto intervalle = lire_argument_strict_optionnel<std::uint64_t>(r, "intervalleMs");
  if (!intervalle) return rejeter_erreur(repondeur, intervalle.error());
  auto distance = lire_argument_strict_optionnel<double>(r, "distanceMinM");
  if (!distance) return rejeter_erreur(repondeur, distance.error());
  auto arriere_plan = lire_argument_strict_optionnel<bool>(r, "arrierePlan");
  if (!arriere_plan) return rejeter_erreur(repondeur, arriere_plan.error());
  auto titre = lire_argument_strict_optionnel<std::string>(r, "titre");
  if (!titre) return rejeter_erreur(repondeur, titre.error());
  encoder_corps_json(repondeur, {{"actif", false}, {"natif", false}});
}

void imprimer(plateforme::Coquille&, RequetePage r, plateforme::Repondeur repondeur) {
  auto titre = lire_argument_strict<std::string>(r, "titre");
  if (!titre) return rejeter_erreur(repondeur, titre.error());
  auto format = lire_argument_strict_optionnel<std::string>(r, "format");
  if (!format) return rejeter_erreur(repondeur, format.error());
  auto paysage = lire_argument_strict_optionnel<bool>(r, "paysage");
  if (!paysage) return rejeter_erreur(repondeur, paysage.error());
  repondeur.rejeter("Sur ordinateur, l'impression passe par window.print().");
}

void reveler(plateforme::Coquille&, RequetePage r, plateforme::Repondeur repondeur) {
  auto chemin = lire_argument_strict<std::string>(r, "chemin");
  if (!chemin) return rejeter_erreur(repondeur, chemin.error());
  auto admis = chemin_export_autorise(*chemin);
  if (!admis) return rejeter_erreur(repondeur, admis.error());
  if (auto montre = plateforme::montrer_dans_le_gestionnaire(*admis); !montre)
    return (void)repondeur.rejeter("Le dossier des exports ne s'ouvre pas : " + montre.error().texte());
  encoder_corps_json(repondeur, nullptr);
}

void enregistrer_copie(plateforme::Coquille&, RequetePage r, plateforme::Repondeur repondeur) {
  auto chemin = lire_argument_strict<std::string>(r, "chemin");
  if (!chemin) return rejeter_erreur(repondeur, chemin.error());
  auto admis = chemin_export_autorise(*chemin);
  if (!admis) return rejeter_erreur(repondeur, admis.error());
  repondeur.rejeter("Sur ordinateur, l'export est déjà dans le dossier des exports.");
}

void taire(plateforme::Coquille& coquille, RequetePage r, plateforme::Repondeur repondeur) {
  auto oublier = lire_argument_strict_optionnel<bool>(r, "oublier");
  if (!oublier) return rejeter_erreur(repondeur, oublier.error());
  if (auto* parole = coquille.etats().trouver<plateforme::Parole>()) parole->taire();
  encoder_corps_json(repondeur, nullptr);
}

class GreffonSysteme : public plateforme::Greffon {
 public:
  explicit GreffonSysteme(plateforme::Coquille& coquille) : coquille_(coquille) {}
  std::string_view nom() const override { return "systeme"; }

  bool traiter(std::string_view commande, plateforme::AppelPage& appel) override {
    using Commande = void (*)(plateforme::Coquille&, RequetePage, plateforme::Repondeur);
    static constexpr std::pair<std::string_view, Commande> kCommandes[] = {
        {"parler", parler},       {"taire", taire},         {"reglages_voix", reglages_voix},
        {"position", position_systeme},   {"suivi_gps", suivi_gps}, {"choisir_dossier", choisir_dossier},
        {"reveler", reveler},     {"enregistrer_copie", enregistrer_copie}, {"imprimer", imprimer},
    };
    Commande executer = nullptr;
    for (const auto& [nom, f] : kCommandes)
      if (nom == commande) executer = f;
    if (executer == nullptr) return false;
    RequetePage r;
    r.nom = appel.nom;
    r.corps = std::move(appel.corps);
    r.doublons = std::move(appel.doublons);
    // Stopping a child and starting the next never holds the caller's thread.
    plateforme::lancer_tache([&coquille = coquille_, executer, r = std::move(r), repondeur = appel.repondeur]() mutable {
      executer(coquille, std::move(r), std::move(repondeur));
    });
    return true;
  }

 private:
  plateforme::Coquille& coquille_;
};

}  // namespace

Resultat<std::filesystem::path> chemin_export_autorise(const std::string& chemin) {
  std::error_code ec;
  const std::filesystem::path canonique = std::filesystem::canonical(chemin, ec);
  if (ec || chemin.empty()) return echec(Erreur("« " + chemin + " » est introuvable."));
  const Erreur refus("Seuls les fichiers du dossier des exports peuvent être copiés.");
  if (canonique.parent_path().filename() != "exports") return echec(refus);
  const auto statut = std::filesystem::symlink_status(canonique, ec);
  if (ec || !std::filesystem::is_regular_file(statut)) return echec(refus);
  return canonique;
}

std::shared_ptr<plateforme::Greffon> creer_greffon_systeme(plateforme::Coquille& coquille) {
  return std::make_shared<GreffonSysteme>(coquille);
}

}  // namespace kavelo::app
