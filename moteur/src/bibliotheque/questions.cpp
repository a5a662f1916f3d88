#include "bibliotheque/questions.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "motif_pcre.hpp"
#include "casse_unicode.hpp"
#include "medicaments/correspondances_us.hpp"
#include "noms_dans_mots.hpp"
#include "texte_normalise.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::u32string_view kLettresFrancaises = U"àâäéèêëîïôöùûüçœæ";

constexpr std::array<std::string_view, 38> kMotsFrancais = {
    "le",   "la",   "les", "un",      "une",     "des",  "du", "de",   "et", "est",
    "que",  "qui",  "quel", "quelle", "quels",   "quelles", "comment", "combien", "faut", "peut",
    "dans", "avec", "sur", "pas",     "je",      "il",   "mon", "ma",  "mes", "au",
    "aux",  "en",   "qu",  "l",       "d",       "j",    "c",  "s"};

constexpr std::array<std::string_view, 30> kMotsAnglais = {
    "the", "a",  "an",  "is",   "are",  "what", "how",  "much",  "many", "can",
    "should", "do", "does", "i", "my",  "to",   "of",   "for",  "in",    "with",
    "when", "where", "which", "it", "and", "if", "you", "your", "we", "our"};

struct EntreeGlossaire {
  std::string_view motif;
  std::string_view note;
};

constexpr std::array<EntreeGlossaire, 7> kGlossaire = {{
    {"\\bpool shock\\b|\\bshock (treatment|granules)\\b|\\bpool chlorine\\b|\\bhth\\b",
     "pool shock = granular calcium hypochlorite (HTH), only if that is the product's active ingredient"},
    {"\\b(drain|oven) cleaners?\\b|\\blye\\b|\\bcaustic soda\\b", "drain cleaner, lye = alkali chemical, chemical burn"},
    {"\\bwells?\\b.*\\bflood|\\bflood.*\\bwells?\\b",
     "flooded well = a well on your property that has been flooded, well water"},
    {"\\b(water bath|canning|canner|canned|jars?)\\b.*\\b((green|snap|string|wax|lima) "
     "beans|corn|carrots?|potato(es)?|peas|asparagus|beets?)\\b|\\b((green|snap|string|wax|lima) "
     "beans|corn|carrots?|potato(es)?|peas|asparagus|beets?)\\b.*\\b(water bath|canning|canner|canned|jars?)\\b",
     "home canning of vegetables = low-acid vegetables"},
    {"\\bgreen beans?\\b", "green beans = snap beans"},
    {"\\b(solar|geomagnetic) (storm|flare)s?\\b|\\bsolar (flare|event)s?\\b", "solar storm, solar flare = space weather"},
    {"\\b(meshtastic|meshcore|lora|915\\s*mhz)\\b",
     "Meshtastic, LoRa on 915 MHz = Part 15 unlicensed low-power radio in the 902-928 MHz band (47 CFR Part 15)"},
}};

constexpr std::string_view kConsigneFrancaise =
    "Traduis en anglais la question de l'utilisateur, sans y répondre ni rien ajouter. Écris uniquement la "
    "traduction, sur une ligne. Vocabulaire de survie : collet = snare, piège = trap, appât = bait, hameçon = "
    "fishhook, amadou = tinder, garrot = tourniquet, attelle = splint, boussole = compass, abri de fortune = "
    "improvised shelter, eau de Javel = bleach, paracétamol = acetaminophen, sulfaméthoxazole-triméthoprime = "
    "cotrimoxazole, salbutamol = albuterol, adrénaline = epinephrine, iodure de potassium = potassium iodide, "
    "groupe électrogène = generator, monoxyde de carbone = carbon monoxide.";

constexpr std::string_view kConsigneAnglaise =
    "Rewrite the user's question for a search in first aid, survival and emergency preparedness manuals. Keep its "
    "meaning, and replace everyday words with the technical terms those manuals use, for example: lye = alkali "
    "chemical burn, bee sting and swollen throat = anaphylaxis, passed out = unconscious, ice storm without heat = "
    "winter storm power outage. Do not answer it and add nothing. Write only the rewritten question, on one line.";

const Motif& motif_glossaire(std::size_t i) {
  static const std::array<Motif*, 7> motifs = [] {
    std::array<Motif*, 7> m{};
    for (std::size_t k = 0; k < kGlossaire.size(); ++k) m[k] = new Motif(kGlossaire[k].motif);
    return m;
  }();
  return *motifs[i];
}

// Maximal runs of letters and digits.
std::vector<std::string> mots_alphanumeriques(std::string_view texte) {
  std::vector<std::string> mots;
  std::string mot;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    const std::size_t n = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point)) {
      mot.append(texte, i, n);
    } else if (!mot.empty()) {
      mots.push_back(std::move(mot));
      mot.clear();
    }
    i += n;
  }
  if (!mot.empty()) mots.push_back(std::move(mot));
  return mots;
}

bool egal_sans_casse_ascii(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto bas = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return bas(x) == bas(y);
  });
}

// "Translation:", "Traduction :", "Rewritten question:": a line that only
// announces what follows.
bool est_etiquette(std::string_view ligne) {
  if (!ligne.ends_with(':')) return false;
  const auto mots = couper_blancs(rogner_blancs(ligne.substr(0, ligne.size() - 1)));
  return !mots.empty() && mots.size() <= 3;
}

}  // namespace

