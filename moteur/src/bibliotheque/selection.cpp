#include "bibliotheque/selection.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <unordered_set>

#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr float kPlusBas = std::numeric_limits<float>::lowest();

std::int32_t cle_totale(float f) {
  const auto bits = std::bit_cast<std::int32_t>(f);
  return bits ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 31) >> 1);
}

void trier_par_score(std::vector<Passage>& passages) {
  std::stable_sort(passages.begin(), passages.end(),
                   [](const Passage& a, const Passage& b) { return cle_totale(a.score) > cle_totale(b.score); });
}

bool est_blanc(std::string_view texte, std::size_t position) {
  const auto c = caractere_a(texte, position);
  return c && rogner_blancs(texte.substr(position, c->longueur)).empty();
}

bool est_blanc_avant(std::string_view texte, std::size_t fin) {
  const auto c = caractere_avant(texte, fin);
  return c && rogner_blancs(texte.substr(fin - c->longueur, c->longueur)).empty();
}

using Mots = std::unordered_set<std::string>;

// The distinct words of four characters or more of the lower-cased text.
Mots mots_du_texte(std::string_view texte) {
  Mots mots;
  const std::string bas = minuscules_unicode(texte);
  std::string mot;
  const auto garder = [&] {
    if (nombre_caracteres(mot) >= 4) mots.insert(mot);
    mot.clear();
  };
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
    const std::size_t n = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point))
      mot.append(bas, i, n);
    else if (!mot.empty())
      garder();
    i += n;
  }
  if (!mot.empty()) garder();
  return mots;
}

bool voisins(const Passage& a, const Passage& b) {
  return a.document_id == b.document_id && (a.id - b.id == 1 || b.id - a.id == 1) && a.page == b.page &&
         a.repere == b.repere;
}

bool doublons(const Mots& a, const Mots& b) {
  const Mots& petit = a.size() <= b.size() ? a : b;
  const Mots& grand = a.size() <= b.size() ? b : a;
  if (petit.size() < 10) return false;
  std::size_t communs = 0;
  for (const std::string& m : petit) communs += grand.count(m);
  return communs * 10 >= petit.size() * 7;
}

}  // namespace

Json corps_reclassement(std::string_view requete, std::span<const Passage> passages) {
  Json documents = Json::array();
  for (const Passage& p : passages) documents.push_back(p.titre + "\n" + p.texte);
  Json corps = Json::object();
  corps["query"] = std::string(requete);
  corps["documents"] = std::move(documents);
  corps["model"] = "tembra";
  return corps;
}

Resultat<std::vector<float>> lire_reponse_reclassement(const Json& reponse, std::size_t nombre) {
  if (!reponse.is_object() || !reponse.contains("results") || !reponse["results"].is_array())
    return echec(Erreur("réponse de reclassement inattendue"));
  std::vector<float> scores(nombre, kPlusBas);
  for (const Json& element : reponse["results"]) {
    if (!element.is_object() || !element.contains("index")) return echec(Erreur("index manquant"));
    const Json& index = element["index"];
    std::uint64_t position = 0;
    if (index.is_number_unsigned())
      position = index.get<std::uint64_t>();
    else if (index.is_number_integer() && index.get<std::int64_t>() >= 0)
      position = static_cast<std::uint64_t>(index.get<std::int64_t>());
    else
      return echec(Erreur("index manquant"));
    if (position >= nombre) continue;
    const auto score = element.find("relevance_score");
    scores[position] = score != element.end() && score->is_number() ? static_cast<float>(score->get<double>())
                                                                    : -std::numeric_limits<float>::infinity();
  }
  return scores;
}

bool est_passage_encyclopedie(const Passage& passage) { return passage.document_id.starts_with("wikipedia:"); }

void filtrer_passages_encyclopedie(std::vector<Passage>& passages) {
  std::erase_if(passages, [](const Passage& p) { return est_passage_encyclopedie(p) && !(p.score >= 0); });
  for (Passage& p : passages)
    if (est_passage_encyclopedie(p)) p.score -= 2.0f;
  trier_par_score(passages);
  std::size_t gardes = 0;
  std::erase_if(passages, [&](const Passage& p) { return est_passage_encyclopedie(p) && ++gardes > 2; });
}

std::vector<Passage> selectionner_passages(std::vector<Passage> passages, std::size_t nombre) {
  trier_par_score(passages);
  struct Garde {
    Passage passage;
    Mots mots;
  };
  std::vector<Garde> gardes;
  for (Passage& c : passages) {
    Mots mots = mots_du_texte(c.texte);
    Garde* double_de = nullptr;
    for (Garde& k : gardes) {
      if (voisins(c, k.passage)) continue;
      if (doublons(mots, k.mots)) {
        double_de = &k;
        break;
      }
    }
    if (double_de == nullptr) {
      gardes.push_back({std::move(c), std::move(mots)});
      continue;
    }
    Garde& k = *double_de;
    if (c.annee && (!k.passage.annee || *k.passage.annee < *c.annee)) {
      const float score = k.passage.score;
      k.passage = std::move(c);
      k.passage.score = score;
      k.mots = std::move(mots);
    }
  }
  struct Final {
    Passage passage;
    bool joint = false;
  };
  std::vector<Final> finals;
  std::map<std::string, std::size_t, std::less<>> par_document;
  for (Garde& g : gardes) {
    Passage& c = g.passage;
    auto voisin = std::ranges::find_if(finals, [&](const Final& f) { return !f.joint && voisins(f.passage, c); });
    if (voisin != finals.end()) {
      Passage& f = voisin->passage;
      f.texte = f.id < c.id ? joindre_textes_voisins(f.texte, c.texte) : joindre_textes_voisins(c.texte, f.texte);
      f.id = std::min(f.id, c.id);
      voisin->joint = true;
      continue;
    }
    if (finals.size() >= nombre) continue;
    if (++par_document[c.document_id] > 4) continue;
    finals.push_back({std::move(c)});
  }
  std::vector<Passage> sortie;
  sortie.reserve(finals.size());
  for (Final& f : finals) sortie.push_back(std::move(f.passage));
  return sortie;
}

bool texte_se_chevauche(std::string_view avant, std::string_view apres, std::size_t n) {
  if (n != apres.size() && !(n < apres.size() && est_blanc(apres, n))) return false;
  if (n > avant.size() || avant.substr(avant.size() - n) != apres.substr(0, n)) return false;
  return n == avant.size() || est_blanc_avant(avant, avant.size() - n);
}

std::string joindre_textes_voisins(std::string_view avant, std::string_view apres) {
  if (avant.size() >= 40 && apres.size() >= 40) {
    for (std::size_t n = std::min(avant.size(), apres.size()); n >= 40; --n)
      if (texte_se_chevauche(avant, apres, n)) return std::string(avant) + std::string(apres.substr(n));
  }
  return std::string(avant) + " " + std::string(apres);
}

void placer_encyclopedie_en_dernier(std::vector<Passage>& passages) {
  std::stable_partition(passages.begin(), passages.end(),
                        [](const Passage& p) { return !est_passage_encyclopedie(p); });
}

}  // namespace kavelo::moteur
