#include "gpx/encodages.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "texte_unicode.hpp"

namespace kavelo::moteur::gpx {

namespace {

struct Libelle {
  std::string_view libelle;
  std::string_view encodage;
};

// The standard's label table, sorted by label for a binary search.
constexpr auto kLibelles = [] {
  std::array<Libelle, 227> t{{
      {"unicode-1-1-utf-8", "UTF-8"}, {"unicode11utf8", "UTF-8"}, {"unicode20utf8", "UTF-8"},
      {"utf-8", "UTF-8"}, {"utf8", "UTF-8"}, {"x-unicode20utf8", "UTF-8"},
      {"866", "IBM866"}, {"cp866", "IBM866"}, {"csibm866", "IBM866"}, {"ibm866", "IBM866"},
      {"csisolatin2", "ISO-8859-2"}, {"iso-8859-2", "ISO-8859-2"}, {"iso-ir-101", "ISO-8859-2"},
      {"iso8859-2", "ISO-8859-2"}, {"iso88592", "ISO-8859-2"}, {"iso_8859-2", "ISO-8859-2"},
      {"iso_8859-2:1987", "ISO-8859-2"}, {"l2", "ISO-8859-2"}, {"latin2", "ISO-8859-2"},
      {"csisolatin3", "ISO-8859-3"}, {"iso-8859-3", "ISO-8859-3"}, {"iso-ir-109", "ISO-8859-3"},
      {"iso8859-3", "ISO-8859-3"}, {"iso88593", "ISO-8859-3"}, {"iso_8859-3", "ISO-8859-3"},
      {"iso_8859-3:1988", "ISO-8859-3"}, {"l3", "ISO-8859-3"}, {"latin3", "ISO-8859-3"},
      {"csisolatin4", "ISO-8859-4"}, {"iso-8859-4", "ISO-8859-4"}, {"iso-ir-110", "ISO-8859-4"},
      {"iso8859-4", "ISO-8859-4"}, {"iso88594", "ISO-8859-4"}, {"iso_8859-4", "ISO-8859-4"},
      {"iso_8859-4:1988", "ISO-8859-4"}, {"l4", "ISO-8859-4"}, {"latin4", "ISO-8859-4"},
      {"csisolatincyrillic", "ISO-8859-5"}, {"cyrillic", "ISO-8859-5"},
      {"iso-8859-5", "ISO-8859-5"}, {"iso-ir-144", "ISO-8859-5"}, {"iso8859-5", "ISO-8859-5"},
      {"iso88595", "ISO-8859-5"}, {"iso_8859-5", "ISO-8859-5"}, {"iso_8859-5:1988", "ISO-8859-5"},
      {"arabic", "ISO-8859-6"}, {"asmo-708", "ISO-8859-6"}, {"csiso88596e", "ISO-8859-6"},
      {"csiso88596i", "ISO-8859-6"}, {"csisolatinarabic", "ISO-8859-6"},
      {"ecma-114", "ISO-8859-6"}, {"iso-8859-6", "ISO-8859-6"}, {"iso-8859-6-e", "ISO-8859-6"},
      {"iso-8859-6-i", "ISO-8859-6"}, {"iso-ir-127", "ISO-8859-6"}, {"iso8859-6", "ISO-8859-6"},
      {"iso88596", "ISO-8859-6"}, {"iso_8859-6", "ISO-8859-6"}, {"iso_8859-6:1987", "ISO-8859-6"},
      {"csisolatingreek", "ISO-8859-7"}, {"ecma-118", "ISO-8859-7"}, {"elot_928", "ISO-8859-7"},
      {"greek", "ISO-8859-7"}, {"greek8", "ISO-8859-7"}, {"iso-8859-7", "ISO-8859-7"},
      {"iso-ir-126", "ISO-8859-7"}, {"iso8859-7", "ISO-8859-7"}, {"iso88597", "ISO-8859-7"},
      {"iso_8859-7", "ISO-8859-7"}, {"iso_8859-7:1987", "ISO-8859-7"},
      {"sun_eu_greek", "ISO-8859-7"},
      {"csiso88598e", "ISO-8859-8"}, {"csisolatinhebrew", "ISO-8859-8"}, {"hebrew", "ISO-8859-8"},
      {"iso-8859-8", "ISO-8859-8"}, {"iso-8859-8-e", "ISO-8859-8"}, {"iso-ir-138", "ISO-8859-8"},
      {"iso8859-8", "ISO-8859-8"}, {"iso88598", "ISO-8859-8"}, {"iso_8859-8", "ISO-8859-8"},
      {"iso_8859-8:1988", "ISO-8859-8"}, {"visual", "ISO-8859-8"},
      {"csiso88598i", "ISO-8859-8-I"}, {"iso-8859-8-i", "ISO-8859-8-I"},
      {"logical", "ISO-8859-8-I"},
      {"csisolatin6", "ISO-8859-10"}, {"iso-8859-10", "ISO-8859-10"},
      {"iso-ir-157", "ISO-8859-10"}, {"iso8859-10", "ISO-8859-10"}, {"iso885910", "ISO-8859-10"},
      {"l6", "ISO-8859-10"}, {"latin6", "ISO-8859-10"},
      {"iso-8859-13", "ISO-8859-13"}, {"iso8859-13", "ISO-8859-13"},
      {"iso885913", "ISO-8859-13"},
      {"iso-8859-14", "ISO-8859-14"}, {"iso8859-14", "ISO-8859-14"},
      {"iso885914", "ISO-8859-14"},
      {"csisolatin9", "ISO-8859-15"}, {"iso-8859-15", "ISO-8859-15"},
      {"iso8859-15", "ISO-8859-15"}, {"iso885915", "ISO-8859-15"},
      {"iso_8859-15", "ISO-8859-15"}, {"l9", "ISO-8859-15"},
      {"iso-8859-16", "ISO-8859-16"},
      {"cskoi8r", "KOI8-R"}, {"koi", "KOI8-R"}, {"koi8", "KOI8-R"}, {"koi8-r", "KOI8-R"},
      {"koi8_r", "KOI8-R"},
      {"koi8-ru", "KOI8-U"}, {"koi8-u", "KOI8-U"},
      {"csmacintosh", "macintosh"}, {"mac", "macintosh"}, {"macintosh", "macintosh"},
      {"x-mac-roman", "macintosh"},
      {"dos-874", "windows-874"}, {"iso-8859-11", "windows-874"},
      {"iso8859-11", "windows-874"}, {"iso885911", "windows-874"}, {"tis-620", "windows-874"},
      {"windows-874", "windows-874"},
      {"cp1250", "windows-1250"}, {"windows-1250", "windows-1250"}, {"x-cp1250", "windows-1250"},
      {"cp1251", "windows-1251"}, {"windows-1251", "windows-1251"}, {"x-cp1251", "windows-1251"},
      {"ansi_x3.4-1968", "windows-1252"}, {"ascii", "windows-1252"}, {"cp1252", "windows-1252"},
      {"cp819", "windows-1252"}, {"csisolatin1", "windows-1252"}, {"ibm819", "windows-1252"},
      {"iso-8859-1", "windows-1252"}, {"iso-ir-100", "windows-1252"},
      {"iso8859-1", "windows-1252"}, {"iso88591", "windows-1252"},
      {"iso_8859-1", "windows-1252"}, {"iso_8859-1:1987", "windows-1252"},
      {"l1", "windows-1252"}, {"latin1", "windows-1252"}, {"us-ascii", "windows-1252"},
      {"windows-1252", "windows-1252"}, {"x-cp1252", "windows-1252"},
      {"cp1253", "windows-1253"}, {"windows-1253", "windows-1253"}, {"x-cp1253", "windows-1253"},
      {"cp1254", "windows-1254"}, {"csisolatin5", "windows-1254"},
      {"iso-8859-9", "windows-1254"}, {"iso-ir-148", "windows-1254"},
      {"iso8859-9", "windows-1254"}, {"iso88599", "windows-1254"},
      {"iso_8859-9", "windows-1254"}, {"iso_8859-9:1989", "windows-1254"},
      {"l5", "windows-1254"}, {"latin5", "windows-1254"}, {"windows-1254", "windows-1254"},
      {"x-cp1254", "windows-1254"},
      {"cp1255", "windows-1255"}, {"windows-1255", "windows-1255"}, {"x-cp1255", "windows-1255"},
      {"cp1256", "windows-1256"}, {"windows-1256", "windows-1256"}, {"x-cp1256", "windows-1256"},
      {"cp1257", "windows-1257"}, {"windows-1257", "windows-1257"}, {"x-cp1257", "windows-1257"},
      {"cp1258", "windows-1258"}, {"windows-1258", "windows-1258"}, {"x-cp1258", "windows-1258"},
      {"x-mac-cyrillic", "x-mac-cyrillic"}, {"x-mac-ukrainian", "x-mac-cyrillic"},
      {"chinese", "GBK"}, {"csgb2312", "GBK"}, {"csiso58gb231280", "GBK"}, {"gb2312", "GBK"},
      {"gb_2312", "GBK"}, {"gb_2312-80", "GBK"}, {"gbk", "GBK"}, {"iso-ir-58", "GBK"},
      {"x-gbk", "GBK"},
      {"gb18030", "gb18030"},
      {"big5", "Big5"}, {"big5-hkscs", "Big5"}, {"cn-big5", "Big5"}, {"csbig5", "Big5"},
      {"x-x-big5", "Big5"},
      {"cseucpkdfmtjapanese", "EUC-JP"}, {"euc-jp", "EUC-JP"}, {"x-euc-jp", "EUC-JP"},
      {"csiso2022jp", "ISO-2022-JP"}, {"iso-2022-jp", "ISO-2022-JP"},
      {"csshiftjis", "Shift_JIS"}, {"ms932", "Shift_JIS"}, {"ms_kanji", "Shift_JIS"},
      {"shift-jis", "Shift_JIS"}, {"shift_jis", "Shift_JIS"}, {"sjis", "Shift_JIS"},
      {"windows-31j", "Shift_JIS"}, {"x-sjis", "Shift_JIS"},
      {"cseuckr", "EUC-KR"}, {"csksc56011987", "EUC-KR"}, {"euc-kr", "EUC-KR"},
      {"iso-ir-149", "EUC-KR"}, {"korean", "EUC-KR"}, {"ks_c_5601-1987", "EUC-KR"},
      {"ks_c_5601-1989", "EUC-KR"}, {"ksc5601", "EUC-KR"}, {"ksc_5601", "EUC-KR"},
      {"windows-949", "EUC-KR"},
      {"csiso2022kr", "replacement"}, {"hz-gb-2312", "replacement"},
      {"iso-2022-cn", "replacement"}, {"iso-2022-cn-ext", "replacement"},
      {"iso-2022-kr", "replacement"},
      {"unicodefffe", "UTF-16BE"}, {"utf-16be", "UTF-16BE"},
      {"csunicode", "UTF-16LE"}, {"iso-10646-ucs-2", "UTF-16LE"}, {"ucs-2", "UTF-16LE"},
      {"unicode", "UTF-16LE"}, {"unicodefeff", "UTF-16LE"}, {"utf-16", "UTF-16LE"},
      {"utf-16le", "UTF-16LE"},
      {"x-user-defined", "x-user-defined"},
  }};
  std::sort(t.begin(), t.end(),
            [](const Libelle& a, const Libelle& b) { return a.libelle < b.libelle; });
  return t;
}();

// The iconv name of each legacy encoding; where glibc's table and the
// standard's differ (Big5, Shift_JIS, EUC-KR), glibc's nearest superset.
constexpr std::pair<std::string_view, const char*> kIconv[] = {
    {"IBM866", "IBM866"},           {"ISO-8859-2", "ISO-8859-2"},
    {"ISO-8859-3", "ISO-8859-3"},   {"ISO-8859-4", "ISO-8859-4"},
    {"ISO-8859-5", "ISO-8859-5"},   {"ISO-8859-6", "ISO-8859-6"},
    {"ISO-8859-7", "ISO-8859-7"},   {"ISO-8859-8", "ISO-8859-8"},
    {"ISO-8859-8-I", "ISO-8859-8"}, {"ISO-8859-10", "ISO-8859-10"},
    {"ISO-8859-13", "ISO-8859-13"}, {"ISO-8859-14", "ISO-8859-14"},
    {"ISO-8859-15", "ISO-8859-15"}, {"ISO-8859-16", "ISO-8859-16"},
    {"KOI8-R", "KOI8-R"},           {"KOI8-U", "KOI8-U"},
    {"macintosh", "MACINTOSH"},     {"windows-874", "CP874"},
    {"windows-1250", "CP1250"},     {"windows-1251", "CP1251"},
    {"windows-1252", "CP1252"},     {"windows-1253", "CP1253"},
    {"windows-1254", "CP1254"},     {"windows-1255", "CP1255"},
    {"windows-1256", "CP1256"},     {"windows-1257", "CP1257"},
    {"windows-1258", "CP1258"},     {"x-mac-cyrillic", "MAC-CYRILLIC"},
    {"GBK", "GBK"},                 {"gb18030", "GB18030"},
    {"Big5", "BIG5-HKSCS"},         {"EUC-JP", "EUC-JP"},
    {"ISO-2022-JP", "ISO-2022-JP"}, {"Shift_JIS", "WINDOWS-31J"},
    {"EUC-KR", "UHC"},              {"UTF-16LE", "UTF-16LE"},
    {"UTF-16BE", "UTF-16BE"},
};

constexpr std::string_view kRemplacementEncodage = "\xEF\xBF\xBD";

bool blanc_ascii(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string par_iconv(std::string_view octets, const char* nom) {
  iconv_t cd = iconv_open("UTF-8", nom);
  if (cd == reinterpret_cast<iconv_t>(-1)) return utf8_avec_remplacement(octets);
  std::string sortie;
  sortie.reserve(octets.size() + octets.size() / 2);
  char* entree = const_cast<char*>(octets.data());
  std::size_t reste = octets.size();
  char tampon[16384];
  while (reste > 0) {
    char* ecrit = tampon;
    std::size_t place = sizeof tampon;
    const std::size_t r = iconv(cd, &entree, &reste, &ecrit, &place);
    sortie.append(tampon, static_cast<std::size_t>(ecrit - tampon));
    if (r != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // A malformed sequence, or one cut at the end: one replacement for its
    // first byte, and on from the next.
    sortie += kRemplacementEncodage;
    ++entree;
    --reste;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* ecrit = tampon;
  std::size_t place = sizeof tampon;
  iconv(cd, nullptr, nullptr, &ecrit, &place);
  sortie.append(tampon, static_cast<std::size_t>(ecrit - tampon));
  iconv_close(cd);
  return sortie;
}

std::string utilisateur(std::string_view octets) {
  std::string sortie;
  sortie.reserve(octets.size());
  for (unsigned char o : octets) {
    if (o < 0x80) {
      sortie += static_cast<char>(o);
    } else {
      ajouter_caractere(static_cast<char32_t>(0xF780 + o - 0x80), sortie);
    }
  }
  return sortie;
}

}  // namespace

std::optional<std::string_view> encodage_de_libelle(std::string_view libelle) {
  while (!libelle.empty() && blanc_ascii(libelle.front())) libelle.remove_prefix(1);
  while (!libelle.empty() && blanc_ascii(libelle.back())) libelle.remove_suffix(1);
  if (libelle.empty() || libelle.size() > 32) return std::nullopt;
  std::string bas(libelle);
  for (char& c : bas) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const auto it = std::lower_bound(
      kLibelles.begin(), kLibelles.end(), bas,
      [](const Libelle& l, const std::string& cle) { return l.libelle < cle; });
  if (it == kLibelles.end() || it->libelle != bas) return std::nullopt;
  return it->encodage;
}

std::string decoder_encodage(std::string_view octets, std::string_view encodage) {
  if (octets.starts_with("\xEF\xBB\xBF")) {
    octets.remove_prefix(3);
    encodage = "UTF-8";
  } else if (octets.starts_with("\xFF\xFE")) {
    octets.remove_prefix(2);
    encodage = "UTF-16LE";
  } else if (octets.starts_with("\xFE\xFF")) {
    octets.remove_prefix(2);
    encodage = "UTF-16BE";
  }
  if (encodage == "UTF-8") return utf8_avec_remplacement(octets);
  if (encodage == "replacement") return octets.empty() ? std::string() : std::string(kRemplacementEncodage);
  if (encodage == "x-user-defined") return utilisateur(octets);
  for (const auto& [nom, iconv_nom] : kIconv) {
    if (nom == encodage) return par_iconv(octets, iconv_nom);
  }
  return utf8_avec_remplacement(octets);
}

}  // namespace kavelo::moteur::gpx
