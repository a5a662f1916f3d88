#include "verification/verification.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>

#include "motif_pcre.hpp"
#include "casse_unicode.hpp"
#include "doses/quantites.hpp"
#include "territoire/vue_territoire.hpp"
#include "texte_unicode.hpp"
#include "verification/mots_nombres.hpp"

namespace kavelo::moteur {

namespace {

const Motif& motif_citation() {
  static const Motif m(R"(\[(\d+(?:\s*[,;-]\s*\d+)*)(?:\]|\s*\z))");
  return m;
}

const Motif& motif_entier() {
  static const Motif m(R"(\d+)");
  return m;
}

const Motif& motif_marque_citation() {
  static const Motif m(R"(\[\d+(?:\s*[,;-]\s*\d+)*(?:\]|\s*\z))");
  return m;
}

const Motif& motif_numerotation() {
  static const Motif m(R"((?m)^[ \t]*(?:#+[ \t]*)?(?:\*\*)?\d+[.)](?:\*\*)?[ \t])");
  return m;
}

const Motif& motif_une_citation() {
  static const Motif m(R"(\[\d+)");
  return m;
}

const Motif& motif_chiffres() {
  static const Motif m(motif_chiffres_texte());
  return m;
}

const Motif& motif_unite_apres(Territoire territoire) {
  static const Motif fr("(?i)^\\s*(?:" + motif_unites_texte(Territoire::France) + ")\\b");
  static const Motif en("(?i)^\\s*(?:" + motif_unites_texte(Territoire::EtatsUnis) + ")\\b");
  return territoire == Territoire::France ? fr : en;
}

std::string mots_nombres_alternance() {
  std::string mots;
  for (const MotNombre& n : mots_nombres()) {
    if (!mots.empty()) mots += '|';
    mots += n.mot;
  }
  return mots;
}

const Motif& motif_apercu() {
  static const Motif m("(?i)\\[\\d+(?:\\s*[,;-]\\s*\\d+)*\\]|\\d+(?:[ \\x{a0}\\x{202f}.,]\\d+)*|\\b(?:" +
                       mots_nombres_alternance() + ")s?\\b");
  return m;
}

std::string echapper_verification(std::string_view t) {
  std::string s;
  for (char c : t) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) s += '\\';
    s += c;
  }
  return s;
}

bool est_lettre_de_mot(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  return c >= 0xAA && est_lettre_ou_chiffre(c) && !(c >= '0' && c <= '9');
}

}  // namespace

std::vector<std::uint64_t> numeros_cites(std::string_view texte, std::uint64_t n) {
  std::set<std::uint64_t> vus;
  for (const auto& c : motif_citation().toutes(texte)) {
    const std::string_view groupe = c.groupe(texte, 1);
    for (const auto& e : motif_entier().toutes(groupe)) {
      std::uint64_t v = 0;
      const auto r = std::from_chars(groupe.data() + e.debut, groupe.data() + e.fin, v);
      if (r.ec != std::errc()) continue;
      if (v >= 1 && v <= n) vus.insert(v);
    }
  }
  return {vus.begin(), vus.end()};
}

std::string enlever_citations_et_numerotation(std::string_view texte) {
  const std::string sans = motif_marque_citation().remplacer_tout(texte, "");
  return motif_numerotation().remplacer_tout(sans, "");
}

std::vector<NombreTrouve> relever_nombres(std::string_view texte) {
  std::vector<NombreTrouve> nombres;
  for (const auto& c : motif_chiffres().toutes(texte))
    nombres.push_back({lectures_chiffres(texte.substr(c.debut, c.fin - c.debut)), c.fin});
  const std::string bas = minuscules_unicode(texte);
  std::string mot;
  auto finir = [&] {
    std::string_view m = mot;
    while (!m.empty() && m.front() == '-') m.remove_prefix(1);
    while (!m.empty() && m.back() == '-') m.remove_suffix(1);
    if (!m.empty()) {
      if (auto v = nombre_compose(m)) {
        nombres.push_back({{std::to_string(*v)}, std::nullopt});
      } else {
        std::size_t debut = 0;
        while (debut <= m.size()) {
          const std::size_t tiret = std::min(m.find('-', debut), m.size());
          const std::string_view morceau = m.substr(debut, tiret - debut);
          for (const MotNombre& n : mots_nombres())
            if (n.mot == morceau) nombres.push_back({{std::string(n.chiffres)}, std::nullopt});
          debut = tiret + 1;
        }
      }
    }
    mot.clear();
  };
  for (std::size_t i = 0; i < bas.size();) {
    const auto c = caractere_a(bas, i);
    const std::size_t longueur = c ? c->longueur : 1;
    if (c && est_lettre_de_mot(c->point))
      mot.append(bas, i, longueur);
    else
      finir();
    i += longueur;
  }
  finir();
  return nombres;
}

std::vector<std::string> nombres_du_texte(std::string_view texte) {
  std::set<std::string> lectures;
  for (const NombreTrouve& n : relever_nombres(texte))
    for (const std::string& l : n.lectures) lectures.insert(l);
  return {lectures.begin(), lectures.end()};
}

