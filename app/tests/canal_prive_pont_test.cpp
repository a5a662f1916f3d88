// The household's private radio channel through a real tembra_pont: created,
// read back after restarts and an unlock, restored from a backup, refused
// imports, the key nowhere in clear, the module stand-in tuned to it, and
// the wipe.
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>

#include "processus.hpp"
#include "scripts_essai.hpp"
#include "station_pont_essai.hpp"

namespace kavelo::test::station {
namespace {

// Each link is this prefix followed by a base64url payload after the '#'. lien_etranger adds the
// prefix, while lire_lien and formes_cle cut it off by its length.
constexpr const char* kPrefixe = "https://meshtastic.org/e/#";
// The same code is first set as the vault's lock, then typed again to unlock it after the restart.
constexpr const char* kCodeCanal = "phare-de-sein-29";

// Plain base64 encoder. `url` swaps only the last two letters of the alphabet, and `bourrage`
// decides whether a short last group is filled up with '='. The single byte 0x5a gives 22 then 32,
// so "Wg==" with padding and "Wg" without; an empty input gives an empty string.
std::string b64_canal(const std::vector<std::uint8_t>& o, bool url, bool bourrage) {
  const std::string a = url ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
                            : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  for (std::size_t i = 0; i < o.size(); i += 3) {
    // Bytes past the end count as zero bits here. The first two characters of a group are always
    // real, the third needs a second byte and the fourth a third one, which is why the last two
    // are written conditionally.
    std::uint32_t b = o[i] << 16;
    if (i + 1 < o.size()) b |= o[i + 1] << 8;
    if (i + 2 < o.size()) b |= o[i + 2];
    s += a[(b >> 18) & 63];
    s += a[(b >> 12) & 63];
    if (i + 1 < o.size()) s += a[(b >> 6) & 63];
    else if (bourrage) s += '=';
    if (i + 2 < o.size()) s += a[b & 63];
    else if (bourrage) s += '=';
  }
  return s;
}

// Decodes both alphabets, since '+' and '-' share value 62 and '/' and '_' share 63. The psk
// inside a message and the payload of a link can therefore go through the same function.
std::vector<std::uint8_t> de_b64_canal(const std::string& t) {
  std::vector<std::uint8_t> o;
  std::uint32_t bits = 0;
  int n = 0;
  for (char c : t) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+' || c == '-') v = 62;
    else if (c == '/' || c == '_') v = 63;
    // Whatever is outside the alphabets is skipped, '=' and spaces included, so this decoder
    // accepts damaged text. It cannot serve to check that a link is well formed; lire_lien tests
    // the payload's characters itself.
    if (v < 0) continue;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    n += 6;
    // A byte is complete once eight bits are waiting. For "Wg", the value after two characters is
    // 22 * 64 + 32 = 1440 with n = 12; n drops to 4 and 1440 >> 4 = 90 = 0x5a. The four bits left
    // over are never written. Bits already used stay in `bits`, but the cast to one byte cuts them
    // off.
    if (n >= 8) {
      n -= 8;
      o.push_back(static_cast<std::uint8_t>(bits >> n));
    }
  }
  return o;
}

// Two digits for each byte, high half first. Lower case feeds the oracle; both cases are searched
// for by the leak scan.
std::string hex_canal(const std::vector<std::uint8_t>& o, bool majuscules = false) {
  static constexpr char kMin[] = "0123456789abcdef";
  static constexpr char kMaj[] = "0123456789ABCDEF";
  const char* c = majuscules ? kMaj : kMin;
  std::string s;
  for (auto b : o) {
    s += c[b >> 4];
    s += c[b & 15];
  }
  return s;
}

// The link's ChannelSet as the firmware's published definitions read it.
json lire_lien(const std::string& lien) {
  // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. The
  // reading goes on after a mismatch, and the test is still marked as failed.
  EXPECT_EQ(lien.rfind(kPrefixe, 0), 0u) << lien;
  const std::string corps = lien.substr(std::string(kPrefixe).size());
  EXPECT_EQ(corps.find_first_of("+/="), std::string::npos) << "URL-safe, without padding";
  // The oracle takes a list of requests and gives a list of answers, so a single request is
  // wrapped in an array and its answer taken at index 0. No answer, or one without a "json"
  // member, gives a null json, which callers can tell from an object.
  const auto r = interroger_oracle_maillage({{{"op", "lire"}, {"type", "ChannelSet"}, {"hex", hex_canal(de_b64_canal(corps))}}});
  return r.empty() ? json() : r[0].value("json", json());
}

// A link as another program writes it.
std::string lien_etranger(const std::string& nom, const std::vector<std::uint8_t>& cle, int preset, int region) {
  // The key is written in standard base64 with padding inside the JSON, while the finished message
  // becomes URL-safe base64 without padding in the link. The two encodings must not be swapped.
  const json ensemble = {{"settings", json::array({{{"psk", b64_canal(cle, false, true)}, {"name", nom}}})},
                         {"loraConfig", {{"usePreset", true}, {"modemPreset", preset}, {"region", region}, {"hopLimit", 3}}}};
  const auto r = interroger_oracle_maillage({{{"op", "ecrire"}, {"type", "ChannelSet"}, {"json", ensemble}}});
  // An empty string means the oracle encoded nothing. The import test asserts that its three links
  // are not empty before it uses them.
  if (r.empty() || !r[0].contains("hex")) return "";
  std::vector<std::uint8_t> o;
  const std::string h = r[0]["hex"];
  // Two hex digits make one byte; the `i + 1` bound keeps a lone last digit from being read as a
  // pair.
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) o.push_back(std::stoi(h.substr(i, 2), nullptr, 16));
  return kPrefixe + b64_canal(o, true, false);
}

