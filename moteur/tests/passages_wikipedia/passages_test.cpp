#include "passages_wikipedia/passages.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "fabrique_zim.hpp"
#include "wikipedia/index_plein_texte.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::ArchiveEssai;

std::string paragraphe(char lettre, std::size_t octets) {
  std::string p;
  while (p.size() + 6 <= octets) p += std::string(5, lettre) + " ";
  p.resize(octets, lettre);
  return p;
}

TEST(DecoupagePassages, TaillesSectionsEtFin) {
  std::string trois_cents;
  for (int i = 0; i < 300; ++i) trois_cents += "<p>" + paragraphe('a' + i % 26, 600) + "</p>";
  EXPECT_EQ(decouper_article_en_passages(trois_cents, "T").size(), 256u);

  for (auto [octets, morceaux] : {std::pair{std::size_t{1500}, 1u}, std::pair{std::size_t{1501}, 2u}}) {
    const auto p = decouper_article_en_passages("<p>" + std::string(octets, 'x') + "</p>", "T");
    ASSERT_EQ(p.size(), morceaux) << octets;
    EXPECT_EQ(p[0].texte.size(), morceaux == 1 ? octets : 1000u);
  }

  const std::string intro = "<p>" + paragraphe('i', 200) + "</p>";
  const std::string corps = "<p>" + paragraphe('c', 200) + "</p>";
  auto notes = decouper_article_en_passages(intro + "<h2>Notes et références</h2>" + corps + "<h2>Histoire</h2>" + corps, "T");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].section, std::nullopt);

  auto sections = decouper_article_en_passages(
      "<p>T</p>" + intro + "<table><tr><td>" + paragraphe('t', 200) + "</td></tr></table><h2>Histoire</h2>" + corps +
          "<h3>Références</h3>" + corps + "<h3>Moderne</h3><div class=\"navbox hlist\"><div>" + paragraphe('n', 200) +
          "</div></div>" + corps,
      "T");
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].texte.find('t'), std::string::npos);  // the title line and the table are gone
  EXPECT_EQ(sections[1].section, "Histoire");
  EXPECT_EQ(sections[2].section, "Histoire, Moderne");
  EXPECT_EQ(sections[2].texte.find('n'), std::string::npos);
}

// An archive of namespace C with its metadata and articles (path → HTML).
fs::path archive(const fs::path& dossier, const std::string& nom, const std::map<std::string, std::string>& meta,
                 const std::map<std::string, std::string>& articles, std::uint8_t uuid0 = 1) {
  ArchiveEssai a;
  a.mimes = {"text/html", "text/plain"};
  a.uuid[0] = uuid0;
  a.uuid[1] = 0x85;
  std::vector<std::string> blobs;
  for (const auto& [cle, valeur] : meta) blobs.push_back(valeur);
  for (const auto& [chemin, html] : articles) blobs.push_back(html);
  const auto c = a.cluster_zstd(blobs);
  std::uint32_t b = 0;
  for (const auto& [cle, valeur] : meta) a.article(cle, "", c, b++, 1, 'M');
  for (const auto& [chemin, html] : articles) {
    std::string titre = chemin;
    std::replace(titre.begin(), titre.end(), '_', ' ');
    a.article(chemin, titre, c, b++);
  }
  a.ecrire(dossier / nom);
  return dossier / nom;
}

ArchiveAssistant assistant(const fs::path& chemin, const fs::path& index) {
  std::size_t position = 0;
  auto a = archive_suivante_assistant({chemin}, position, index);
  EXPECT_TRUE(a.has_value()) << chemin;
  return *a;
}

TEST(ArchivesAssistant, DateLangueEtNumero) {
  test::DossierTemporaire d;
  const fs::path index = d / "index";
  struct Cas {
    std::string nom;
    std::map<std::string, std::string> meta;
    std::string date, langue;
  };
  for (const Cas& c : std::vector<Cas>{{"a.zim", {{"Date", "2024-05-17"}, {"Language", "eng"}}, "2024-05", "en"},
                                       {"wikipedia_fr_medecine_2023-11.zim", {{"Language", "fra"}}, "2023-11", "fr"},
                                       {"b.zim", {}, "date inconnue", "fr"}}) {
    const auto a = assistant(archive(d.chemin(), c.nom, c.meta, {{"P", "<p>x</p>"}}, 0x34), index);
    EXPECT_EQ(a.date, c.date) << c.nom;
    EXPECT_EQ(a.langue, c.langue) << c.nom;
    EXPECT_EQ(a.numero, 0x34 | (0x05 << 8));
    EXPECT_EQ(a.index, std::nullopt);
  }
  std::vector<ArchiveAssistant> liste{assistant(d / "a.zim", index), assistant(d / "b.zim", index),
                                      assistant(d / "wikipedia_fr_medecine_2023-11.zim", index)};
  trier_archives_par_date(liste);
  EXPECT_EQ(liste[0].date, "date inconnue");
  EXPECT_EQ(liste[1].date, "2024-05");
}

