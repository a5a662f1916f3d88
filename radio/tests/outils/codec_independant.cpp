#include "outils/codec_independant.hpp"

#include <gtest/gtest.h>

#include "scripts_essai.hpp"

namespace kavelo::radio::test {

using nlohmann::json;

std::vector<json> interroger_codec(const std::vector<json>& requetes) {
  return kavelo::test::interroger_codec_radio(requetes);
}

std::vector<json> interroger_oracle(const std::vector<json>& requetes) {
  return kavelo::test::interroger_oracle_maillage(requetes);
}

std::string en_hex(VueOctets octets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string s;
  for (const auto o : octets) {
    s.push_back(kChiffres[o >> 4]);
    s.push_back(kChiffres[o & 15]);
  }
  return s;
}

Octets depuis_hex(const std::string& hex) {
  Octets o;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    o.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return o;
}

namespace {

template <class... F>
struct Surcharge : F... {
  using F::operator()...;
};

json position(const PositionRadio& p) {
  return {{"lat", p.latitude},
          {"lon", p.longitude},
          {"alt", p.altitude},
          {"heure", p.heure},
          {"batterie", p.batterie}};
}

json points(const std::vector<PointGeo>& pts) {
  json a = json::array();
  for (const auto& p : pts) a.push_back({p.latitude, p.longitude});
  return a;
}

json optionnel(const std::optional<std::uint8_t>& v) {
  return v ? json(*v) : json(nullptr);
}

json objet(const ObjetRadio& o) {
  json corps = std::visit(
      Surcharge{
          [](const RetireObjet&) -> json {
            return {{"type", "retire"}};
          },
          [](const PointObjet& p) -> json {
            return {{"type", "point"},
                    {"categorie", p.categorie},
                    {"lat", p.latitude},
                    {"lon", p.longitude},
                    {"nom", p.nom},
                    {"note", p.note},
                    {"signale_le_min", p.signale_le_min},
                    {"infos",
                     {{"etat", p.infos.etat},
                      {"gravite", p.infos.gravite},
                      {"fiabilite", p.infos.fiabilite},
                      {"acces", p.infos.acces},
                      {"quantite", p.infos.quantite},
                      {"horaires", p.infos.horaires},
                      {"contact", p.infos.contact},
                      {"attributs", p.infos.attributs}}}};
          },
          [](const ZoneObjet& z) -> json {
            return {{"type", "zone"},
                    {"categorie", z.categorie},
                    {"nom", z.nom},
                    {"sommets", points(z.sommets)}};
          },
          [](const TrajetObjet& t) -> json {
            return {{"type", "trajet"},
                    {"nom", t.nom},
                    {"points", points(t.points)},
                    {"profils", t.profils}};
          },
          [](const ContributionObjet& c) -> json {
            return {{"type", "contribution"},
                    {"cible", c.cible},
                    {"genre", c.genre},
                    {"etat", optionnel(c.etat)},
                    {"gravite", optionnel(c.gravite)},
                    {"le_min", c.le_min},
                    {"texte", c.texte}};
          },
          [](const FoyerObjet& f) -> json {
            json membres = json::array();
            for (const auto& m : f.membres) {
              membres.push_back(
                  {{"prenom", m.prenom}, {"categorie", m.categorie}, {"annee", m.annee_naissance}});
            }
            json ressources = json::array();
            for (const auto& r : f.ressources) ressources.push_back({r.code, r.valeur});
            return {{"type", "foyer"},
                    {"nom", f.nom},
                    {"le_min", f.le_min},
                    {"position", f.position ? json{f.position->latitude, f.position->longitude}
                                            : json(nullptr)},
                    {"membres", membres},
                    {"ressources", ressources}};
          },
      },
      o.corps);
  return {{"cle", o.cle}, {"version", o.version}, {"auteur", o.auteur}, {"corps", corps}};
}

}  // namespace

json en_json(const ContenuRadio& c) {
  json v =
      std::visit(Surcharge{
                     [](const contenu::Position& p) -> json {
                       return {{"position", position(p.position)}};
                     },
                     [](const contenu::Statut& s) -> json {
                       return {{"code", s.code},
                               {"position", s.position ? position(*s.position) : json(nullptr)}};
                     },
                     [](const contenu::Sos& s) -> json {
                       return {{"code", s.code}, {"position", position(s.position)}};
                     },
                     [](const contenu::Texte& t) -> json {
                       return {{"texte", t.texte}};
                     },
                     [](const contenu::Objet& o) -> json {
                       return {{"objet", objet(o.objet)}};
                     },
                     [](const contenu::Question& q) -> json {
                       return {{"numero", q.numero}, {"texte", q.texte}};
                     },
                     [](const contenu::Reponse& r) -> json {
                       return {{"numero", r.numero},
                               {"empreinte_index", r.empreinte_index},
                               {"refus", r.refus},
                               {"passages", r.passages},
                               {"texte", r.texte}};
                     },
                     [](const contenu::Indicatif& t) -> json {
                       return {{"texte", t.texte}};
                     },
                     [](const contenu::TexteDirect& t) -> json {
                       return {{"numero", t.numero}, {"texte", t.texte}};
                     },
                     [](const contenu::AccusesLecture& a) -> json {
                       return {{"numeros", a.numeros}};
                     },
                     [](const contenu::TexteGroupe& t) -> json {
                       return {{"numero", t.numero}, {"texte", t.texte}};
                     },
                     [](const contenu::AccusesReception& a) -> json {
                       json entrees = json::array();
                       for (const auto& e : a.entrees)
                         entrees.push_back({{"noeud", e.noeud}, {"numeros", e.numeros}});
                       return {{"entrees", entrees}};
                     },
                 },
                 c);
  v["genre"] = genre_contenu(c);
  return v;
}

json en_json(const TrameWifiGroupe& t) {
  using namespace trame_wifi;
  json v = std::visit(
      Surcharge{
          [](const Presence& p) -> json {
            return {{"indicatif", p.indicatif},
                    {"empreinte_objets", p.empreinte_objets},
                    {"empreinte_messages", p.empreinte_messages}};
          },
          [](const Defi& d) -> json { return {{"octets", en_hex(d.octets)}}; },
          [](const ReponseDefi& d) -> json { return {{"octets", en_hex(d.octets)}}; },
          [](const EnvoiWifi& e) -> json {
            return {{"accuse", e.accuse},
                    {"destinataire", e.destinataire},
                    {"contenu", en_hex(e.contenu)}};
          },
          [](const AccuseWifi& a) -> json { return {{"accuse", a.accuse}}; },
          [](const SommaireObjets& s) -> json {
            json entrees = json::array();
            for (const auto& e : s.entrees)
              entrees.push_back({{"cle", e.cle}, {"version", e.version}, {"auteur", e.auteur}});
            return {{"debut", s.debut}, {"fin", s.fin}, {"entrees", entrees}};
          },
          [](const Objets& l) -> json {
            json objets = json::array();
            for (const auto& o : l.objets) objets.push_back(objet(o));
            return {{"objets", objets}};
          },
          [](const SommaireMessages& s) -> json {
            return {{"debut", s.debut}, {"fin", s.fin}, {"empreintes", s.empreintes}};
          },
          [](const MessagesGroupe& l) -> json {
            json messages = json::array();
            for (const auto& m : l.messages)
              messages.push_back({{"de", m.de}, {"le_ms", m.le_ms}, {"contenu", en_json(m.contenu)}});
            return {{"messages", messages}};
          },
          [](const PositionsNoeuds& l) -> json {
            json positions = json::array();
            for (const auto& p : l.positions)
              positions.push_back({{"noeud", p.noeud},
                                   {"indicatif", p.indicatif},
                                   {"lat", p.latitude},
                                   {"lon", p.longitude},
                                   {"le_ms", p.position_le_ms}});
            return {{"positions", positions}};
          },
          [](const Morceau& m) -> json {
            return {{"message", m.message},
                    {"index", m.index},
                    {"total", m.total},
                    {"octets", en_hex(m.octets)}};
          },
      },
      t);
  v["genre"] = genre_trame_wifi(t);
  return v;
}

json en_json(const TrameTransfert& t) {
  using namespace trame_transfert;
  json v = std::visit(
      Surcharge{
          [](const Catalogue&) -> json { return json::object(); },
          [](const Lire& l) -> json {
            return {{"offre", l.offre}, {"chemin", l.chemin}, {"decalage", l.decalage}};
          },
          [](const Offres& l) -> json {
            json offres = json::array();
            for (const auto& o : l.offres)
              offres.push_back({{"id", o.id},
                                {"genre", static_cast<int>(o.genre)},
                                {"nom", o.nom},
                                {"version", o.version},
                                {"octets", o.octets},
                                {"sha256", o.sha256},
                                {"pour", o.pour},
                                {"le_ms", o.le_ms}});
            return {{"offres", offres}};
          },
          [](const Debut& d) -> json { return {{"taille", d.taille}}; },
          [](const Donnees& d) -> json { return {{"octets", en_hex(d.octets)}}; },
          [](const Fin&) -> json { return json::object(); },
          [](const ErreurPair& e) -> json { return {{"texte", e.texte}}; },
      },
      t);
  v["genre"] = t.index() + 1;
  return v;
}

}  // namespace kavelo::radio::test
