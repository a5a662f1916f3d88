#include "documents_personnels/extraction.hpp"

#include <charconv>
#include <cstring>

#include "decodage_texte.hpp"
#include "secret.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {


namespace {

constexpr std::size_t kBudgetPassage = 1200;
constexpr std::size_t kChevauchement = 200;
constexpr std::size_t kPassageMin = 80;
constexpr std::string_view kPuce = "\xE2\x80\xA2 ";         // "• "
constexpr std::string_view kRemplacement = "\xEF\xBF\xBD";  // U+FFFD

// Lines at "\n", a "\r" before it dropped.
std::vector<std::string_view> lignes_de(std::string_view texte) {
  std::vector<std::string_view> lignes;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('\n', debut);
    std::string_view l = texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
    if (fin != std::string_view::npos && !l.empty() && l.back() == '\r') l.remove_suffix(1);
    lignes.push_back(l);
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return lignes;
}

// The UTF-8 text as it is when valid (a byte-order mark kept as U+FEFF);
// otherwise decoded by its mark, or as windows-1252.
std::string decoder_document(std::string_view octets) {
  if (est_utf8_valide(octets)) return std::string(octets);
  return decoder_texte(octets);
}

// Not a character of a text: C0 and C1 controls other than the tab, line and
// page breaks, DEL, and the replacement mark of a malformed sequence.
bool hors_texte(char32_t c) {
  if (c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return false;
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD;
}

std::optional<std::uint32_t> numero_entete(std::string_view ligne) {
  if (!ligne.starts_with("## ")) return std::nullopt;
  std::string_view reste = ligne.substr(3);
  const std::size_t point = reste.find(". ");
  if (point != std::string_view::npos) reste = reste.substr(0, point);
  if (reste.starts_with('+')) reste.remove_prefix(1);
  if (reste.empty()) return std::nullopt;
  for (char c : reste)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint32_t n = 0;
  const auto [fin, ec] = std::from_chars(reste.data(), reste.data() + reste.size(), n);
  if (ec != std::errc() || fin != reste.data() + reste.size()) return std::nullopt;
  return n;
}

std::string ligne_markdown(std::string_view ligne) {
  while (!ligne.empty() && ligne.front() == '#') ligne.remove_prefix(1);
  // Leading white space only: the trailing one goes with the clean-up.
  const std::string_view sans = rogner_blancs(ligne);
  if (!sans.empty()) ligne = ligne.substr(static_cast<std::size_t>(sans.data() - ligne.data()));
  else ligne = {};
  std::string sortie;
  if (ligne.starts_with("![")) {
    std::string_view alt = ligne.substr(2);
    const std::size_t fin = alt.find("](");
    sortie = std::string(fin == std::string_view::npos ? alt : alt.substr(0, fin));
  } else if (ligne.starts_with("- ")) {
    sortie = std::string(kPuce) + std::string(ligne.substr(2));
  } else {
    sortie = std::string(ligne);
  }
  std::string sans_gras;
  sans_gras.reserve(sortie.size());
  for (std::size_t i = 0; i < sortie.size(); ++i) {
    if (sortie.compare(i, 2, "**") == 0) {
      ++i;
      continue;
    }
    sans_gras.push_back(sortie[i]);
  }
  return sans_gras;
}

void ajouter_passages(std::vector<PassageExtrait>& sortie, std::string_view texte, std::optional<std::uint32_t> page) {
  for (auto& t : decouper_passages(nettoyer_texte_extrait(texte)))
    sortie.push_back(PassageExtrait{std::move(t), page, std::nullopt});
}

std::vector<PassageExtrait> passages_texte(std::string_view octets) {
  const std::string texte = decoder_document(octets);
  struct Section {
    std::uint32_t numero;
    std::string texte;
  };
  std::vector<Section> sections;
  for (std::string_view ligne : lignes_de(texte)) {
    if (auto n = numero_entete(ligne)) sections.push_back(Section{*n, {}});
    if (sections.empty()) continue;
    sections.back().texte += ligne_markdown(ligne);
    sections.back().texte += '\n';
  }
  std::vector<PassageExtrait> passages;
  if (sections.empty()) {
    ajouter_passages(passages, texte, std::nullopt);
    return passages;
  }
  for (const auto& s : sections) ajouter_passages(passages, s.texte, s.numero);
  return passages;
}

std::string utf8_remplace(std::string_view octets) {
  if (est_utf8_valide(octets)) return std::string(octets);
  std::string sortie;
  sortie.reserve(octets.size());
  std::size_t i = 0;
  while (i < octets.size()) {
    if (auto c = caractere_a(octets, i)) {
      sortie.append(octets.substr(i, c->longueur));
      i += c->longueur;
    } else {
      sortie.append(kRemplacement);
      ++i;
    }
  }
  return sortie;
}

}  // namespace

std::string nettoyer_texte_extrait(std::string_view entree) {
  std::string texte;
  texte.reserve(entree.size());
  for (std::size_t i = 0; i < entree.size();) {
    if (entree.compare(i, kRemplacement.size(), kRemplacement) == 0) {
      while (entree.compare(i, kRemplacement.size(), kRemplacement) == 0) i += kRemplacement.size();
      texte.push_back(' ');
    } else {
      texte.push_back(entree[i++]);
    }
  }
  std::string sortie;
  sortie.reserve(texte.size());
  const auto passer_ligne = [&] {
    if (!sortie.empty() && sortie.back() != '\n') sortie.push_back('\n');
  };
  for (std::string_view brute : lignes_de(texte)) {
    const std::string_view ligne = rogner_blancs(brute);
    if (ligne.empty()) {
      passer_ligne();
    } else if (nombre_caracteres(ligne) == 1) {
      continue;
    } else if (ligne.starts_with("z ")) {
      passer_ligne();
      sortie += kPuce;
      sortie += ligne.substr(2);
    } else {
      if (!sortie.empty() && sortie.back() != '\n') {
        if (sortie.back() == '-') sortie.pop_back();
        else sortie.push_back(' ');
      }
      sortie += ligne;
    }
  }
  return std::string(rogner_blancs(sortie));
}

std::vector<std::string> decouper_passages(std::string_view texte) {
  const std::vector<std::string_view> mots = couper_blancs(texte);
  std::vector<std::string> passages;
  const auto poids = [&](std::size_t i) { return mots[i].size() + 1; };
  std::size_t s = 0;
  while (s < mots.size()) {
    std::size_t somme = 0, e = s;
    for (;; ++e) {
      somme += poids(e);
      if (somme >= kBudgetPassage || e + 1 == mots.size()) break;
    }
    std::string p;
    for (std::size_t i = s; i <= e; ++i) {
      if (i > s) p.push_back(' ');
      p += mots[i];
    }
    if (p.size() >= kPassageMin) passages.push_back(std::move(p));
    if (e + 1 == mots.size()) break;
    if (e == s) {
      s = e + 1;
      continue;
    }
    std::size_t retour = 0, debut = e;
    for (std::size_t i = e; i > s; --i) {
      if (i == s + 1) {
        debut = s + 1;
        break;
      }
      retour += poids(i);
      if (retour >= kChevauchement) {
        debut = i;
        break;
      }
    }
    s = debut;
  }
  return passages;
}

std::string rogner_marques_emphase(std::string_view texte) {
  const auto marque = [](char c) { return c == '_' || c == '*'; };
  while (!texte.empty() && marque(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && marque(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

std::optional<std::string> renumeroter_ligne_suivante(RenumerotationLignes& etat) {
  while (etat.suivante < etat.lignes.size()) {
    const std::string& ligne = etat.lignes[etat.suivante++];
    if (etat.sauter && etat.compteur && etat.sauter(*etat.compteur, ligne)) continue;
    std::smatch m;
    if (etat.compteur && std::regex_search(ligne, m, etat.motif)) {
      ++*etat.compteur;
      return std::to_string(*etat.compteur) + ". " + m.suffix().str();
    }
    return ligne;
  }
  return std::nullopt;
}

std::string texte_pdf_trop_long(std::string_view nom_document, std::size_t texte_max) {
  return "Le texte de " + std::string(nom_document) + " dépasse " + std::to_string(texte_max / (1024 * 1024)) +
         " Mio : ce document est trop long pour être ajouté.";
}

bool est_texte_lisible(std::string_view octets) {
  const std::string texte = decoder_document(octets);
  std::size_t caracteres = 0, hors = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    if (!c) return false;  // the decoding always gives valid UTF-8
    ++caracteres;
    if (hors_texte(c->point)) ++hors;
    i += c->longueur;
  }
  return hors * 100 <= caracteres;
}

Resultat<void> verifier_texte_lisible(std::string_view octets) {
  if (est_texte_lisible(octets)) return {};
  return echec(Erreur(Refus{
      "Ce fichier ne contient pas de texte lisible : une grande part de ses octets ne forme aucun caractère "
      "en UTF-8, UTF-16 ou windows-1252. Ajoutez plutôt la version texte ou PDF du document.",
      "This file holds no readable text: much of it forms no character in UTF-8, UTF-16 or windows-1252. "
      "Add the document's text or PDF version instead."}));
}

Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        std::string_view octets, const OptionsExtraction& options) {
  return extraire_passages(identifiant, extension, SourceOctets::en_memoire(octets), options);
}

Resultat<std::vector<PassageExtrait>> extraire_passages(std::string_view identifiant, std::string_view extension,
                                                        const SourceOctets& document,
                                                        const OptionsExtraction& options) {
  if (extension != "pdf") {
    // The decoding and the sections need the text whole.
    std::string octets(static_cast<std::size_t>(document.taille), '\0');
    struct Effacement {
      std::string& t;
      ~Effacement() { effacer_memoire(t.data(), t.size()); }
    } effacement{octets};
    if (!document.lire(0, std::span(reinterpret_cast<std::uint8_t*>(octets.data()), octets.size())))
      return echec(Erreur("envoi du document incomplet"));
    KAVELO_ESSAYER(verifier_texte_lisible(octets));
    return passages_texte(octets);
  }
  if (options.pdf == nullptr) return echec(Erreur("pdftotext est introuvable : installer poppler"));
  OptionsLecturePdf lecture;
  lecture.nom_document = "import-personnel/" + std::string(identifiant) + ".pdf";
  lecture.duree_max = options.duree_max;
  lecture.texte_max = options.texte_max_pdf;
  lecture.arret = options.arret;
  auto sortie = options.pdf->texte(document, lecture);
  if (!sortie) return echec(std::move(sortie.error()));
  auto passages = passages_texte_pdf(*sortie);
  effacer_memoire(sortie->data(), sortie->size());
  return passages;
}

std::vector<PassageExtrait> passages_texte_pdf(std::string_view sortie) {
  const std::string texte = utf8_remplace(sortie);
  std::vector<PassageExtrait> passages;
  std::uint32_t page = 1;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find('\f', debut);
    ajouter_passages(passages, std::string_view(texte).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut), page);
    if (fin == std::string::npos) break;
    debut = fin + 1;
    ++page;
  }
  return passages;
}

}  // namespace kavelo::moteur
