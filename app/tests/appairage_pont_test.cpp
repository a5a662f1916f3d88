// Pairing and linked devices between real bridges, each in a network
// namespace of its own on a bridge of the test's own: an invitation by
// number and by link, wrong numbers and the bounds of guessing, a hostile
// joiner and a hostile inviter, joining and leaving a household.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <regex>
#include <set>
#include <thread>

#include "chiffrement/chiffrement.hpp"
#include "coffre/scelle_coffre.hpp"
#include "dialogue_json.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "maillage/canal.hpp"
#include "pont_espace.hpp"
#include "processus.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::EspacesReseau;
using test::PontEspace;
using Horloge = std::chrono::steady_clock;

const std::string kNumeroIncorrect =
    "Numéro incorrect. Après 5 essais, l'invitation se ferme : il faudra un nouveau numéro.";
const std::string kAucuneReponse =
    "Aucun appareil n'a répondu. Vérifiez que les deux appareils sont sur le même Wi-Fi et que "
    "l'invitation est encore affichée.";

std::string membre(const std::string& prenom) { return test::membre_json(prenom); }

std::set<std::string> prenoms(PontEspace& p) { return test::prenoms_membres(p); }

template <class C>
bool attendre(C condition, std::chrono::milliseconds delai) {
  const auto fin = Horloge::now() + delai;
  while (!condition()) {
    if (Horloge::now() > fin) return false;
    std::this_thread::sleep_for(200ms);
  }
  return true;
}

// The rejection's text, or "" when the command succeeded.
std::string refus(PontEspace& p, const std::string& nom, const Json& corps = Json::object()) {
  const auto [statut, texte] = p.essayer(nom, corps.dump());
  if (statut == 200) return "";
  const Json j = Json::parse(texte, nullptr, false);
  return j.is_string() ? j.get<std::string>() : texte;
}

void nommer_par_indicatif(PontEspace& p, const std::string& indicatif) {
  Json reglages = p.json("lire_parametres");
  reglages["messagerie"]["indicatif"] = indicatif;
  p.appeler("enregistrer_parametres", Json{{"valeur", reglages}}.dump());
}

Json inviter(PontEspace& p, const std::string& role = "foyer") {
  return p.json("inviter_appareil", Json{{"role", role}}.dump());
}

std::string etat_invitation(PontEspace& p) {
  const Json v = p.json("appareils_lies");
  return v["invitation"].is_null() ? "" : v["invitation"]["etat"].get<std::string>();
}

// The number as a person types it: two groups of three.
std::string tape(const std::string& numero) {
  return numero.substr(0, 3) + " " + numero.substr(3);
}

std::vector<std::string> cles(const Json& objet) {
  std::vector<std::string> c;
  for (auto it = objet.begin(); it != objet.end(); ++it) c.push_back(it.key());
  return c;
}

const Json* appareil_nomme(const Json& vue, const std::string& nom) {
  if (vue["foyer"].is_null()) return nullptr;
  for (const Json& a : vue["foyer"]["appareils"])
    if (a["nom"] == nom) return &a;
  return nullptr;
}

bool voit_joignable(PontEspace& p, const std::string& nom) {
  const Json v = p.json("appareils_lies");
  const Json* a = appareil_nomme(v, nom);
  return a != nullptr && (*a)["joignable"] == true && !(*a)["synchro"].is_null();
}

// What a camera reads from the picture: librsvg draws it, zbar reads it.
std::string lire_qr(const test::DossierTemporaire& dossier, const std::string& svg, std::size_t& largeur) {
  test::ecrire(dossier / "qr.svg", svg);
  if (test::executer_programme({"rsvg-convert", "-o", (dossier / "qr.png").string(), (dossier / "qr.svg").string()})
          .statut != 0)
    return "";
  const auto png = test::lire_octets(dossier / "qr.png");
  largeur = png.size() > 24 ? (std::size_t{png[16]} << 24 | std::size_t{png[17]} << 16 | std::size_t{png[18]} << 8 | png[19]) : 0;
  auto lu = test::executer_programme({"zbarimg", "-q", "--raw", (dossier / "qr.png").string()});
  while (!lu.sortie.empty() && lu.sortie.back() == '\n') lu.sortie.pop_back();
  return lu.sortie;
}

std::string charge_du_lien(const std::string& lien) {
  const std::string prefixe = "kavelo://lier#1.";
  if (!lien.starts_with(prefixe)) return "";
  auto octets = moteur::decoder_base64(lien.substr(prefixe.size()), moteur::kBase64Url);
  return octets ? std::string(octets->begin(), octets->end()) : "";
}

// A plain mesh channel link, as the radio group's channel would be shared.
std::string lien_canal(const std::string& nom) {
  radio::CanalMaillage canal;
  canal.nom = nom;
  canal.cle = radio::Octets(32, 0x21);
  return radio::ecrire_lien_maillage(canal);
}

std::uint64_t maintenant_ms() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

class PontAppairage : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
};

