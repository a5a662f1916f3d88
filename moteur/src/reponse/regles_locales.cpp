#include "reponse/regles_locales.hpp"

#include <algorithm>
#include <array>

#include "territoire/tables_territoire.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

using Mots = std::vector<std::string_view>;

struct ThemeRegleLocale {
  Mots mots_fr;
  Mots exclus_fr;
  std::string_view sujet_fr;
  Mots mots_en;
  Mots exclus_en;
  std::string_view sujet_us;
  std::string_view agence_us;
  std::string_view sujet_uk;
  std::string_view agence_uk;
  DomaineAgence domaine;
};

const std::vector<ThemeRegleLocale>& themes_regles_locales() {
  static const std::vector<ThemeRegleLocale> t = {
      {{"feu", "feux", "brulage", "ecobuage", "barbecue", "brasero"},
       {"brulure", "brulures", "brule", "brulee", "incendie domestique"},
       "l'emploi du feu et le brûlage des végétaux, surtout en période de risque d'incendie",
       {"fire", "fires", "campfire", "campfires", "bonfire", "burning", "burn ban", "burn permit", "fire pit",
        "barbecue", "bbq"},
       {"burns", "burned", "sunburn", "burning sensation", "house fire", "fire extinguisher", "smoke detector"},
       "outdoor fires and burning, especially during fire-danger bans",
       "the state forestry agency",
       "outdoor fires and barbecues, which local byelaws ban in some parks, forests and common land",
       "the site's owner or manager (national park, Forestry England, Forestry and Land Scotland, Natural Resources "
       "Wales)",
       DomaineAgence::Feu},
      {{"chasse", "chasser", "gibier", "piege", "pieges", "piegeage", "collet", "collets"},
       {"chasse d eau"},
       "les dates d'ouverture de la chasse et le piégeage",
       {"hunt", "hunting", "hunter", "hunters", "deer", "trap", "traps", "trapping", "snare", "snares"},
       {},
       "hunting, its permits and seasons, and trapping",
       "the state fish and wildlife agency",
       "hunting, its seasons and trapping, and protected-species licences",
       "your nation's nature agency (Natural England, NatureScot, Natural Resources Wales, DAERA)",
       DomaineAgence::Chasse},
      {{"peche", "pecher", "poisson", "poissons", "truite", "truites", "hamecon"},
       {"intoxication", "arete", "cuire", "cuisson", "conserver"},
       "les dates d'ouverture de la pêche, les tailles minimales et les quantités",
       {"fish", "fishing", "angling", "trout", "catfish"},
       {"poisoning", "bone", "cook", "cooking", "store", "fish oil"},
       "fishing, its permits, seasons and quotas",
       "the state fish and wildlife agency",
       "fishing, its rod licence, its close seasons and the owner's fishing rights",
       "the Environment Agency, Natural Resources Wales, DAERA or the Loughs Agency, and in Scotland the owner of "
       "the fishing rights",
       DomaineAgence::Peche},
      {{"cueillette", "cueillir", "champignon", "champignons", "baies", "plantes sauvages"},
       {"intoxication", "symptomes", "mange", "manger", "cuire", "cuisson"},
       "la cueillette de champignons et de plantes protégées",
       {"forage", "foraging", "mushroom", "mushrooms", "berries", "wild plants"},
       {"poisoning", "symptoms", "ate", "eat", "eaten", "cook", "cooking"},
       "foraging on private land and on state land",
       "the state department of natural resources",
       "foraging in nature reserves and protected sites, and on other people's land",
       "the landowner or your nation's nature agency (Natural England, NatureScot, Natural Resources Wales, DAERA)",
       DomaineAgence::Cueillette},
      {{"puits", "forage", "forages", "arrosage", "secheresse", "prelevement", "prelever", "pompage"},
       {},
       "les prélèvements d'eau et l'arrosage, restreints en cas de sécheresse",
       {"water well", "private well", "rainwater", "rain barrel", "rain barrels", "water rights", "irrigation",
        "drought", "borehole", "water butt", "water butts", "hosepipe", "hosepipe ban"},
       {},
       "wells, rainwater collection and water-use rights",
       "the state water resources agency",
       "water abstraction and watering restrictions (hosepipe bans) set by the water company",
       "your water company and your nation's environment agency (Environment Agency, SEPA, Natural Resources Wales, "
       "NIEA)",
       DomaineAgence::Eau},
  };
  return t;
}

bool un_trouve(const std::string& texte, const Mots& mots) {
  return std::any_of(mots.begin(), mots.end(),
                     [&](std::string_view m) { return texte.find(" " + std::string(m) + " ") != std::string::npos; });
}

std::string joindre(const std::vector<std::string>& morceaux, std::string_view lien) {
  std::string s;
  for (std::size_t i = 0; i < morceaux.size(); ++i) {
    if (i > 0) s += lien;
    s += morceaux[i];
  }
  return s;
}

void ajouter_unique(std::vector<std::string>& liste, std::string texte) {
  if (std::find(liste.begin(), liste.end(), texte) == liste.end()) liste.push_back(std::move(texte));
}

std::string rogne(const std::optional<std::string>& t) { return t ? std::string(rogner_blancs(*t)) : std::string(); }

}  // namespace

