#include "bibliotheque/ouverture_bibliotheque.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "bibliotheque/references.hpp"
#include "lois/lois_uk.hpp"
#include "lois/lois_us.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 5> kModelesDiscussion = {
    "gemma-4-12b-it-qat-q4_0.gguf", "Qwen3.5-9B-Q4_K_M.gguf", "Ministral-3-8B-Instruct-2512-Q4_K_M.gguf",
    "gemma-4-E4B_q4_0-it.gguf", "Ministral-3-3B-Instruct-2512-Q4_K_M.gguf"};

// Whether the path's metadata can be read: a missing or unreadable file is absent.
bool existe(const fs::path& chemin) {
  std::error_code ec;
  return fs::exists(chemin, ec) && !ec;
}

Erreur refus(moteur::Territoire territoire, std::string francais, std::string anglais) {
  if (territoire == moteur::Territoire::France) return Erreur(std::move(francais));
  return Erreur(std::move(anglais));
}

Erreur non_indexee(moteur::Territoire territoire) {
  return refus(territoire, "La bibliothèque n'est pas encore indexée.", "The library is not indexed yet.");
}

}  // namespace

std::string_view texte_palier(PalierAssistant palier) {
  switch (palier) {
    case PalierAssistant::complet: return "complet";
    case PalierAssistant::leger: return "leger";
    case PalierAssistant::minimal: return "minimal";
    case PalierAssistant::extraits_seuls: return "extraits-seuls";
  }
  return "extraits-seuls";
}