std::vector<std::uint8_t> cle_du_lien(const std::string& lien) {
  // Only the first channel of the link is looked at. A channel without a psk gives an empty key,
  // while a link that could not be read at all makes value() throw, because it is then called on a
  // null.
  return de_b64_canal(lire_lien(lien)["settings"][0].value("psk", ""));
}

// The QR picture drawn by librsvg and read back by zbar.
std::pair<int, std::string> lire_qr_canal(const std::string& svg) {
  // Gives back the picture's width and the decoded text. A failed drawing gives {0, ""}; the
  // status of zbarimg is not looked at, but an unread code leaves a text that cannot equal the
  // link.
  DossierTemporaire d;
  ecrire(d / "qr.svg", svg);
  if (executer_programme({"rsvg-convert", "-o", (d / "qr.png").string(), (d / "qr.svg").string()}).statut != 0)
    return {0, ""};
  const auto lu = executer_programme({"zbarimg", "-q", "--raw", (d / "qr.png").string()});
  // zbarimg ends its output with a newline, which would make the text differ from the link.
  std::string t = lu.sortie;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  int largeur = 0;
  // The match keeps iterators into the searched string, so that string has to live as long as `m`.
  std::smatch m;
  const std::string s = svg;
  // The space before "width" keeps an attribute such as stroke-width from matching. Without a
  // whole-number width the result stays 0, which the caller's minimum of 240 rejects.
  if (std::regex_search(s, m, std::regex(" width=\"(\\d+)\""))) largeur = std::stoi(m[1]);
  return {largeur, t};
}

// Every form the key could leak in.
std::vector<std::string> formes_cle(const std::vector<std::uint8_t>& cle, const std::string& lien) {
  // The order counts, because fuites reports a form by its index: 0 is the raw bytes, 1 and 2 the
  // hex, 3 to 6 the base64 variants, 7 the link and 8 its payload. The link needs entries of its
  // own: there the key sits inside a longer message, where its base64 may be shifted and match
  // none of the forms 3 to 6.
  return {std::string(cle.begin(), cle.end()), hex_canal(cle), hex_canal(cle, true), b64_canal(cle, false, true), b64_canal(cle, false, false),
          b64_canal(cle, true, true), b64_canal(cle, true, false), lien, lien.substr(std::string(kPrefixe).size())};
}

// Searches each regular file under `racine` for each form and lists hits as "relative/path
// #index", so a failure names both the file and the form. A form must not be empty, since an empty
// string is found in any file.
std::vector<std::string> fuites(const fs::path& racine, const std::vector<std::string>& formes) {
  std::vector<std::string> trouvees;
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    if (!e.is_regular_file()) continue;
    const std::string contenu = lire(e.path());
    for (std::size_t i = 0; i < formes.size(); ++i)
      if (contenu.find(formes[i]) != std::string::npos)
        trouvees.push_back(e.path().lexically_relative(racine).string() + " #" + std::to_string(i));
  }
  return trouvees;
}

// Makes a call that must be refused and returns the sentence shown to the user. The body of a 400
// is a JSON string, hence the parse. With another status the body is not parsed and "" comes back,
// so the caller's comparison of the text fails as well.
std::string refus_canal(PontFoyer& p, const std::string& nom, const json& corps = json::object()) {
  const auto [statut, texte] = p.essayer(nom, corps.dump());
  EXPECT_EQ(statut, 400) << nom << ": " << texte;
  return statut == 400 ? json::parse(texte).get<std::string>() : "";
}

// Asks the bridge anew at each call, so the result is the state of that moment. This json type
// sorts its members by name; checks on the written order have to use vue_ordonnee.
json vue_canal(PontFoyer& p) { return json::parse(p.appeler("canal_prive", "{}")); }
// The same, its members in the order they were written.
nlohmann::ordered_json vue_ordonnee(PontFoyer& p) { return nlohmann::ordered_json::parse(p.appeler("canal_prive", "{}")); }

// The default name has spaces around it on purpose: tests that then expect "Renards" also check
// that the bridge trims it.
json creer_canal(PontFoyer& p, const std::string& nom = "  Renards  ", const std::string& prereglage = "long-slow") {
  return json::parse(p.appeler("creer_canal_prive", json{{"nom", nom}, {"prereglage", prereglage}}.dump()));
}

