#include "partage_radio/questions_radio.hpp"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/colonnes.hpp"
#include "bibliotheque/passage.hpp"
#include "chiffrement/sha256.hpp"
#include "ecrivain_json.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::partage_radio {

namespace {

constexpr std::string_view kPrefixePersonnel = "perso-";
constexpr std::string_view kTiret = "\xE2\x80\x93";  // en dash

bool personnel(const PassageCite& p) { return p.passage.document_id.starts_with(kPrefixePersonnel); }
bool commun(const PassageCite& p) { return !personnel(p) && !p.wikipedia; }

void ajouter_i64(Sha256& h, std::int64_t v) {
  std::array<std::uint8_t, 8> o{};
  const auto u = static_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) o[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
  h.ajouter(o);
}

bool groupe_numerique(std::string_view g) {
  if (g.empty()) return false;
  for (std::size_t i = 0; i < g.size();) {
    if (g.substr(i).starts_with(kTiret)) {
      i += kTiret.size();
      continue;
    }
    const char c = g[i];
    if (!((c >= '0' && c <= '9') || c == ' ' || c == ',' || c == ';' || c == '-')) return false;
    ++i;
  }
  return true;
}

std::vector<std::string_view> decouper(std::string_view s, std::initializer_list<std::string_view> seps) {
  std::vector<std::string_view> parts;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < s.size();) {
    bool coupe = false;
    for (const auto sep : seps) {
      if (s.substr(i).starts_with(sep)) {
        parts.push_back(s.substr(debut, i - debut));
        i += sep.size();
        debut = i;
        coupe = true;
        break;
      }
    }
    if (!coupe) ++i;
  }
  parts.push_back(s.substr(debut));
  return parts;
}

std::optional<std::uint64_t> nombre(std::string_view s) {
  s = rogner_blancs(s);
  if (s.empty()) return std::nullopt;
  std::uint64_t n = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (erreur != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  return n;
}

// The text without its trailing white space; its beginning is kept.
std::string_view sans_blancs_finaux(std::string_view s) {
  const auto t = rogner_blancs(s);
  return t.empty() ? s.substr(0, 0) : s.substr(0, static_cast<std::size_t>(t.data() - s.data()) + t.size());
}

void retirer_blancs_finaux(std::string& s) { s.resize(sans_blancs_finaux(s).size()); }

}  // namespace

Resultat<std::uint32_t> compter_passages_par_document(Base& index) {
  auto r = index.preparer(
      "SELECT document_id, COUNT(*), MIN(id), MAX(id) FROM passages WHERE substr(document_id, 1, 6) <> ?1 "
      "GROUP BY document_id ORDER BY document_id");
  if (!r) return echec(std::move(r.error()));
  r->lier(1, kPrefixePersonnel);
  Sha256 h;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& ligne) -> Resultat<void> {
    std::string document;
    std::int64_t n = 0, min = 0, max = 0;
    KAVELO_LIRE(document, colonnes::texte(ligne, 0));
    KAVELO_LIRE(n, colonnes::entier(ligne, 1));
    KAVELO_LIRE(min, colonnes::entier(ligne, 2));
    KAVELO_LIRE(max, colonnes::entier(ligne, 3));
    h.ajouter(document);
    const std::uint8_t zero = 0;
    h.ajouter(std::span(&zero, 1));
    ajouter_i64(h, n);
    ajouter_i64(h, min);
    ajouter_i64(h, max);
    return {};
  }));
  const auto d = h.finir();
  const std::uint32_t e = d[0] | (std::uint32_t{d[1]} << 8) | (std::uint32_t{d[2]} << 16) | (std::uint32_t{d[3]} << 24);
  return e == 0 ? 1U : e;
}