bool question_en_anglais(std::string_view question) {
  const std::string bas = minuscules_unicode(question);
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
    if (c && kLettresFrancaises.find(c->point) != std::u32string_view::npos) return false;
    i += c ? c->longueur : 1;
  }
  static const Motif contraction("(\\w)['’](s|t|re|ll|ve|m|d)\\b");
  const auto mots = mots_alphanumeriques(contraction.remplacer_tout(bas, "$1"));
  for (const std::string& m : mots)
    if (std::ranges::find(kMotsFrancais, m) != kMotsFrancais.end()) return false;
  for (const std::string& m : mots)
    if (std::ranges::find(kMotsAnglais, m) != kMotsAnglais.end()) return true;
  return false;
}

namespace {

std::vector<CorrespondanceTrouvee> chercher_correspondances(std::string_view question, bool tous_les_termes) {
  std::vector<CorrespondanceTrouvee> trouvees;
  // Unreadable, the table finds nothing; the commands have refused before
  // (verifier_tables_substances).
  const auto lue = table_correspondances_us();
  const std::span<const CorrespondanceUs> table = lue ? *lue : std::span<const CorrespondanceUs>();
  const std::string plie = normaliser_texte(question);
  std::vector<std::string_view> mots;
  for (std::string_view m : couper_blancs(plie)) mots.push_back(m);
  // The term that wins at each word: the most words, between equals the
  // later one in the table's order.
  struct Terme {
    const CorrespondanceUs* ligne;
    const TermeCorrespondance* terme;
  };
  std::vector<Terme> termes;
  std::vector<std::span<const std::string>> noms;
  for (const CorrespondanceUs& c : table) {
    // The generic and the US brands come first in the row's terms: the
    // names used elsewhere follow them.
    for (std::size_t t = tous_les_termes ? 0 : 1 + c.marques_us.size(); t < c.termes.size(); ++t) {
      termes.push_back({&c, &c.termes[t]});
      noms.emplace_back(c.termes[t].mots);
    }
  }
  for (const NomDansMots& n : trouver_noms_dans_mots(mots, noms)) {
    const CorrespondanceUs* ligne = termes[n.nom].ligne;
    const TermeCorrespondance* terme = termes[n.nom].terme;
    const bool deja = std::ranges::any_of(
        trouvees, [&](const CorrespondanceTrouvee& t) { return t.generique_us == ligne->generique_us; });
    if (deja) continue;
    trouvees.push_back({terme->texte, ligne->generique_us, ligne->marques_us, ligne->rxcui,
                        ligne->date_verification, std::string(mention_delivrance(ligne->delivrance)),
                        static_cast<std::uint8_t>(ligne->delivrance)});
  }
  return trouvees;
}

}  // namespace

std::vector<CorrespondanceTrouvee> trouver_correspondances_us(std::string_view question) {
  return chercher_correspondances(question, false);
}

std::vector<CorrespondanceTrouvee> trouver_equivalents_etats_unis(std::string_view texte) {
  return chercher_correspondances(texte, true);
}

std::vector<std::string> notes_de_recherche(std::string_view question) {
  std::vector<std::string> notes;
  const std::string bas = minuscules_unicode(question);
  for (std::size_t i = 0; i < kGlossaire.size(); ++i)
    if (motif_glossaire(i).trouve(bas)) notes.emplace_back(kGlossaire[i].note);
  if (!question_en_anglais(question)) return notes;
  for (const CorrespondanceTrouvee& c : trouver_correspondances_us(question)) {
    if (egal_sans_casse_ascii(c.terme, c.generique_us)) continue;
    std::string note = c.terme + " = " + c.generique_us;
    if (!c.marques_us.empty()) {
      note += ", US brands ";
      for (std::size_t k = 0; k < c.marques_us.size(); ++k) note += (k > 0 ? ", " : "") + c.marques_us[k];
    }
    note += " (" + c.libelle_delivrance + ")";
    notes.push_back(std::move(note));
  }
  return notes;
}

std::optional<std::string> question_avec_notes(std::string_view question, const std::vector<std::string>& notes) {
  if (notes.empty()) return std::nullopt;
  std::string texte(question);
  texte += " (";
  for (std::size_t i = 0; i < notes.size(); ++i) texte += (i > 0 ? "; " : "") + notes[i];
  texte += ")";
  return texte;
}

std::string_view consigne_reecriture(bool anglais) { return anglais ? kConsigneAnglaise : kConsigneFrancaise; }

std::string ligne_reecriture(std::string_view reponse, std::string_view question) {
  if (reponse.empty()) return std::string(rogner_blancs(question));
  std::vector<std::string_view> lignes;
  for (std::size_t debut = 0; debut <= reponse.size();) {
    std::size_t fin = reponse.find('\n', debut);
    if (fin == std::string_view::npos) fin = reponse.size();
    std::string_view l = reponse.substr(debut, fin - debut);
    if (l.ends_with('\r')) l.remove_suffix(1);
    lignes.push_back(l);
    debut = fin + 1;
  }
  const std::string_view premiere = rogner_blancs(lignes.front());
  if (est_etiquette(premiere)) {
    for (std::size_t i = 1; i < lignes.size(); ++i)
      if (auto l = rogner_blancs(lignes[i]); !l.empty()) return std::string(l);
  }
  return std::string(premiere);
}

}  // namespace kavelo::moteur
