// The household commands the reads and plain saves leave out, on the
// reference household, each sent through the dispatcher as the page sends
// it. Only the call itself is timed: what it needs is made before it (a row
// to delete, a file to read, a withdrawn object to put back) and what it made
// is taken away after it, so every call finds the household as the one
// before it did. Goal (p99): 5 ms each.

#include "reference_ecritures.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cout_brut_fichiers.hpp"
#include "foyer_reference.hpp"
#include "mesure.hpp"

namespace kavelo::bench {
namespace {

using app::Octets;
using app::Reponse;
using Entetes = std::vector<std::pair<std::string, std::string>>;

// One request to the dispatcher. The cases fill it by position, command then body then headers, so
// the order of the fields matters. The body defaults to an empty JSON object and can also hold the
// raw bytes of an upload.
struct Appel {
  std::string commande;
  app::CorpsRequete corps = Json::object();
  Entetes entetes = {};
};

// What a case keeps between its steps: ids it made, records it read.
using Valeurs = std::map<std::string, Json>;

// The untimed calls around the timed one; the first refusal is kept.
class Pas {
 public:
  explicit Pas(ProgrammeReference& p) : programme_(p) {}

  // Gives the answer back whole and notes nothing in `erreur`: a refusal is recorded only when the
  // answer then goes through `lu`.
  Reponse envoyer(const Appel& a) { return programme_.envoyer(a.commande, a.corps, a.entetes); }

  // The answer read as JSON, or none after a refusal.
  std::optional<Json> json(const std::string& nom, Json corps) {
    return lu(nom, envoyer({nom, std::move(corps)}));
  }
  // Takes only a success whose content is text. A refusal, or an answer made of bytes, gives
  // nothing and leaves a message: the command's name, then the text of the answer, or `octets`
  // when there is no text to quote.
  std::optional<Json> lu(const std::string& nom, const Reponse& r) {
    const std::string* texte = std::get_if<std::string>(&r.contenu);
    if (!r.succes || texte == nullptr) {
      // Only the first failure is kept, as a later one may merely follow from it, for want of an
      // id that was never made.
      if (erreur.empty()) erreur = nom + " : " + (texte ? *texte : "octets");
      return std::nullopt;
    }
    return Json::parse(*texte);
  }
  // Keeps an answer's value under `cle`.
  bool garder(Valeurs& v, const std::string& cle, const std::string& nom, Json corps) {
    // `v` changes only on success. Used before each call, this replaces the previous id under the
    // same key; after a refusal the old value is still there, so the result has to be checked
    // before the key is read.
    auto j = json(nom, std::move(corps));
    if (j) v[cle] = std::move(*j);
    return j.has_value();
  }
  bool ok(const std::string& nom, Json corps) { return json(nom, std::move(corps)).has_value(); }
  // For a step whose commands were accepted but whose answers lack what the case needs. It returns
  // false so that the step can end directly with `return p.refuse(...)`.
  bool refuse(const std::string& quoi) {
    if (erreur.empty()) erreur = quoi;
    return false;
  }

  // Empty until something fails, and not cleared afterwards: `mesurer_ecriture` makes one `Pas`
  // for a whole run and quotes this text when a step returns false.
  std::string erreur;