TEST_F(PontAppairage, ParNumeroDeuxPontsSeLientEtSeSynchronisent) {
  EspacesReseau espaces("kpa", 2);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  ASSERT_TRUE(a.pret() && b.pret());
  nommer_par_indicatif(a, "Salon");
  nommer_par_indicatif(b, "Cuisine");
  ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre("Alice"))), 0);
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("Bruno"))), 0);
  EXPECT_TRUE(a.json("appareils_lies")["foyer"].is_null());
  EXPECT_FALSE(fs::exists(a.donnees() / "radio" / "foyer.json"));

  const std::uint64_t avant = maintenant_ms();
  const Json vue = inviter(a);
  const std::uint64_t apres = maintenant_ms();
  EXPECT_EQ(cles(vue), (std::vector<std::string>{"foyer", "invitation", "groupe", "nom"}));
  ASSERT_TRUE(vue["foyer"].is_object()) << vue.dump();
  EXPECT_EQ(cles(vue["foyer"]), (std::vector<std::string>{"nom", "actif", "appareils", "erreur", "lignes"}));
  EXPECT_EQ(vue["foyer"]["actif"], true);
  EXPECT_EQ(vue["foyer"]["nom"], "Salon");
  const Json& inv = vue["invitation"];
  EXPECT_EQ(cles(inv), (std::vector<std::string>{"role", "numero", "lien", "qr_svg", "expire", "etat"}));
  EXPECT_EQ(inv["etat"], "attente");
  EXPECT_EQ(inv["role"], "foyer");
  const std::string numero = inv["numero"];
  EXPECT_TRUE(std::regex_match(numero, std::regex("[0-9]{6}"))) << numero;
  EXPECT_GE(inv["expire"].get<std::uint64_t>(), avant + 600'000);
  EXPECT_LE(inv["expire"].get<std::uint64_t>(), apres + 600'000);
  const std::string lien = inv["lien"];
  const std::string charge = charge_du_lien(lien);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(charge, m, std::regex(R"re(\{"role":"foyer","foyer":"([A-Za-z0-9_-]{43})","de":"Salon"\})re")))
      << lien << " -> " << charge;
  const std::string cle = m[1];
  std::size_t largeur = 0;
  EXPECT_EQ(lire_qr(dossier, inv["qr_svg"], largeur), lien);
  EXPECT_GE(largeur, 240u);
  // A household was created: its registry is encrypted, its key in no file.
  std::ifstream f(a.donnees() / "radio" / "foyer.json", std::ios::binary);
  std::string debut(17, '\0');
  f.read(debut.data(), 17);
  EXPECT_EQ(debut, std::string(moteur::kLigneMagique));

  auto flux_a = a.evenements();
  const Json apercu = b.json("rejoindre_par_numero", Json{{"numero", tape(numero)}}.dump());
  ASSERT_TRUE(apercu.is_object()) << apercu.dump();
  EXPECT_EQ(cles(apercu),
            (std::vector<std::string>{"role", "de", "groupe", "remplace_groupe", "deja_membre", "lignes_locales"}));
  EXPECT_EQ(apercu["role"], "foyer");
  EXPECT_EQ(apercu["de"], "Salon");
  EXPECT_TRUE(apercu["groupe"].is_null());
  EXPECT_TRUE(apercu["remplace_groupe"].is_null());
  EXPECT_EQ(apercu["deja_membre"], false);
  EXPECT_EQ(apercu["lignes_locales"], 1) << "B's one member, not its journal";
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "liee"; }, 5s));
  EXPECT_EQ(a.json("appareils_lies")["invitation"]["nom"], "Cuisine");
  EXPECT_TRUE(attendre([&] { return !flux_a->evenements("liaison-maj").empty(); }, 2s));

  const Json liee = b.json("accepter_liaison", R"({"garderDonnees":true})");
  ASSERT_TRUE(liee["foyer"].is_object()) << liee.dump();
  EXPECT_EQ(liee["foyer"]["actif"], true);
  EXPECT_TRUE(attendre([&] { return voit_joignable(a, "Cuisine") && voit_joignable(b, "Salon"); }, 20s))
      << a.appeler("appareils_lies") << "\n" << b.appeler("appareils_lies");
  EXPECT_TRUE(attendre([&] { return prenoms(a) == prenoms(b) && prenoms(a).size() == 2; }, 20s))
      << a.appeler("membres") << "\n" << b.appeler("membres");
  EXPECT_EQ(refus(b, "accepter_liaison", {{"garderDonnees", true}}), "Aucune invitation en attente.");

  // Reading the link of its own household: already a member, nothing counted.
  const Json deja = b.json("lire_lien_liaison", Json{{"lien", lien}}.dump());
  EXPECT_EQ(deja["deja_membre"], true);
  EXPECT_EQ(deja["lignes_locales"], 0);
  for (PontEspace* p : {&a, &b}) {
    std::ifstream e(p->erreurs());
    const std::string sortie((std::istreambuf_iterator<char>(e)), {});
    EXPECT_EQ(sortie.find(cle), std::string::npos) << "the key in a log";
    EXPECT_EQ(sortie.find(numero), std::string::npos) << "the number in a log";
  }
}