// Runs the channel's life in order: nothing yet, refused creations, a first channel, a second one
// that replaces it, then a restart. The file scan comes last so that it covers what each step
// wrote.
TEST(PontCanalPrive, AFrenchHouseholdCreatesItsChannelWithLinkQrCodeAndFingerprint) {
  DossierTemporaire dossier;
  const fs::path groupe = dossier / "donnees" / "radio" / "groupe.json";
  OptionsPont options;
  // The error stream goes to a file inside the scanned root, so the final scan covers it too.
  options.erreurs = (dossier / "erreurs.txt").string();
  PontFoyer pont(dossier.chemin(), options);
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("canal_prive", "{}"), R"({"groupe":null,"connecte":false,"module":null})");
  // Forgetting succeeds even when there is no channel, whereas applying one is refused.
  EXPECT_EQ(pont.appeler("oublier_canal_prive", "{}"), "null");
  EXPECT_EQ(refus_canal(pont, "appliquer_canal_prive"), "Créez ou rejoignez d'abord un canal privé.");

  struct Cas {
    const char* nom;
    std::string canal;
    std::string prereglage;
    std::string erreur;
  };
  // Preset names must match exactly. The blank name is empty once trimmed. The last name is
  // "Renard" plus five accented letters of two bytes each: 6 + 5 = 11 characters but 6 + 10 = 16
  // bytes, so the limit of 11 is counted in bytes.
  for (const Cas& c : std::vector<Cas>{
           {"preset spelt otherwise", "Renards", "Long-Fast", "préréglage radio inconnu : Long-Fast"},
           {"blank name", "    ", "long-fast", "Donnez un nom au canal."},
           {"eleven characters, sixteen bytes", "Renard\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "long-fast",
            "Nom de canal trop long : 11 caractères au plus, sans accent."},
       }) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(refus_canal(pont, "creer_canal_prive", {{"nom", c.canal}, {"prereglage", c.prereglage}}), c.erreur);
    // A refusal must come before anything is written, so the file does not exist yet.
    EXPECT_FALSE(fs::exists(groupe));
  }
  // Eleven unaccented letters are eleven bytes, exactly the limit, and are accepted.
  EXPECT_EQ(creer_canal(pont, "Abcdefghijk", "long-fast")["groupe"]["nom"], "Abcdefghijk");
  // Kept so that the key of this first channel can be compared with the key of the one that
  // replaces it.
  const json premier = vue_canal(pont);

  const json v = creer_canal(pont);
  // `g` refers into `v`, which must stay alive and unchanged until the comparison after the
  // restart.
  const json& g = v["groupe"];
  std::vector<std::string> cles;
  // Only the ordered type can show the order in which the bridge wrote the members.
  const auto ordonne = vue_ordonnee(pont);
  for (auto it = ordonne["groupe"].begin(); it != ordonne["groupe"].end(); ++it) cles.push_back(it.key());
  EXPECT_EQ(cles, (std::vector<std::string>{"nom", "prereglage", "empreinte", "lien", "qr_svg", "region"}));
  EXPECT_EQ(g["nom"], "Renards");
  EXPECT_EQ(g["prereglage"], "long-slow");
  EXPECT_EQ(g["region"], "EU_868");
  EXPECT_TRUE(std::regex_match(g["empreinte"].get<std::string>(), std::regex("[0-9A-F]{4}-[0-9A-F]{4}")));
  EXPECT_EQ(v["connecte"], false);
  EXPECT_EQ(v["module"], nullptr);

  const std::string lien = g["lien"];
  const json ensemble = lire_lien(lien);
  ASSERT_TRUE(ensemble.is_object()) << lien;
  const auto cle = cle_du_lien(lien);
  EXPECT_EQ(cle.size(), 32u);
  EXPECT_EQ(ensemble["settings"][0]["name"], "Renards");
  const json& lora = ensemble["loraConfig"];
  // For each field the default given to value() differs from the expected value, so a setting
  // missing from the link fails the check instead of passing by luck. "long-slow" appears as modem
  // preset 1 and "EU_868" as region 3.
  EXPECT_EQ(lora.value("usePreset", false), true);
  EXPECT_EQ(lora.value("modemPreset", 0), 1);
  EXPECT_EQ(lora.value("region", 0), 3);
  EXPECT_EQ(lora.value("hopLimit", 0), 3);
  EXPECT_EQ(lora.value("txEnabled", false), true);

  const auto [largeur, relu] = lire_qr_canal(g["qr_svg"]);
  EXPECT_GE(largeur, 240);
  // The code must carry the whole link, so scanning it is the same as copying the text.
  EXPECT_EQ(relu, lien);
  // Creating a channel also changes the preset in the messaging settings; the two must agree.
  EXPECT_EQ(json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["prereglage"], "long-slow");
  EXPECT_NE(cle_du_lien(premier["groupe"]["lien"]), cle) << "each creation draws its key";

  // Encrypted on disk, the same after a restart.
  const std::string fichier = lire(groupe);
  EXPECT_EQ(fichier.rfind("KAVELO-CHIFFRE-1\n", 0), 0u) << "the encrypted file format";
  EXPECT_EQ(fichier.find("lien"), std::string::npos);
  // accept() only tests whether the text would parse, without throwing, so this shows that the
  // file is not JSON.
  EXPECT_FALSE(json::accept(fichier));
  EXPECT_EQ(pont.arreter(), 0);
  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  const json apres = vue_canal(pont);
  EXPECT_EQ(apres["groupe"]["lien"], lien);
  EXPECT_EQ(apres["groupe"]["empreinte"], g["empreinte"]);
  // The bridge is stopped before the scan so that files it writes while closing are read as well.
  EXPECT_EQ(pont.arreter(), 0);
  EXPECT_EQ(fuites(dossier.chemin(), formes_cle(cle, lien)), std::vector<std::string>{})
      << "the key is in no file of the root, nor in the bridge's error stream";
}

