#include "reactions/gestes.hpp"

#include <algorithm>
#include <set>

#include "motif_pcre.hpp"
#include "lignes.hpp"
#include "objets/articles.hpp"
#include "territoire/vue_territoire.hpp"
#include "texte_unicode.hpp"
#include "verification/verification.hpp"

namespace kavelo::moteur {

namespace {

const Motif& motif_numero_ouvrant() {
  static const Motif m(R"(^\d+[.)]\s)");
  return m;
}

const Motif& motif_numero_liste() {
  static const Motif m(R"(^\d+[.)]\s*)");
  return m;
}

const Motif& motif_appel() {
  static const Motif m(R"(\b(appel\w*|call\w*|dial\w*|compose\w*|telephone\w*|phone\w*)\b)");
  return m;
}

const Motif& motif_condition() {
  static const Motif m(R"(\b(ne|n|pas|only|seulement|uniquement|unless|sauf|si|if|en cas|in case)\b)");
  return m;
}

// The territory's numbers that are one piece ("1-800-222-1222" is not), each
// with its whole-word pattern, in the list's order.
struct NumeroSimple {
  std::string_view numero;
  std::unique_ptr<Motif> motif;
};

const std::vector<NumeroSimple>& numeros_simples(Territoire territoire) {
  static const auto construire = [](Territoire t) {
    std::vector<NumeroSimple> liste;
    for (const NumeroUrgence& u : numeros_urgence(t)) {
      if (u.numero.find('-') != std::string_view::npos) continue;
      liste.push_back({u.numero, std::make_unique<Motif>("\\b" + std::string(u.numero) + "\\b")});
    }
    return liste;
  };
  static const std::vector<NumeroSimple> france = construire(Territoire::France);
  static const std::vector<NumeroSimple> etats_unis = construire(Territoire::EtatsUnis);
  static const std::vector<NumeroSimple> royaume_uni = construire(Territoire::RoyaumeUni);
  switch (territoire) {
    case Territoire::EtatsUnis: return etats_unis;
    case Territoire::RoyaumeUni: return royaume_uni;
    default: return france;
  }
}

bool est_puce(std::string_view ligne, std::size_t& longueur) {
  if (ligne.starts_with("•")) {
    longueur = std::string_view("•").size();
    return true;
  }
  if (!ligne.empty() && (ligne[0] == '*' || ligne[0] == '-')) {
    longueur = 1;
    return true;
  }
  return false;
}

std::string_view sans_puces(std::string_view ligne) {
  std::size_t n = 0;
  while (est_puce(ligne, n)) ligne.remove_prefix(n);
  return rogner_blancs(ligne);
}

std::string joindre_gestes(const std::vector<std::string>& lignes) {
  std::string sortie;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) sortie += '\n';
    sortie += lignes[i];
  }
  return sortie;
}

}  // namespace

std::string regrouper_gestes(std::string_view texte) {
  std::vector<std::string> gestes;
  std::string ligne;
  for (std::string_view brute : couper_lignes(texte, {.ligne_apres_dernier_saut = true, .sans_retour_chariot = false})) {
    if (brute.ends_with('\r')) brute.remove_suffix(1);
    ligne.clear();
    for (std::size_t i = 0; i < brute.size();) {
      if (brute.compare(i, 2, "**") == 0) {
        i += 2;
        continue;
      }
      ligne += brute[i++];
    }
    const std::string_view nette = rogner_blancs(ligne);
    if (nette.empty()) continue;
    if (gestes.empty() || motif_numero_ouvrant().trouve(nette)) {
      gestes.emplace_back(nette);
      continue;
    }
    std::size_t n = 0;
    const bool puce = est_puce(nette, n);
    const std::string_view reste = puce ? sans_puces(nette) : nette;
    std::string& dernier = gestes.back();
    const char fin = dernier.empty() ? '\0' : dernier.back();
    if (fin == ',' || fin == '.' || fin == ':' || fin == ';' || fin == '!' || fin == '?')
      dernier += ' ';
    else
      dernier += puce ? ", " : ". ";
    dernier += reste;
  }
  return joindre_gestes(gestes);
}

bool appelle_secours(std::string_view ligne, Territoire territoire) {
  const std::string repliee = objets::replier_texte(ligne);
  if (!motif_appel().trouve(repliee)) return false;
  if (motif_condition().trouve(repliee)) return false;
  const auto& numeros = numeros_simples(territoire);
  return std::any_of(numeros.begin(), numeros.end(),
                     [&](const NumeroSimple& n) { return n.motif->trouve(repliee); });
}

std::string retirer_appels_secours(std::string_view texte, Territoire territoire) {
  std::vector<std::string> gardees;
  std::uint64_t compteur = 0;
  for (std::string_view ligne : couper_lignes(texte, {.ligne_apres_dernier_saut = true, .sans_retour_chariot = false})) {
    if (appelle_secours(ligne, territoire)) continue;
    if (auto m = motif_numero_liste().chercher(ligne)) {
      ++compteur;
      gardees.push_back(std::to_string(compteur) + ". " + std::string(ligne.substr(m->second)));
    } else {
      gardees.emplace_back(ligne);
    }
  }
  return joindre_gestes(gardees);
}

std::string mettre_en_forme_gestes(std::string_view texte, bool secours, Territoire territoire) {
  std::string groupe = regrouper_gestes(texte);
  if (secours) return groupe;
  return retirer_appels_secours(groupe, territoire);
}

std::vector<std::string> nombres_ajoutes_reactions(Territoire territoire, std::string_view source,
                                                   std::string_view texte) {
  std::set<std::string> permis;
  for (std::string& n : nombres_du_texte(source)) permis.insert(std::move(n));
  for (const NumeroSimple& u : numeros_simples(territoire))
    for (std::string& n : nombres_du_texte(u.numero)) permis.insert(std::move(n));
  std::vector<std::string> ajoutes;
  for (std::string& n : nombres_du_texte(enlever_citations_et_numerotation(texte)))
    if (!permis.contains(n)) ajoutes.push_back(std::move(n));
  return ajoutes;
}

}  // namespace kavelo::moteur