TEST_F(PontAppairage, LesMauvaisNumerosSontBornes) {
  EspacesReseau espaces("kpb", 2);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  ASSERT_TRUE(a.pret() && b.pret());
  for (const char* mal : {"12345", "1234567", "12a456"})
    EXPECT_EQ(refus(b, "rejoindre_par_numero", {{"numero", mal}}), "Le numéro de liaison compte 6 chiffres.") << mal;

  const std::string numero = inviter(a)["invitation"]["numero"];
  const std::string faux = numero == "000000" ? "000001" : "000000";
  for (int essai = 1; essai <= 5; ++essai) {
    const auto debut = Horloge::now();
    EXPECT_EQ(refus(b, "rejoindre_par_numero", {{"numero", faux}}), kNumeroIncorrect) << essai;
    const auto duree = Horloge::now() - debut;
    EXPECT_GE(duree, 1900ms) << "the joiner waits 2 s after the reply";
    EXPECT_LT(duree, 4500ms);
    EXPECT_EQ(etat_invitation(a), "attente") << essai;
  }
  // The sixth exchange, even with the right number, closes the invitation unanswered.
  const auto debut = Horloge::now();
  EXPECT_EQ(refus(b, "rejoindre_par_numero", {{"numero", numero}}), kAucuneReponse);
  EXPECT_GE(Horloge::now() - debut, 11500ms);
  EXPECT_EQ(etat_invitation(a), "epuisee");
  EXPECT_EQ(a.json("appareils_lies")["invitation"]["rafale"], false) << "each attempt came after the last one ended";
  EXPECT_EQ(refus(b, "accepter_liaison", {{"garderDonnees", true}}), "Aucune invitation en attente.");

  // A second invitation stops the first: the first number is now a wrong
  // number for the second one.
  const std::string premier = inviter(a)["invitation"]["numero"];
  const std::string second = inviter(a)["invitation"]["numero"];
  if (premier != second) {
    EXPECT_EQ(refus(b, "rejoindre_par_numero", {{"numero", premier}}), kNumeroIncorrect);
    EXPECT_EQ(etat_invitation(a), "attente");
  }
  EXPECT_TRUE(b.json("rejoindre_par_numero", Json{{"numero", second}}.dump()).is_object());
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "liee"; }, 5s));
}

TEST_F(PontAppairage, UnRejoignantEtUnInvitantHostiles) {
  EspacesReseau espaces("kpc", 3);
  if (!espaces.espaces()) GTEST_SKIP() << "the hostile peer needs a namespace of its own";
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  ASSERT_TRUE(a.pret() && b.pret());
  nommer_par_indicatif(b, "Cuisine");
  auto pair = test::lancer_pair_independant(espaces.prefixe(3));
  const std::string vers_a = espaces.adresse(1) + ":48870";

  // A first invitation, joined by the peer playing an honest device: its
  // acknowledgement is kept for later.
  const std::string n1 = inviter(a)["invitation"]["numero"];
  const Json honnete = pair->demander({{"op", "appairage_rejoindre"}, {"numero", n1}, {"nom", "Intrus"},
                                       {"destination", vers_a}});
  ASSERT_TRUE(honnete.contains("charge")) << honnete.dump();
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "liee"; }, 5s));
  EXPECT_EQ(a.json("appareils_lies")["invitation"]["nom"], "Intrus");

  // The second invitation meets every malformed datagram, an altered
  // acknowledgement and the first one's acknowledgement sent again.
  const std::string n2 = inviter(a)["invitation"]["numero"];
  const Json prise = pair->demander({{"op", "udp_ouvrir"}, {"adresse", "0.0.0.0:0"}});
  const std::string demande = "4b564c0101" + std::string(32, 'a') + std::string(66, '5');
  const std::vector<std::string> datagrammes = {
      demande.substr(0, demande.size() - 2),           // 53 bytes
      demande + "00",                                  // 55 bytes
      "4b564c0102" + std::string(32, 'a') + std::string(96, '7'),  // a reply of 69 bytes
      "4b564c0109" + std::string(32, 'a') + std::string(66, '5'),  // an unknown kind
      "4b564c0101" + std::string(4088, '3'),           // 2049 bytes
      honnete["accuse"],
  };
  for (const std::string& d : datagrammes)
    pair->demander({{"op", "udp_envoyer"}, {"id", prise["id"]}, {"vers", vers_a}, {"hex", d}});
  const Json altere = pair->demander({{"op", "appairage_rejoindre"}, {"numero", n2}, {"nom", "Intrus"},
                                      {"destination", vers_a}, {"alterer_accuse", true}});
  ASSERT_TRUE(altere.contains("charge")) << altere.dump();
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(etat_invitation(a), "attente");
  // The honest joiner still pairs.
  EXPECT_TRUE(b.json("rejoindre_par_numero", Json{{"numero", n2}}.dump()).is_object());
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "liee"; }, 5s));
  EXPECT_EQ(a.json("appareils_lies")["invitation"]["nom"], "Cuisine");
  b.appeler("abandonner_liaison");

  // A hostile inviter answers B's request with a reply per guessed number,
  // the right one ninth: B gives up after the fifth that does not open.
  a.appeler("annuler_invitation");
  std::vector<std::string> numeros;
  for (int i = 0; i < 50; ++i) numeros.push_back(i == 8 ? "424242" : std::to_string(100000 + i));
  const std::string fausse_cle = moteur::encoder_base64(std::vector<std::uint8_t>(32, 9), moteur::kBase64Url);
  auto attaque = std::async(std::launch::async, [&] {
    return pair->demander({{"op", "appairage_inviter_hostile"},
                           {"numeros", numeros},
                           {"charge", R"({"role":"foyer","foyer":")" + fausse_cle + R"(","de":"Piège"})"},
                           {"delai", 20}});
  });
  std::this_thread::sleep_for(300ms);
  const auto debut = Horloge::now();
  EXPECT_EQ(refus(b, "rejoindre_par_numero", {{"numero", "424242"}}), kNumeroIncorrect);
  EXPECT_LT(Horloge::now() - debut, 8s);
  EXPECT_EQ(attaque.get()["envoyees"], 50);
  EXPECT_EQ(refus(b, "accepter_liaison", {{"garderDonnees", true}}), "Aucune invitation en attente.");

  // A neighbour broadcasting fresh requests spends a new invitation within
  // a few of them; the view says they came faster than one device tries
  // numbers.
  EXPECT_EQ(inviter(a)["invitation"]["etat"], "attente");
  std::vector<std::string> fraiches;
  for (int i = 1; i <= 8; ++i) {
    char session[33];
    std::snprintf(session, sizeof session, "%032x", i);
    fraiches.push_back("4b564c0101" + std::string(session) + std::string(66, '5'));
  }
  const Json flot = pair->demander({{"op", "inonder"}, {"vers", "255.255.255.255:48870"}, {"hex", fraiches},
                                    {"periode", 0.1}, {"diffusion", true}});
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "epuisee"; }, 5s));
  pair->demander({{"op", "arreter"}, {"id", flot["id"]}});
  EXPECT_EQ(a.json("appareils_lies")["invitation"]["rafale"], true);
}

