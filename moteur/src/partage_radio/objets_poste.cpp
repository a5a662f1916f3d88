#include "partage_radio/objets_poste.hpp"

#include "coffre/dossiers_proteges.hpp"
#include "ecrivain_json.hpp"
#include "file/file_envoi.hpp"
#include "partage_radio/carte_radio.hpp"
#include "poste_radio/journal_poste.hpp"
#include "poste_radio/stockage.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::partage_radio {

namespace {

namespace pr = poste_radio;
using kavelo::radio::ObjetRadio;

// The station's lock order: the link, then the record; both held until saved.
template <class Changer>
Resultat<ObjetRadio> changer_objet(pr::EtatRadio& etat, std::uint64_t maintenant_ms, Changer changer) {
  if (chercher_cle_dossier(etat.dossier).genre == AccesDossier::Genre::Verrouille) {
    return echec(Erreur(refus_dossier_verrouille()));
  }
  std::lock_guard liaison(etat.verrou_liaison);
  std::lock_guard verrou(etat.poste->verrou);
  pr::Poste& poste = etat.poste->poste;
  ObjetRadio objet;
  KAVELO_LIRE(objet, changer(poste));
  poste.suivi_objets[objet.cle] = pr::SuiviObjet{maintenant_ms, 0, true};
  if (etat.liaison && etat.liaison->en_cours()) {
    // A link gone meanwhile leaves the object to broadcast at the next one.
    (void)pr::envoyer_commande_poste(etat.liaison->emetteur,
                                     pr::commande::Envoyer{std::nullopt, kavelo::radio::contenu::Objet{objet},
                                                           kavelo::radio::kTousLesNoeuds});
  }
  KAVELO_ESSAYER(pr::stockage_objets_radio(etat.dossier, poste));
  return objet;
}

std::uint8_t code_mot_contribution(std::string_view mot, std::initializer_list<std::string_view> mots) {
  std::uint8_t code = 1;
  for (const auto m : mots) {
    if (m == mot) return code;
    ++code;
  }
  return 0;
}

void ecrire_nul_ou(EcrivainJson& e, const char* cle, const std::optional<std::string>& v) {
  e.cle(cle);
  v ? e.texte(*v) : e.nul();
}

// About the size of a view's JSON, a little over.
std::size_t taille_vue_json(const pr::ObjetRadioActuel& o) {
  return 320 + o.nom.size() + o.note.size() + 48 * o.coordonnees.size() + 160 * o.contributions.size();
}

}  // namespace

Resultat<std::uint64_t> publier_objet_radio(pr::EtatRadio& etat, kavelo::radio::CorpsObjet contenu,
                                            std::optional<std::uint64_t> remplace,
                                            std::uint64_t maintenant_ms) {
  auto objet = changer_objet(etat, maintenant_ms, [&](pr::Poste& poste) -> Resultat<ObjetRadio> {
    if (remplace) {
      if (auto o = kavelo::radio::chercher_objet_radio(poste.table_objets, *remplace, contenu)) return *o;
    }
    return kavelo::radio::ajouter_objet_radio(poste.table_objets, std::move(contenu));
  });
  if (!objet) return echec(std::move(objet.error()));
  return objet->cle;
}

Resultat<void> retirer_objet_poste(pr::EtatRadio& etat, std::uint64_t cle, std::uint64_t maintenant_ms) {
  auto objet = changer_objet(etat, maintenant_ms, [&](pr::Poste& poste) -> Resultat<ObjetRadio> {
    auto o = kavelo::radio::chercher_objet_radio(poste.table_objets, cle, kavelo::radio::RetireObjet{});
    if (!o) return echec(Erreur(kObjetIntrouvable));
    return *o;
  });
  if (!objet) return echec(std::move(objet.error()));
  return {};
}

Resultat<void> confirmer_objet_poste(pr::EtatRadio& etat, std::uint64_t cle, std::uint64_t maintenant_ms) {
  auto objet = changer_objet(etat, maintenant_ms, [&](pr::Poste& poste) -> Resultat<ObjetRadio> {
    const auto it = poste.table_objets.objets.find(cle);
    if (it == poste.table_objets.objets.end()) return echec(Erreur(kObjetIntrouvable));
    const auto* point = std::get_if<kavelo::radio::PointObjet>(&it->second.corps);
    if (point == nullptr) return echec(Erreur(kObjetIntrouvable));
    kavelo::radio::PointObjet vu = *point;
    vu.signale_le_min = minutes_radio(maintenant_ms);
    return *kavelo::radio::chercher_objet_radio(poste.table_objets, cle, std::move(vu));
  });
  if (!objet) return echec(std::move(objet.error()));
  return {};
}