TEST(PontCanalPrive, AUnitedStatesHouseholdGetsItsBand) {
  DossierTemporaire dossier;
  PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  (void)pont.appeler("choisir_territoire", R"({"id":"us","etat":"TX"})");
  // The territory is chosen before the creation because the channel takes its region from it at
  // that moment. The later change of territory leaves the stored region at "US".
  const json v = creer_canal(pont, "Texans", "medium-fast");
  EXPECT_EQ(v["groupe"]["region"], "US");
  EXPECT_EQ(lire_lien(v["groupe"]["lien"])["loraConfig"].value("region", 0), 1);
  // Back in France, the channel stays shown but is not put on a module.
  (void)pont.appeler("choisir_territoire", R"({"id":"fr"})");
  EXPECT_EQ(vue_canal(pont)["groupe"]["region"], "US");
}

TEST(PontCanalPrive, ImportsTakeOnlyAChannelForTheHouseholdsBandAndForgetRemovesIt) {
  DossierTemporaire dossier;
  const fs::path groupe = dossier / "donnees" / "radio" / "groupe.json";
  PontFoyer pont(dossier.chemin());
  ASSERT_TRUE(pont.pret());
  // A 16-byte key, unlike the 32 bytes of a channel created here, lets the test check that an
  // import keeps the key as it was given.
  const std::vector<std::uint8_t> cle16(16, 0x5a);
  // The last two arguments are preset and region. The first link has preset 4, which the bridge
  // names "medium-fast", and region 3, the household's own band. The second is for region 1, the
  // United States. The third has the right region but preset 3, which is not offered.
  const std::string eu = lien_etranger("Voisins", cle16, 4, 3);
  const std::string us = lien_etranger("Texans", std::vector<std::uint8_t>(32, 3), 1, 1);
  const std::string rapide = lien_etranger("Vite", cle16, 3, 3);
  ASSERT_FALSE(eu.empty() || us.empty() || rapide.empty());

  const json v = json::parse(pont.appeler("importer_canal_prive", json{{"lien", eu}}.dump()));
  EXPECT_EQ(v["groupe"]["nom"], "Voisins");
  EXPECT_EQ(v["groupe"]["prereglage"], "medium-fast");
  // Read back from the link the bridge writes itself, so it shows the stored key and not the
  // imported text.
  EXPECT_EQ(cle_du_lien(v["groupe"]["lien"]), cle16);
  EXPECT_EQ(json::parse(pont.appeler("lire_parametres", "{}"))["messagerie"]["prereglage"], "medium-fast");
  // Snapshot of the stored bytes; each refused import below must leave them identical.
  const std::string stocke = lire(groupe);

  // The last case puts a space after the fortieth character of a valid link. The decoder in this
  // file would skip it, but the bridge must refuse the link.
  for (const auto& [lien, texte] : std::vector<std::pair<std::string, std::string>>{
           {us,
            "Ce canal règle les modules pour les États-Unis (915 MHz), mais le territoire du foyer demande "
            "l'Europe (868 MHz) : un module ne doit émettre que dans la bande du pays où il se trouve. Créez un "
            "canal pour ce territoire, ou changez de territoire dans Paramètres."},
           {rapide, "Ce lien utilise un préréglage radio que Kavelo ne propose pas : LongFast, LongSlow ou MediumFast."},
           {eu.substr(0, 40) + " " + eu.substr(40), "Lien illisible : copiez-le en entier."},
       }) {
    EXPECT_EQ(refus_canal(pont, "importer_canal_prive", {{"lien", lien}}), texte);
    EXPECT_EQ(lire(groupe), stocke) << "nothing changed";
    EXPECT_EQ(vue_canal(pont)["groupe"]["nom"], "Voisins");
  }

  EXPECT_EQ(pont.appeler("oublier_canal_prive", "{}"), "null");
  EXPECT_FALSE(fs::exists(groupe));
  EXPECT_EQ(vue_canal(pont)["groupe"], nullptr);
  // A second removal gives the same answer as the first, so the command can be repeated.
  EXPECT_EQ(pont.appeler("oublier_canal_prive", "{}"), "null");
}

