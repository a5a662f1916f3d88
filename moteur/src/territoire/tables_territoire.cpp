/*
 * Holds the area tables as constant arrays and searches them from first row to last. The state and
 * nation lookups trim their text and compare codes through one ASCII case-insensitive comparison,
 * while the département lookup compares bytes as they are. That comparison works byte by byte on
 * short texts and in blocks of 16 on longer ones, with the same result. Rows are handed out as
 * copies whose views point into string literals, so they outlive the call.
 */
#include "territoire/tables_territoire.hpp"

#include <cstring>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

// Codes are texts, not numbers, because of "2A" and "2B" and the leading zero of "01". The lookup
// does not depend on the order of the rows, but departements() shows them in it.
constexpr Departement kDepartements[] = {
    {"01", "Ain"},
    {"02", "Aisne"},
    {"03", "Allier"},
    {"04", "Alpes-de-Haute-Provence"},
    {"05", "Hautes-Alpes"},
    {"06", "Alpes-Maritimes"},
    {"07", "Ardèche"},
    {"08", "Ardennes"},
    {"09", "Ariège"},
    {"10", "Aube"},
    {"11", "Aude"},
    {"12", "Aveyron"},
    {"13", "Bouches-du-Rhône"},
    {"14", "Calvados"},
    {"15", "Cantal"},
    {"16", "Charente"},
    {"17", "Charente-Maritime"},
    {"18", "Cher"},
    {"19", "Corrèze"},
    {"2A", "Corse-du-Sud"},
    {"2B", "Haute-Corse"},
    {"21", "Côte-d'Or"},
    {"22", "Côtes-d'Armor"},
    {"23", "Creuse"},
    {"24", "Dordogne"},
    {"25", "Doubs"},
    {"26", "Drôme"},
    {"27", "Eure"},
    {"28", "Eure-et-Loir"},
    {"29", "Finistère"},
    {"30", "Gard"},
    {"31", "Haute-Garonne"},
    {"32", "Gers"},
    {"33", "Gironde"},
    {"34", "Hérault"},
    {"35", "Ille-et-Vilaine"},
    {"36", "Indre"},
    {"37", "Indre-et-Loire"},
    {"38", "Isère"},
    {"39", "Jura"},
    {"40", "Landes"},
    {"41", "Loir-et-Cher"},
    {"42", "Loire"},
    {"43", "Haute-Loire"},
    {"44", "Loire-Atlantique"},
    {"45", "Loiret"},
    {"46", "Lot"},
    {"47", "Lot-et-Garonne"},
    {"48", "Lozère"},
    {"49", "Maine-et-Loire"},
    {"50", "Manche"},
    {"51", "Marne"},
    {"52", "Haute-Marne"},
    {"53", "Mayenne"},
    {"54", "Meurthe-et-Moselle"},
    {"55", "Meuse"},
    {"56", "Morbihan"},
    {"57", "Moselle"},
    {"58", "Nièvre"},
    {"59", "Nord"},
    {"60", "Oise"},
    {"61", "Orne"},
    {"62", "Pas-de-Calais"},
    {"63", "Puy-de-Dôme"},
    {"64", "Pyrénées-Atlantiques"},
    {"65", "Hautes-Pyrénées"},
    {"66", "Pyrénées-Orientales"},
    {"67", "Bas-Rhin"},
    {"68", "Haut-Rhin"},
    {"69", "Rhône"},
    {"70", "Haute-Saône"},
    {"71", "Saône-et-Loire"},
    {"72", "Sarthe"},
    {"73", "Savoie"},
    {"74", "Haute-Savoie"},
    {"75", "Paris"},
    {"76", "Seine-Maritime"},
    {"77", "Seine-et-Marne"},
    {"78", "Yvelines"},
    {"79", "Deux-Sèvres"},
    {"80", "Somme"},
    {"81", "Tarn"},
    {"82", "Tarn-et-Garonne"},
    {"83", "Var"},
    {"84", "Vaucluse"},
    {"85", "Vendée"},
    {"86", "Vienne"},
    {"87", "Haute-Vienne"},
    {"88", "Vosges"},
    {"89", "Yonne"},
    {"90", "Territoire de Belfort"},
    {"91", "Essonne"},
    {"92", "Hauts-de-Seine"},
    {"93", "Seine-Saint-Denis"},
    {"94", "Val-de-Marne"},
    {"95", "Val-d'Oise"},
};