std::string renumeroter_citations(std::string_view texte, const std::map<std::uint64_t, std::uint64_t>& nouveaux) {
  std::string sortie;
  std::size_t i = 0;
  for (;;) {
    const auto ouvre = texte.find('[', i);
    if (ouvre == std::string_view::npos) {
      sortie += texte.substr(i);
      return sortie;
    }
    sortie += texte.substr(i, ouvre - i);
    const auto ferme = texte.find(']', ouvre + 1);
    if (ferme == std::string_view::npos) {
      sortie += texte.substr(ouvre);
      return sortie;
    }
    const std::string_view groupe = texte.substr(ouvre + 1, ferme - ouvre - 1);
    i = ferme + 1;
    if (!groupe_numerique(groupe)) {
      sortie += texte.substr(ouvre, ferme - ouvre + 1);
      continue;
    }
    std::set<std::uint64_t> numeros;
    for (const auto item : decouper(groupe, {",", ";"})) {
      std::vector<std::uint64_t> lus;
      for (const auto part : decouper(item, {"-", kTiret})) {
        if (auto n = nombre(part)) lus.push_back(*n);
      }
      if (lus.size() == 2 && lus[0] <= lus[1] && lus[1] - lus[0] <= 9) {
        for (std::uint64_t n = lus[0]; n <= lus[1]; ++n) {
          if (auto it = nouveaux.find(n); it != nouveaux.end()) numeros.insert(it->second);
        }
      } else {
        for (const auto n : lus) {
          if (auto it = nouveaux.find(n); it != nouveaux.end()) numeros.insert(it->second);
        }
      }
    }
    if (numeros.empty()) {
      retirer_blancs_finaux(sortie);
      continue;
    }
    sortie += '[';
    bool premier = true;
    for (const auto n : numeros) {
      if (!premier) sortie += ", ";
      sortie += std::to_string(n);
      premier = false;
    }
    sortie += ']';
  }
}

std::string couper_reponse_radio(std::string_view texte) {
  texte = rogner_blancs(texte);
  if (texte.size() <= kMaxTexteReponseRadio) return std::string(texte);
  constexpr std::size_t kLimite = 414;
  std::optional<std::size_t> fin_phrase;
  for (std::size_t i = 0; i + 1 < texte.size() && i + 1 <= kLimite; ++i) {
    const char c = texte[i];
    if ((c == '.' || c == '!' || c == '?' || c == '\n') && caractere_a(texte, i + 1) &&
        rogner_blancs(texte.substr(i + 1, caractere_a(texte, i + 1)->longueur)).empty()) {
      fin_phrase = i + 1;
    }
  }
  std::size_t coupe = 0;
  if (fin_phrase && *fin_phrase > 140) {
    coupe = *fin_phrase;
  } else {
    std::size_t p = kLimite;
    while (p > 0 && (static_cast<unsigned char>(texte[p]) & 0xC0) == 0x80) --p;
    const auto espace = texte.substr(0, p).rfind(' ');
    coupe = espace == std::string_view::npos ? p : espace;
  }
  std::string s(sans_blancs_finaux(texte.substr(0, coupe)));
  return s + " [\xE2\x80\xA6]";
}