TEST(PontCanalPrive, TheLockedVaultHidesTheChannelUntilTheUnlockAndABackupBringsItBack) {
  DossierTemporaire dossier;
  DossierTemporaire autre;
  OptionsPont options;
  options.erreurs = (dossier / "erreurs.txt").string();
  PontFoyer pont(dossier.chemin(), options);
  ASSERT_TRUE(pont.pret());
  // The code is set before the channel exists, so that the bridge comes back locked after the
  // restart below.
  ASSERT_EQ(pont.essayer("definir_code_verrou", json{{"actuel", nullptr}, {"nouveau", kCodeCanal}}.dump()).first, 200);
  const json cree = creer_canal(pont);
  const std::string lien = cree["groupe"]["lien"];
  // The backup is taken while the vault is still open; the second half of the test restores it.
  const json sauvegarde = json::parse(
      pont.appeler("creer_sauvegarde", R"({"phrase":"une phrase de sauvegarde assez longue","documents":false})"));
  const std::string archive = sauvegarde.value("chemin", "");
  ASSERT_FALSE(archive.empty()) << sauvegarde.dump();
  EXPECT_EQ(pont.arreter(), 0);

  pont.redemarrer();
  ASSERT_TRUE(pont.pret());
  // While locked, the view answers normally with a null group. Commands that would change the
  // channel are refused with a message, so a locked channel is neither replaced nor forgotten.
  EXPECT_EQ(vue_canal(pont)["groupe"], nullptr);
  EXPECT_EQ(refus_canal(pont, "creer_canal_prive", {{"nom", "Loups"}, {"prereglage", "long-fast"}}),
            "Données personnelles verrouillées : déverrouillez Kavelo.");
  EXPECT_EQ(refus_canal(pont, "oublier_canal_prive"), "Données personnelles verrouillées : déverrouillez Kavelo.");
  ASSERT_EQ(pont.essayer("deverrouiller", json{{"code", kCodeCanal}}.dump()).first, 200);
  EXPECT_EQ(vue_canal(pont)["groupe"]["lien"], lien);

  // Restored on a new root, the channel comes with the household.
  {
    // A second bridge on its own root, started while the first is still running, so nothing can
    // come from the first one's files but the archive.
    PontFoyer neuf(autre.chemin());
    ASSERT_TRUE(neuf.pret());
    std::string corps;
    const std::string entete = R"({"phrase":"une phrase de sauvegarde assez longue"})";
    // The request body is the header's length in four bytes, lowest byte first, then the JSON
    // header, then the archive. This header is 50 characters long, so the body starts with 0x32,
    // 0, 0, 0.
    for (int i = 0; i < 4; ++i) corps += static_cast<char>((entete.size() >> (8 * i)) & 0xFF);
    corps += entete + lire(archive);
    const auto [statut, texte] = neuf.essayer("restaurer_sauvegarde", corps, "application/octet-stream");
    ASSERT_EQ(statut, 200) << texte;
    EXPECT_EQ(vue_canal(neuf)["groupe"]["lien"], lien);
    EXPECT_EQ(neuf.arreter(), 0);
  }
  EXPECT_EQ(pont.arreter(), 0);
  // Both bridges are stopped by now, and both roots are searched for the same forms.
  const auto formes = formes_cle(cle_du_lien(lien), lien);
  EXPECT_EQ(fuites(dossier.chemin(), formes), std::vector<std::string>{});
  EXPECT_EQ(fuites(autre.chemin(), formes), std::vector<std::string>{});
}

// The stand-in on a private channel of its own: "Voisins", 16 bytes, LongFast, EU.
json config_voisins(bool licencie = false) {
  // The key is written in hex, so 32 letters 'a' make the 16 bytes. Region 3 agrees with a French
  // household while preset 0 does not agree with "long-slow". The hop limit of 5 differs from the
  // 3 of a created link, which lets a test see which of the two is kept.
  return {{"canal", {{"nom", "Voisins"}, {"cle", std::string(32, 'a')}}},
          {"lora", {{"usePreset", true}, {"modemPreset", 0}, {"region", 3}, {"txPower", 17}, {"hopLimit", 5}, {"txEnabled", true}}},
          {"licencie", licencie}};
}

// Asks for the view every 50 ms for up to 20 s. On a timeout the test is marked as failed with the
// last view printed, and that view is still returned. Conditions must test is_object() first:
// "module" is null without a module, and indexing a null through a const json throws.
json attendre_module(Station& s, const std::function<bool(const json&)>& condition) {
  json v = vue_canal(*s.pont);
  const auto fin = std::chrono::steady_clock::now() + 20s;
  while (!condition(v) && std::chrono::steady_clock::now() < fin) {
    std::this_thread::sleep_for(50ms);
    v = vue_canal(*s.pont);
  }
  EXPECT_TRUE(condition(v)) << v.dump();
  return v;
}

