#include "poste_radio/stockage.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "coffre/dossiers_proteges.hpp"
#include "ecrivain_json.hpp"
#include "json_strict.hpp"
#include "langue.hpp"
#include "poste_radio/notes_journal.hpp"

namespace kavelo::moteur::poste_radio {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 7> kMotsEtat = {"en-attente", "emis",     "remis", "lu",
                                                      "non-remis",  "non-emis", "recu"};

// A record longer than this, or nested deeper, is refused before it is
// parsed: a hostile file then costs neither stack nor memory.
constexpr std::size_t kMaxRecord = 1 << 20;
constexpr int kMaxProfondeur = 4;

void naturel(EcrivainJson& e, std::uint64_t v) {
  char tampon[24];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v).ptr;
  e.brut(std::string_view(tampon, static_cast<std::size_t>(fin - tampon)));
}

template <class T>
void naturel(EcrivainJson& e, const std::optional<T>& v) {
  if (v) {
    naturel(e, static_cast<std::uint64_t>(*v));
  } else {
    e.nul();
  }
}

void position_stockage(EcrivainJson& e, const std::optional<std::pair<double, double>>& p) {
  if (!p) {
    e.nul();
    return;
  }
  e.debut_liste();
  e.reel(p->first);
  e.reel(p->second);
  e.fin_liste();
}

void reel(EcrivainJson& e, const std::optional<float>& v) {
  if (v) {
    e.reel(static_cast<double>(*v));
  } else {
    e.nul();
  }
}

void liste_stockage(EcrivainJson& e, const std::vector<std::uint32_t>& v) {
  e.debut_liste();
  for (const auto n : v) naturel(e, n);
  e.fin_liste();
}

}  // namespace

std::string_view mot_etat(EtatMessage etat) {
  return kMotsEtat[static_cast<std::size_t>(etat)];
}

void ecrire_message_radio_json(const MessageRadio& m, std::string& sortie) {
  EcrivainJson e;
  e.reserver(128);
  e.debut_objet();
  e.cle("id");
  naturel(e, m.id);
  e.cle("le_ms");
  naturel(e, m.le_ms);
  e.cle("de");
  naturel(e, m.de);
  e.cle("vers");
  naturel(e, m.vers);
  e.champ("genre", m.genre);
  e.champ("texte", m.texte);
  e.cle("position");
  position_stockage(e, m.position);
  e.champ("etat", mot_etat(m.etat));
  e.champ("erreur", m.erreur);
  e.cle("question");
  naturel(e, m.question);
  e.cle("reponse");
  if (m.reponse) {
    e.debut_objet();
    e.cle("empreinte_index");
    naturel(e, m.reponse->empreinte_index);
    e.cle("passages");
    liste_stockage(e, m.reponse->passages);
    e.champ("refus", m.reponse->refus);
    e.fin_objet();
  } else {
    e.nul();
  }
  e.cle("snr");
  reel(e, m.snr);
  e.cle("numero");
  naturel(e, m.numero);
  e.champ("lu", m.lu);
  e.cle("recu_par");
  liste_stockage(e, m.recu_par);
  e.fin_objet();
  sortie += e.sortie();
}

void ecrire_message_radio_page_json(const MessageRadio& m, std::string& sortie) {
  if (!m.erreur || !anglais()) return ecrire_message_radio_json(m, sortie);
  const std::string_view note = note_journal_affichee(*m.erreur, true);
  if (note == *m.erreur) return ecrire_message_radio_json(m, sortie);
  MessageRadio copie = m;
  copie.erreur = std::string(note);
  ecrire_message_radio_json(copie, sortie);
}