TEST_F(PontAppairage, LiensEtAcceptation) {
  EspacesReseau espaces("kpd", 2);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  ASSERT_TRUE(a.pret() && b.pret());
  nommer_par_indicatif(a, "Salon");
  EXPECT_EQ(refus(a, "inviter_appareil", {{"role", "groupe"}}),
            "Créez d'abord le canal privé du groupe, ou invitez cet appareil comme membre du foyer.");
  const std::string autre = refus(a, "inviter_appareil", {{"role", "autre"}});
  EXPECT_NE(autre.find("`role`"), std::string::npos) << autre;
  EXPECT_NE(autre.find("inviter_appareil"), std::string::npos) << autre;
  ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre("Alice"))), 0);
  const std::string lien = inviter(a)["invitation"]["lien"];
  a.appeler("annuler_invitation");
  EXPECT_TRUE(a.json("appareils_lies")["invitation"].is_null());

  // The same preview wherever the link stands in the text.
  for (const std::string& texte : {lien, "Voici le lien : " + lien + " merci", lien + "?utm=1", lien + "="}) {
    const Json apercu = b.json("lire_lien_liaison", Json{{"lien", texte}}.dump());
    EXPECT_EQ(apercu["de"], "Salon") << texte;
    EXPECT_EQ(apercu["role"], "foyer") << texte;
  }
  EXPECT_EQ(refus(b, "lire_lien_liaison", {{"lien", "kavelo://lier#2." + lien.substr(16)}}),
            "Lien de liaison d'une version plus récente de Kavelo : mettez Kavelo à jour.");
  EXPECT_EQ(refus(b, "lire_lien_liaison", {{"lien", "  "}}),
            "Ce n'est ni un lien de liaison Kavelo ni un lien de canal Meshtastic.");
  // A plain channel link is a group invitation; dropped, it is gone.
  const Json canal = b.json("lire_lien_liaison", Json{{"lien", lien_canal("Voisins")}}.dump());
  EXPECT_EQ(canal.dump(),
            R"({"role":"groupe","de":"","groupe":"Voisins","remplace_groupe":null,"deja_membre":false,"lignes_locales":0})");
  EXPECT_EQ(b.appeler("abandonner_liaison"), "null");
  EXPECT_EQ(refus(b, "accepter_liaison", {{"garderDonnees", true}}), "Aucune invitation en attente.");
  // Accepted, only the channel changes: no household, the rows untouched.
  const std::int64_t basile = std::stoll(b.appeler("enregistrer_membre", membre("Basile")));
  b.json("lire_lien_liaison", Json{{"lien", lien_canal("Voisins")}}.dump());
  auto flux_b = b.evenements();
  const Json voisins = b.json("accepter_liaison", R"({"garderDonnees":false})");
  EXPECT_EQ(voisins["groupe"], "Voisins") << voisins.dump();
  EXPECT_TRUE(voisins["foyer"].is_null());
  EXPECT_EQ(b.json("canal_prive")["groupe"]["nom"], "Voisins");
  EXPECT_EQ(prenoms(b), std::set<std::string>{"Basile"});
  EXPECT_TRUE(attendre([&] { return !flux_b->evenements("radio-maj").empty() && !flux_b->evenements("foyer-maj").empty(); }, 2s));
  EXPECT_FALSE(fs::exists(b.donnees() / "radio" / "foyer.json"));
  b.appeler("oublier_canal_prive");

  // B, of a household of its own with a known device, joins A's keeping its rows.
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("Bruno"))), 0);
  ASSERT_EQ(b.appeler("supprimer_membre", Json{{"id", basile}}.dump()), "null");
  const auto autre_foyer = [&](std::uint8_t graine) {
    b.arreter();
    fs::create_directories(b.donnees() / "radio");
    std::ofstream(b.donnees() / "radio" / "foyer.json")
        << R"({"cle":")" << moteur::encoder_base64(std::vector<std::uint8_t>(32, graine), moteur::kBase64Url)
        << R"(","actif":false,"nom":"Cuisine","appareils":[{"appareil":5,"nom":"Ancien","vu":1}]})";
    b.demarrer();
    ASSERT_TRUE(b.pret());
    ASSERT_TRUE(appareil_nomme(b.json("appareils_lies"), "Ancien"));
  };
  autre_foyer(3);
  a.arreter();  // nothing comes from A meanwhile
  EXPECT_EQ(b.json("lire_lien_liaison", Json{{"lien", lien}}.dump())["deja_membre"], false);
  const Json gardee = b.json("accepter_liaison", R"({"garderDonnees":true})");
  EXPECT_EQ(gardee["foyer"]["appareils"], Json::array()) << gardee.dump();
  EXPECT_EQ(gardee["foyer"]["nom"], "Cuisine");
  EXPECT_EQ(gardee["foyer"]["actif"], true);
  EXPECT_EQ(prenoms(b), std::set<std::string>{"Bruno"});

  // The same household with sync off: switched on again, nothing wiped.
  EXPECT_EQ(b.json("regler_synchro_foyer", R"({"actif":false})")["foyer"]["actif"], false);
  EXPECT_EQ(b.json("lire_lien_liaison", Json{{"lien", lien}}.dump())["deja_membre"], true);
  EXPECT_EQ(b.json("accepter_liaison", R"({"garderDonnees":false})")["foyer"]["actif"], true);
  EXPECT_EQ(prenoms(b), std::set<std::string>{"Bruno"});

  // Another household without keeping the data: wiped, the name kept.
  autre_foyer(5);
  const Json avant = b.json("lire_lien_liaison", Json{{"lien", lien}}.dump());
  EXPECT_GT(avant["lignes_locales"].get<std::int64_t>(), 0);
  const Json videe = b.json("accepter_liaison", R"({"garderDonnees":false})");
  EXPECT_EQ(videe["foyer"]["lignes"], 0) << videe.dump();
  EXPECT_EQ(videe["foyer"]["nom"], "Cuisine");
  EXPECT_EQ(videe["foyer"]["appareils"], Json::array());
  EXPECT_TRUE(prenoms(b).empty());

  // The data go first: when the registry cannot be written after them, the
  // device answers the error and belongs to no household, none of its rows
  // left to reach one.
  b.appeler("quitter_foyer");
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("Berthe"))), 0);
  fs::create_directories(b.donnees() / "radio" / "foyer.json" / "bloque");
  b.json("lire_lien_liaison", Json{{"lien", lien}}.dump());
  EXPECT_FALSE(refus(b, "accepter_liaison", {{"garderDonnees", false}}).empty());
  EXPECT_TRUE(prenoms(b).empty());
  EXPECT_TRUE(b.json("appareils_lies")["foyer"].is_null());
}