PalierAssistant palier_automatique(std::optional<std::uint64_t> memoire) {
  if (!memoire || *memoire >= 7'516'192'768ull) return PalierAssistant::complet;
  if (*memoire >= 5'368'709'120ull) return PalierAssistant::leger;
  if (*memoire > 3'543'348'019ull) return PalierAssistant::minimal;
  return PalierAssistant::extraits_seuls;
}

ReglagesServeur reglages_palier(PalierAssistant palier) {
  switch (palier) {
    case PalierAssistant::complet: return {std::nullopt, 8192, 8192, false};
    case PalierAssistant::leger: return {std::nullopt, 4096, 2048, true};
    default: return {std::nullopt, 3072, 2048, true};
  }
}

std::optional<fs::path> choisir_modele_discussion(const fs::path& donnees, bool memoire_disponible,
                                                  std::uint64_t moitie_memoire) {
  if (const char* variable = std::getenv("TEMBRA_MODELE"); variable != nullptr) return donnees / variable;
  for (std::string_view nom : kModelesDiscussion) {
    const fs::path chemin = donnees / "modeles" / nom;
    if (!existe(chemin)) continue;
    if (memoire_disponible) {
      std::error_code ec;
      const auto taille = fs::file_size(chemin, ec);
      if (ec || taille > moitie_memoire) continue;
    }
    return chemin;
  }
  return std::nullopt;
}

ChoixPalier choisir_palier_assistant(const EtatAssistant& etat) {
  const std::optional<PalierAssistant> reglage = etat.lire_palier();
  const PalierAssistant palier = reglage.value_or(palier_automatique(etat.memoire_installee));
  if (palier == PalierAssistant::extraits_seuls) return {};
  const auto modele = choisir_modele_discussion(etat.chemins_donnees.donnees, etat.memoire_installee.has_value(),
                                                etat.memoire_installee.value_or(0) / 2);
  if (!modele) return {};
  return {palier, modele};
}

std::vector<moteur::ArchiveAssistant> lister_archives_wikipedia(const fs::path& donnees) {
  std::vector<fs::path> chemins;
  std::error_code ec;
  fs::directory_iterator it(donnees / "wikipedia", ec);
  if (ec) return {};
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string nom = it->path().filename().string();
    if (nom.size() > 3 && nom.ends_with(".zim") && !nom.starts_with(".")) chemins.push_back(it->path());
  }
  std::sort(chemins.begin(), chemins.end());
  std::vector<moteur::ArchiveAssistant> archives;
  std::size_t position = 0;
  while (auto a = moteur::archive_suivante_assistant(chemins, position, donnees / "index"))
    archives.push_back(std::move(*a));
  moteur::trier_archives_par_date(archives);
  return archives;
}

Resultat<void> verifier_bibliotheque_installee(const fs::path& donnees, moteur::Territoire territoire) {
  if (!existe(moteur::chemin_index_commun(donnees))) return echec(non_indexee(territoire));
  if (!existe(donnees / kModeleVecteurs)) {
    return echec(refus(territoire, "Aucun modèle de recherche dans donnees/modeles : installez le pack Assistant IA.",
                       "No search model in donnees/modeles: install the AI Assistant pack."));
  }
  return {};
}

Resultat<EtatBibliotheque> ouvrir_bibliotheque(const EtatAssistant& etat, moteur::Territoire territoire,
                                               const DelaisDemarrage& delais) {
  const fs::path& donnees = etat.chemins_donnees.donnees;
  if (!existe(moteur::chemin_index_commun(donnees))) return echec(non_indexee(territoire));
  const ChoixPalier choix = choisir_palier_assistant(etat);
  const ReglagesServeur reglages = reglages_palier(choix.palier);
  KAVELO_ESSAYER(verifier_bibliotheque_installee(donnees, territoire));

  EtatBibliotheque b;
  auto base = moteur::ouvrir_index_commun(moteur::chemin_index_commun(donnees));
  if (!base) return echec(std::move(base.error()));
  moteur::attacher_index_personnel(*base, donnees);
  auto vecteurs = moteur::charger_vecteurs_passages(*base);
  if (!vecteurs) return echec(std::move(vecteurs.error()));
  if (vecteurs->taille() == 0) return echec(non_indexee(territoire));
  b.index = std::make_shared<IndexBibliotheque>(IndexBibliotheque{std::move(*base)});
  b.vecteurs_passages = std::make_shared<VecteursPassages>(VecteursPassages{std::move(*vecteurs)});

  // On a failure `b` goes out of scope: its servers stop and the
  // connection closes before the error is returned.
  const fs::path journaux = donnees / "index" / "journaux";
  auto vecteurs_serveur = lancer_llama_server(donnees / kModeleVecteurs, kPortVecteurs, ModeServeur::Vecteurs,
                                              reglages, journaux / "app-vecteurs.log", delais);
  if (!vecteurs_serveur) return echec(std::move(vecteurs_serveur.error()));
  b.serveur_vecteurs.emplace(std::move(*vecteurs_serveur));
  if (choix.palier == PalierAssistant::complet && existe(donnees / kModeleReclassement)) {
    auto r = lancer_llama_server(donnees / kModeleReclassement, kPortReclassement, ModeServeur::Reclassement,
                                 reglages, journaux / "app-reclassement.log", delais);
    if (!r) return echec(std::move(r.error()));
    b.serveur_reclassement.emplace(std::move(*r));
  }
  if (choix.modele) {
    auto r = lancer_llama_server(*choix.modele, kPortDiscussion, ModeServeur::Discussion, reglages,
                                 journaux / "app-discussion.log", delais);
    if (!r) return echec(std::move(r.error()));
    b.serveur_discussion.emplace(std::move(*r));
  }
  if (territoire == moteur::Territoire::EtatsUnis) (void)moteur::charger_lois_us();
  if (territoire == moteur::Territoire::RoyaumeUni) (void)moteur::charger_lois_uk();
  if (auto bdpm = moteur::importer_bdpm(donnees / "bibliotheque" / "bdpm"))
    b.medicaments = std::make_shared<DonneesMedicaments>(DonneesMedicaments{std::move(*bdpm)});
  b.archives = lister_archives_wikipedia(donnees);
  b.modele_discussion = choix.modele ? moteur::nom_sans_extension(*choix.modele) : std::string();
  b.palier = choix.palier;
  return b;
}

std::function<void(const std::optional<std::string_view>&)> relayer_apercu_limite(
    std::function<void()> redaction, std::function<void(const std::string&)> apercu,
    std::function<std::string(std::string_view)> masquer, std::chrono::steady_clock::time_point derniere,
    Horloge horloge) {
  struct Etat {
    std::chrono::steady_clock::time_point derniere;
  };
  auto etat = std::make_shared<Etat>(Etat{derniere});
  return [=](const std::optional<std::string_view>& texte) {
    if (!texte) return redaction();
    const auto maintenant = horloge();
    if (maintenant < etat->derniere || maintenant - etat->derniere < std::chrono::milliseconds(150)) return;
    etat->derniere = maintenant;
    apercu(masquer(*texte));
  };
}

}  // namespace kavelo::app
