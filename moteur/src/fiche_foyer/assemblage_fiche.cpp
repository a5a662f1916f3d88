/*
 * Builds the sheet's text by handing one running byte budget from block to block. assembler_fiche
 * drops sections without lines, then calls ajouter_lignes_bornees for the heading and for each
 * section kept, taking the bytes written off the budget each time.
 */
#include "fiche_foyer/assemblage_fiche.hpp"

#include <vector>

namespace kavelo::moteur::fiche_foyer {

std::size_t ajouter_lignes_bornees(bool anglais, std::string& texte,
                                   std::span<const std::string> elements, std::size_t budget) {
  std::size_t ajoutes = 0;
  std::size_t i = 0;
  for (; i < elements.size(); ++i) {
    // The strict test leaves room for the line feed: under a budget of 10, a 9-byte item fits
    // exactly and a 10-byte one does not.
    if (ajoutes + elements[i].size() >= budget) break;
    texte += elements[i];
    texte += '\n';
    ajoutes += elements[i].size() + 1;
  }
  const std::size_t restes = elements.size() - i;
  if (restes == 0) return ajoutes;
  const std::string n = std::to_string(restes);
  const std::string s = restes == 1 ? "" : "s";
  const std::string note = anglais ? "(… " + n + " more line" + s + " not shown; see Kavelo.)"
                                   : "(… " + n + " ligne" + s + " de plus, à voir dans Kavelo.)";
  texte += note;
  texte += '\n';
  return ajoutes + note.size() + 1;
}

std::string assembler_fiche(std::span<const std::string> entete,
                            std::span<const SectionFiche> sections, std::size_t budget,
                            bool anglais) {
  std::vector<const SectionFiche*> gardees;
  for (const SectionFiche& s : sections) {
    if (!s.lignes.empty()) gardees.push_back(&s);
  }
  // The note can pass a share, so the subtraction stops at 0; an unsigned budget would otherwise
  // wrap round to a huge one.
  const auto retirer = [&](std::size_t octets) { budget = octets >= budget ? 0 : budget - octets; };

  std::string texte;
  retirer(ajouter_lignes_bornees(anglais, texte, entete, gardees.empty() ? budget : budget / 2));
  const std::size_t k = gardees.size();
  for (std::size_t i = 0; i < k; ++i) {
    std::vector<std::string> elements;
    elements.reserve(gardees[i]->lignes.size() + 1);
    elements.push_back(gardees[i]->titre);
    elements.insert(elements.end(), gardees[i]->lignes.begin(), gardees[i]->lignes.end());
    // Unused bytes pass on: with 600 left for 3 sections the first may take 200, and if it takes
    // 100 the next may take 250.
    retirer(ajouter_lignes_bornees(anglais, texte, elements, budget / (k - i)));
  }
  while (!texte.empty() && (texte.back() == '\n' || texte.back() == ' ' || texte.back() == '\t' ||
                            texte.back() == '\r')) {
    texte.pop_back();
  }
  return texte;
}

}  // namespace kavelo::moteur::fiche_foyer