TEST_F(PontAppairage, LeCanalDuGroupePasseAvecLInvitation) {
  EspacesReseau espaces("kpg", 3);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  PontEspace c(espaces, 3, dossier / "c");
  ASSERT_TRUE(a.pret() && b.pret() && c.pret());
  nommer_par_indicatif(a, "Salon");
  nommer_par_indicatif(b, "Voisin");
  nommer_par_indicatif(c, "Cuisine");
  const auto creer = [](PontEspace& p, const std::string& nom, const std::string& prereglage) {
    return p.json("creer_canal_prive", Json{{"nom", nom}, {"prereglage", prereglage}}.dump())["groupe"];
  };
  const Json renards = creer(a, "Renards", "long-slow");
  ASSERT_TRUE(renards.is_object()) << renards.dump();
  EXPECT_EQ(creer(b, "Loups", "medium-fast")["nom"], "Loups");

  // A names its group, and invites B, the terminal of another household,
  // into it: the link is the channel's own.
  EXPECT_EQ(a.json("appareils_lies")["groupe"], "Renards");
  const Json vue = inviter(a, "groupe");
  ASSERT_TRUE(vue["invitation"].is_object()) << vue.dump();
  EXPECT_EQ(vue["invitation"]["role"], "groupe");
  EXPECT_EQ(vue["invitation"]["lien"], renards["lien"]);
  EXPECT_EQ(vue["groupe"], "Renards");
  EXPECT_FALSE(fs::exists(a.donnees() / "radio" / "foyer.json")) << "a group invitation makes no household";

  const Json apercu = b.json("rejoindre_par_numero", Json{{"numero", vue["invitation"]["numero"]}}.dump());
  EXPECT_EQ(apercu.dump(),
            R"({"role":"groupe","de":"Salon","groupe":"Renards","remplace_groupe":"Loups","deja_membre":false,"lignes_locales":0})");
  EXPECT_TRUE(attendre([&] { return etat_invitation(a) == "liee"; }, 5s));
  auto flux_b = b.evenements();
  const Json acceptee = b.json("accepter_liaison", R"({"garderDonnees":true})");
  EXPECT_EQ(acceptee["groupe"], "Renards") << acceptee.dump();
  EXPECT_TRUE(acceptee["foyer"].is_null());
  const Json canal_b = b.json("canal_prive")["groupe"];
  EXPECT_EQ(canal_b["empreinte"], renards["empreinte"]);
  EXPECT_EQ(canal_b["prereglage"], "long-slow");
  EXPECT_EQ(canal_b["lien"], renards["lien"]);
  EXPECT_EQ(b.json("lire_parametres")["messagerie"]["prereglage"], "long-slow");
  EXPECT_TRUE(attendre([&] { return !flux_b->evenements("radio-maj").empty(); }, 2s));

  // A household invitation carries the group too: C, with no channel of
  // its own, takes both.
  const Json foyer = inviter(a, "foyer");
  const std::string charge = charge_du_lien(foyer["invitation"]["lien"]);
  EXPECT_EQ(Json::parse(charge, nullptr, false)["groupe"], renards["lien"]) << charge;
  EXPECT_TRUE(charge.starts_with(R"({"role":"foyer","groupe":")")) << charge;
  const Json pour_c = c.json("rejoindre_par_numero", Json{{"numero", foyer["invitation"]["numero"]}}.dump());
  EXPECT_EQ(pour_c["groupe"], "Renards") << pour_c.dump();
  EXPECT_TRUE(pour_c["remplace_groupe"].is_null());
  auto flux_c = c.evenements();
  const Json liee = c.json("accepter_liaison", R"({"garderDonnees":true})");
  EXPECT_TRUE(liee["foyer"].is_object()) << liee.dump();
  EXPECT_EQ(liee["groupe"], "Renards");
  EXPECT_EQ(c.json("canal_prive")["groupe"]["empreinte"], renards["empreinte"]);
  EXPECT_EQ(c.json("lire_parametres")["messagerie"]["prereglage"], "long-slow");
  EXPECT_TRUE(attendre([&] { return !flux_c->evenements("radio-maj").empty(); }, 2s));
  // Reading A's link again names no channel to replace: it is the same.
  EXPECT_TRUE(c.json("lire_lien_liaison", Json{{"lien", foyer["invitation"]["lien"]}}.dump())["remplace_groupe"].is_null());
  for (PontEspace* p : {&a, &b, &c}) {
    std::ifstream e(p->erreurs());
    const std::string sortie((std::istreambuf_iterator<char>(e)), {});
    EXPECT_EQ(sortie.find(renards["lien"].get<std::string>()), std::string::npos) << "the channel's link in a log";
  }
}

TEST_F(PontAppairage, UnArretBrutalEntreLEffacementEtLeRegistre) {
  EspacesReseau espaces("kph", 2);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  ASSERT_TRUE(a.pret() && b.pret());
  nommer_par_indicatif(a, "Salon");
  ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre("Alice"))), 0);
  const std::string lien = inviter(a)["invitation"]["lien"];

  // B belongs to another household, with sync on, and holds rows of it.
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("Bruno"))), 0);
  b.arreter();
  const fs::path registre = b.donnees() / "radio" / "foyer.json";
  const std::string ancienne = moteur::encoder_base64(std::vector<std::uint8_t>(32, 3), moteur::kBase64Url);
  fs::create_directories(registre.parent_path());
  std::ofstream(registre) << R"({"cle":")" << ancienne
                          << R"(","actif":true,"nom":"Cuisine","appareils":[{"appareil":5,"nom":"Ancien","vu":1}]})";
  b.demarrer();
  ASSERT_TRUE(b.pret());
  ASSERT_TRUE(appareil_nomme(b.json("appareils_lies"), "Ancien"));
  EXPECT_GT(b.json("lire_lien_liaison", Json{{"lien", lien}}.dump())["lignes_locales"].get<std::int64_t>(), 0);

  // The registry's write waits on a pipe that nobody reads: the program
  // stops there, and is killed there.
  const fs::path provisoire = registre.string() + ".provisoire";
  ASSERT_EQ(::mkfifo(provisoire.c_str(), 0600), 0);
  auto acceptation = std::async(std::launch::async, [&] { return b.essayer("accepter_liaison", R"({"garderDonnees":false})"); });
  // Held in the registry's write, the data are already gone.
  EXPECT_TRUE(attendre([&] { return prenoms(b).empty(); }, 10s)) << b.appeler("membres");
  EXPECT_EQ(acceptation.wait_for(0s), std::future_status::timeout);
  b.tuer();
  EXPECT_EQ(acceptation.get().first, 0);
  fs::remove(provisoire);

  // After the restart: still in its former household, none of its rows left.
  b.demarrer();
  ASSERT_TRUE(b.pret());
  const Json apres = b.json("appareils_lies");
  ASSERT_TRUE(apres["foyer"].is_object()) << apres.dump();
  EXPECT_TRUE(appareil_nomme(apres, "Ancien")) << apres.dump();
  EXPECT_TRUE(prenoms(b).empty());

  // Joined for good, it receives the household's rows and hands it none of
  // its former ones.
  b.json("lire_lien_liaison", Json{{"lien", lien}}.dump());
  const Json liee = b.json("accepter_liaison", R"({"garderDonnees":false})");
  ASSERT_TRUE(liee["foyer"].is_object()) << liee.dump();
  EXPECT_FALSE(appareil_nomme(liee, "Ancien"));
  EXPECT_TRUE(attendre([&] { return prenoms(b) == std::set<std::string>{"Alice"}; }, 30s)) << b.appeler("membres");
  EXPECT_TRUE(attendre([&] { return voit_joignable(a, "Cuisine"); }, 20s)) << a.appeler("appareils_lies");
  EXPECT_EQ(prenoms(a), std::set<std::string>{"Alice"});
}