 private:
  ProgrammeReference& programme_;
};

using Etape = std::function<bool(Pas&, Valeurs&)>;
using Suite = std::function<bool(Pas&, Valeurs&, const Reponse&)>;

// One measured command with what surrounds it. The order is `installer`, then for each call
// `avant`, `appel`, the timed send and `apres`, and last `ranger`; they share one `Valeurs`. Steps
// left out do nothing and succeed. The table sets the fields by name, which C++ accepts only in
// the order they are declared here.
struct Ecriture {
  // Has to be the command's own name: the registration hands it back as a measured command, and
  // `octets_portes` and `octets_multi_lignes` compare it to pick a goal.
  std::string nom;
  // Called before each timed send, outside the timing, so it sees the ids `avant` has just stored.
  std::function<Appel(const Valeurs&)> appel;
  Etape installer = [](Pas&, Valeurs&) { return true; };              // once before the calls
  Etape avant = [](Pas&, Valeurs&) { return true; };                  // before each call
  Suite apres = [](Pas&, Valeurs&, const Reponse&) { return true; };  // after each, with its answer
  Etape ranger = [](Pas&, Valeurs&) { return true; };                 // once after the calls
  // The command refuses on this household whatever the page sends: its
  // refusal is what is measured.
  bool refus_attendu = false;
  // The answer is a file or a picture: an empty one means nothing was found.
  bool octets_attendus = false;
};

// The first record in `j` that `choisi` accepts.
const Json* chercher(const Json& j, const std::function<bool(const Json&)>& choisi) {
  // Depth first, an object before what it contains. The test runs on each object met until one is
  // accepted, whatever its kind, so it must cope with absent fields: hence `contains`, or `value`
  // with a default, in the callers. The pointer leads into `j` and is valid no longer than it, so
  // callers copy what they keep.
  if (j.is_object() && choisi(j)) return &j;
  if (j.is_structured()) {
    for (const auto& e : j) {
      if (const Json* t = chercher(e, choisi)) return t;
    }
  }
  return nullptr;
}

// Bytes a picture check takes for a JPEG: its mark, then filler.
Octets image(std::size_t taille) {
  // `taille` must be at least 3 for the mark to fit; the sizes used here are 6,000, 200,000 and
  // 1,500,000.
  Octets o(taille, 0x33);
  o[0] = 0xFF;
  o[1] = 0xD8;
  o[2] = 0xFF;
  return o;
}

// A paper's file as the page uploads it: the header's length on 4 bytes
// (little-endian), the header, the file, its thumbnail.
Octets envoi_fichier(std::int64_t papier, std::size_t taille) {
  // For paper 7 and a scan of 1,500,000 bytes the header is `{"papier_id":7,"contenu":1500000}`,
  // 33 characters, so the body starts with the bytes 33, 0, 0, 0. `contenu` marks where the file
  // stops; the thumbnail's length is not sent, it is whatever follows.
  const std::string entete =
      R"({"papier_id":)" + std::to_string(papier) + R"(,"contenu":)" + std::to_string(taille) + "}";
  Octets corps;
  for (int i = 0; i < 4; ++i) corps.push_back(static_cast<std::uint8_t>(entete.size() >> (8 * i)));
  corps.insert(corps.end(), entete.begin(), entete.end());
  const Octets fichier = image(taille), miniature = image(6'000);
  corps.insert(corps.end(), fichier.begin(), fichier.end());
  corps.insert(corps.end(), miniature.begin(), miniature.end());
  return corps;
}

constexpr std::size_t kPhoto = 200'000;   // a phone photo, cut down by the page
constexpr std::size_t kScan = 1'500'000;  // a scanned paper

// The commands that make a record answer with its bare id, so the JSON value is itself the number;
// a null or a string here throws.
std::int64_t id_de(const Json& j) {
  return j.get<std::int64_t>();
}
// `at` throws when no step has stored `cle` yet, so the order of a case's steps counts.
std::int64_t id_de(const Valeurs& v, const std::string& cle) {
  return id_de(v.at(cle));
}

// A record made by a call answering its id, kept under `cle`.
Etape creer(std::string cle, std::string commande, Json corps) {
  // The arguments are copied into the closure, since the table is built once and its steps run
  // much later. As `installer` this makes one record for the run; as `avant` it makes a new one
  // for each call, whose id replaces the last.
  return [=](Pas& p, Valeurs& v) { return p.garder(v, cle, commande, corps); };
}
// The record kept under `cle` deleted by `commande {argument: id}`.
Etape supprimer(std::string cle, std::string commande, std::string argument = "id") {
  // The id is looked up when the step runs, not when the table is built, so the record deleted is
  // the one the key holds by then. The key itself stays in `v`. `argument` is for commands that
  // name the id otherwise, such as `lotId`.
  return [=](Pas& p, Valeurs& v) { return p.ok(commande, {{argument, id_de(v, cle)}}); };
}
// What the timed call made, deleted by its id.
Suite supprimer_cree(std::string commande, std::string argument = "id") {
  // Reads the id from the timed call's own answer, so the case need not store it: an answer of
  // `412` becomes `{"id": 412}` for the delete command. It fits only commands that answer with a
  // bare id.
  return [=](Pas& p, Valeurs&, const Reponse& r) {
    auto id = p.lu(commande, r);
    return id && p.ok(commande, {{argument, id_de(*id)}});
  };
}
// Lets an `Etape` stand where a `Suite` is expected, for a step after the call that works from
// stored ids and has no use for the answer.
Suite puis(Etape e) {
  return [e](Pas& p, Valeurs& v, const Reponse&) { return e(p, v); };
}
// Runs the steps in order and stops at the first that fails, since later ones may read ids kept by
// earlier ones: in `ensemble({membre_et_papier, fichier_du_papier})` the scan needs the paper's
// id.
Etape ensemble(std::vector<Etape> etapes) {
  return [etapes](Pas& p, Valeurs& v) {
    for (const Etape& e : etapes) {
      if (!e(p, v)) return false;
    }
    return true;
  };
}
std::function<Appel(const Valeurs&)> fixe(std::string commande, Json corps) {
  // Makes a new `Appel` with its own copy of the body for each call, because `mesurer_ecriture`
  // moves the body out when it sends it.
  return [=](const Valeurs&) { return Appel{commande, corps}; };
}
// A delete timed on the record `avant` made.
std::function<Appel(const Valeurs&)> sur(std::string commande, std::string cle,
                                         std::string argument = "id") {
  // Looks the id up at each call: `sur("supprimer_lot_cave", "lot", "lotId")` sends the lot
  // `avant` stored a moment earlier. A command that only reads gets the same record each time, the
  // one `installer` stored.
  return [=](const Valeurs& v) { return Appel{commande, Json{{argument, id_de(v, cle)}}}; };
}

// Built on first use and shared by the cases that need a member, each making its own from it. The
// id is null because the record does not exist yet; the answer gives the one to keep.
const Json& membre_du_banc() {
  static const Json m = {{"membre",
                          {{"id", nullptr},
                           {"prenom", "Membre du banc"},
                           {"categorie", "adulte"},
                           {"annee_naissance", 1990},
                           {"poids_kg", nullptr},
                           {"traitements", ""},
                           {"allergies", ""},
                           {"notes", ""},
                           {"sac_verifie_le", nullptr}}}};
  return m;
}

Json papier_de(std::int64_t membre) {
  return {{"papier",
           {{"membre_id", membre},
            {"genre", "identite"},
            {"intitule", "Passeport du banc"},
            {"notes", ""}}}};
}

// A picture uploaded as the page sends it, naming its record in a header.
Appel photo_membre_de(const Valeurs& v) {
  // The body is the picture's raw bytes, which leaves no field for an id, so the member's goes as
  // text in the `membre-id` header. `v` must already hold `membre`.
  return {
      "definir_photo_membre", image(kPhoto), {{"membre-id", std::to_string(id_de(v, "membre"))}}};
}
Appel photo_objet_de(const Valeurs& v) {
  return {"definir_photo_objet", image(kPhoto), {{"objet-id", std::to_string(id_de(v, "objet"))}}};
}
// Works from `fait`, the id of an upkeep record already made, and not from `entretien`, which
// holds the arguments that made it.
Appel attestation_de(const Valeurs& v) {
  return {
      "joindre_attestation", image(kPhoto), {{"entretien-id", std::to_string(id_de(v, "fait"))}}};
}
// Takes the same function the upload cases use, so a picture put in place by a step and one sent
// under the clock are the same request. It goes through `envoyer` then `lu`, because `json` can
// send neither bytes nor headers.
Etape envoyer_photo(Appel (*photo)(const Valeurs&)) {
  return [photo](Pas& p, Valeurs& v) {
    const Appel a = photo(v);
    return p.lu(a.commande, p.envoyer(a)).has_value();
  };
}

// A paper of a member made for it.
bool membre_et_papier(Pas& p, Valeurs& v) {
  // The `&&` keeps the order: the paper's arguments are built from the member's id, and that
  // lookup would throw if the very first member had been refused.
  return p.garder(v, "membre", "enregistrer_membre", membre_du_banc()) &&
         p.garder(v, "papier", "enregistrer_papier", papier_de(id_de(v, "membre")));
}
// A scan added to that paper.
bool fichier_du_papier(Pas& p, Valeurs& v) {
  // Goes round `json`, since the body is bytes. The new id replaces the last under `fichier`, so
  // as `avant` this gives each timed delete a file of its own.
  auto id = p.lu("ajouter_fichier_papier",
                 p.envoyer({"ajouter_fichier_papier", envoi_fichier(id_de(v, "papier"), kScan)}));
  if (id) v["fichier"] = *id;
  return id.has_value();
}

// A free-form object in the main place's kitchen.
Json objet_libre(const std::string& nom, double quantite) {
  // Whatever `quantite` is given here, less what the case consumes, is what `oter_objet` has to
  // take out at the end.
  return {{"objet",
           {{"habitation_id", 1},
            {"genre", "libre"},
            {"nom", nom},
            {"piece_uid", "l1p0"},
            {"quantite", quantite}}}};
}

// Nothing deletes an object: one made for a case leaves the household
// through a bag, whose article is then deleted.
Etape oter_objet(std::string cle, double quantite) {
  // Two commands in turn: the object goes into member 1's bag, then the article this makes there,
  // known by the answered id, is deleted. `quantite` has to be what remains of the object: 1 for a
  // single lamp.
  return [=](Pas& p, Valeurs& v) {
    auto article = p.json("ranger_objet_dans_sac",
                          {{"objetId", id_de(v, cle)}, {"membreId", 1}, {"quantite", quantite}});
    return article && p.ok("supprimer_article_sac", {{"id", id_de(*article)}});
  };
}

// `Clos du banc` is also what the `enregistrer_vin` case searches the cellar listing for, so the
// two have to change together.
Json entree_cave(int bouteilles) {
  return {{"entree",
           {{"vin", {{"domaine", "Clos du banc"}, {"millesime", 2015}}},
            {"lot", {{"habitation_id", 1}, {"piece_uid", "l1p10"}, {"entrees", bouteilles}}}}}};
}

// A place as the page saves a new one.
const Json& lieu_du_banc() {
  static const Json h = {
      {"habitation",
       {{"nom", "Lieu du banc"},
        {"role", "secondaire"},
        {"commune", "Tulle"},
        {"logement", "maison"},
        {"etage", 0},
        {"espace_refuge", false},
        {"chauffage_combustion", false},
        {"groupe_electrogene", false},
        {"expositions", Json::array()},
        {"notes", ""},
        {"pieces", Json::parse(R"([{"niveau":0,"usage":"sejour","equipements":[]}])")}}}};
  return h;
}

// A place made for a case with 10 bottles of water, dropped with its rows.
bool lieu_a_reserve(Pas& p, Valeurs& v) {
  // The place comes first because the object's `habitation_id` is the id just stored under `lieu`.
  // Using a place of its own means the water of the main place is not drawn on.
  if (!p.garder(v, "lieu", "enregistrer_habitation", lieu_du_banc())) return false;
  return p.ok("enregistrer_objet", {{"objet",
                                     {{"habitation_id", v["lieu"]},
                                      {"genre", "eau"},
                                      {"format", "bouteille"},
                                      {"quantite", 10}}}});
}
// Names a reserve by place, kind and format, with no object id. Taking and giving back send this
// one body, so they cancel out: 10 bottles, 9 after the taking, 10 again before the next call.
Json reserve(const Valeurs& v) {
  return {{"case", {{"habitation_id", v.at("lieu")}, {"genre", "eau"}, {"format", "bouteille"}}},
          {"quantite", 1}};
}

const Json& rappel_du_banc() {
  static const Json r = {{"rappel",
                          {{"mode", "preparation"},
                           {"priorite", "attention"},
                           {"titre", "Contrôler les sacs"},
                           {"echeance", "2027-03-01T08:30"},
                           {"recurrence", "aucune"},
                           {"intervalle", 1},
                           {"page", "inventaire"},
                           {"onglet", ""}}}};
  return r;
}

// `geometrie` is a string that holds JSON, not a nested object: the quotes inside it belong to the
// value.
const Json& element_du_banc() {
  static const Json e = {{"element",
                          {{"genre", "point"},
                           {"nom", "Puits du banc"},
                           {"notes", ""},
                           {"couleur", "#000"},
                           {"geometrie", R"({"type":"Point","coordinates":[1.77,45.27]})"}}}};
  return e;
}

// A record made by a call whose arguments were kept under `depuis`.
Etape creer_depuis(std::string cle, std::string commande, std::string depuis) {
  // Reads the arguments when the step runs, so the step that stores them under `depuis` has to
  // come earlier in the `ensemble`. `creer` cannot serve here: it fixes its arguments when the
  // table is built.
  return [=](Pas& p, Valeurs& v) { return p.garder(v, cle, commande, v.at(depuis)); };
}

// The last upkeep gesture done on an object of the main place, as a new
// record of the same gesture on the same day.
bool lire_entretien(Pas& p, Valeurs& v) {
  // The search wants a gesture and a numeric `objet_id`, which passes over records whose object is
  // null or absent. What is stored is the whole argument of `noter_entretien`, outer `entretien`
  // key included, so it can be sent as it stands.
  auto faits = p.json("entretiens_faits", {{"habitationId", 1}});
  if (!faits) return false;
  const Json* f = chercher(*faits, [](const Json& o) {
    return o.contains("geste") && o.value("objet_id", Json()).is_number();
  });
  // The listing itself was accepted, so `Pas` has recorded nothing and the reason has to be given
  // here.
  if (f == nullptr) return p.refuse("aucun entretien d'objet dans le lieu principal");
  v["entretien"] = {{"entretien",
                     {{"habitation_id", 1},
                      {"objet_id", (*f)["objet_id"]},
                      {"geste", (*f)["geste"]},
                      {"le", (*f)["le"]},
                      {"note", "Fait au banc"}}}};
  return true;
}

// The car of the main place, its oil-change setting and its last reading.
bool lire_voiture(Pas& p, Valeurs& v) {
  // Withdrawn objects are left out, and the first car found is taken. Two things are stored: its
  // id under `voiture`, and under `suivi` the answer of `suivi_voiture`, read once and used for
  // the whole run.
  auto objets = p.json("objets", {{"habitationId", 1}, {"retires", false}});
  if (!objets) return false;
  const Json* voiture =
      chercher(*objets, [](const Json& o) { return o.value("genre", Json()) == "voiture"; });
  if (voiture == nullptr) return p.refuse("pas de voiture dans le lieu principal");
  v["voiture"] = (*voiture)["id"];
  return p.garder(v, "suivi", "suivi_voiture", {{"objetId", (*voiture)["id"]}});
}

// A reading of today, past every distance the car has.
Json releve(const Valeurs& v) {
  // Starts from the first `km` found in the stored follow-up: 84,200 gives a reading of 85,200.
  // Without a numeric `km` it counts from 0 and sends 1,000. The follow-up is not read again, so
  // the figure is the same at each call; the cases that use it delete the reading before making
  // the next.
  std::int64_t km = 0;
  if (const Json* s = chercher(v.at("suivi"), [](const Json& o) { return o.contains("km"); });
      s != nullptr && (*s)["km"].is_number())
    km = (*s)["km"].get<std::int64_t>();
  return {{"objetId", v.at("voiture")}, {"le", nullptr}, {"km", km + 1000}};
}

// An alert of the home screen, in the form the page acknowledges it.
Json item_de(const Json& a) {
  // The five fields read with `[]` must be present, as a const JSON object cannot supply a missing
  // one. The title is more lenient: an alert without `titre` shows its `code`, and one with
  // neither gets an empty title.
  return {{"cle", a["cle"]},
          {"empreinte", a["empreinte"]},
          {"mode", a["mode"]},
          {"priorite", a["priorite"]},
          {"categorie", a["categorie"]},
          {"titre", a.value("titre", a.value("code", std::string()))},
          {"detail", ""}};
}

// Has to begin with the prefix that the two cases using it pass to `ecrire_memoire_page` in their
// `ranger` step.
constexpr const char* kCleDecision = "tembra.decision.2026-12-19 12:00:00.inondation.chemin";

const std::vector<Ecriture>& ecritures() {
  // Filled on the first call and not changed after, because the registered benchmarks keep
  // references to its elements. The steps run only when their benchmark does, but `fixe` and
  // `creer` receive their arguments now, among them the reference object's id.
  static const std::vector<Ecriture> cas = {
      // Important papers, on a member made for them.
      {.nom = "enregistrer_papier",
       .appel =
           [](const Valeurs& v) {
             return Appel{"enregistrer_papier", papier_de(id_de(v, "membre"))};
           },
       .installer = creer("membre", "enregistrer_membre", membre_du_banc()),
       .apres = supprimer_cree("supprimer_papier"),
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "supprimer_papier",
       .appel = sur("supprimer_papier", "papier"),
       .installer = creer("membre", "enregistrer_membre", membre_du_banc()),
       .avant =
           [](Pas& p, Valeurs& v) {
             // A timed delete uses up its paper, so another is made on the same member before the
             // next one.
             return p.garder(v, "papier", "enregistrer_papier", papier_de(id_de(v, "membre")));
           },
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "ajouter_fichier_papier",
       .appel =
           [](const Valeurs& v) {
             // The whole upload is built anew for each call, outside the timing, since sending it
             // moves the bytes away. `apres` then deletes the file, so scans do not pile up on the
             // paper from one call to the next.
             return Appel{"ajouter_fichier_papier", envoi_fichier(id_de(v, "papier"), kScan)};
           },
       .installer = membre_et_papier,
       .apres = supprimer_cree("supprimer_fichier_papier"),
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "supprimer_fichier_papier",
       .appel = sur("supprimer_fichier_papier", "fichier"),
       .installer = membre_et_papier,
       .avant = fichier_du_papier,
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "fichier_papier",
       .appel = sur("fichier_papier", "fichier"),
       .installer = ensemble({membre_et_papier, fichier_du_papier}),
       .ranger = supprimer("membre", "supprimer_membre"),
       .octets_attendus = true},
      {.nom = "miniature_papier",
       .appel = sur("miniature_papier", "fichier"),
       .installer = ensemble({membre_et_papier, fichier_du_papier}),
       .ranger = supprimer("membre", "supprimer_membre"),
       .octets_attendus = true},

      // Members: pictures and avatars on a member made for them.
      {.nom = "definir_avatar",
       .appel =
           [](const Valeurs& v) {
             // Nothing is undone between calls: from the second on, the avatar sent is the one
             // already set. The member made to carry it is deleted at the end.
             return Appel{"definir_avatar", Json{{"avatar",
                                                  {{"membre_id", id_de(v, "membre")},
                                                   {"modele", "femme"},
                                                   {"origine", "olive"}}}}};
           },
       .installer = creer("membre", "enregistrer_membre", membre_du_banc()),
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "definir_photo_membre",
       .appel = [](const Valeurs& v) { return photo_membre_de(v); },
       .installer = creer("membre", "enregistrer_membre", membre_du_banc()),
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "photo_membre",
       .appel = sur("photo_membre", "membre", "membreId"),
       .installer = ensemble({creer("membre", "enregistrer_membre", membre_du_banc()),
                              envoyer_photo(photo_membre_de)}),
       .ranger = supprimer("membre", "supprimer_membre"),
       .octets_attendus = true},
      {.nom = "supprimer_photo_membre",
       .appel = sur("supprimer_photo_membre", "membre", "membreId"),
       .installer = creer("membre", "enregistrer_membre", membre_du_banc()),
       .avant = envoyer_photo(photo_membre_de),
       .ranger = supprimer("membre", "supprimer_membre")},
      {.nom = "supprimer_membre",
       .appel = sur("supprimer_membre", "membre"),
       .avant = creer("membre", "enregistrer_membre", membre_du_banc())},
      // A new member's bag filled from the advised list, the member then deleted.
      {.nom = "remplir_liste_de_depart",
       .appel =
           [](const Valeurs& v) {
             // The member is new for each call, so no call meets a bag filled by the one before.
             // Deleting the member afterwards also spares the case from tracking the articles the
             // command added.
             return Appel{
                 "remplir_liste_de_depart",
                 Json{{"membreId", id_de(v, "membre")}, {"formule", "complet"}, {"leger", false}}};
           },
       .avant = creer("membre", "enregistrer_membre", membre_du_banc()),
       .apres = puis(supprimer("membre", "supprimer_membre"))},
      {.nom = "enregistrer_article_sac",
       .appel = fixe(
           "enregistrer_article_sac",
           {{"article",
             {{"membre_id", 1}, {"nom", "Article du banc"}, {"quantite", 1}, {"present", true}}}}),
       .apres = supprimer_cree("supprimer_article_sac")},
      {.nom = "supprimer_article_sac",
       .appel = sur("supprimer_article_sac", "article"),
       .avant = creer(
           "article", "enregistrer_article_sac",
           {{"article",
             {{"membre_id", 1}, {"nom", "Article du banc"}, {"quantite", 1}, {"present", true}}}})},

      // Stocks and the cellar.
      {.nom = "supprimer_article_stock",
       .appel = sur("supprimer_article_stock", "article"),
       .avant = creer("article", "enregistrer_article_stock",
                      {{"article",
                        {{"id", nullptr},
                         {"categorie", "eau"},
                         {"nom", "Bidon du banc"},
                         {"quantite", 5},
                         {"unite", "L"},
                         {"emplacement", ""},
                         {"peremption", nullptr},
                         {"litres_par_unite", nullptr},
                         {"kcal_par_unite", nullptr}}}})},
      {.nom = "enregistrer_details_arme",
       .appel =
           [](const Valeurs& v) {
             // The article is made once and the same details are written on it at each call;
             // deleting the article closes the case.
             return Appel{"enregistrer_details_arme", Json{{"details",
                                                            {{"article_id", id_de(v, "arme")},
                                                             {"classement", "C"},
                                                             {"type_arme", "epaule"},
                                                             {"conservation", "coffre"},
                                                             {"dechargee", true}}}}};
           },
       .installer = creer("arme", "enregistrer_article_stock",
                          {{"article",
                            {{"id", nullptr},
                             {"categorie", "armes"},
                             {"nom", "Carabine du banc"},
                             {"quantite", 1},
                             {"unite", "u"},
                             {"emplacement", ""},
                             {"peremption", nullptr},
                             {"litres_par_unite", nullptr},
                             {"kcal_par_unite", nullptr}}}}),
       .ranger = supprimer("arme", "supprimer_article_stock")},
      {.nom = "entrer_en_cave",
       .appel = fixe("entrer_en_cave", entree_cave(6)),
       .apres = supprimer_cree("supprimer_lot_cave", "lotId")},
      {.nom = "supprimer_lot_cave",
       .appel = sur("supprimer_lot_cave", "lot", "lotId"),
       .avant = creer("lot", "entrer_en_cave", entree_cave(6))},
      {.nom = "enregistrer_vin",
       .appel =
           [](const Valeurs& v) {
             // The id stored under `lot` is the lot's, not the wine's, so the wine is looked up in
             // the listing by its `domaine` and sent back as read. If the listing has no such
             // wine, a null goes out in its place.
             const Json* vin = chercher(v.at("cave"), [](const Json& o) {
               return o.value("domaine", Json()) == "Clos du banc";
             });
             return Appel{"enregistrer_vin", Json{{"vin", vin ? *vin : Json()}}};
           },
       .installer =
           [](Pas& p, Valeurs& v) {
             // The listing is read after the entry, otherwise it would not hold the wine just
             // added.
             return p.garder(v, "lot", "entrer_en_cave", entree_cave(6)) &&
                    p.garder(v, "cave", "cave", {{"vides", false}});
           },
       .ranger = supprimer("lot", "supprimer_lot_cave", "lotId")},
      {.nom = "enregistrer_lot_cave",
       .appel =
           [](const Valeurs& v) {
             // The id alone could match another kind of record with the same number, as the whole
             // listing is searched; asking for `entrees` too narrows it to the lot, the part of
             // the entry that was given that field.
             const std::int64_t id = id_de(v, "lot");
             const Json* lot = chercher(v.at("cave"), [id](const Json& o) {
               return o.value("id", Json()) == Json(id) && o.contains("entrees");
             });
             return Appel{"enregistrer_lot_cave", Json{{"lot", lot ? *lot : Json()}}};
           },
       .installer =
           [](Pas& p, Valeurs& v) {
             return p.garder(v, "lot", "entrer_en_cave", entree_cave(6)) &&
                    p.garder(v, "cave", "cave", {{"vides", false}});
           },
       .ranger = supprimer("lot", "supprimer_lot_cave", "lotId")},
      // Nothing takes a bottle back: the lot and its exits stay.
      {.nom = "sorties_cave",
       .appel = sur("sorties_cave", "lot", "lotId"),
       .installer =
           [](Pas& p, Valeurs& v) {
             // Twenty exits of one bottle give the timed listing something to return, the same
             // twenty at each call. Out of 10,000 bottles, 9,980 remain.
             if (!p.garder(v, "lot", "entrer_en_cave", entree_cave(10'000))) return false;
             for (int i = 0; i < 20; ++i) {
               if (!p.ok("sortir_de_cave",
                         {{"sortie", {{"lot_id", v["lot"]}, {"bouteilles", 1}, {"motif", "bue"}}}}))
                 return false;
             }
             return true;
           }},
      {.nom = "sortir_de_cave",
       .appel =
           [](const Valeurs& v) {
             // Each call takes a bottle for good, so the lot is made large enough to outlast the
             // run: 200 calls leave 9,800 of the 10,000.
             return Appel{
                 "sortir_de_cave",
                 Json{{"sortie", {{"lot_id", v.at("lot")}, {"bouteilles", 1}, {"motif", "bue"}}}}};
           },
       .installer = creer("lot", "entrer_en_cave", entree_cave(10'000))},

      // The calculators.
      {.nom = "dimensionner_solaire",
       .appel =
           [](const Valeurs& v) {
             // The region is the first one the catalogue lists, read once by `installer`, so the
             // case depends on no particular region id. A catalogue with no region would leave
             // nothing to read here.
             return Appel{"dimensionner_solaire",
                          Json{{"demande",
                                {{"appareils", Json::parse(R"([
                      {"nom":"Lampe","puissance_w":10,"heures_par_jour":5,"quantite":2},
                      {"nom":"Radio","puissance_w":5,"heures_par_jour":3},
                      {"nom":"Réfrigérateur","puissance_w":100,"heures_par_jour":8,"alternatif":true}])")},
                                 {"region", v.at("catalogue")["regions"][0]["id"]},
                                 {"saison", "hiver"},
                                 {"jours_autonomie", 3},
                                 {"tension_v", 12},
                                 {"batterie", "lithium"}}}}};
           },
       .installer = creer("catalogue", "catalogue_calculateurs", Json::object())},
      {.nom = "surface_potager",
       .appel = fixe("surface_potager", {{"part", 0.25}}),
       .refus_attendu = true},

      // Places: tasks, scenarios, the operation.
      {.nom = "ajouter_tache",
       .appel = fixe("ajouter_tache",
                     {{"habitationId", 1}, {"scenario", "inondation"}, {"texte", "Tâche du banc"}}),
       .apres = supprimer_cree("supprimer_tache")},
      {.nom = "supprimer_tache",
       .appel = sur("supprimer_tache", "tache"),
       .avant =
           creer("tache", "ajouter_tache",
                 {{"habitationId", 1}, {"scenario", "inondation"}, {"texte", "Tâche du banc"}})},
      {.nom = "cocher_tache",
       .appel =
           [](const Valeurs& v) {
             // One task serves the whole run: ticked under the clock, unticked by `apres`, so no
             // call ticks a task that is already done.
             return Appel{"cocher_tache", Json{{"id", v.at("tache")}, {"fait", true}}};
           },
       .installer =
           creer("tache", "ajouter_tache",
                 {{"habitationId", 1}, {"scenario", "inondation"}, {"texte", "Tâche du banc"}}),
       .apres = puis([](Pas& p, Valeurs& v) {
         return p.ok("cocher_tache", {{"id", v["tache"]}, {"fait", false}});
       }),
       .ranger = supprimer("tache", "supprimer_tache")},
      {.nom = "desactiver_scenario",
       .appel = fixe("desactiver_scenario", {{"habitationId", 1}, {"scenario", "seisme"}}),
       .avant =
           [](Pas& p, Valeurs&) {
             // The timed call leaves `seisme` inactive, so it is activated again before the next
             // one, which would otherwise have nothing to switch off.
             return p.ok("activer_scenario", {{"habitationId", 1}, {"scenario", "seisme"}});
           }},
      {.nom = "demarrer_operation",
       .appel = fixe("demarrer_operation", {{"scenario", "inondation"}, {"habitationId", 1}}),
       .apres = puis([](Pas& p, Valeurs&) { return p.ok("terminer_operation", Json::object()); })},
      {.nom = "terminer_operation",
       .appel = fixe("terminer_operation", Json::object()),
       .avant =
           [](Pas& p, Valeurs&) {
             // The mirror of the case above: the operation started here is the one the timed call
             // ends, so the last call closes what the last set-up opened.
             return p.ok("demarrer_operation", {{"scenario", "inondation"}, {"habitationId", 1}});
           }},
      {.nom = "supprimer_habitation",
       .appel = sur("supprimer_habitation", "lieu"),
       .avant = creer("lieu", "enregistrer_habitation", lieu_du_banc())},

      // Upkeep and the car log. Nothing deletes an upkeep record: the timed
      // ones stay, each a gesture already done that day, so that no plan's
      // last date moves; one is made for the attestation.
      {.nom = "noter_entretien",
       .appel =
           [](const Valeurs& v) {
             return Appel{"noter_entretien", v.at("entretien")};
           },
       .installer = lire_entretien},
      {.nom = "joindre_attestation",
       .appel = [](const Valeurs& v) { return attestation_de(v); },
       .installer =
           ensemble({lire_entretien, creer_depuis("fait", "noter_entretien", "entretien")})},
      {.nom = "attestation_entretien",
       .appel = sur("attestation_entretien", "fait", "entretienId"),
       .installer = ensemble({lire_entretien, creer_depuis("fait", "noter_entretien", "entretien"),
                              envoyer_photo(attestation_de)}),
       .octets_attendus = true},
      {.nom = "suivi_voiture",
       .appel =
           [](const Valeurs& v) {
             return Appel{"suivi_voiture", Json{{"objetId", v.at("voiture")}}};
           },
       .installer = lire_voiture},
      {.nom = "noter_releve_km",
       .appel =
           [](const Valeurs& v) {
             // The same distance goes out at each call. `apres` deletes the reading by its
             // answered id, so the next call is again 1,000 past the stored one.
             return Appel{"noter_releve_km", releve(v)};
           },
       .installer = lire_voiture,
       .apres = supprimer_cree("supprimer_releve_km", "releveId")},
      {.nom = "supprimer_releve_km",
       .appel = sur("supprimer_releve_km", "releve", "releveId"),
       .installer = lire_voiture,
       .avant = [](Pas& p,
                   Valeurs& v) { return p.garder(v, "releve", "noter_releve_km", releve(v)); }},
      // The car's interval written back as it reads.
      {.nom = "regler_vidange_km",
       .appel =
           [](const Valeurs& v) {
             // Picks the first object that has a `vidange_km` field; when there is none, the
             // interval goes out as null.
             const Json* s =
                 chercher(v.at("suivi"), [](const Json& o) { return o.contains("vidange_km"); });
             return Appel{"regler_vidange_km", Json{{"objetId", v.at("voiture")},
                                                    {"km", s ? (*s)["vidange_km"] : Json()}}};
           },
       .installer = lire_voiture},

      // Crisis plans written back as they read.
      {.nom = "enregistrer_plan_crise",
       .appel =
           [](const Valeurs& v) {
             // The reference plans hold a way of moving the save refuses ("À pied",
             // written straight into the file): the save writes the one it takes.
             Json plan = v.at("plan")["plan"];
             // `plan` is a copy, so the answer stored in `v` keeps its own value and serves again
             // at the next call.
             plan["deplacement"] = "pied";
             return Appel{"enregistrer_plan_crise", Json{{"plan", plan}}};
           },
       .installer = creer("plan", "plan_crise", {{"habitationId", 1}, {"scenario", "inondation"}})},
      {.nom = "repondre_plan_crise",
       .appel = fixe("repondre_plan_crise", {{"habitationId", 1},
                                             {"scenario", "inondation"},
                                             {"cle", "refuge"},
                                             {"reponse", "Réponse du foyer : refuge"}})},

      // The logbook.
      {.nom = "supprimer_entree_carnet",
       .appel = sur("supprimer_entree_carnet", "entree"),
       .avant = creer("entree", "enregistrer_entree_carnet",
                      {{"entree",
                        {{"le", "2026-03-15 13:02:00"},
                         {"categorie", "decision"},
                         {"texte", "Entrée du banc"}}}})},

      // Objects.
      {.nom = "consommer_objets",
       .appel = fixe(
           "consommer_objets",
           {{"habitationId", 1}, {"genre", "libre"}, {"nom", "Bougies du banc"}, {"quantite", 1}}),
       .installer = creer("objet", "enregistrer_objet", objet_libre("Bougies du banc", 1000)),
       .ranger =
           [](Pas& p, Valeurs& v) {
             // The object started at 1,000 and each call consumed one, so the listing is read
             // again for what is left, 800 after 200 calls, and that amount leaves through the
             // bag. `o` points into `objets`, which therefore has to stay alive until the quantity
             // is read.
             auto objets = p.json("objets", {{"habitationId", 1}, {"retires", false}});
             const std::int64_t id = id_de(v, "objet");
             const Json* o = objets ? chercher(*objets,
                                               [id](const Json& j) {
                                                 return j.value("id", Json()) == Json(id) &&
                                                        j.contains("quantite");
                                               })
                                    : nullptr;
             return o != nullptr && oter_objet("objet", (*o)["quantite"].get<double>())(p, v);
           }},
      // Bottled water in a place made for it: its consumption rows go with it.
      {.nom = "consommer_reserve",
       .appel =
           [](const Valeurs& v) {
             // This case times the taking and puts the bottle back afterwards; the next one takes
             // it beforehand and times the return. In both, a call starts from the same stock as
             // the one before it.
             return Appel{"consommer_reserve", reserve(v)};
           },
       .installer = lieu_a_reserve,
       .apres = puis([](Pas& p, Valeurs& v) { return p.ok("remettre_reserve", reserve(v)); }),
       .ranger = supprimer("lieu", "supprimer_habitation")},
      {.nom = "remettre_reserve",
       .appel =
           [](const Valeurs& v) {
             return Appel{"remettre_reserve", reserve(v)};
           },
       .installer = lieu_a_reserve,
       .avant = [](Pas& p, Valeurs& v) { return p.ok("consommer_reserve", reserve(v)); },
       .ranger = supprimer("lieu", "supprimer_habitation")},
      {.nom = "definir_objectif",
       .appel =
           [](const Valeurs& v) {
             // The first record with both a kind and a quantity serves as the goal to write; with
             // none found, the object sent holds only `habitation_id`.
             const Json* o = chercher(v.at("objectifs"), [](const Json& j) {
               return j.contains("genre") && j.contains("quantite");
             });
             Json objectif = o ? *o : Json::object();
             // Set whatever the record says, so the goal is written for place 1 even if the one
             // read named another place or none.
             objectif["habitation_id"] = 1;
             return Appel{"definir_objectif", Json{{"objectif", objectif}}};
           },
       .installer = creer("objectifs", "objectifs_objets", {{"habitationId", 1}})},
      {.nom = "definir_photo_objet",
       .appel = [](const Valeurs& v) { return photo_objet_de(v); },
       .installer = creer("objet", "enregistrer_objet", objet_libre("Lampe du banc", 1)),
       .ranger = ensemble(
           {supprimer("objet", "supprimer_photo_objet", "objetId"), oter_objet("objet", 1)})},
      {.nom = "photo_objet",
       .appel = sur("photo_objet", "objet", "objetId"),
       .installer = ensemble({creer("objet", "enregistrer_objet", objet_libre("Lampe du banc", 1)),
                              envoyer_photo(photo_objet_de)}),
       .ranger = ensemble(
           {supprimer("objet", "supprimer_photo_objet", "objetId"), oter_objet("objet", 1)}),
       .octets_attendus = true},
      {.nom = "supprimer_photo_objet",
       .appel = sur("supprimer_photo_objet", "objet", "objetId"),
       .installer = creer("objet", "enregistrer_objet", objet_libre("Lampe du banc", 1)),
       .avant = envoyer_photo(photo_objet_de),
       .ranger = oter_objet("objet", 1)},
      // A reference object put back where it is.
      {.nom = "deplacer_objet",
       .appel =
           [](const Valeurs& v) {
             // The fields read with `[]` must exist in this const record; `installer` checks
             // `piece_uid` for that reason. `x` and `y` may be absent, and then go out as null.
             const Json& o = v.at("objet");
             return Appel{"deplacer_objet", Json{{"id", o["id"]},
                                                 {"habitationId", o["habitation_id"]},
                                                 {"pieceUid", o["piece_uid"]},
                                                 {"x", o.value("x", Json())},
                                                 {"y", o.value("y", Json())}}};
           },
       .installer =
           [](Pas& p, Valeurs& v) {
             auto objets = p.json("objets", {{"habitationId", 1}, {"retires", false}});
             // The id is tested together with `piece_uid`, so that another kind of record with the
             // same number is not mistaken for the object.
             const std::int64_t id = reperes_reference().objet;
             const Json* o = objets ? chercher(*objets,
                                               [id](const Json& j) {
                                                 return j.value("id", Json()) == Json(id) &&
                                                        j.contains("piece_uid");
                                               })
                                    : nullptr;
             if (o == nullptr) return p.refuse("objet de référence introuvable");
             // Copied, as `o` points into a listing that ends with this step.
             v["objet"] = *o;
             return true;
           }},
      {.nom = "enregistrer_acces_objet",
       .appel =
           [](const Valeurs& v) {
             // The same access sheet is written at each call on one object, which leaves through a
             // bag at the end.
             return Appel{
                 "enregistrer_acces_objet",
                 Json{{"acces", {{"objet_id", id_de(v, "objet")}, {"cles", "Clés du banc"}}}}};
           },
       .installer = creer("objet", "enregistrer_objet", objet_libre("Coffre du banc", 1)),
       .ranger = oter_objet("objet", 1)},
      {.nom = "ranger_objet_dans_sac",
       .appel =
           [](const Valeurs& v) {
             // One made, one moved: nothing of the object should stay in the place, and the
             // article it becomes is deleted by the answered id. These are the two commands of
             // `oter_objet`, with the first one under the clock.
             return Appel{"ranger_objet_dans_sac",
                          Json{{"objetId", id_de(v, "objet")}, {"membreId", 1}, {"quantite", 1}}};
           },
       .avant = creer("objet", "enregistrer_objet", objet_libre("Lampe du banc", 1)),
       .apres = supprimer_cree("supprimer_article_sac")},
      {.nom = "regler_objet",
       .appel = fixe(
           "regler_objet",
           {{"reglage", {{"genre", "piles"}, {"format", ""}, {"poids_g", 25}, {"notes", "Banc"}}}}),
       .apres = puis([](Pas& p, Valeurs&) {
         // Sends the setting for the same kind and format again, this time without a weight, so
         // that a timed call does not repeat what was last written.
         return p.ok("regler_objet",
                     {{"reglage", {{"genre", "piles"}, {"format", ""}, {"notes", ""}}}});
       })},
      {.nom = "retirer_objet",
       .appel = fixe("retirer_objet", {{"id", reperes_reference().objet}, {"motif", "perdu"}}),
       .apres = puis([](Pas& p, Valeurs&) {
         // Put back at once, as other cases work on this object: `deplacer_objet` looks for it
         // among the objects not withdrawn, and its set-up would fail if it stayed out.
         return p.ok("remettre_objet", {{"id", reperes_reference().objet}});
       })},
      {.nom = "remettre_objet",
       .appel = fixe("remettre_objet", {{"id", reperes_reference().objet}}),
       .avant =
           [](Pas& p, Valeurs&) {
             // The reverse pairing: withdrawn before the call and put back by the timed call
             // itself, so the case needs no `apres`.
             return p.ok("retirer_objet", {{"id", reperes_reference().objet}, {"motif", "perdu"}});
           }},

      // Preparedness choices written back as they read.
      {.nom = "definir_besoins_particuliers",
       .appel =
           [](const Valeurs& v) {
             // Two shapes of answer are accepted, a bare array or an object with a `besoins`
             // field; an object without that field sends an empty list.
             const Json& b = v.at("besoins");
             return Appel{"definir_besoins_particuliers",
                          Json{{"besoins", b.is_array() ? b : b.value("besoins", Json::array())}}};
           },
       .installer = creer("besoins", "besoins_particuliers", Json::object())},
      {.nom = "definir_conduites",
       .appel =
           [](const Valeurs& v) {
             // Only the `conduites` of the equipment report are sent back, or an empty list when
             // it has none.
             return Appel{"definir_conduites",
                          Json{{"conduites", v.at("bilan").value("conduites", Json::array())}}};
           },
       .installer = creer("bilan", "bilan_equipement", Json::object())},

      // The family plan: records made and deleted, the radio plan written back.
      {.nom = "enregistrer_communication_plan",
       .appel =
           [](const Valeurs& v) {
             // Only the `communication` part of the family plan is sent back, or an empty object
             // when the plan has none.
             return Appel{
                 "enregistrer_communication_plan",
                 Json{{"communication", v.at("plan").value("communication", Json::object())}}};
           },
       .installer = creer("plan", "plan_familial", Json::object())},
      {.nom = "enregistrer_contact_plan",
       .appel = fixe("enregistrer_contact_plan", {{"contact",
                                                   {{"nom", "Contact du banc"},
                                                    {"telephone", "0555000000"},
                                                    {"hors_zone", true},
                                                    {"ordre_appel", 1}}}}),
       .apres = supprimer_cree("supprimer_contact_plan")},
      {.nom = "supprimer_contact_plan",
       .appel = sur("supprimer_contact_plan", "contact"),
       .avant = creer("contact", "enregistrer_contact_plan",
                      {{"contact",
                        {{"nom", "Contact du banc"},
                         {"telephone", "0555000000"},
                         {"hors_zone", true},
                         {"ordre_appel", 1}}}})},
      {.nom = "enregistrer_role_plan",
       .appel = fixe("enregistrer_role_plan", {{"role", {{"tache", "radio"}, {"membre_id", 1}}}}),
       .apres = supprimer_cree("supprimer_role_plan")},
      {.nom = "supprimer_role_plan",
       .appel = sur("supprimer_role_plan", "role"),
       .avant = creer("role", "enregistrer_role_plan",
                      {{"role", {{"tache", "radio"}, {"membre_id", 1}}}})},
      {.nom = "enregistrer_rendez_vous",
       .appel = fixe("enregistrer_rendez_vous",
                     {{"rendezVous", {{"niveau", "quartier"}, {"nom", "Place du banc"}}}}),
       .apres = supprimer_cree("supprimer_rendez_vous")},
      {.nom = "supprimer_rendez_vous",
       .appel = sur("supprimer_rendez_vous", "rdv"),
       .avant = creer("rdv", "enregistrer_rendez_vous",
                      {{"rendezVous", {{"niveau", "quartier"}, {"nom", "Place du banc"}}}})},
      {.nom = "enregistrer_etablissement",
       .appel = fixe("enregistrer_etablissement", {{"etablissement", {{"nom", "École du banc"}}}}),
       .apres = supprimer_cree("supprimer_etablissement")},
      {.nom = "supprimer_etablissement",
       .appel = sur("supprimer_etablissement", "ecole"),
       .avant = creer("ecole", "enregistrer_etablissement",
                      {{"etablissement", {{"nom", "École du banc"}}}})},

      // The territory: read, previewed, written back as it reads.
      {.nom = "apercu_changement_territoire",
       .appel = fixe("apercu_changement_territoire", {{"id", "us"}})},
      {.nom = "changement_territoire", .appel = fixe("changement_territoire", Json::object())},
      {.nom = "oublier_changement_territoire",
       .appel = fixe("oublier_changement_territoire", Json::object())},
      {.nom = "choisir_territoire",
       .appel =
           [](const Valeurs& v) {
             // `id`, `etat` and `comte` go back as read, while `langue` is fixed to `fr` and is
             // not taken from the answer.
             const Json& t = v.at("territoire");
             return Appel{"choisir_territoire", Json{{"id", t["id"]},
                                                     {"etat", t["etat"]},
                                                     {"comte", t["comte"]},
                                                     {"langue", "fr"}}};
           },
       .installer = creer("territoire", "lire_territoire", Json::object())},
      {.nom = "definir_departement",
       .appel =
           [](const Valeurs& v) {
             // From an object the code is taken out, a missing one giving null; an answer that is
             // not an object is sent as it came.
             const Json& d = v.at("departement");
             return Appel{"definir_departement",
                          Json{{"code", d.is_object() ? d.value("code", Json()) : d}}};
           },
       .installer = creer("departement", "departement", Json::object())},

      // Notifications: acknowledging again what is acknowledged, a reminder
      // made and deleted.
      {.nom = "acquitter_notification",
       .appel =
           [](const Valeurs& v) {
             // Uses the first alert of a list read once, before the calls. `installer` has refused
             // an empty list, where `[0]` would have nothing to give.
             return Appel{"acquitter_notification",
                          Json{{"item", item_de(v.at("etat")["alertes"][0])}}};
           },
       .installer =
           [](Pas& p, Valeurs& v) {
             if (!p.garder(v, "etat", "etat_notifications", Json::object())) return false;
             // An empty list is a valid answer to the command, so `Pas` has no error to show and
             // the reason is recorded here.
             return v["etat"]["alertes"].empty() ? p.refuse("aucune alerte") : true;
           }},
      {.nom = "acquitter_toutes_notifications",
       .appel =
           [](const Valeurs& v) {
             // Unlike the case above, this one accepts a household without alerts: the call then
             // carries an empty list.
             Json items = Json::array();
             for (const Json& a : v.at("etat")["alertes"]) items.push_back(item_de(a));
             return Appel{"acquitter_toutes_notifications", Json{{"items", items}}};
           },
       .installer = creer("etat", "etat_notifications", Json::object())},
      {.nom = "effacer_journal_notifications",
       .appel = fixe("effacer_journal_notifications", Json::object())},
      {.nom = "supprimer_rappel_notification",
       .appel = sur("supprimer_rappel_notification", "rappel"),
       .avant = creer("rappel", "enregistrer_rappel_notification", rappel_du_banc())},

      // Map elements.
      {.nom = "enregistrer_element_carte",
       .appel = fixe("enregistrer_element_carte", element_du_banc()),
       .apres = supprimer_cree("supprimer_element_carte")},
      {.nom = "supprimer_element_carte",
       .appel = sur("supprimer_element_carte", "element"),
       .avant = creer("element", "enregistrer_element_carte", element_du_banc())},

      // Dictated consumption, read against the household's reserves.
      {.nom = "interpreter_consommations_dictees",
       .appel = fixe("interpreter_consommations_dictees",
                     {{"texte", "On a bu deux bouteilles d'eau et mangé une boîte de sardines."},
                      {"aujourdHui", "2026-12-19"}})},

      // What the page keeps for this device.
      {.nom = "lire_memoire_page",
       .appel = fixe("lire_memoire_page", {{"cle", kCleDecision}}),
       .installer =
           [](Pas& p, Valeurs&) {
             // Written once, so that the timed reads have a value to find under the key.
             return p.ok("ecrire_memoire_page", {{"cle", kCleDecision}, {"valeur", R"(["abri"])"}});
           },
       .ranger =
           [](Pas& p, Valeurs&) {
             // Passes a prefix in place of a key and a value; `kCleDecision` begins with it.
             return p.ok("ecrire_memoire_page", {{"prefixe", "tembra.decision."}});
           }},
      {.nom = "ecrire_memoire_page",
       .appel = fixe("ecrire_memoire_page", {{"cle", kCleDecision}, {"valeur", R"(["abri"])"}}),
       .ranger =
           [](Pas& p, Valeurs&) {
             return p.ok("ecrire_memoire_page", {{"prefixe", "tembra.decision."}});
           }},
  };
  return cas;
}

// Serves the failure message only: an answer in bytes cannot be quoted, so a marker takes its
// place.
std::string texte_de(const Reponse& r) {
  const std::string* t = std::get_if<std::string>(&r.contenu);
  return t ? *t : "(octets)";
}

// The bytes a save writes hundreds of encrypted pages for: those of the
// file it carries, or none for any other save. Setting a picture replaces
// the one before at every call but the first, and the replaced picture's
// bytes are overwritten in the file (secure delete): twice a picture's bytes.
std::optional<std::size_t> octets_portes(const std::string& nom) {
  // The match is on the case's exact name. A save with no match here gets no goal relative to the
  // raw cost and is held to a fixed one in `objectif_ecriture_ms`.
  if (nom == "ajouter_fichier_papier" || nom == "supprimer_fichier_papier") return kOctetsScan;
  if (nom == "definir_photo_membre" || nom == "definir_photo_objet") return 2 * kOctetsPhoto;
  if (nom == "supprimer_photo_membre" || nom == "supprimer_photo_objet") return kOctetsPhoto;
  return std::nullopt;
}

// The two multi-row saves, and the pages of the log their commit writes on
// the reference household (the frames of their own commit read back from
// the log: 41 to 42 for the fill, 42 to 47 for the delete, spread over the
// rows, their registry entries and journal rows, each with its indexes):
// their raw cost is given beside their goal, which stays a fixed one. The
// delete's first calls only: each call journals the 32 tasks of the place it
// deletes, made by the call's set-up, and a task's uid begins with its key,
// so each key's rows in the subject index grow apart onto leaves of their
// own; by its last calls the commit writes 85 to 100 pages.
std::optional<std::size_t> octets_multi_lignes(const std::string& nom) {
  // This comes to 4,016 bytes a page, so the fill is set beside a raw write of 168,672 bytes and
  // the place's deletion beside one of 188,752.
  constexpr std::size_t kUtileParPage = 4096 - 16 - 64;
  if (nom == "remplir_liste_de_depart") return 42 * kUtileParPage;
  if (nom == "supprimer_habitation") return 47 * kUtileParPage;
  return std::nullopt;
}

// A save that carries a file is held to twice what this machine takes to
// encrypt, write and sync the same bytes, measured between its own calls
// (beside the ratio); the two multi-row saves to 10 ms, with the same raw
// cost of their pages beside it; any other to 5 ms.
double objectif_ecriture_ms(benchmark::State& etat, const std::string& nom,
                            std::vector<double> bruts) {
  // Stays empty when no raw cost was measured, which sends the case to a fixed goal below.
  std::optional<double> brut;
  if (!bruts.empty()) {
    std::ranges::sort(bruts);
    const auto rang = [&](double q) {
      // The rank is cut down to a whole index: with 200 durations, 0.99 gives 197.01, so index
      // 197, and 0.5 gives 99.5, so index 99. The list must be sorted and not empty, which the
      // lines above ensure.
      return bruts[static_cast<std::size_t>(q * static_cast<double>(bruts.size() - 1))];
    };
    brut = rang(0.99);
    etat.counters["cout_brut_p50_ms"] = rang(0.5);
    etat.counters["cout_brut_p99_ms"] = *brut;
    // The ratio needs the command's own `p99_ms` among the counters already. If it is absent, or
    // the raw cost is zero, no ratio is given.
    if (const auto p99 = etat.counters.find("p99_ms"); p99 != etat.counters.end() && *brut > 0)
      etat.counters["rapport_au_brut"] = p99->second.value / *brut;
  }
  // Has to come before the next test, which would give these two saves 5 ms, since `octets_portes`
  // does not list them.
  if (octets_multi_lignes(nom)) return 10;
  if (!octets_portes(nom) || !brut || *brut <= 0) return 5;
  // A raw 99th percentile of 12 ms gives a goal of 24 ms, so the goal moves with the disk the run
  // is made on.
  return 2 * *brut;
}

// Runs one case from set-up to clean-up. Durations are taken with a clock around the send alone,
// gathered in `durees` and published at the end. The first failure inside the loop goes into
// `echec` and ends it; the ranks and the goal are then left out.
void mesurer_ecriture(benchmark::State& etat, const Ecriture& e) {
  auto& programme = programme_reference();
  if (!programme.pret()) return etat.SkipWithError("foyer de référence non créé");
  // `pas` and `v` are made anew for each run, so neither ids nor errors pass from one case to
  // another.
  Pas pas(programme);
  Valeurs v;
  if (!e.installer(pas, v)) {
    std::fprintf(stderr, "%s : mise en place : %s\n", e.nom.c_str(), pas.erreur.c_str());
    return etat.SkipWithError("mise en place refusée");
  }
  std::vector<double> durees;
  // The raw cost of the same bytes, one before each call.
  std::optional<CoutBrut> brut;
  // The bytes of a carried file are tried first, then those of a multi-row save. For any other
  // case there is no size: `brut` stays empty and no raw write is made.
  if (const auto octets = octets_portes(e.nom).or_else([&] { return octets_multi_lignes(e.nom); }))
    brut.emplace(*octets);
  std::vector<double> bruts;
  std::string echec;
  for (auto _ : etat) {
    etat.PauseTiming();
    // Repeated before each call, and not done once at the start, so that both sets of durations
    // cover the same stretch of time and the same state of the machine.
    if (brut) {
      const auto d = brut->une_fois();
      if (!d) {
        echec = "coût brut : écriture impossible";
        etat.SkipWithError("coût brut non mesuré");
        break;
      }
      bruts.push_back(*d);
    }
    const bool pret = e.avant(pas, v);
    Appel a;
    // Built only after a successful `avant`, as it may look up an id that step stores, and the
    // lookup throws when the key is missing.
    if (pret) a = e.appel(v);
    etat.ResumeTiming();
    if (!pret) {
      echec = "avant : " + pas.erreur;
      etat.SkipWithError("préparation refusée");
      break;
    }
    const auto debut = std::chrono::steady_clock::now();
    // Body and headers are moved so that copying a large upload is not part of the time. `a` is
    // spent after this and is built again at the next pass.
    const Reponse r = programme.envoyer(a.commande, std::move(a.corps), std::move(a.entetes));
    durees.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
            .count());
    etat.PauseTiming();
    // Equal means the wrong outcome: refused when a success was expected, or accepted when a
    // refusal was. The tests after it run only on the expected outcome, so `apres` does not work
    // from an answer that is not the one it was written for.
    if (r.succes == e.refus_attendu) {
      echec = (r.succes ? "acceptée : " : "refusée : ") + texte_de(r);
    } else if (const Octets* o = std::get_if<Octets>(&r.contenu);
               e.octets_attendus && (o == nullptr || o->empty())) {
      echec = "aucun octet en réponse";
    } else if (!e.apres(pas, v, r)) {
      echec = "après : " + pas.erreur;
    }
    // Comes before the loop can be left, so the pause above is matched whether the call passed or
    // failed.
    etat.ResumeTiming();
    if (!echec.empty()) {
      etat.SkipWithError("la commande a échoué");
      break;
    }
  }
  // `ranger` stands first in the condition so that it runs even after a failed call; with the two
  // tests swapped, a failure would leave the case's records in the household. Its own failure is
  // reported only if nothing failed before it.
  if (!e.ranger(pas, v) && echec.empty()) echec = "rangement : " + pas.erreur;
  if (!echec.empty()) {
    std::fprintf(stderr, "%s : %s\n", e.nom.c_str(), echec.c_str());
    return;
  }
  // Has to come before the goal, which looks for `p99_ms` among the counters to work out its
  // ratio.
  publier_rangs(etat, std::move(durees));
  etat.counters["objectif_ms"] = objectif_ecriture_ms(etat, e.nom, std::move(bruts));
  // Marks in the results that the durations are those of a refusal, not of a completed command.
  if (e.refus_attendu) etat.counters["refus"] = 1;
}

}  // namespace

// Has to be called before the library runs its benchmarks, or these are not among them. The names
// go back to the caller, which adds the commands it measures itself.
std::vector<std::string> enregistrer_ecritures_reference() {
  std::vector<std::string> commandes;
  for (const Ecriture& e : ecritures()) {
    commandes.push_back(e.nom);
    // The closure holds a reference to the case and runs long after this loop, which is valid
    // because the table is static.
    benchmark::RegisterBenchmark(("Reference/" + e.nom).c_str(),
                                 [&e](benchmark::State& s) { mesurer_ecriture(s, e); })
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return commandes;
}

}  // namespace kavelo::bench