TEST(PontCanalPrive, TheStandInIsTunedToTheChannelOnRequestInOrder) {
  DossierTemporaire flux;
  OptionsPont options;
  options.erreurs = (flux / "erreurs.txt").string();
  Station s(config_voisins(), options);
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  const std::string lien = creer_canal(*s.pont)["groupe"]["lien"];
  const auto cle = cle_du_lien(lien);
  // Without a connected module the command is refused, not kept for later.
  EXPECT_EQ(refus_canal(*s.pont, "appliquer_canal_prive"), "Connectez d'abord le poste radio.");
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  // The module gives its channels before its LoRa settings: on a busy machine
  // the view can be taken between the two, the preset and region not known yet.
  json v = attendre_module(s, [](const json& v) {
    return v["module"].is_object() && v["module"].contains("region_conforme") && !v["module"]["region_conforme"].is_null();
  });
  EXPECT_EQ(v["connecte"], true);
  EXPECT_EQ(vue_ordonnee(*s.pont)["module"].dump(),
            R"({"nom":"Voisins","public":false,"canal_conforme":false,"preset_conforme":false,"region_conforme":true,"mode_licencie":false})");
  // Absence can only be checked after some time has passed, long enough for an unasked frame to
  // show up.
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(s.ecrits(est_admin, 1, 100ms).empty()) << "nothing is tuned without asking";

  EXPECT_EQ(s.pont->appeler("appliquer_canal_prive", "{}"), "null");
  const auto admins = s.ecrits(est_admin, 3);
  ASSERT_EQ(admins.size(), 3u);
  const json& demande = admins[0]["toradio"]["packet"];
  // The first frame only asks for something and wants a response. The module's answers to such
  // requests carry a session passkey that it expects back in writes, so this exchange must come
  // before the two frames that set the channel and the radio.
  EXPECT_EQ(admins[0]["admin"].value("getConfigRequest", 0), 8);
  EXPECT_EQ(demande["to"], kModule);
  EXPECT_EQ(demande["decoded"].value("portnum", 0), 6);
  EXPECT_EQ(demande["decoded"].value("wantResponse", false), true);
  EXPECT_EQ(demande.value("hopLimit", 0), 0);
  EXPECT_EQ(demande.value("wantAck", false), true);
  EXPECT_EQ(demande.value("priority", 0), 70);
  const json& canal = admins[1]["admin"]["setChannel"];
  EXPECT_EQ(canal.value("index", 0), 0);
  EXPECT_EQ(canal.value("role", 0), 1) << "PRIMARY";
  EXPECT_EQ(canal["settings"]["name"], "Renards");
  // Compared as bytes, so the base64 variant used in the frame does not matter.
  EXPECT_EQ(de_b64_canal(canal["settings"].value("psk", "")), cle);
  EXPECT_EQ(admins[1]["admin"]["sessionPasskey"], "obLD1A==");
  const json& lora = admins[2]["admin"]["setConfig"]["lora"];
  EXPECT_EQ(lora.value("usePreset", false), true);
  EXPECT_EQ(lora.value("modemPreset", 0), 1);
  EXPECT_EQ(lora.value("region", 0), 3);
  EXPECT_EQ(lora.value("hopLimit", 0), 5) << "the module's own hop limit kept";
  EXPECT_EQ(lora.value("txEnabled", false), true);
  EXPECT_EQ(admins[2]["admin"]["sessionPasskey"], "obLD1A==");
  const std::uint32_t dernier = admins[2]["toradio"]["packet"]["id"];
  // After the last write the bridge asks for the module's configuration again, with the number
  // that follows the last packet's id. This new reading is what lets the view report what the
  // module now holds.
  EXPECT_FALSE(s.ecrits([&](const json& e) {
                  return demande_config(e) && e["toradio"]["wantConfigId"].get<std::uint32_t>() == dernier + 1;
                }).empty());

  // The two flags may change in separate views, so the wait needs both before the rest is
  // compared.
  v = attendre_module(s, [](const json& v) { return v["module"].is_object() && v["module"]["canal_conforme"] == true && v["module"]["preset_conforme"] == true; });
  EXPECT_EQ(v["module"]["region_conforme"], true);
  EXPECT_EQ(v["module"]["nom"], "Renards");
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.pont->arreter(), 0);
  // The admin frames carried the key: none of it reached a file or the error stream.
  const auto formes = formes_cle(cle, lien);
  EXPECT_EQ(fuites(s.dossier / "donnees", formes), std::vector<std::string>{});
  EXPECT_EQ(fuites(flux.chemin(), formes), std::vector<std::string>{});
}

TEST(PontCanalPrive, ALicensedModuleOrAnotherBandIsRefusedWithNoAdminFrame) {
  Station s(config_voisins(true));
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  (void)creer_canal(*s.pont);
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  const json v = attendre_module(s, [](const json& v) { return v["module"].is_object() && v["module"]["mode_licencie"] == true; });
  EXPECT_EQ(v["module"]["canal_conforme"], false);
  // The territory still agrees with the channel here, so the amateur mode is the reason given.
  EXPECT_EQ(refus_canal(*s.pont, "appliquer_canal_prive"),
            "Le module est en mode radioamateur (« Licensed » dans Meshtastic) : il émet tous ses canaux en clair, "
            "comme l'exige la réglementation radioamateur, et le canal privé ne protégerait plus les messages du "
            "groupe. Désactivez ce mode dans l'application Meshtastic, puis réessayez.");
  (void)s.pont->appeler("choisir_territoire", R"({"id":"us","etat":"TX"})");
  // The module is still in amateur mode, but now the band is wrong as well, and the band is the
  // reason given: that check comes first.
  const std::string bande = refus_canal(*s.pont, "appliquer_canal_prive");
  EXPECT_EQ(bande.rfind("Ce canal règle les modules pour l'Europe (868 MHz), mais le territoire du foyer demande les "
                        "États-Unis (915 MHz) : ",
                        0),
            0u)
      << bande;
  // Refusing to apply the channel does not remove it from the household.
  EXPECT_EQ(vue_canal(*s.pont)["groupe"]["nom"], "Renards");
  std::this_thread::sleep_for(1000ms);
  EXPECT_TRUE(s.ecrits(est_admin, 1, 100ms).empty());
}

