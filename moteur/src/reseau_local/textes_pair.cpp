#include "reseau_local/textes_pair.hpp"

#include <variant>
#include <vector>

#include "coffre/dossiers_proteges.hpp"

namespace kavelo::moteur::reseau_local {

namespace {

using namespace texte_session;

// Where a known text stands in one cause: the whole of it, its start (a
// frame or a number follows) or its end (after a file's path).
enum class Place { Entiere, Debut, Fin };

struct Connu {
  const TexteSession& texte;
  Place place;
};

const Connu kConnus[] = {
    {kCoupee, Place::Entiere},
    {kFinFlux, Place::Entiere},
    {kLongueurAlteree, Place::Entiere},
    {kAlteree, Place::Entiere},
    {kTrameVide, Place::Entiere},
    {kSynchroArretee, Place::Entiere},
    {kDonneesTronquees, Place::Entiere},
    {kEntierTropLong, Place::Entiere},
    {kTexteNonUtf8, Place::Entiere},
    {kUidNonTexte, Place::Entiere},
    {kValeurAutreType, Place::Entiere},
    {kAucuneColonne, Place::Entiere},
    {kSommaireAttendu, Place::Debut},
    {kFinAttendue, Place::Debut},
    {kTrameInattendue, Place::Debut},
    {kTrameInconnue, Place::Debut},
    {kValeurInconnue, Place::Debut},
    {kTerminalAbsent, Place::Entiere},
    {kEnvoiArrete, Place::Entiere},
    {kFichierPlusPartage, Place::Entiere},
    {kPackPlusOffert, Place::Entiere},
    {kPosteArrete, Place::Entiere},
    {kFermeeTerminal, Place::Entiere},
    {kBlocAltere, Place::Entiere},
    {kRepriseAuDela, Place::Fin},
    {kRaccourci, Place::Fin},
    {kIllisibleChez, Place::Fin},
    {kHorsDuPack, Place::Fin},
    {kTrameTransfertInconnue, Place::Debut},
    {kGenreOffreInconnu, Place::Debut},
};

std::optional<std::string> anglais_de(std::string_view cause) {
  for (const Connu& c : kConnus) {
    const std::string_view fr = c.texte.francais;
    const std::string en(c.texte.anglais);
    switch (c.place) {
      case Place::Entiere:
        if (cause == fr) return en;
        break;
      case Place::Debut:
        if (cause.starts_with(fr)) return en + std::string(cause.substr(fr.size()));
        break;
      case Place::Fin:
        if (cause.size() > fr.size() && cause.ends_with(fr))
          return std::string(cause.substr(0, cause.size() - fr.size())) + en;
        break;
    }
  }
  if (const Refus verrou = refus_dossier_verrouille(); cause == verrou.francais)
    return verrou.anglais;
  return std::nullopt;
}

// The causes of a chain as a device joins them, ": " after each: a colon
// with a space before it is French punctuation within one cause.
std::vector<std::string_view> causes_de(std::string_view texte) {
  std::vector<std::string_view> causes;
  std::size_t debut = 0;
  for (std::size_t i = texte.find(": "); i != std::string_view::npos; i = texte.find(": ", i + 2)) {
    if (i == debut || texte[i - 1] == ' ') continue;
    causes.push_back(texte.substr(debut, i - debut));
    debut = i + 2;
  }
  causes.push_back(texte.substr(debut));
  return causes;
}

}  // namespace

std::optional<Refus> refus_texte_pair(std::string_view texte) {
  bool connu = false;
  std::string anglais;
  const std::vector<std::string_view> causes = causes_de(texte);
  for (std::size_t i = 0; i < causes.size(); ++i) {
    const std::string_view cause = causes[i];
    if (i > 0) anglais += ": ";
    if (auto en = anglais_de(cause)) {
      connu = true;
      anglais += *en;
    } else {
      anglais += cause;
    }
  }
  if (!connu) return std::nullopt;
  return Refus{std::string(texte), std::move(anglais)};
}

Erreur erreur_du_pair(Erreur erreur) {
  const auto causes = erreur.causes();
  if (causes.size() != 1) return erreur;
  const auto* texte = std::get_if<std::string>(&causes.front());
  if (texte == nullptr) return erreur;
  if (auto refus = refus_texte_pair(*texte)) return Erreur(std::move(*refus));
  return erreur;
}

}  // namespace kavelo::moteur::reseau_local