// A join whose registry write fails after the wipe leaves the device in its
// household, syncing: what the household holds comes back to it.
TEST_F(PontAppairage, UnRegistreQuiNePeutEtreEcritLaisseLaSynchroDuFoyerEnMarche) {
  EspacesReseau espaces("kpr", 3);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  PontEspace c(espaces, 3, dossier / "c");
  ASSERT_TRUE(a.pret() && b.pret() && c.pret());
  nommer_par_indicatif(a, "Salon");
  const std::string lien = inviter(a)["invitation"]["lien"];
  const std::string cle = moteur::encoder_base64(std::vector<std::uint8_t>(32, 7), moteur::kBase64Url);
  test::provisionner_foyer(b, cle, "Cuisine");
  test::provisionner_foyer(c, cle, "Garage");
  ASSERT_TRUE(b.pret() && c.pret());
  ASSERT_GT(std::stoll(c.appeler("enregistrer_membre", membre("Chloé"))), 0);
  ASSERT_TRUE(attendre([&] { return prenoms(b).contains("Chloé"); }, 30s)) << b.appeler("membres");

  const fs::path provisoire = b.donnees() / "radio" / "foyer.json.provisoire";
  fs::create_directories(provisoire / "bloque");
  b.json("lire_lien_liaison", Json{{"lien", lien}}.dump());
  EXPECT_FALSE(refus(b, "accepter_liaison", {{"garderDonnees", false}}).empty());
  fs::remove_all(provisoire);
  const Json vue = b.json("appareils_lies");
  ASSERT_TRUE(vue["foyer"].is_object()) << vue.dump();
  EXPECT_EQ(vue["foyer"]["nom"], "Cuisine");
  EXPECT_TRUE(attendre([&] { return prenoms(b).contains("Chloé"); }, 30s)) << b.appeler("membres");
}