TEST(PontCanalPrive, AModuleOnTheDefaultKeyIsTunedByItselfAtTheNextConnection) {
  Station s;
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  EXPECT_EQ(attendre_module(s, [](const json& v) { return v["module"].is_object(); })["module"]["public"], true);
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");

  const std::string lien = creer_canal(*s.pont)["groupe"]["lien"];
  ASSERT_EQ(s.connecter().second, "null");
  // No appliquer_canal_prive call comes before this frame. A module on the default key is tuned at
  // connection, unlike one on another private channel, which waits for a request.
  const auto canal = s.ecrits([](const json& e) { return est_admin(e) && e["admin"].contains("setChannel"); });
  ASSERT_FALSE(canal.empty());
  EXPECT_EQ(canal[0]["admin"]["setChannel"]["settings"]["name"], "Renards");
  EXPECT_EQ(de_b64_canal(canal[0]["admin"]["setChannel"]["settings"].value("psk", "")), cle_du_lien(lien));
  EXPECT_EQ(attendre_module(s, [](const json& v) {
              return v["module"].is_object() && v["module"]["canal_conforme"] == true;
            })["module"]["public"],
            false);
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");

  // The wipe: the file overwritten then gone, the channel forgotten by the
  // view, the command and the station's next connection.
  const fs::path groupe = s.radio / "groupe.json";
  const fs::path lien_dur = s.dossier / "lien-dur";
  // A second name for the same file keeps its content reachable after the wipe deletes the first.
  // Both names must be on one file system.
  ASSERT_EQ(::link(groupe.c_str(), lien_dur.c_str()), 0);
  const json bilan = json::parse(s.pont->appeler("effacer_donnees_personnelles", R"({"confirmation":"EFFACER"})"));
  EXPECT_EQ(bilan["avertissements"], json::array()) << bilan.dump();
  EXPECT_FALSE(fs::exists(groupe));
  EXPECT_TRUE(que_des_zeros(lien_dur)) << "overwritten before it was deleted";
  fs::remove(lien_dur);
  EXPECT_EQ(vue_canal(*s.pont)["groupe"], nullptr);
  EXPECT_EQ(refus_canal(*s.pont, "appliquer_canal_prive"), "Créez ou rejoignez d'abord un canal privé.");
  s.module.debrancher();
  ASSERT_TRUE(s.module.rebrancher());
  // Frames from the earlier connection are still in the record, so they are counted first and the
  // check below looks for an extra one, not for an empty list.
  const std::size_t avant = s.ecrits([](const json& e) { return est_admin(e) && e["admin"].contains("setChannel"); }, 1, 100ms).size();
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  attendre_connecte(s);
  // The fresh stand-in's LoRa settings are set, its channel left alone.
  EXPECT_FALSE(s.ecrits([](const json& e) { return est_admin(e) && e["admin"].contains("setConfig"); }, 1).empty());
  // Asking for one more than before makes the call wait its full 1.5 s when nothing is added,
  // which gives an unwanted frame time to appear.
  EXPECT_EQ(s.ecrits([](const json& e) { return est_admin(e) && e["admin"].contains("setChannel"); }, avant + 1, 1500ms).size(),
            avant)
      << "no channel to tune to after the wipe";
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  // The restart shows that nothing left on disk brings the channel back.
  s.redemarrer_pont();
  ASSERT_TRUE(s.pont->pret());
  EXPECT_EQ(vue_canal(*s.pont)["groupe"], nullptr);
  EXPECT_EQ(s.pont->arreter(), 0);
  // The link was saved before the wipe, so the old key can still be searched for in the data
  // folder.
  EXPECT_EQ(fuites(s.dossier / "donnees", formes_cle(cle_du_lien(lien), lien)), std::vector<std::string>{});
}

// A household card with one member and no position.
json fiche_tilleuls() {
  return {{"partage", {{"nom", "Les Tilleuls"}, {"position", false},
                       {"membres", {{{"prenom", "Alix"}, {"categorie", "adulte"}, {"annee_naissance", 1990}}}},
                       {"ressources", json::array()}}}};
}