poste_radio::ReponseQuestionRadio reponse_radio(const ReponseAssistant& reponse, bool anglais,
                                                std::uint32_t empreinte_index) {
  // A base without a chat model gives passages and no text: they go as a
  // held-back answer's do.
  const bool sans_texte = rogner_blancs(reponse.texte).empty() && !reponse.refus && !reponse.bloquee;
  std::vector<const PassageCite*> gardes;
  for (const auto& p : reponse.passages) {
    if (gardes.size() == kMaxPassagesRadio) break;
    if ((p.cite || reponse.bloquee || sans_texte) && commun(p)) gardes.push_back(&p);
  }
  std::stable_sort(gardes.begin(), gardes.end(),
                   [](const PassageCite* a, const PassageCite* b) { return a->passage.id < b->passage.id; });
  std::map<std::uint64_t, std::uint64_t> nouveaux;
  for (std::size_t k = 0; k < gardes.size(); ++k) nouveaux[gardes[k]->numero] = k + 1;
  const bool cite_hors_commun = std::any_of(reponse.passages.begin(), reponse.passages.end(),
                                            [](const PassageCite& p) { return p.cite && !commun(p); });
  std::string texte;
  if (reponse.refus) {
    texte = reponse.texte;
  } else if (reponse.bloquee) {
    texte = anglais ? "Answer held back by the number check: read the passages."
                    : "Réponse retenue par le contrôle des chiffres : lisez les passages.";
  } else if (cite_hors_commun) {
    texte = anglais ? "The answer relies on personal documents of the base station, which are not sent. Passages "
                      "from the shared library:"
                    : "La réponse s'appuie sur des documents personnels de la base, qui ne sont pas transmis. "
                      "Passages de la bibliothèque commune :";
  } else {
    texte = renumeroter_citations(reponse.texte, nouveaux);
  }
  poste_radio::ReponseQuestionRadio r;
  for (const auto* p : gardes) {
    if (p->passage.id >= 0 && p->passage.id <= 0xFFFFFFFFLL) r.passages.push_back(static_cast<std::uint32_t>(p->passage.id));
  }
  r.texte = couper_reponse_radio(texte);
  r.empreinte_index = empreinte_index;
  r.refus = reponse.refus;
  return r;
}

Resultat<std::string> passages_radio_json(Base& index, const std::vector<std::uint32_t>& ids,
                                          std::uint32_t empreinte) {
  std::uint32_t locale = 0;
  KAVELO_LIRE(locale, compter_passages_par_document(index));
  EcrivainJson e;
  e.debut_objet();
  e.champ("conforme", locale == empreinte);
  std::vector<std::uint32_t> manquants;
  e.cle("passages");
  e.debut_liste();
  if (locale != empreinte) {
    manquants = ids;
  } else {
    auto r = index.preparer(
        "SELECT p.id, p.document_id, d.titre, d.annee, d.langue, p.page, p.repere, p.texte "
        "FROM passages p JOIN documents d ON d.id = p.document_id WHERE p.id = ?1");
    if (!r) return echec(std::move(r.error()));
    for (const std::uint32_t id : ids) {
      r->reinitialiser();
      r->lier(1, static_cast<std::int64_t>(id));
      bool trouve = false;
      Passage p;
      KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
        KAVELO_LIRE(p.id, colonnes::entier(l, 0));
        KAVELO_LIRE(p.document_id, colonnes::texte(l, 1));
        KAVELO_LIRE(p.titre, colonnes::texte(l, 2));
        std::optional<std::int64_t> annee;
        KAVELO_LIRE(annee, colonnes::entier_optionnel(l, 3));
        if (annee) {
          if (*annee < INT32_MIN || *annee > INT32_MAX) return echec(Erreur("année hors limites"));
          p.annee = static_cast<std::int32_t>(*annee);
        }
        KAVELO_LIRE(p.page, colonnes::entier_optionnel(l, 5));
        KAVELO_LIRE(p.repere, colonnes::texte_optionnel(l, 6));
        KAVELO_LIRE(p.texte, colonnes::texte(l, 7));
        trouve = true;
        return {};
      }));
      if (!trouve || p.document_id.starts_with(kPrefixePersonnel)) {
        manquants.push_back(id);
        continue;
      }
      e.debut_objet();
      e.cle("id");
      e.entier(id);
      e.champ("reference", libeller_source_citee(p));
      e.champ("document_id", p.document_id);
      e.champ("texte", p.texte);
      e.fin_objet();
    }
  }
  e.fin_liste();
  e.cle("manquants");
  e.debut_liste();
  for (const auto id : manquants) e.entier(id);
  e.fin_liste();
  e.fin_objet();
  return e.prendre();
}

}  // namespace kavelo::moteur::partage_radio