std::vector<std::uint8_t> trouver_themes_regles_locales(std::string_view question_normalisee, bool anglais) {
  const std::string q = " " + std::string(question_normalisee) + " ";
  std::vector<std::uint8_t> ids;
  const auto& t = themes_regles_locales();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool mot = un_trouve(q, t[i].mots_fr) || (anglais && un_trouve(q, t[i].mots_en));
    if (!mot || un_trouve(q, t[i].exclus_fr) || (anglais && un_trouve(q, t[i].exclus_en))) continue;
    ids.push_back(static_cast<std::uint8_t>(i));
  }
  return ids;
}

namespace {

// Knives in a United States household's question: the law sheets have no
// subject for them yet, in any state, and the answer says so plainly.
bool question_couteaux_us(std::string_view question_normalisee) {
  static const Mots kCouteaux = {"knife", "knives", "pocketknife", "pocket knife", "switchblade", "switchblades",
                                 "machete", "machetes", "dagger", "daggers", "bowie", "blade", "blades", "couteau",
                                 "couteaux", "canif", "lame", "lames"};
  // A wound or a blade's care is no question of law.
  static const Mots kExclus = {"wound", "wounds", "cut", "cuts", "bleeding", "sharpen", "sharpening", "blessure",
                               "blessures", "coupure", "coupures", "aiguiser", "saigne"};
  const std::string q = " " + std::string(question_normalisee) + " ";
  return un_trouve(q, kCouteaux) && !un_trouve(q, kExclus);
}

std::string sans_fiche_couteaux_us(const TerritoireFoyer& territoire) {
  const auto etat = territoire.division ? trouver_etat_americain(*territoire.division) : std::nullopt;
  const std::string ou = etat ? std::string(etat->nom) + "'s law" : "your state's law";
  return "Kavelo has no law sheet on knives yet, for any state: " + ou +
         " on owning and carrying knives is not in the library. Check with the state police or the state "
         "attorney general's office before carrying one.";
}

}  // namespace

std::optional<std::string> rediger_regles_locales(std::string_view question, const TerritoireFoyer& territoire,
                                                  const LoisUs& lois_us, const LoisUk& lois_uk) {
  const bool anglais = territoire.territoire != Territoire::France;
  const std::string normalisee = normaliser_texte(question);
  const auto ids = trouver_themes_regles_locales(normalisee, anglais);
  const bool couteaux = territoire.territoire == Territoire::EtatsUnis && question_couteaux_us(normalisee);
  if (ids.empty()) {
    if (couteaux) return sans_fiche_couteaux_us(territoire);
    return std::nullopt;
  }
  const auto& t = themes_regles_locales();
  std::vector<std::string> sujets;
  switch (territoire.territoire) {
    case Territoire::France: {
      for (auto i : ids) sujets.emplace_back(t[i].sujet_fr);
      std::string lieu = "dans votre département";
      if (territoire.division)
        if (const auto d = trouver_departement(*territoire.division))
          lieu += " (" + std::string(d->nom) + ", " + *territoire.division + ")";
      return "Des arrêtés préfectoraux ou municipaux peuvent encadrer " + joindre(sujets, ", ainsi que ") + " " + lieu +
             ". Ils changent souvent et ne sont pas dans la bibliothèque : renseignez-vous en mairie ou auprès de la "
             "préfecture.";
    }
    case Territoire::EtatsUnis: {
      const auto etat = territoire.division ? trouver_etat_americain(*territoire.division) : std::nullopt;
      std::string lieu = "in your state";
      if (etat) lieu += " (" + std::string(etat->nom) + ", " + std::string(etat->code) + ")";
      if (const std::string comte = rogne(territoire.subdivision); !comte.empty())
        lieu += " and your county (" + comte + ")";
      std::vector<std::string> agences;
      for (auto i : ids) {
        sujets.emplace_back(t[i].sujet_us);
        const auto a = etat ? agence_domaine_us(lois_us, etat->code, t[i].domaine) : std::nullopt;
        ajouter_unique(agences, a ? a->nom + " (" + a->url + ")" : std::string(t[i].agence_us));
      }
      return "State laws and county rules may govern " + joindre(sujets, ", as well as ") + " " + lieu +
             ". This year's rules (seasons, quotas, current fire bans) change often and are not in the library: check "
             "with " +
             joindre(agences, ", or ") + ", and with the county." + (couteaux ? " " + sans_fiche_couteaux_us(territoire) : "");
    }
    case Territoire::RoyaumeUni: {
      const auto nation = territoire.division ? trouver_nation_britannique(*territoire.division) : std::nullopt;
      std::string lieu = "in your nation";
      if (nation) lieu += " (" + std::string(nation->nom) + ")";
      if (const std::string conseil = rogne(territoire.subdivision); !conseil.empty())
        lieu += " and your council (" + conseil + ")";
      std::vector<std::string> agences;
      for (auto i : ids) {
        sujets.emplace_back(t[i].sujet_uk);
        const auto a = nation ? agence_domaine_uk(lois_uk, nation->code, t[i].domaine) : std::nullopt;
        ajouter_unique(agences, a ? a->nom + " (" + a->url + ")" : std::string(t[i].agence_uk));
      }
      return "Nation agencies, local councils and local byelaws may govern " + joindre(sujets, ", as well as ") + " " +
             lieu +
             ". Current rules (dates, licences, temporary bans) change often and are not in the library: check with " +
             joindre(agences, ", or ") + ", and with the council.";
    }
  }
  return std::nullopt;
}

}  // namespace kavelo::moteur