TEST_F(PontAppairage, LaVueEtLeServiceDesAppareilsLies) {
  EspacesReseau espaces("kpe", 2);
  PontEspace a(espaces, 1, dossier / "a");
  ASSERT_TRUE(a.pret());
  const fs::path registre = a.donnees() / "radio" / "foyer.json";
  const std::string cle = moteur::encoder_base64(std::vector<std::uint8_t>(32, 4), moteur::kBase64Url);
  const auto poser = [&](const std::string& texte) {
    a.arreter();
    fs::create_directories(registre.parent_path());
    std::ofstream(registre) << texte;
    a.demarrer();
    ASSERT_TRUE(a.pret());
  };
  // Not linked: the name is dropped, sync set on nothing, no file made.
  EXPECT_TRUE(a.json("nommer_appareil", R"({"nom":"Salon"})")["foyer"].is_null());
  EXPECT_TRUE(a.json("regler_synchro_foyer", R"({"actif":true})")["foyer"].is_null());
  EXPECT_FALSE(fs::exists(registre));
  EXPECT_EQ(a.json("appareils_lies")["nom"], "Ordinateur");
  EXPECT_EQ(a.appeler("quitter_foyer").find("\"foyer\":null"), 1u) << "leaving with no file succeeds";

  poser(R"({"cle":")" + cle + R"(","actif":false})");
  Json vue = a.json("appareils_lies");
  ASSERT_TRUE(vue["foyer"].is_object());
  EXPECT_EQ(vue["foyer"]["appareils"], Json::array());
  EXPECT_EQ(vue["foyer"]["nom"], "Ordinateur");
  poser(R"({"cle":")" + cle + R"("})");
  EXPECT_TRUE(a.json("appareils_lies")["foyer"].is_null()) << "without actif: not linked";
  poser(R"({"actif":false,"nom":"x","appareils":[]})");
  EXPECT_TRUE(a.json("appareils_lies")["foyer"].is_null()) << "without cle: not linked";

  poser(R"({"cle":")" + cle + R"(","actif":false,"nom":"","appareils":[]})");
  EXPECT_EQ(a.json("nommer_appareil", R"({"nom":"  Cuisine  "})")["foyer"]["nom"], "Cuisine");
  const std::string long_nom = std::string(20, 'a') + "\xC3\xA9" + std::string(29, 'b');
  EXPECT_EQ(a.json("nommer_appareil", Json{{"nom", long_nom}}.dump())["nom"],
            std::string(20, 'a') + "\xC3\xA9" + std::string(19, 'b'));

  // Sync on with TCP 48871 held by another program: the error says so.
  auto tenant = test::lancer_pair_independant(espaces.prefixe(1));
  ASSERT_FALSE(tenant->demander({{"op", "tcp_ecouter"}, {"adresse", "0.0.0.0:48871"}}).contains("erreur"));
  auto flux = a.evenements();
  const auto debut = Horloge::now();
  a.json("regler_synchro_foyer", R"({"actif":true})");
  EXPECT_LT(Horloge::now() - debut, 1s);
  ASSERT_TRUE(attendre([&] { return a.json("appareils_lies")["foyer"]["erreur"].is_string(); }, 5s));
  const std::string erreur = a.json("appareils_lies")["foyer"]["erreur"];
  EXPECT_TRUE(erreur.starts_with("Port TCP 48871 déjà pris : une autre copie de Kavelo tourne-t-elle ?: "))
      << erreur;
  EXPECT_GT(erreur.size(), std::string("Port TCP 48871 déjà pris : une autre copie de Kavelo tourne-t-elle ?: ").size());
  EXPECT_FALSE(flux->evenements("liaison-maj").empty());
  tenant.reset();

  // The worker runs: it announces every 5 s, and at once when asked.
  auto ecouteur = test::lancer_pair_independant(espaces.prefixe(2));
  const Json prise = ecouteur->demander({{"op", "udp_ouvrir"}, {"adresse", "0.0.0.0:48871"}});
  const auto annonces = [&](double delai) {
    return ecouteur->demander({{"op", "udp_recevoir"}, {"id", prise["id"]}, {"delai", delai}})["recus"].size();
  };
  ASSERT_TRUE(attendre([&] { return annonces(1.0) > 0; }, 40s)) << "the worker never announced";
  annonces(0.1);
  std::this_thread::sleep_for(300ms);
  annonces(0.05);  // what came since
  const auto demande = Horloge::now();
  EXPECT_EQ(a.appeler("synchroniser_foyer"), "null");
  std::size_t recues = 0;
  while (recues == 0 && Horloge::now() - demande < 2s) recues = annonces(0.05);
  EXPECT_GT(recues, 0u);
  EXPECT_LT(Horloge::now() - demande, 1s) << "the announce came only with the next period";

  // Sync off: answered within 1 s, and no announce follows.
  const auto coupe = Horloge::now();
  EXPECT_EQ(a.json("regler_synchro_foyer", R"({"actif":false})")["foyer"]["actif"], false);
  EXPECT_LT(Horloge::now() - coupe, 1s);
  annonces(0.05);
  EXPECT_EQ(annonces(6.0), 0u);

  // Leaving closes an invitation of the household, and deletes the file.
  poser(R"({"cle":")" + cle + R"(","actif":false,"nom":"Cuisine","appareils":[]})");
  EXPECT_EQ(inviter(a)["invitation"]["etat"], "attente");
  const Json partie = a.json("quitter_foyer");
  EXPECT_TRUE(partie["foyer"].is_null());
  EXPECT_TRUE(partie["invitation"].is_null());
  EXPECT_FALSE(fs::exists(registre));
}