// Each text is lengthened past the 80 bytes a passage needs.
std::string article(const std::string& intro, const std::string& section, const std::string& texte) {
  const std::string suite = " Ce texte d'essai n'est pas un conseil.";
  return "<html><body><p>" + intro + suite + "</p><h2>" + section + "</h2><p>" + texte + suite + "</p></body></html>";
}

TEST(PassagesWikipedia, TermesTitresDosesEtReperes) {
  test::DossierTemporaire d;
  const std::string long_fr = "L'eau potable se garde au frais, dans des bidons propres et fermés, loin de la lumière.";
  const auto fr = archive(d.chemin(), "fr.zim", {{"Date", "2024-05-17"}, {"Language", "fra"}},
                          {{"Eau_potable", article(long_fr, "Histoire", "Rendre l'eau potable est une longue histoire dans les villes.")},
                           {"Potable", article("Potable se dit d'une eau que l'on peut boire sans danger pour la santé.", "Usage", "Une eau potable est contrôlée.")},
                           {"Mercure", "<p>Mercure peut désigner plusieurs choses, dont une planète et un métal liquide.</p>"},
                           {"Dose", article("Prendre 1 comprimé. toutes les heures selon le médecin traitant présent.", "Potable", "Eau potable et comprimé de purification de l'eau potable.")}});
  const auto en = archive(d.chemin(), "en.zim", {{"Date", "2023-01"}, {"Language", "eng"}},
                          {{"Water", article("Drinking water is water that is safe to drink or to use for food preparation.", "History", "The history of drinking water treatment goes back to ancient times.")}}, 2);

  ArchiveAssistant a_fr = assistant(fr, d / "index");
  ArchiveAssistant a_en = assistant(en, d / "index");
  // Title lookups: the two-word group first, the elision removed.
  auto t = articles_par_titre(*a_fr.archive, "L'eau potable");
  ASSERT_TRUE(t.has_value());
  ASSERT_EQ(t->size(), 1u);
  EXPECT_EQ((*lire_entree(*a_fr.archive, (*t)[0])).chemin, "Eau_potable");
  EXPECT_TRUE(articles_par_titre(*a_fr.archive, "mercure")->empty());  // a disambiguation page
  EXPECT_EQ(racines_termes({"eau", "potable"}), (std::vector<std::string>{"potabl"}));

  auto p = chercher_passages_wikipedia({a_fr, a_en}, "L'eau potable", Territoire::France);
  ASSERT_TRUE(p.has_value()) << p.error().texte();
  ASSERT_FALSE(p->empty());
  for (const auto& passage : *p) {
    EXPECT_LE(passage.id, 0);
    EXPECT_EQ(passage.document_id, "wikipedia:2024-05:fr.zim#Eau_potable");
    EXPECT_EQ(passage.langue, "fr");
  }
  ASSERT_EQ(p->size(), 2u);
  EXPECT_EQ((*p)[0].repere, "introduction");  // the first passage keeps its 0.5
  EXPECT_EQ((*p)[1].repere, "section « Histoire »");

  // A dose drops the passage that holds it.
  auto doses = noter_passages_article(
      {{std::nullopt, "Prendre 1 comprimé. toutes les heures."}, {std::string("Usage"), "Eau potable filtrée."}},
      {"potabl"});
  ASSERT_EQ(doses.size(), 1u);
  EXPECT_EQ(doses[0].position, 1u);

  // A United Kingdom household searches the English archives only.
  auto uk = chercher_passages_wikipedia({a_fr, a_en}, "Drinking water", Territoire::RoyaumeUni);
  ASSERT_TRUE(uk.has_value()) << uk.error().texte();
  ASSERT_EQ(uk->size(), 2u);
  for (const auto& passage : *uk) EXPECT_EQ(passage.document_id.rfind("wikipedia:2023-01:en.zim#", 0), 0u);
  EXPECT_EQ((*uk)[1].repere, "section \"History\"");
}

}  // namespace
}  // namespace kavelo::moteur
