#include "partage/liste_transferts.hpp"

#include <array>
#include <cstdio>
#include <limits>

#include "coffre/dossiers_proteges.hpp"
#include "json.hpp"
#include "json_strict.hpp"

namespace kavelo::moteur::partage {

namespace {

constexpr std::array<std::string_view, 7> kEtats = {
    "propose", "en-attente", "en-cours", "interrompu", "termine", "erreur", "refuse"};

constexpr std::array<std::string_view, 17> kClesTransfert = {
    "id",   "source", "indicatif", "genre", "offre", "nom",    "version", "octets", "sha256",
    "pour", "fait",   "debit",     "etat",  "erreur", "le_ms", "chemin",  "masque"};

}  // namespace

Json json_transfert(const Transfert& t) {
  Json o = Json::object();
  o["id"] = t.id;
  o["source"] = t.source;
  o["indicatif"] = t.indicatif;
  o["genre"] = t.genre;
  o["offre"] = t.offre;
  o["nom"] = t.nom;
  o["version"] = t.version;
  o["octets"] = t.octets;
  o["sha256"] = t.sha256;
  o["pour"] = t.pour;
  o["fait"] = t.fait;
  o["debit"] = json_reel(t.debit);
  o["etat"] = texte_etat(t.etat);
  o["erreur"] = json_optionnel(t.erreur);
  o["le_ms"] = t.le_ms;
  o["chemin"] = json_optionnel(t.chemin);
  o["masque"] = t.masque;
  return o;
}

namespace {

std::optional<std::uint64_t> entier_transfert(const Json* v, std::uint64_t max) {
  if (!v || !v->is_number_unsigned()) return std::nullopt;
  const auto n = v->get<std::uint64_t>();
  if (n > max) return std::nullopt;
  return n;
}

std::optional<std::string> texte_transfert(const Json* v) {
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// A text or null; absent gives none too.
bool texte_ou_nul(const Json* v, std::optional<std::string>& sortie) {
  if (!v || v->is_null()) return true;
  if (!v->is_string()) return false;
  sortie = v->get<std::string>();
  return true;
}

std::optional<Transfert> lire_element(const Json& e) {
  std::array<const Json*, 17> v{};
  if (e.is_object()) {
    for (std::size_t i = 0; i < kClesTransfert.size(); ++i) {
      if (const auto it = e.find(kClesTransfert[i]); it != e.end()) v[i] = &*it;
    }
  } else if (e.is_array()) {
    if (e.size() < 16 || e.size() > 17) return std::nullopt;
    for (std::size_t i = 0; i < e.size(); ++i) v[i] = &e[i];
  } else {
    return std::nullopt;
  }
  constexpr auto u32 = std::numeric_limits<std::uint32_t>::max();
  constexpr auto u64 = std::numeric_limits<std::uint64_t>::max();
  Transfert t;
  auto id = texte_transfert(v[0]);
  auto source = entier_transfert(v[1], u32);
  auto indicatif = texte_transfert(v[2]);
  auto genre = texte_transfert(v[3]);
  auto offre = texte_transfert(v[4]);
  auto nom = texte_transfert(v[5]);
  auto version = texte_transfert(v[6]);
  auto octets = entier_transfert(v[7], u64);
  auto pour = entier_transfert(v[9], u32);
  auto fait = entier_transfert(v[10], u64);
  auto etat_texte = texte_transfert(v[12]);
  auto le_ms = entier_transfert(v[14], u64);
  if (!id || !source || !indicatif || !genre || !offre || !nom || !version || !octets || !pour ||
      !fait || !etat_texte || !le_ms) {
    return std::nullopt;
  }
  const auto etat = lire_etat(*etat_texte);
  if (!etat) return std::nullopt;
  if (v[8]) {
    auto sha = texte_transfert(v[8]);
    if (!sha) return std::nullopt;
    t.sha256 = std::move(*sha);
  }
  if (v[11] && !v[11]->is_number()) return std::nullopt;
  if (!texte_ou_nul(v[13], t.erreur) || !texte_ou_nul(v[15], t.chemin)) return std::nullopt;
  if (v[16]) {
    if (!v[16]->is_boolean()) return std::nullopt;
    t.masque = v[16]->get<bool>();
  }
  t.id = std::move(*id);
  t.source = static_cast<std::uint32_t>(*source);
  t.indicatif = std::move(*indicatif);
  t.genre = std::move(*genre);
  t.offre = std::move(*offre);
  t.nom = std::move(*nom);
  t.version = std::move(*version);
  t.octets = *octets;
  t.pour = static_cast<std::uint32_t>(*pour);
  t.fait = *fait;
  t.le_ms = *le_ms;
  // What a stop left running waits to be resumed, at no rate.
  t.debit = 0;
  t.etat = *etat == EtatTransfert::EnCours ? EtatTransfert::EnAttente : *etat;
  return t;
}

}  // namespace

std::string_view texte_etat(EtatTransfert etat) { return kEtats[static_cast<std::size_t>(etat)]; }

std::optional<EtatTransfert> lire_etat(std::string_view texte) {
  for (std::size_t i = 0; i < kEtats.size(); ++i) {
    if (kEtats[i] == texte) return static_cast<EtatTransfert>(i);
  }
  return std::nullopt;
}

void ecrire_transfert(const Transfert& t, std::string& sortie) {
  sortie += json_compact(json_transfert(t));
}

void ecrire_liste_transferts(const std::vector<Transfert>& liste, std::string& sortie) {
  sortie += '[';
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) sortie += ',';
    ecrire_transfert(liste[i], sortie);
  }
  sortie += ']';
}

ListeTransfertsLue lire_liste_transferts_texte(std::string_view texte_fichier) {
  ListeTransfertsLue lue;
  const auto lu = lire_json_strict(texte_fichier);
  if (!lu || !lu->is_array()) return lue;
  for (const auto& e : *lu) {
    if (auto t = lire_element(e)) {
      lue.transferts.push_back(std::move(*t));
    } else {
      ++lue.ignores;
    }
  }
  return lue;
}

std::vector<Transfert> lire_transferts(const std::filesystem::path& dossier_partage) {
  const auto chemin = dossier_partage / "transferts.json";
  const auto texte_fichier = lire_texte_personnel(chemin);
  if (!texte_fichier) return {};
  auto lue = lire_liste_transferts_texte(*texte_fichier);
  if (lue.ignores > 0) {
    std::fprintf(stderr, "%s : %zu élément(s) illisible(s) laissé(s) de côté\n",
                 chemin.string().c_str(), lue.ignores);
  }
  return std::move(lue.transferts);
}

}  // namespace kavelo::moteur::partage
