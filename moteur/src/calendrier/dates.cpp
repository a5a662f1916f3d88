#include "calendrier/dates.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace kavelo::moteur {

namespace {

std::int64_t div_plancher(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t mod_positif(std::int64_t a, std::int64_t b) {
  return a - div_plancher(a, b) * b;
}

// Days from civil, for a month already known to lie in 1..12.
std::int64_t jours_civils(std::int64_t annee, std::int64_t mois, std::int64_t jour) {
  const std::int64_t y = mois <= 2 ? annee - 1 : annee;
  const std::int64_t ere = div_plancher(y, 400);
  const std::int64_t yoe = y - 400 * ere;
  const std::int64_t mp = mois > 2 ? mois - 3 : mois + 9;
  const std::int64_t doy = (153 * mp + 2) / 5 + jour - 1;
  const std::int64_t doe = 365 * yoe + yoe / 4 - yoe / 100 + doy;
  return 146097 * ere + doe - 719468;
}

struct Civil {
  std::int64_t annee, mois, jour;
};

Civil civil_depuis_jours(std::int64_t n) {
  const std::int64_t z = n + 719468;
  const std::int64_t ere = div_plancher(z, 146097);
  const std::int64_t doe = z - 146097 * ere;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t jour = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t mois = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t annee = yoe + 400 * ere + (mois <= 2 ? 1 : 0);
  return {annee, mois, jour};
}

std::string texte_date(std::int64_t annee, std::int64_t mois, std::int64_t jour) {
  // The common case written by hand: formatting is most of the cost of the
  // date arithmetic run over thousands of objects.
  if (annee >= 0 && annee <= 9999 && mois >= 0 && mois <= 99 && jour >= 0 && jour <= 99) {
    std::string t(10, '-');
    for (int i = 3; i >= 0; --i, annee /= 10) t[static_cast<std::size_t>(i)] = static_cast<char>('0' + annee % 10);
    t[5] = static_cast<char>('0' + mois / 10);
    t[6] = static_cast<char>('0' + mois % 10);
    t[8] = static_cast<char>('0' + jour / 10);
    t[9] = static_cast<char>('0' + jour % 10);
    return t;
  }
  // The year takes at least four characters, its sign included.
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%04lld-%02lld-%02lld", static_cast<long long>(annee),
                static_cast<long long>(mois), static_cast<long long>(jour));
  return tampon;
}

// One field: one or more ASCII digits, after at most one plus sign.
std::optional<std::int64_t> champ_date(std::string_view champ) {
  if (!champ.empty() && champ.front() == '+') champ.remove_prefix(1);
  if (champ.empty()) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : champ) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');  // at most ten digits: no overflow
  }
  return valeur;
}

// A value read at a fixed place: all digits, or a sign and digits.
std::optional<std::int64_t> champ_fixe(std::string_view champ) {
  bool negatif = false;
  if (!champ.empty() && (champ.front() == '+' || champ.front() == '-')) {
    negatif = champ.front() == '-';
    champ.remove_prefix(1);
  }
  if (champ.empty()) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : champ) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  return negatif ? -valeur : valeur;
}

std::optional<Civil> lire_positions_fixes(std::string_view texte) {
  const auto annee = champ_fixe(texte.substr(0, 4));
  const auto mois = champ_fixe(texte.substr(5, 2));
  const auto jour = champ_fixe(texte.substr(8, 2));
  if (!annee || !mois || !jour) return std::nullopt;
  return Civil{*annee, *mois, *jour};
}

// Days in a month, through the texts of its first day and of the next
// month's: a month whose text is not a date (outside the years 0 to 9999)
// has no length.
std::optional<std::int64_t> longueur_mois(std::int64_t annee, std::int64_t mois) {
  const std::int64_t suivant_annee = mois == 12 ? annee + 1 : annee;
  const std::int64_t suivant_mois = mois == 12 ? 1 : mois + 1;
  // Both texts read back as written for these years: counted directly.
  if (annee >= 1 && mois >= 1 && mois <= 12 && (annee <= 9998 || (annee == 9999 && mois < 12))) {
    return jours_civils(suivant_annee, suivant_mois, 1) - jours_civils(annee, mois, 1);
  }
  const auto debut = jours_depuis_date(texte_date(annee, mois, 1));
  const auto fin = jours_depuis_date(texte_date(suivant_annee, suivant_mois, 1));
  if (!debut || !fin) return std::nullopt;
  return *fin - *debut;
}

std::optional<std::string> date_du_mois(std::int64_t total_mois, std::int64_t jour) {
  const std::int64_t annee = div_plancher(total_mois, 12);
  const std::int64_t mois = mod_positif(total_mois, 12) + 1;
  const auto longueur = longueur_mois(annee, mois);
  if (!longueur) return std::nullopt;
  return texte_date(annee, mois, std::min(jour, *longueur));
}

}  // namespace

std::optional<std::int64_t> jours_depuis_date(std::string_view texte) {
  if (texte.size() < 10) return std::nullopt;
  // The ten bytes must end on a character boundary.
  if (texte.size() > 10 && (static_cast<unsigned char>(texte[10]) & 0xC0) == 0x80)
    return std::nullopt;
  const std::string_view dix = texte.substr(0, 10);
  // Only the first three fields count.
  std::array<std::string_view, 3> champs;
  std::size_t nombre = 0;
  std::size_t debut = 0;
  for (std::size_t i = 0; i <= dix.size(); ++i) {
    if (i == dix.size() || dix[i] == '-') {
      if (nombre < champs.size()) champs[nombre] = dix.substr(debut, i - debut);
      ++nombre;
      debut = i + 1;
    }
  }
  if (nombre < 3) return std::nullopt;
  const auto annee = champ_date(champs[0]);
  const auto mois = champ_date(champs[1]);
  const auto jour = champ_date(champs[2]);
  if (!annee || !mois || !jour) return std::nullopt;
  if (*mois < 1 || *mois > 12 || *jour < 1 || *jour > 31) return std::nullopt;
  return jours_civils(*annee, *mois, *jour);
}

std::string date_depuis_jours(std::int64_t jours) {
  const Civil c = civil_depuis_jours(jours);
  return texte_date(c.annee, c.mois, c.jour);
}

std::int64_t annee_depuis_jours(std::int64_t jours) { return civil_depuis_jours(jours).annee; }

std::int64_t aujourdhui_en_jours() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  if (ms < 0) return 0;
  return ms / 86'400'000;
}

std::optional<std::string> date_un_an_plus_tard(std::string_view texte) {
  if (!jours_depuis_date(texte)) return std::nullopt;
  const auto c = lire_positions_fixes(texte);
  if (!c) return std::nullopt;
  return date_du_mois(c->annee * 12 + (c->mois - 1) + 12, c->jour);
}

std::optional<std::string> ajouter_mois_a_date(std::string_view texte, std::int64_t mois) {
  const auto jours = jours_depuis_date(texte);
  if (!jours || date_depuis_jours(*jours) != texte) return std::nullopt;
  const auto c = lire_positions_fixes(texte);
  if (!c) return std::nullopt;
  std::int64_t total = 0;
  if (__builtin_add_overflow(c->annee * 12 + (c->mois - 1), mois, &total)) return std::nullopt;
  return date_du_mois(total, c->jour);
}

}  // namespace kavelo::moteur