// Postal codes, English names and FIPS 5-2 state codes: the public list of
// the US Census Bureau (ANSI INCITS 38, "State FIPS codes").
constexpr EtatAmericain kEtats[] = {
    {"AK", "Alaska", "Alaska", "02"},
    {"AL", "Alabama", "Alabama", "01"},
    {"AR", "Arkansas", "Arkansas", "05"},
    {"AZ", "Arizona", "Arizona", "04"},
    {"CA", "California", "Californie", "06"},
    {"CO", "Colorado", "Colorado", "08"},
    {"CT", "Connecticut", "Connecticut", "09"},
    {"DC", "District of Columbia", "district de Columbia", "11"},
    {"DE", "Delaware", "Delaware", "10"},
    {"FL", "Florida", "Floride", "12"},
    {"GA", "Georgia", "Géorgie", "13"},
    {"HI", "Hawaii", "Hawaï", "15"},
    {"IA", "Iowa", "Iowa", "19"},
    {"ID", "Idaho", "Idaho", "16"},
    {"IL", "Illinois", "Illinois", "17"},
    {"IN", "Indiana", "Indiana", "18"},
    {"KS", "Kansas", "Kansas", "20"},
    {"KY", "Kentucky", "Kentucky", "21"},
    {"LA", "Louisiana", "Louisiane", "22"},
    {"MA", "Massachusetts", "Massachusetts", "25"},
    {"MD", "Maryland", "Maryland", "24"},
    {"ME", "Maine", "Maine", "23"},
    {"MI", "Michigan", "Michigan", "26"},
    {"MN", "Minnesota", "Minnesota", "27"},
    {"MO", "Missouri", "Missouri", "29"},
    {"MS", "Mississippi", "Mississippi", "28"},
    {"MT", "Montana", "Montana", "30"},
    {"NC", "North Carolina", "Caroline du Nord", "37"},
    {"ND", "North Dakota", "Dakota du Nord", "38"},
    {"NE", "Nebraska", "Nebraska", "31"},
    {"NH", "New Hampshire", "New Hampshire", "33"},
    {"NJ", "New Jersey", "New Jersey", "34"},
    {"NM", "New Mexico", "Nouveau-Mexique", "35"},
    {"NV", "Nevada", "Nevada", "32"},
    {"NY", "New York", "New York", "36"},
    {"OH", "Ohio", "Ohio", "39"},
    {"OK", "Oklahoma", "Oklahoma", "40"},
    {"OR", "Oregon", "Oregon", "41"},
    {"PA", "Pennsylvania", "Pennsylvanie", "42"},
    {"RI", "Rhode Island", "Rhode Island", "44"},
    {"SC", "South Carolina", "Caroline du Sud", "45"},
    {"SD", "South Dakota", "Dakota du Sud", "46"},
    {"TN", "Tennessee", "Tennessee", "47"},
    {"TX", "Texas", "Texas", "48"},
    {"UT", "Utah", "Utah", "49"},
    {"VA", "Virginia", "Virginie", "51"},
    {"VT", "Vermont", "Vermont", "50"},
    {"WA", "Washington", "Washington", "53"},
    {"WI", "Wisconsin", "Wisconsin", "55"},
    {"WV", "West Virginia", "Virginie-Occidentale", "54"},
    {"WY", "Wyoming", "Wyoming", "56"},
};