// A household card names people and may give the home position: it waits
// until the module carries the group's channel, and nothing reaches the
// module before.
TEST(PontCanalPrive, AHouseholdCardGoesOutOnlyOnceTheModuleCarriesTheGroupsChannel) {
  // The module sits on a private channel, so the refusal below comes from its not being the
  // group's channel and not from its being public.
  Station s(config_voisins());
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  creer_canal(*s.pont);
  const json fiche = fiche_tilleuls();
  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  attendre_module(s, [](const json& v) { return v["module"].is_object(); });
  EXPECT_EQ(refus_canal(*s.pont, "partager_foyer_radio", fiche),
            "Le module radio n'est pas encore sur le canal privé du foyer : appliquez-le dans Paramètres, Messagerie, "
            "puis partagez la fiche.");
  ASSERT_EQ(s.pont->appeler("definir_langue", R"({"langue":"en"})"), "null");
  // Same refusal after the change of language: the sentence follows the language in force at the
  // time of the call.
  EXPECT_EQ(refus_canal(*s.pont, "partager_foyer_radio", fiche),
            "The radio module is not on the household's private channel yet: apply it in Settings, Messages, then "
            "share the card.");
  // A refused card is not kept either, so it cannot go out later by itself.
  EXPECT_EQ(json::parse(s.pont->appeler("foyers_radio", "{}")), json::array());
  EXPECT_TRUE(s.ecrits([](const json& e) { return contenu_genre(e, 5); }, 1, 1500ms).empty());

  EXPECT_EQ(s.pont->appeler("appliquer_canal_prive", "{}"), "null");
  attendre_module(s, [](const json& v) { return v["module"].is_object() && v["module"]["canal_conforme"] == true; });
  const std::string cle = s.pont->appeler("partager_foyer_radio", fiche.dump());
  // Success is a JSON string, so the raw text starts with a quote.
  ASSERT_EQ(cle.front(), '"') << cle;
  EXPECT_FALSE(s.ecrits([](const json& e) { return contenu_genre(e, 5); }).empty());
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.pont->arreter(), 0);
}

// The object the stand-in decoded, of the given body type and name.
bool objet_nomme(const json& e, const std::string& type, const std::string& nom) {
  // This test must come first: the members read below are indexed through a const json, which
  // requires them to exist.
  if (!contenu_genre(e, 5)) return false;
  const json& corps = e["contenu"]["objet"]["corps"];
  return corps.value("type", "") == type && corps.value("nom", "") == nom;
}

// A card shared while no module was connected is still held off the radio
// when the module comes back on another channel, and goes out once the
// group's channel is applied.
TEST(PontCanalPrive, ACardSharedWithNoModuleWaitsForTheGroupsChannelAtTheNextConnection) {
  Station s(config_voisins());
  ASSERT_TRUE(s.pont->pret() && s.module.pret()) << s.module.erreurs();
  creer_canal(*s.pont);
  const json fiche = fiche_tilleuls();
  const auto point = [](const std::string& nom) {
    return json{{"nom", nom}, {"note", ""}, {"categorie", "eau"}, {"latitude", 48.85}, {"longitude", 2.35}}.dump();
  };
  // Points are the control in this test: they may travel on any channel, so they show that the
  // radio is sending while the card stays back.
  ASSERT_EQ(s.pont->appeler("partager_point_radio", point("Puits")).front(), '"');
  // With no module connected the card is accepted and queued, whereas it is refused when a
  // connected module is on another channel.
  const std::string cle = s.pont->appeler("partager_foyer_radio", fiche.dump());
  ASSERT_EQ(cle.front(), '"') << cle;

  s.regler_port(s.module.port().string());
  ASSERT_EQ(s.connecter().second, "null");
  attendre_module(s, [](const json& v) { return v["module"].is_object() && v["module"]["canal_conforme"] == false; });
  EXPECT_FALSE(s.ecrits([](const json& e) { return objet_nomme(e, "point", "Puits"); }).empty());
  // Shared after the card was queued: once it is out, the loop has sent
  // everything it was allowed to before it.
  ASSERT_EQ(s.pont->appeler("partager_point_radio", point("Source")).front(), '"');
  EXPECT_FALSE(s.ecrits([](const json& e) { return objet_nomme(e, "point", "Source"); }).empty());
  // No waiting is needed, hence 0 ms: "Source" was queued behind the card and has already gone
  // out.
  EXPECT_TRUE(s.ecrits([](const json& e) { return objet_nomme(e, "foyer", "Les Tilleuls"); }, 1, 0ms).empty())
      << "the card went out on the neighbours' channel";

  EXPECT_EQ(s.pont->appeler("appliquer_canal_prive", "{}"), "null");
  attendre_module(s, [](const json& v) { return v["module"].is_object() && v["module"]["canal_conforme"] == true; });
  const auto cartes = s.ecrits([](const json& e) { return objet_nomme(e, "foyer", "Les Tilleuls"); });
  // Exactly one card: being held back and then released must not send it twice.
  ASSERT_EQ(cartes.size(), 1u);
  EXPECT_EQ(cartes[0]["contenu"]["objet"]["corps"]["membres"][0]["prenom"], "Alix");
  EXPECT_EQ(s.pont->appeler("deconnecter_radio", "{}"), "null");
  EXPECT_EQ(s.pont->arreter(), 0);
}

}  // namespace
}  // namespace kavelo::test::station