void ecrire_noeud_radio_json(const Contact& c, std::string& sortie) {
  // Plain keys: written without the escaping check, once per contact.
  EcrivainJson e;
  e.reserver(128);
  e.debut_objet();
  e.cle_simple("noeud");
  naturel(e, c.noeud);
  e.champ_simple("indicatif", c.indicatif);
  e.cle_simple("vu_le_ms");
  naturel(e, c.vu_le_ms);
  e.cle_simple("position");
  position_stockage(e, c.position);
  e.champ_simple("statut", c.statut);
  e.champ_simple("tembra", c.tembra);
  e.cle_simple("position_le_ms");
  naturel(e, c.position_le_ms);
  e.cle_simple("snr");
  reel(e, c.snr);
  e.cle_simple("batterie");
  naturel(e, c.batterie);
  e.champ_simple("secteur", c.secteur);
  e.cle_simple("batterie_le_ms");
  naturel(e, c.batterie_le_ms);
  e.fin_objet();
  sortie += e.sortie();
}

namespace {

// Nesting deeper than `limite`, counted outside strings.
bool trop_profond(std::string_view texte, int limite) {
  int profondeur = 0;
  bool chaine = false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (chaine) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        chaine = false;
      }
    } else if (c == '"') {
      chaine = true;
    } else if (c == '[' || c == '{') {
      if (++profondeur > limite) return true;
    } else if (c == ']' || c == '}') {
      --profondeur;
    }
  }
  return false;
}

std::optional<Json> lire_record(std::string_view texte) {
  if (texte.size() > kMaxRecord || trop_profond(texte, kMaxProfondeur)) return std::nullopt;
  auto lu = lire_json_strict(texte);
  if (!lu) return std::nullopt;
  return std::move(*lu);
}

// The fields of a record, by key or, in the array form, by position.
class Champs {
 public:
  Champs(const Json& record, std::span<const std::string_view> cles, std::size_t requis_tableau)
      : record_(record), cles_(cles) {
    if (record.is_object()) {
      valide_ = true;
    } else if (record.is_array()) {
      valide_ = record.size() >= requis_tableau && record.size() <= cles.size();
    }
  }
  bool valide() const { return valide_; }
  // Absent when the key is missing (or the array is shorter).
  const Json* operator[](std::size_t i) const {
    if (record_.is_object()) {
      const auto it = record_.find(cles_[i]);
      return it == record_.end() ? nullptr : &*it;
    }
    return i < record_.size() ? &record_[i] : nullptr;
  }

 private:
  const Json& record_;
  std::span<const std::string_view> cles_;
  bool valide_ = false;
};

// Each reader fails (none) on a value of the wrong type or range.
std::optional<std::uint64_t> entier_stockage(const Json* v, std::uint64_t max) {
  if (!v || !v->is_number_unsigned()) return std::nullopt;
  const auto n = v->get<std::uint64_t>();
  if (n > max) return std::nullopt;
  return n;
}