Resultat<kavelo::radio::ContributionObjet> lire_contribution(std::uint64_t cible, std::string_view genre,
                                                             const std::optional<std::string>& etat,
                                                             const std::optional<std::string>& gravite,
                                                             std::string_view texte,
                                                             std::uint64_t maintenant_ms) {
  kavelo::radio::ContributionObjet c;
  c.cible = cible;
  c.genre = code_mot_contribution(rogner_blancs(genre), {"confirmation", "mise-a-jour", "alerte", "resolu"});
  const auto mot = [](const std::optional<std::string>& v) {
    return v ? rogner_blancs(*v) : std::string_view();
  };
  if (!mot(etat).empty()) c.etat = code_mot_contribution(mot(etat), {"partiel", "incertain", "resolu"});
  if (!mot(gravite).empty()) c.gravite = code_mot_contribution(mot(gravite), {"moderee", "elevee", "critique"});
  c.texte = pr::tronquer_caracteres_poste(rogner_blancs(texte), kMaxTexteContribution);
  c.le_min = minutes_radio(maintenant_ms);
  if (!c.etat && !c.gravite && c.texte.empty() && c.genre != 1 && c.genre != 4) {
    return echec(Erreur(Refus{"Ajoutez un commentaire ou précisez un changement d'état.",
                              "Add a comment or give a change of state."}));
  }
  return c;
}

Resultat<std::uint64_t> contribuer_objet_poste(pr::EtatRadio& etat,
                                               kavelo::radio::ContributionObjet contribution,
                                               std::uint64_t maintenant_ms) {
  auto objet = changer_objet(etat, maintenant_ms, [&](pr::Poste& poste) -> Resultat<ObjetRadio> {
    const auto it = poste.table_objets.objets.find(contribution.cible);
    if (it == poste.table_objets.objets.end() ||
        std::holds_alternative<kavelo::radio::RetireObjet>(it->second.corps)) {
      return echec(Erreur(kObjetIntrouvable));
    }
    return kavelo::radio::ajouter_objet_radio(poste.table_objets, std::move(contribution));
  });
  if (!objet) return echec(std::move(objet.error()));
  return objet->cle;
}

void ecrire_objet_radio_json(EcrivainJson& e, const pr::ObjetRadioActuel& o) {
  // Room for it beforehand (a no-op within a listing already sized).
  e.reserver(e.sortie().size() + taille_vue_json(o));
  e.debut_objet();
  e.champ("id", o.id);
  e.champ("forme", o.forme);
  e.champ("categorie", o.categorie);
  e.champ("nom", o.nom);
  e.champ("note", o.note);
  e.cle("coordonnees");
  e.debut_liste();
  for (const auto& [lat, lon] : o.coordonnees) {
    e.debut_liste();
    e.reel(lat);
    e.reel(lon);
    e.fin_liste();
  }
  e.fin_liste();
  e.cle("de");
  e.entier(o.de);
  e.cle("le_ms");
  e.brut(std::to_string(o.le_ms));
  e.champ("en_attente", o.en_attente);
  e.cle("profils");
  e.debut_liste();
  for (const auto& p : o.profils) e.texte(p);
  e.fin_liste();
  e.cle("signale_le_ms");
  o.signale_le_ms ? e.brut(std::to_string(*o.signale_le_ms)) : e.nul();
  e.champ("confirme", o.confirme);
  e.cle("infos");
  if (o.infos) {
    e.debut_objet();
    e.champ("etat", o.infos->etat);
    e.champ("gravite", o.infos->gravite);
    e.champ("fiabilite", o.infos->fiabilite);
    e.champ("acces", o.infos->acces);
    e.champ("quantite", o.infos->quantite);
    e.champ("horaires", o.infos->horaires);
    e.champ("contact", o.infos->contact);
    e.cle("attributs");
    e.debut_liste();
    for (const auto& a : o.infos->attributs) e.texte(a);
    e.fin_liste();
    e.fin_objet();
  } else {
    e.nul();
  }
  e.cle("contributions");
  e.debut_liste();
  for (const auto& c : o.contributions) {
    e.debut_objet();
    e.champ("id", c.id);
    e.champ("cible", c.cible);
    e.champ("genre", c.genre);
    ecrire_nul_ou(e, "etat", c.etat);
    ecrire_nul_ou(e, "gravite", c.gravite);
    e.champ("texte", c.texte);
    e.cle("de");
    e.entier(c.de);
    e.cle("le_ms");
    e.brut(std::to_string(c.le_ms));
    e.champ("en_attente", c.en_attente);
    e.fin_objet();
  }
  e.fin_liste();
  e.cle("derniere_activite_ms");
  e.brut(std::to_string(o.derniere_activite_ms));
  e.fin_objet();
}

std::string ecrire_objets_radio_json(const std::vector<pr::ObjetRadioActuel>& objets) {
  EcrivainJson e;
  // A listing runs to megabytes: its size roughly known, it is written without regrowing.
  std::size_t taille = 2;
  for (const auto& o : objets) taille += taille_vue_json(o);
  e.reserver(taille);
  e.debut_liste();
  for (const auto& o : objets) ecrire_objet_radio_json(e, o);
  e.fin_liste();
  return e.prendre();
}

std::string lister_objets_radio_json(pr::EtatRadio& etat) {
  return etat.objets_gardes->liste_json(etat.poste->verrou, etat.poste->poste, &ecrire_objet_radio_json);
}

}  // namespace kavelo::moteur::partage_radio