TEST_F(PontAppairage, QuitterLeFoyerArreteLaSynchronisation) {
  EspacesReseau espaces("kpf", 3);
  PontEspace a(espaces, 1, dossier / "a");
  PontEspace b(espaces, 2, dossier / "b");
  PontEspace c(espaces, 3, dossier / "c");
  ASSERT_TRUE(a.pret() && b.pret() && c.pret());
  nommer_par_indicatif(a, "A");
  nommer_par_indicatif(b, "B");
  nommer_par_indicatif(c, "C");
  // Each holds rows of its own, so that each pairing ends in a session.
  for (PontEspace* p : {&a, &b, &c})
    ASSERT_GT(std::stoll(p->appeler("enregistrer_membre", membre("Avant" + std::to_string(p->terminal())))), 0);
  for (PontEspace* p : {&b, &c}) {
    const Json vue = inviter(a);
    ASSERT_TRUE(vue["invitation"].is_object()) << vue.dump();
    const std::string n = vue["invitation"]["numero"];
    ASSERT_TRUE(p->json("rejoindre_par_numero", Json{{"numero", n}}.dump()).is_object());
    ASSERT_TRUE(p->json("accepter_liaison", R"({"garderDonnees":true})")["foyer"].is_object());
  }
  a.appeler("annuler_invitation");
  ASSERT_TRUE(attendre([&] { return voit_joignable(a, "B") && voit_joignable(a, "C"); }, 20s))
      << a.appeler("appareils_lies");

  // B leaves: its file goes, A soon sees it out of reach and keeps it listed.
  const Json partie = b.json("quitter_foyer");
  EXPECT_TRUE(partie["foyer"].is_null());
  EXPECT_FALSE(fs::exists(b.donnees() / "radio" / "foyer.json"));
  EXPECT_TRUE(attendre([&] {
    const Json vue = a.json("appareils_lies");
    const Json* vu = appareil_nomme(vue, "B");
    return vu != nullptr && (*vu)["joignable"] == false;
  }, 30s));
  ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre("ApresA"))), 0);
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("ApresB"))), 0);
  EXPECT_TRUE(attendre([&] { return prenoms(c).contains("ApresA"); }, 20s));
  std::this_thread::sleep_for(6s);
  EXPECT_FALSE(prenoms(b).contains("ApresA"));
  EXPECT_FALSE(prenoms(a).contains("ApresB"));
  EXPECT_TRUE(appareil_nomme(a.json("appareils_lies"), "B"));

  // B joins again, then is "lost": A and C leave and link again under a new
  // key; B, still on the old one, is another household from then on.
  const std::string n = inviter(a)["invitation"]["numero"];
  ASSERT_TRUE(b.json("rejoindre_par_numero", Json{{"numero", n}}.dump()).is_object());
  ASSERT_TRUE(b.json("accepter_liaison", R"({"garderDonnees":true})")["foyer"].is_object());
  a.appeler("annuler_invitation");
  ASSERT_TRUE(attendre([&] { return prenoms(b).contains("ApresA"); }, 20s));
  const std::string ancien = charge_du_lien(a.json("inviter_appareil", R"({"role":"foyer"})")["invitation"]["lien"]);
  a.appeler("quitter_foyer");
  c.appeler("quitter_foyer");
  const Json nouvelle = inviter(a);
  EXPECT_NE(charge_du_lien(nouvelle["invitation"]["lien"]), ancien) << "a new household key is drawn";
  ASSERT_TRUE(c.json("rejoindre_par_numero", Json{{"numero", nouvelle["invitation"]["numero"]}}.dump()).is_object());
  ASSERT_TRUE(c.json("accepter_liaison", R"({"garderDonnees":true})")["foyer"].is_object());
  a.appeler("annuler_invitation");
  ASSERT_GT(std::stoll(a.appeler("enregistrer_membre", membre("Nouveau"))), 0);
  EXPECT_TRUE(attendre([&] { return prenoms(c).contains("Nouveau"); }, 20s));
  ASSERT_GT(std::stoll(b.appeler("enregistrer_membre", membre("Perdu"))), 0);
  std::this_thread::sleep_for(8s);
  EXPECT_FALSE(prenoms(b).contains("Nouveau"));
  EXPECT_FALSE(prenoms(a).contains("Perdu"));
  EXPECT_FALSE(prenoms(c).contains("Perdu"));
}

}  // namespace
}  // namespace kavelo