std::optional<std::string> texte_stockage(const Json* v) {
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<double> nombre(const Json* v) {
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<bool> booleen(const Json* v) {
  if (!v || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

bool absent(const Json* v) {
  return !v || v->is_null();
}

// An optional value: missing or null gives none; a bad value fails the record.
template <class T, class F>
bool optionnel(const Json* v, std::optional<T>& cible, F&& lire) {
  if (absent(v)) return true;
  const auto lu = lire(v);
  if (!lu) return false;
  cible = static_cast<T>(*lu);
  return true;
}

bool lire_position(const Json* v, std::optional<std::pair<double, double>>& cible) {
  if (absent(v)) return true;
  if (!v->is_array() || v->size() != 2) return false;
  const auto lat = nombre(&(*v)[0]);
  const auto lon = nombre(&(*v)[1]);
  if (!lat || !lon) return false;
  cible = std::pair{*lat, *lon};
  return true;
}

bool lire_liste(const Json* v, std::vector<std::uint32_t>& cible) {
  if (!v) return true;
  if (!v->is_array()) return false;
  for (const auto& n : *v) {
    const auto lu = entier_stockage(&n, 0xFFFFFFFF);
    if (!lu) return false;
    cible.push_back(static_cast<std::uint32_t>(*lu));
  }
  return true;
}

constexpr std::string_view kClesReponse[] = {"empreinte_index", "passages", "refus"};

std::optional<ReponseRadio> lire_reponse(const Json& v) {
  const Champs c(v, kClesReponse, 3);
  if (!c.valide()) return std::nullopt;
  ReponseRadio r;
  const auto index = entier_stockage(c[0], 0xFFFFFFFF);
  const auto refus = booleen(c[2]);
  if (!index || !refus || !c[1] || !lire_liste(c[1], r.passages)) return std::nullopt;
  r.empreinte_index = static_cast<std::uint32_t>(*index);
  r.refus = *refus;
  return r;
}

constexpr std::string_view kClesMessage[] = {
    "id",     "le_ms",    "de",      "vers", "genre",  "texte", "position", "etat",
    "erreur", "question", "reponse", "snr",  "numero", "lu",    "recu_par"};

std::optional<EtatMessage> lire_etat(const Json* v) {
  const auto mot = texte_stockage(v);
  if (!mot) return std::nullopt;
  for (std::size_t i = 0; i < kMotsEtat.size(); ++i) {
    if (*mot == kMotsEtat[i]) return static_cast<EtatMessage>(i);
  }
  return std::nullopt;
}

constexpr std::string_view kClesContact[] = {
    "noeud",          "indicatif", "vu_le_ms", "position", "statut",        "tembra",
    "position_le_ms", "snr",       "batterie", "secteur",  "batterie_le_ms"};

constexpr std::uint64_t kU64 = std::numeric_limits<std::uint64_t>::max();

std::optional<Contact> lire_contact_json(const Json& record) {
  const Champs c(record, kClesContact, 5);
  if (!c.valide()) return std::nullopt;
  Contact k;
  const auto noeud = entier_stockage(c[0], 0xFFFFFFFF);
  auto indicatif = texte_stockage(c[1]);
  const auto vu = entier_stockage(c[2], kU64);
  if (!noeud || !indicatif || !vu) return std::nullopt;
  k.noeud = static_cast<std::uint32_t>(*noeud);
  k.indicatif = std::move(*indicatif);
  k.vu_le_ms = *vu;
  const auto u64 = [](const Json* v) { return entier_stockage(v, kU64); };
  const auto u8 = [](const Json* v) { return entier_stockage(v, 255); };
  if (!lire_position(c[3], k.position) || !optionnel(c[4], k.statut, texte_stockage) ||
      !optionnel(c[6], k.position_le_ms, u64) || !optionnel(c[7], k.snr, nombre) ||
      !optionnel(c[8], k.batterie, u8) || !optionnel(c[10], k.batterie_le_ms, u64)) {
    return std::nullopt;
  }
  for (const auto& [i, cible] : {std::pair{5, &k.tembra}, std::pair{9, &k.secteur}}) {
    if (!c[static_cast<std::size_t>(i)]) continue;
    const auto b = booleen(c[static_cast<std::size_t>(i)]);
    if (!b) return std::nullopt;
    *cible = *b;
  }
  return k;
}

std::optional<std::string> lire_texte(const fs::path& chemin) {
  return lire_texte_personnel(chemin);
}

// Lines cut at "\n", one "\r" before it dropped; no line after a final "\n".
template <class F>
void pour_chaque_ligne(std::string_view texte, F&& f) {
  while (!texte.empty()) {
    const auto fin = texte.find('\n');
    auto ligne = texte.substr(0, fin);
    if (fin != std::string_view::npos && !ligne.empty() && ligne.back() == '\r') {
      ligne.remove_suffix(1);
    }
    f(ligne);
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
}

std::optional<Octets> depuis_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  Octets o;
  o.reserve(hex.size() / 2);
  const auto chiffre = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int h = chiffre(hex[i]);
    const int l = chiffre(hex[i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    o.push_back(static_cast<std::uint8_t>(h * 16 + l));
  }
  return o;
}

std::string en_hex(VueOctets octets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string s;
  s.reserve(octets.size() * 2);
  for (const auto o : octets) {
    s.push_back(kChiffres[o >> 4]);
    s.push_back(kChiffres[o & 15]);
  }
  return s;
}

}  // namespace

std::optional<MessageRadio> lire_message_radio(std::string_view ligne) {
  const auto record = lire_record(ligne);
  if (!record) return std::nullopt;
  const Champs c(*record, kClesMessage, 8);
  if (!c.valide()) return std::nullopt;
  MessageRadio m;
  const auto id = entier_stockage(c[0], kU64);
  const auto le = entier_stockage(c[1], kU64);
  const auto de = entier_stockage(c[2], 0xFFFFFFFF);
  const auto vers = entier_stockage(c[3], 0xFFFFFFFF);
  auto genre = texte_stockage(c[4]);
  auto corps = texte_stockage(c[5]);
  const auto etat = lire_etat(c[7]);
  if (!id || !le || !de || !vers || !genre || !corps || !etat) return std::nullopt;
  m.id = *id;
  m.le_ms = *le;
  m.de = static_cast<std::uint32_t>(*de);
  m.vers = static_cast<std::uint32_t>(*vers);
  m.genre = std::move(*genre);
  m.texte = std::move(*corps);
  m.etat = *etat;
  const auto u16 = [](const Json* v) { return entier_stockage(v, 65535); };
  if (!lire_position(c[6], m.position) || !optionnel(c[8], m.erreur, texte_stockage) ||
      !optionnel(c[9], m.question, u16) || !optionnel(c[11], m.snr, nombre) ||
      !optionnel(c[12], m.numero, u16) || !lire_liste(c[14], m.recu_par)) {
    return std::nullopt;
  }
  if (!absent(c[10])) {
    m.reponse = lire_reponse(*c[10]);
    if (!m.reponse) return std::nullopt;
  }
  if (c[13]) {
    const auto lu = booleen(c[13]);
    if (!lu) return std::nullopt;
    m.lu = *lu;
  }
  return m;
}

std::optional<Contact> lire_contact_radio(std::string_view texte_record) {
  const auto record = lire_record(texte_record);
  if (!record) return std::nullopt;
  return lire_contact_json(*record);
}

Contacts lire_contacts_radio(std::string_view texte_fichier) {
  Contacts contacts;
  // The array's elements sit one level deeper than a record on its own.
  if (texte_fichier.size() > 64 * kMaxRecord) return contacts;
  if (trop_profond(texte_fichier, kMaxProfondeur + 1)) return contacts;
  const auto lu = lire_json_strict(texte_fichier);
  if (!lu || !lu->is_array()) return contacts;
  for (const auto& element : *lu) {
    if (auto contact = lire_contact_json(element)) {
      const auto noeud = contact->noeud;
      contacts.noeuds.insert_or_assign(noeud, std::move(*contact));
    } else {
      ++contacts.ignores;
    }
  }
  return contacts;
}

std::optional<ObjetEnregistre> lire_objet_enregistre(std::string_view ligne) {
  const auto record = lire_record(ligne);
  if (!record || !record->is_object()) return std::nullopt;
  const auto champ = [&](std::string_view cle) -> const Json* {
    const auto it = record->find(cle);
    return it == record->end() ? nullptr : &*it;
  };
  const auto hex = texte_stockage(champ("objet"));
  const auto de = entier_stockage(champ("de"), 0xFFFFFFFF);
  const auto le = entier_stockage(champ("le_ms"), kU64);
  const auto diffuser = booleen(champ("a_diffuser"));
  if (!hex || !de || !le || !diffuser) return std::nullopt;
  const auto octets = depuis_hex(*hex);
  if (!octets) return std::nullopt;
  auto contenu = decoder_contenu_radio(*octets);
  if (!contenu) return std::nullopt;
  auto* objet = std::get_if<contenu::Objet>(&*contenu);
  if (!objet) return std::nullopt;
  return ObjetEnregistre{std::move(objet->objet),
                         {*le, static_cast<std::uint32_t>(*de), *diffuser}};
}

// The objects file: one line per object of the table that has its metadata.
std::string texte_objets_radio(const Poste& poste) {
  std::string objets;
  bool premier = true;
  for (auto& objet : objets_manquants(poste.table_objets, {})) {
    const auto suivi = poste.suivi_objets.find(objet.cle);
    if (suivi == poste.suivi_objets.end()) continue;
    if (!premier) objets += '\n';
    premier = false;
    EcrivainJson e;
    e.debut_objet();
    e.champ("objet", en_hex(encoder_contenu_radio(contenu::Objet{std::move(objet)})));
    e.cle("de");
    naturel(e, suivi->second.de);
    e.cle("le_ms");
    naturel(e, suivi->second.le_ms);
    e.champ("a_diffuser", suivi->second.a_diffuser);
    e.fin_objet();
    objets += e.sortie();
  }
  objets += '\n';
  return objets;
}

Resultat<void> stockage_messages_radio(const fs::path& dossier, const Poste& poste) {
  std::error_code code;
  fs::create_directories(dossier, code);
  if (code) return echec(Erreur::systeme(code));

  // Sized once for the whole journal: growing a text of megabytes copies it
  // again at each step.
  std::size_t taille = 1;
  for (const auto& m : poste.journal_messages) {
    taille += 320 + m.genre.size() + m.texte.size() + (m.erreur ? m.erreur->size() : 0) +
              11 * (m.recu_par.size() + (m.reponse ? m.reponse->passages.size() : 0));
  }
  std::string journal;
  journal.reserve(taille);
  for (std::size_t i = 0; i < poste.journal_messages.size(); ++i) {
    if (i > 0) journal += '\n';
    ecrire_message_radio_json(poste.journal_messages[i], journal);
  }
  journal += '\n';

  std::string noeuds = "[";
  bool premier = true;
  for (const auto& [numero, contact] : poste.noeuds) {
    if (!premier) noeuds += ',';
    premier = false;
    ecrire_noeud_radio_json(contact, noeuds);
  }
  noeuds += ']';

  const std::string objets = texte_objets_radio(poste);
  // In this order, each replaced whole; a failure leaves the later files as
  // they were. One flush of the folder covers the three renames.
  const FichierPersonnel fichiers[] = {{dossier / "messages.jsonl", journal},
                                       {dossier / "contacts.json", noeuds},
                                       {dossier / "objets.jsonl", objets}};
  return ecrire_fichiers_personnels(fichiers);
}

Resultat<void> stockage_objets_radio(const fs::path& dossier, const Poste& poste) {
  std::error_code code;
  fs::create_directories(dossier, code);
  if (code) return echec(Erreur::systeme(code));
  const std::string objets = texte_objets_radio(poste);
  const FichierPersonnel fichier[] = {{dossier / "objets.jsonl", objets}};
  return ecrire_fichiers_personnels(fichier);
}

Poste charger_poste_radio(const fs::path& dossier, std::uint32_t noeud,
                          std::uint64_t maintenant_s) {
  Poste poste;
  if (const auto texte_journal = lire_texte(dossier / "messages.jsonl")) {
    pour_chaque_ligne(*texte_journal, [&](std::string_view ligne) {
      if (auto m = lire_message_radio(ligne)) poste.journal_messages.push_back(std::move(*m));
    });
  }
  if (const auto texte_noeuds = lire_texte(dossier / "contacts.json")) {
    auto contacts = lire_contacts_radio(*texte_noeuds);
    if (contacts.ignores > 0) {
      std::fprintf(stderr, "%s : %zu élément(s) illisible(s) laissé(s) de côté\n",
                   (dossier / "contacts.json").string().c_str(), contacts.ignores);
    }
    poste.noeuds = std::move(contacts.noeuds);
  }
  poste.table_objets.noeud = noeud;
  if (const auto texte_objets = lire_texte(dossier / "objets.jsonl")) {
    pour_chaque_ligne(*texte_objets, [&](std::string_view ligne) {
      auto enregistre = lire_objet_enregistre(ligne);
      if (!enregistre) return;
      poste.suivi_objets.insert_or_assign(enregistre->objet.cle, enregistre->suivi);
      fusionner_objet_radio(poste.table_objets, enregistre->objet);
    });
  }
  for (auto& m : poste.journal_messages) {
    if (m.etat == EtatMessage::EnAttente) m.etat = EtatMessage::NonEmis;
    poste.dernier_id = std::max(poste.dernier_id, m.id);
  }
  poste.compteur_questions = static_cast<std::uint16_t>(maintenant_s % 60000);
  poste.compteur_textes = static_cast<std::uint16_t>(maintenant_s % 60000);
  return poste;
}

}  // namespace kavelo::moteur::poste_radio