namespace {

// The territory's emergency numbers: the single ones allowed as they are,
// the dashed ones as patterns taken out of the answer before its numbers are
// read, in the table's order. Compiled once.
struct NumerosAutorises {
  std::vector<std::string> simples;
  std::vector<std::unique_ptr<Motif>> motifs;
};

NumerosAutorises numeros_autorises(Territoire territoire) {
  NumerosAutorises r;
  for (const NumeroUrgence& u : numeros_urgence(territoire)) {
    std::vector<std::string_view> morceaux;
    std::size_t debut = 0;
    while (true) {
      const std::size_t tiret = u.numero.find('-', debut);
      morceaux.push_back(u.numero.substr(debut, tiret == std::string_view::npos ? std::string_view::npos : tiret - debut));
      if (tiret == std::string_view::npos) break;
      debut = tiret + 1;
    }
    if (morceaux.size() == 1) {
      r.simples.emplace_back(morceaux[0]);
      continue;
    }
    std::string motif;
    std::size_t k = 0;
    if (morceaux[0] == "1") {
      motif = "(?:1[-.\\s]?)?";
      k = 1;
    }
    motif += "\\(?" + echapper_verification(morceaux[k]) + "\\)?";
    for (++k; k < morceaux.size(); ++k) motif += "[-.\\s]?" + echapper_verification(morceaux[k]);
    r.motifs.push_back(std::make_unique<Motif>(motif));
  }
  return r;
}

const NumerosAutorises& numeros_autorises_du_territoire(Territoire territoire) {
  static const NumerosAutorises france = numeros_autorises(Territoire::France);
  static const NumerosAutorises etats_unis = numeros_autorises(Territoire::EtatsUnis);
  static const NumerosAutorises royaume_uni = numeros_autorises(Territoire::RoyaumeUni);
  switch (territoire) {
    case Territoire::France:
      return france;
    case Territoire::EtatsUnis:
      return etats_unis;
    case Territoire::RoyaumeUni:
      return royaume_uni;
  }
  return france;
}

}  // namespace

std::vector<std::string> verifier_nombres_reponse(std::string_view texte, std::string_view question,
                                                  std::span<const Passage> passages, Territoire territoire) {
  const NumerosAutorises& numeros = numeros_autorises_du_territoire(territoire);
  std::set<std::string> permis(numeros.simples.begin(), numeros.simples.end());
  std::string copie(texte);
  for (const auto& m : numeros.motifs) copie = m->remplacer_tout(copie, "");
  const std::string nettoye = enlever_citations_et_numerotation(copie);
  for (const std::string& l : nombres_du_texte(question)) permis.insert(l);
  for (const Passage& p : passages) {
    for (const std::string& l : nombres_du_texte(p.texte)) permis.insert(l);
    for (const std::string& l : nombres_du_texte(p.titre)) permis.insert(l);
    if (p.repere)
      for (const std::string& l : nombres_du_texte(*p.repere)) permis.insert(l);
  }
  std::set<std::string> references;
  for (const Passage& p : passages) {
    if (p.annee) references.insert(std::to_string(*p.annee));
    if (p.page) references.insert(std::to_string(*p.page));
  }
  std::set<std::string> signales;
  for (const NombreTrouve& t : relever_nombres(nettoye)) {
    const auto dans = [&](const std::set<std::string>& e) {
      return std::any_of(t.lectures.begin(), t.lectures.end(), [&](const std::string& l) { return e.contains(l); });
    };
    if (dans(permis)) continue;
    if (dans(references)) {
      const bool unite = t.fin && motif_unite_apres(territoire).trouve(std::string_view(nettoye).substr(*t.fin));
      if (!unite) continue;
    }
    signales.insert(territoire == Territoire::France ? t.lectures.front() : t.lectures.back());
  }
  return {signales.begin(), signales.end()};
}

bool reponse_est_un_refus(std::string_view texte, Territoire territoire) {
  if (motif_une_citation().trouve(texte)) return false;
  if (territoire == Territoire::France)
    return texte.find("pas de source pour répondre") != std::string_view::npos ||
           texte.find("pas poser de diagnostic") != std::string_view::npos;
  std::string bas = minuscules_unicode(texte);
  std::string plie;
  for (std::size_t i = 0; i < bas.size();) {
    if (bas.compare(i, 3, "\u2019") == 0) {
      plie += '\'';
      i += 3;
    } else {
      plie += bas[i++];
    }
  }
  for (std::string_view phrase : {"have a source to answer", "can't make a diagnosis", "cannot make a diagnosis",
                                  "questions about self-defense law", "questions about self-defence"})
    if (plie.find(phrase) != std::string::npos) return true;
  return false;
}

std::string masquer_chiffres_apercu(std::string_view texte) {
  std::string sortie;
  std::size_t avant = 0;
  for (const auto& c : motif_apercu().toutes(texte)) {
    sortie.append(texte.substr(avant, c.debut - avant));
    if (texte[c.debut] == '[')
      sortie.append(texte.substr(c.debut, c.fin - c.debut));
    else
      sortie += "…";
    avant = c.fin;
  }
  sortie.append(texte.substr(avant));
  return sortie;
}

}  // namespace kavelo::moteur