// Each code has three letters, and trouver_nation_britannique relies on that to reject other
// lengths at once.
constexpr NationBritannique kNations[] = {
    {"ENG", "England", "Angleterre"},
    {"NIR", "Northern Ireland", "Irlande du Nord"},
    {"SCT", "Scotland", "Écosse"},
    {"WLS", "Wales", "pays de Galles"},
};

// Only the 26 ASCII capitals change: 'C' is 67, so 67 - 65 + 97 gives 99, 'c'. Taking unsigned
// bytes keeps those of accented letters, 128 and above, from being seen as negative.
constexpr unsigned char minuscule_ascii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// 16 bytes folded and compared at once.
bool bloc_egal(const char* a, const char* b) {
  // Both pointers must have 16 readable bytes. Copying into local arrays works at whatever address
  // the text starts.
  unsigned char x[16];
  unsigned char y[16];
  std::memcpy(x, a, 16);
  std::memcpy(y, b, 16);
  // Gathers the differing bits of all 16 pairs, so it stays 0 only if every pair matches. 'C' and
  // 'c' both fold to 99 and add nothing; 'a' and 'b' give 97 ^ 98 = 3, which later pairs cannot
  // clear.
  unsigned char difference = 0;
  for (int i = 0; i < 16; ++i) difference |= minuscule_ascii(x[i]) ^ minuscule_ascii(y[i]);
  return difference == 0;
}

}  // namespace

// The span refers to the static array itself, so it stays valid for the whole run.
std::span<const Departement> departements() {
  return kDepartements;
}
std::span<const EtatAmericain> etats_americains() {
  return kEtats;
}
std::span<const NationBritannique> nations_britanniques() {
  return kNations;
}

bool egal_sans_casse_ascii(std::string_view a, std::string_view b) {
  // Past this point one length serves both texts, which the block reads below depend on.
  if (a.size() != b.size()) return false;
  const std::size_t n = a.size();
  // Short texts need their own loop: with n below 16, the tail's n - 16 would wrap around and
  // point outside the text. Two empty texts are equal.
  if (n < 16) {
    for (std::size_t i = 0; i < n; ++i) {
      if (minuscule_ascii(static_cast<unsigned char>(a[i])) !=
          minuscule_ascii(static_cast<unsigned char>(b[i])))
        return false;
    }
    return true;
  }
  // With n = 20, one block covers bytes 0 to 15, i stops at 16, and the tail compares bytes 4 to
  // 19. With n = 32, two blocks reach the end, i equals n and no tail is read.
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    if (!bloc_egal(a.data() + i, b.data() + i)) return false;
  }
  // The tail: the last 16 bytes, overlapping what was already compared.
  return i == n || bloc_egal(a.data() + n - 16, b.data() + n - 16);
}

std::optional<Departement> trouver_departement(std::string_view code) {
  for (const auto& d : kDepartements) {
    // Bytes must match exactly, so "2a" does not find "2A" and "1" does not find "01".
    if (d.code == code) return d;
  }
  return std::nullopt;
}

std::optional<EtatAmericain> trouver_etat_americain(std::string_view texte) {
  // Callers may pass raw text; for one already trimmed, as by valider_choix_territoire, this
  // changes nothing. An empty text matches no row, since lengths must agree.
  const std::string_view t = rogner_blancs(texte);
  for (const auto& e : kEtats) {
    if (egal_sans_casse_ascii(e.code, t)) return e;
  }
  return std::nullopt;
}

std::optional<NationBritannique> trouver_nation_britannique(std::string_view texte) {
  const std::string_view t = rogner_blancs(texte);
  // Saves going through the table for a text that cannot match. Adding a code of another length
  // means changing this test too.
  if (t.size() != 3) return std::nullopt;
  for (const auto& n : kNations) {
    if (egal_sans_casse_ascii(n.code, t)) return n;
  }
  return std::nullopt;
}

}  // namespace kavelo::moteur
