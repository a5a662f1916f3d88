// The built-in first-aid set checked text by text against our sheets'
// wording (whole, or its first words), the texts written from public pages,
// and the reader's checks on a hand-edited file.
#include "preparation/premiers_secours.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "motif_dose.hpp"

// The bytes of premiers_secours.json, compiled in by the build.
extern const unsigned char kavelo_jeu_premiers_secours[];
extern const std::size_t kavelo_jeu_premiers_secours_taille;

namespace kavelo::moteur {
namespace {

// A text of our sheets: whole, only its first words so far (answered as those
// words and the mark " [à compléter]"), or written from a public source (it
// begins with those words and goes on to a full stop of its own).
enum class Forme { Entier, ACompleter, Redige };
struct Texte {
  std::string_view mots;
  Forme forme;
};
Texte E(std::string_view mots) {
  return {mots, Forme::Entier};
}
Texte A(std::string_view mots) {
  return {mots, Forme::ACompleter};
}
Texte R(std::string_view mots) {
  return {mots, Forme::Redige};
}

void verifier(const std::string& texte, const Texte& attendu) {
  switch (attendu.forme) {
    case Forme::Entier:
      EXPECT_EQ(texte, attendu.mots);
      break;
    case Forme::ACompleter:
      EXPECT_EQ(texte, std::string(attendu.mots) + " [à compléter]");
      break;
    case Forme::Redige:
      EXPECT_TRUE(texte.starts_with(attendu.mots)) << texte;
      EXPECT_GT(texte.size(), attendu.mots.size() + 2) << texte;
      EXPECT_FALSE(texte.ends_with("…")) << texte;
      break;
  }
}

struct Suite {
  std::string_view si;
  std::string_view fiche;
};
struct Etape {
  Texte texte;
  int page;
  std::vector<Texte> precisions;
  std::vector<Suite> suites;
};
struct Fiche {
  std::string_view id;
  std::string_view titre;
  std::string_view gravite;
  Texte signes;
  std::vector<Etape> etapes;
};
struct Conseil {
  Texte texte;
  int page;
};

// clang-format off
const std::vector<Fiche> kFiches = {
    {"alerter",
     "Protéger et alerter",
     "vitale",
     E("Avant tout geste : écarter le danger, puis prévenir les secours."),
     {
         {R("Supprimer ou écarter le danger de façon permanente,"), 10, {R("Si besoin, délimiter clairement et largement")}, {}},
         {R("Ne déplacer la victime qu'en cas de danger"), 10, {}, {}},
         {R("Face à une attaque ou à une situation"), 10, {}, {}},
         {E("Appeler un numéro d'urgence gratuit."), 11, {E("15 : SAMU, urgence médicale."), E("18 : sapeurs-pompiers, accidents et incendies."), E("112 : appel d'urgence valable dans toute l'Union européenne."), R("114 : par SMS, tchat ou")}, {}},
         {R("Donner le numéro d'où vous appelez, la nature"), 11, {}, {}},
         {R("Répondre aux questions, appliquer les consignes, et ne"), 11, {}, {}},
         {R("Si quelqu'un d'autre alerte : lui donner tous"), 12, {}, {}},
     }},
    {"hemorragie",
     "Saignement abondant",
     "vitale",
     E("Le sang coule d'une plaie sans s'arrêter et imbibe un mouchoir en quelques secondes."),
     {
         {R("Appuyer immédiatement sur l'endroit qui saigne, ou demander"), 15, {R("Se protéger les mains avec des")}, {}},
         {R("Appuyer fortement, en glissant dès que possible un"), 17, {}, {}},
         {E("Allonger la victime confortablement : lit, canapé, ou à défaut le sol."), 15, {}, {}},
         {E("Faire alerter ou alerter les secours, et appliquer leurs consignes."), 15, {}, {{"Alerter les secours", "alerter"}}},
         {R("Pour vous libérer les mains : pansement compressif."), 17, {R("Pas de pansement compressif au cou,"), R("Si le sang traverse, appuyer de")}, {}},
         {R("Si un bras ou une jambe saigne encore"), 18, {R("À quelques centimètres de la plaie"), R("Garrot du commerce : suivre les"), R("Garrot improvisé : lien solide non"), E("Maintenir le serrage, même si la douleur est intense.")}, {}},
         {R("Noter lisiblement l'heure de pose du garrot, pour"), 19, {}, {}},
         {R("Rassurer la victime, la couvrir, et surveiller :"), 16, {}, {{"Elle ne répond plus", "inconscient"}}},
     }},
    {"etouffement",
     "Étouffement",
     "vitale",
     E("Elle ne peut plus parler, crier ni tousser, garde la bouche ouverte, s'agite, devient bleue."),
     {
         {E("Lui demander si elle s'étouffe, et de tousser."), 21, {}, {}},
         {R("Si elle peut parler, crier ou tousser :"), 21, {}, {}},
         {R("Si elle ne peut plus parler, crier ni"), 22, {R("Adulte, grand enfant : se placer"), R("Enfant qui tient sur la cuisse"), R("Nourrisson : à califourchon sur l'avant-bras,")}, {}},
         {R("Si les claques ne suffisent pas, chez l'adulte"), 23, {R("Se placer derrière, contre son dos"), R("Poing fermé juste au-dessus du nombril,")}, {}},
         {R("Nourrisson, femme enceinte, personne obèse ou alitée :"), 24, {R("Femme enceinte, personne obèse : derrière"), R("Nourrisson : le retourner sur le"), R("Personne alitée ou allongée : compressions")}, {}},
         {R("Répéter claques puis compressions. S'arrêter dès qu'elle tousse,"), 21, {}, {}},
         {R("Ensuite : l'installer confortablement, desserrer ses vêtements, faire"), 21, {}, {{"Alerter les secours", "alerter"}}},
         {R("Si elle perd connaissance : l'accompagner au sol"), 21, {}, {{"Elle a perdu connaissance", "arret-cardiaque"}}},
     }},
    {"inconscient",
     "Ne répond pas",
     "vitale",
     E("Elle ne répond pas et ne réagit pas quand on lui parle ou qu'on la touche."),
     {
         {R("Lui poser des questions simples (« Vous m'entendez"), 27, {A("De brefs mouvements saccadés, comme des")}, {{"Elle répond ou réagit", "malaise"}}},
         {R("Si elle ne répond pas et ne réagit"), 27, {}, {}},
         {R("Libérer les voies aériennes : paume d'une main"), 29, {R("Nourrisson : amener la tête en")}, {}},
         {R("Rechercher la respiration pendant 10 secondes au plus"), 27, {}, {{"Elle respire normalement", "perte-connaissance"}, {"Elle ne respire pas, ou respire de façon lente, bruyante, difficile", "arret-cardiaque"}}},
     }},
    {"arret-cardiaque",
     "Arrêt cardiaque",
     "vitale",
     E("Elle ne répond pas, ne réagit pas, et ne respire pas ou respire de façon lente, bruyante et inefficace."),
     {
         {R("Faire alerter les secours par un témoin et"), 27, {R("Sans téléphone ni réseau : quitter"), R("Aller chercher soi-même le défibrillateur seulement")}, {}},
         {R("La victime sur le dos, sur un plan"), 30, {}, {}},
         {R("Compressions : talon d'une main au centre de"), 30, {R("Adulte : l'autre main par-dessus, doigts"), R("Enfant : une seule main ;")}, {}},
         {R("Nourrisson : entourer le thorax avec les mains,"), 31, {}, {}},
         {R("Rythme : entre 100 et 120 compressions par"), 30, {}, {}},
         {R("Enchaîner des cycles : 30 compressions puis 2"), 27, {R("Insufflations impossibles (vomissements, blessure du visage,")}, {}},
         {R("Insufflations : tête basculée et menton élevé, pincer"), 32, {E("Nourrisson : englober à la fois sa bouche et son nez."), R("Si la poitrine ne se soulève")}, {}},
         {R("Dès que le défibrillateur est là : le"), 33, {}, {}},
         {A("Enfant, nourrisson : électrodes ou réglage adaptés si"), 34, {}, {}},
         {R("Quand l'appareil le demande, ne plus toucher la"), 33, {}, {}},
         {R("Reprendre les compressions tout de suite après le"), 27, {}, {}},
         {R("Continuer jusqu'à ce que l'appareil demande d'arrêter ou"), 28, {}, {}},
     }},
    {"perte-connaissance",
     "Inconscient qui respire",
     "vitale",
     E("Elle ne répond pas, ne réagit pas, mais respire."),
     {
         {R("Après une chute, un choc, un accident, ou"), 37, {}, {}},
         {R("Sinon, la placer sur le côté en position"), 37, {E("Femme enceinte, personne obèse : la tourner sur le côté gauche.")}, {}},
         {R("Préparer : retirer ses lunettes, rapprocher ses jambes,"), 38, {}, {}},
         {R("À genoux à côté de sa poitrine :"), 38, {}, {}},
         {R("De l'autre main, attraper sa jambe opposée juste"), 38, {}, {}},
         {R("Tirer sur la jambe pour la faire pivoter"), 38, {}, {}},
         {R("Stabiliser : hanche et genou de la jambe"), 38, {}, {}},
         {E("Nourrisson : le tenir sur le côté dans vos bras, son dos contre vous."), 39, {}, {}},
         {R("Surveiller sa respiration en permanence jusqu'à l'arrivée des"), 37, {}, {{"Elle ne respire plus normalement", "arret-cardiaque"}}},
     }},
    {"malaise",
     "Malaise",
     "grave",
     R("Consciente, elle ne se sent pas bien : douleur dans"),
     {
         {R("L'installer au repos tout de suite : allongée"), 41, {}, {}},
         {R("Observer les signes, même brefs : douleur dans"), 40, {}, {}},
         {R("Lui demander, ou à son entourage : son"), 41, {}, {}},
         {R("À sa demande ou à celle des secours,"), 41, {}, {}},
         {R("Devant l'un de ces signes, ou au moindre"), 41, {}, {{"Alerter les secours", "alerter"}}},
         {R("La protéger du froid ou de la chaleur,"), 41, {}, {{"Elle ne répond plus", "inconscient"}}},
         {R("Malaise dû à la chaleur : la mettre"), 41, {}, {}},
     }},
    {"brulure",
     "Brûlure",
     "grave",
     E("Rougeur, cloque, peau blanchâtre ou noirâtre ; brûlure par la chaleur, un produit chimique ou l'électricité."),
     {
         {R("Refroidir immédiatement à l'eau courante tempérée, à faible"), 45, {}, {}},
         {E("Évaluer la gravité. La brûlure est grave s'il y a :"), 45, {R("une ou des cloques plus grandes,"), E("une peau blanchâtre ou noirâtre, parfois indolore ;"), E("une brûlure qui fait le tour du cou ou d'un membre ;"), R("une brûlure au visage, au cou,"), E("une rougeur étendue chez un enfant ;"), E("une origine chimique, électrique ou radiologique.")}, {}},
         {R("Brûlure grave : dès le début de l'arrosage,"), 46, {}, {{"Alerter les secours", "alerter"}}},
         {R("Brûlure simple : refroidir jusqu'à ce que la"), 46, {}, {}},
         {R("Brûlure simple : conseiller un médecin si la"), 46, {}, {}},
         {R("Brûlure électrique : ne jamais toucher la victime"), 46, {}, {}},
         {R("Produit chimique : se protéger, faire rincer immédiatement"), 46, {R("Dans l'œil : rincer l'œil atteint"), R("Produit avalé : ne jamais faire"), E("Fumées ou vapeurs respirées, avec gêne respiratoire : l'asseoir.")}, {}},
     }},
    {"plaie",
     "Plaie",
     "grave",
     E("Coupure, éraflure, morsure, piqûre, objet planté dans le corps."),
     {
         {E("Objet planté (couteau, morceau de verre…) : ne jamais le retirer."), 43, {}, {}},
         {R("Plaie grave (saignement, objet tranchant ou perforant, morsure,"), 43, {E("Thorax : assise, plaie laissée à l'air libre."), E("Ventre : allongée, jambes fléchies."), R("Œil : allongée, yeux fermés, sans"), E("Autres cas : allongée.")}, {{"Elle saigne abondamment", "hemorragie"}}},
         {R("Plaie grave : la protéger du froid ou"), 44, {}, {{"Alerter les secours", "alerter"}}},
         {R("Plaie simple : se laver les mains, nettoyer"), 44, {}, {}},
         {R("Conseiller un médecin si le vaccin antitétanique n'est"), 44, {}, {}},
         {R("Partie du corps arrachée : arrêter le saignement,"), 44, {}, {}},
     }},
    {"traumatisme",
     "Chute, coup, fracture",
     "grave",
     R("Douleur vive, impossibilité de bouger, gonflement ou déformation après un"),
     {
         {R("Si elle ne répond plus : la laisser"), 47, {}, {{"Elle ne répond plus", "inconscient"}}},
         {R("Lui demander fermement de ne pas bouger la"), 47, {}, {}},
         {E("Ne jamais tenter de réaligner un membre déformé."), 47, {}, {}},
         {R("La protéger du froid ou de la chaleur,"), 47, {}, {{"Alerter les secours", "alerter"}}},
         {R("Après un choc à la tête, au thorax"), 47, {}, {}},
     }},
    {"saignement-nez",
     "Saignement de nez",
     "courante",
     E("Le nez saigne et ne s'arrête pas tout seul."),
     {
         {E("L'asseoir, tête penchée en avant. Ne jamais l'allonger."), 16, {}, {}},
         {E("Lui demander de se moucher vigoureusement."), 16, {}, {}},
         {R("Lui faire comprimer les deux narines avec les"), 16, {}, {}},
         {R("Demander un avis médical si le saignement ne"), 16, {}, {}},
     }},
};

const std::vector<Conseil> kConseils = {
    {R("Se former : la formation Premiers secours citoyen (PSC)"), 7},
    {R("Installer une application de sollicitation citoyenne (Staying Alive, SAUV"), 7},
    {R("Avoir sur soi de quoi improviser : protection buccale,"), 2},
    {R("La loi protège qui porte secours : quiconque assiste"), 6},
};
// clang-format on

const ReferenceSource kDocument{"dgscgc-psc-2026", "DGSCGC, Premiers secours citoyen (2026)",
                                std::nullopt, std::nullopt};

ReferenceSource page(int n) {
  ReferenceSource r = kDocument;
  r.page = n;
  return r;
}

const JeuPremiersSecours& france() {
  auto jeu = jeu_premiers_secours(Territoire::France);
  EXPECT_TRUE(jeu) << jeu.error().texte();
  return **jeu;
}

TEST(PremiersSecours, TheSheetsAreInOrderWithTheirTitlesGravitiesSignsAndStepCounts) {
  const auto& jeu = france();
  EXPECT_EQ(jeu.territoire, Territoire::France);
  ASSERT_EQ(jeu.fiches.size(), kFiches.size());
  std::vector<std::size_t> nombres;
  for (std::size_t i = 0; i < kFiches.size(); ++i) {
    const auto& fiche = jeu.fiches[i];
    const auto& attendu = kFiches[i];
    SCOPED_TRACE(std::string(attendu.id));
    EXPECT_EQ(fiche.id, attendu.id);
    EXPECT_EQ(fiche.titre, attendu.titre);
    EXPECT_EQ(code_gravite(fiche.gravite), attendu.gravite);
    verifier(fiche.signes, attendu.signes);
    nombres.push_back(fiche.etapes.size());
  }
  EXPECT_EQ(nombres, (std::vector<std::size_t>{7, 8, 8, 4, 12, 9, 7, 7, 6, 5, 4}));
}

TEST(PremiersSecours, EveryStepHasItsWordingPagePrecisionsAndLinks) {
  const auto& jeu = france();
  ASSERT_EQ(jeu.fiches.size(), kFiches.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < kFiches.size(); ++i) {
    ASSERT_EQ(jeu.fiches[i].etapes.size(), kFiches[i].etapes.size()) << kFiches[i].id;
    for (std::size_t j = 0; j < kFiches[i].etapes.size(); ++j) {
      const auto& etape = jeu.fiches[i].etapes[j];
      const auto& attendue = kFiches[i].etapes[j];
      SCOPED_TRACE(std::string(kFiches[i].id) + ", étape " + std::to_string(j + 1));
      verifier(etape.texte, attendue.texte);
      EXPECT_EQ(etape.source, page(attendue.page));
      ASSERT_EQ(etape.precisions.size(), attendue.precisions.size());
      for (std::size_t k = 0; k < attendue.precisions.size(); ++k) {
        verifier(etape.precisions[k], attendue.precisions[k]);
      }
      ASSERT_EQ(etape.suites.size(), attendue.suites.size());
      for (std::size_t k = 0; k < attendue.suites.size(); ++k) {
        EXPECT_EQ(etape.suites[k].si, attendue.suites[k].si);
        EXPECT_EQ(etape.suites[k].fiche, attendue.suites[k].fiche);
      }
      ++total;
    }
  }
  EXPECT_EQ(total, 77u);
}

TEST(PremiersSecours, TheFourTipsCiteTheirPages) {
  const auto& jeu = france();
  ASSERT_EQ(jeu.conseils.size(), kConseils.size());
  for (std::size_t i = 0; i < kConseils.size(); ++i) {
    verifier(jeu.conseils[i].texte, kConseils[i].texte);
    EXPECT_EQ(jeu.conseils[i].source, page(kConseils[i].page));
    // A written tip names the public page it comes from; the others none.
    const bool redige = kConseils[i].texte.forme == Forme::Redige;
    ASSERT_EQ(jeu.conseils[i].source_publique.has_value(), redige) << i;
    if (redige) {
      const SourcePublique& s = *jeu.conseils[i].source_publique;
      EXPECT_TRUE(s.adresse.starts_with("https://") || s.document_nomme()) << i;
      EXPECT_FALSE(s.editeur.empty()) << i;
    }
  }
}

TEST(PremiersSecours, EveryLinkNamesASheetOfTheSet) {
  const auto& jeu = france();
  for (const auto& fiche : jeu.fiches) {
    for (const auto& etape : fiche.etapes) {
      for (const auto& suite : etape.suites) {
        EXPECT_TRUE(std::any_of(jeu.fiches.begin(), jeu.fiches.end(),
                                [&](const auto& f) { return f.id == suite.fiche; }))
            << fiche.id << " → " << suite.fiche;
      }
    }
  }
}

TEST(PremiersSecours, TheToolsWithTheirNumbersAndPages) {
  const auto& jeu = france();
  std::vector<std::string> outils;
  for (const auto& fiche : jeu.fiches) {
    outils.push_back(fiche.id + " " + json_compact(fiche.outil ? Json(*fiche.outil) : Json()));
  }
  const std::string source = R"("source":{"document":"dgscgc-psc-2026","libelle":"DGSCGC, )"
                             R"j(Premiers secours citoyen (2026)","page":)j";
  EXPECT_EQ(outils,
            (std::vector<std::string>{
                "alerter null",
                R"(hemorragie {"genre":"heure","libelle":"Garrot posé",)" + source +
                    R"(19,"article":null}})",
                "etouffement null",
                "inconscient null",
                R"(arret-cardiaque {"genre":"rcp","frequence_min":100,"frequence_max":120,)"
                R"("compressions_adulte":30,"compressions_enfant":15,"insufflations":2,)"
                R"("duree_insufflations_s":5,"relais_s":120,)" +
                    source + R"(30,"article":null}})",
                "perte-connaissance null",
                "malaise null",
                R"(brulure {"genre":"minuterie","libelle":"Refroidissement","minimum_s":600,)"
                R"("conseille_s":1200,)" +
                    source + R"(45,"article":null}})",
                "plaie null",
                "traumatisme null",
                R"(saignement-nez {"genre":"minuterie","libelle":"Narines comprimées",)"
                R"("minimum_s":600,"conseille_s":600,)" +
                    source + R"(16,"article":null}})",
            }));
}

TEST(PremiersSecours, TheAnswerKeepsItsMemberOrderAndWritesEmptyListsAndNulls) {
  const Json j = france();
  auto cles = [](const Json& o) {
    std::vector<std::string> c;
    for (const auto& [k, v] : o.items()) c.push_back(k);
    return c;
  };
  EXPECT_EQ(cles(j), (std::vector<std::string>{"territoire", "fiches", "conseils"}));
  EXPECT_EQ(j["territoire"], "fr");
  EXPECT_EQ(cles(j["fiches"][0]),
            (std::vector<std::string>{"id", "titre", "signes", "gravite", "etapes", "outil",
                                      "sources_textes"}));
  // alerter, step 7: no precision, no link.
  EXPECT_EQ(json_compact(j["fiches"][0]["etapes"][6]),
            R"({"texte":"Si quelqu'un d'autre alerte : lui donner tous les éléments du message )"
            R"((le numéro d'où il appelle, ce qui s'est passé, le lieu le plus précis possible) )"
            R"(et vérifier qu'il les a bien en main avant qu'il appelle.","precisions":[],)"
            R"("source":{"document":"dgscgc-psc-2026","libelle":"DGSCGC, Premiers secours )"
            R"j(citoyen (2026)","page":12,"article":null},"suites":[]})j");
  // hemorragie, step 4: a link.
  EXPECT_EQ(json_compact(j["fiches"][1]["etapes"][3]["suites"]),
            R"([{"si":"Alerter les secours","fiche":"alerter"}])");
  EXPECT_EQ(cles(j["conseils"][0]), (std::vector<std::string>{"texte", "source", "source_publique"}));
  EXPECT_EQ(j["conseils"][1]["source_publique"]["editeur"], "Préfecture des Pyrénées-Atlantiques");
}

TEST(PremiersSecours, OnlyFranceHasASet) {
  for (auto t : {Territoire::EtatsUnis, Territoire::RoyaumeUni}) {
    auto jeu = jeu_premiers_secours(t);
    ASSERT_TRUE(jeu);
    EXPECT_EQ(*jeu, nullptr);
  }
  EXPECT_EQ(*jeu_premiers_secours(Territoire::France), &france());  // read once
}

// Every text object of the data file as stored, whatever the reader keeps.
std::vector<const Json*> textes_du_fichier(const Json& racine) {
  std::vector<const Json*> textes;
  const auto ajouter = [&](const Json& o) { textes.push_back(&o); };
  for (const Json& f : racine["fiches"]) {
    ajouter(f["signes"]);
    for (const Json& e : f["etapes"]) {
      ajouter(e);
      for (const Json& p : e["precisions"]) ajouter(p);
    }
  }
  for (const Json& c : racine["conseils"]) ajouter(c);
  return textes;
}

Json fichier_integre() {
  auto racine = lire_json(std::string_view(reinterpret_cast<const char*>(kavelo_jeu_premiers_secours),
                                           kavelo_jeu_premiers_secours_taille));
  EXPECT_TRUE(racine) << racine.error().texte();
  return racine ? *racine : Json();
}

TEST(PremiersSecours, EveryWrittenTextNamesItsPageWholeAndIsNeitherCutNorAPlaceholder) {
  const Json racine = fichier_integre();
  std::size_t rediges = 0;
  for (const Json* t : textes_du_fichier(racine)) {
    if ((*t)["origine"] != "redige") continue;
    ++rediges;
    const std::string texte = (*t)["texte"];
    SCOPED_TRACE(texte);
    EXPECT_FALSE(texte.ends_with("…"));
    for (const char* attente : {"[à rédiger]", "A_REDIGER", "TO_WRITE", "[to be written", "à venir"}) {
      EXPECT_EQ(texte.find(attente), std::string::npos) << attente;
    }
    ASSERT_TRUE(t->contains("source_publique"));
    const Json& source = (*t)["source_publique"];
    // An authority's https page, or the official document a copy reproduced,
    // named with its edition: never the copy's address.
    const std::string adresse = source.value("adresse", "");
    EXPECT_TRUE(adresse.starts_with("https://") || !source.value("edition", "").empty()) << adresse;
    EXPECT_FALSE(adresse.starts_with("https://") && source.contains("edition")) << adresse;
    EXPECT_FALSE(source.value("editeur", "").empty());
    EXPECT_FALSE(source.value("titre", "").empty());
    EXPECT_EQ(source.value("consulte_le", "").size(), 10u);
  }
  EXPECT_GT(rediges, 0u);
  // Each sheet answers the pages of its written texts.
  for (const auto& fiche : france().fiches) {
    for (const auto& s : fiche.sources_textes) {
      EXPECT_FALSE((s.adresse.empty() && s.edition.empty()) || s.editeur.empty() ||
                   s.titre.empty() || s.consulte_le.empty())
          << fiche.id;
    }
  }
}

TEST(PremiersSecours, NoTextGivesADose) {
  const auto& dose = motif_dose();
  const Json racine = fichier_integre();
  std::vector<std::string> textes;
  for (const Json* t : textes_du_fichier(racine)) textes.push_back((*t)["texte"]);
  for (const auto& t : textes) EXPECT_FALSE(dose.dans(t)) << t;
  // The pattern itself catches what it is for.
  EXPECT_TRUE(dose.dans(std::string("prendre 2 comprimés")));
  EXPECT_TRUE(dose.dans(std::string("1 comprimé par jour")));
  EXPECT_TRUE(dose.dans(std::string("5 mL d'eau de Javel")));
  EXPECT_FALSE(dose.dans(std::string("pendant 10 secondes au plus")));
}

// ------------------------------------------------------------- the reader

constexpr std::string_view kPage =
    R"({"adresse": "https://exemple.gouv.fr/secours/page", "editeur": "Ministère",
        "titre": "Page", "consulte_le": "2026-12-18"})";
constexpr std::string_view kAutrePage =
    R"({"adresse": "https://exemple.gouv.fr/autre", "editeur": "Agence", "titre": "Autre",
        "consulte_le": "2026-11-02"})";

// A step written from a page whose record is `source`.
std::string etape_redigee(std::string_view source) {
  return R"({"texte": "Phrase.", "origine": "redige", "source_publique": )" + std::string(source) +
         R"(, "page": 3, "precisions": [], "suites": []})";
}

// A small valid file; each case below changes one thing in it.
std::string fichier(std::string_view etape = R"({"texte": "Premiers mots", "origine": "a_completer",
     "page": 3, "precisions": [{"texte": "Entier.", "origine": "entier"}],
     "suites": [{"si": "Ça s'aggrave", "fiche": "b"}]})",
                    std::string_view outil = "null", std::string_view id_b = "b") {
  return R"({"territoire": "fr",
  "source": {"document": "doc", "libelle": "Doc"},
  "fiches": [
   {"id": "a", "titre": "A", "gravite": "vitale", "signes": {"texte": "S.", "origine": "entier"},
    "outil": )" +
         std::string(outil) + R"(, "etapes": [)" + std::string(etape) + R"(]},
   {"id": ")" +
         std::string(id_b) +
         R"(", "titre": "B", "gravite": "courante",
    "signes": {"texte": "Écrit d'après une page.", "origine": "redige", "source_publique": )" +
         std::string(kPage) + R"(},
    "outil": null, "etapes": [{"texte": "Fin.", "origine": "entier", "page": 1, "precisions": [
      {"texte": "Autre page.", "origine": "redige", "source_publique": )" +
         std::string(kAutrePage) + R"(},
      {"texte": "Même page.", "origine": "redige", "source_publique": )" +
         std::string(kPage) + R"(}],
    "suites": []}]}],
  "conseils": [{"texte": "Conseil.", "origine": "entier", "page": 2},
    {"texte": "Conseil écrit.", "origine": "redige", "page": 2, "source_publique": )" +
         std::string(kPage) + R"(}]})";
}

TEST(PremiersSecoursLecture, ASmallValidFileIsReadInOrder) {
  auto jeu = lire_jeu_premiers_secours(fichier());
  ASSERT_TRUE(jeu) << jeu.error().texte();
  ASSERT_EQ(jeu->fiches.size(), 2u);
  EXPECT_EQ(jeu->fiches[0].etapes[0].texte, "Premiers mots [à compléter]");
  EXPECT_EQ(jeu->fiches[0].etapes[0].source, (ReferenceSource{"doc", "Doc", 3, std::nullopt}));
  EXPECT_EQ(jeu->fiches[1].signes, "Écrit d'après une page.");
  EXPECT_EQ(jeu->conseils[0].source.page, 2);
  // A written tip keeps its page beside it; a whole one has none.
  EXPECT_FALSE(jeu->conseils[0].source_publique);
  EXPECT_EQ(jeu->conseils[1].source_publique,
            (SourcePublique{"https://exemple.gouv.fr/secours/page", "Ministère", "Page", "2026-12-18"}));
  // Each page once, in the order the texts first use it.
  EXPECT_TRUE(jeu->fiches[0].sources_textes.empty());
  EXPECT_EQ(jeu->fiches[1].sources_textes,
            (std::vector<SourcePublique>{
                {"https://exemple.gouv.fr/secours/page", "Ministère", "Page", "2026-12-18"},
                {"https://exemple.gouv.fr/autre", "Agence", "Autre", "2026-11-02"}}));
  EXPECT_EQ(json_compact(Json(jeu->fiches[1])["sources_textes"][1]),
            R"({"adresse":"https://exemple.gouv.fr/autre","editeur":"Agence","titre":"Autre",)"
            R"("consulte_le":"2026-11-02","edition":null})");
}

// An official document read through a copy is named with its edition, and
// answered with no address: the copy's site is never shown as the source.
TEST(PremiersSecoursLecture, ANamedDocumentIsAnsweredWithItsEditionAndNoAddress) {
  auto jeu = lire_jeu_premiers_secours(fichier(etape_redigee(
      R"({"editeur": "DGSCGC", "titre": "Recommandations PSC", "edition": "décembre 2023",
          "consulte_le": "2026-12-29"})")));
  ASSERT_TRUE(jeu) << jeu.error().texte();
  const SourcePublique& s = jeu->fiches[0].sources_textes.at(0);
  EXPECT_TRUE(s.document_nomme());
  EXPECT_EQ(json_compact(Json(jeu->fiches[0])["sources_textes"][0]),
            R"({"adresse":null,"editeur":"DGSCGC","titre":"Recommandations PSC",)"
            R"("consulte_le":"2026-12-29","edition":"décembre 2023"})");
}

TEST(PremiersSecoursLecture, AFaultyFileIsRefusedSayingWhere) {
  struct Cas {
    const char* nom;
    std::string texte;
    const char* attendu;
  };
  const std::vector<Cas> cas = {
      {"a text to complete ending with an ellipsis",
       fichier(R"({"texte": "Premiers mots …", "origine": "a_completer", "page": 3,
                   "precisions": [], "suites": []})"),
       "ne finit pas par « … »"},
      {"a text to complete given as a whole sentence",
       fichier(R"({"texte": "Premiers mots.", "origine": "a_completer", "page": 3,
                   "precisions": [], "suites": []})"),
       "un texte à compléter"},
      {"a text to complete carrying its own mark",
       fichier(R"({"texte": "Premiers mots [à compléter]", "origine": "a_completer", "page": 3,
                   "precisions": [], "suites": []})"),
       "un texte à compléter"},
      {"a whole text ending with an ellipsis",
       fichier(R"({"texte": "Premiers mots …", "origine": "entier", "page": 3, "precisions": [],
                   "suites": []})"),
       "ne finit pas par"},
      {"the former abridged origin",
       fichier(R"({"texte": "Premiers mots …", "origine": "abrege", "page": 3, "precisions": [],
                   "suites": []})"),
       "ne finit pas par"},
      {"written with no page",
       fichier(R"({"texte": "Phrase.", "origine": "redige", "page": 3, "precisions": [],
                   "suites": []})"),
       "« source_publique » manquante"},
      {"written and still cut",
       fichier(R"({"texte": "Premiers mots …", "origine": "redige", "source_publique": )" +
               std::string(kPage) + R"(, "page": 3, "precisions": [], "suites": []})"),
       "ne finit pas par"},
      {"a page without publisher",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "titre": "T",
                                 "consulte_le": "2026-12-18"})")),
       "source publique : clé « editeur » manquante"},
      {"a page with an empty title",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "editeur": "E",
                                 "titre": "", "consulte_le": "2026-12-18"})")),
       "« titre » doit être un texte non vide"},
      {"a site's home page",
       fichier(etape_redigee(R"({"adresse": "https://www.exemple.gouv.fr/", "editeur": "E",
                                 "titre": "T", "consulte_le": "2026-12-18"})")),
       "une page précise"},
      {"a site's home page without its slash",
       fichier(etape_redigee(R"({"adresse": "https://www.exemple.gouv.fr", "editeur": "E",
                                 "titre": "T", "consulte_le": "2026-12-18"})")),
       "une page précise"},
      {"an address that is not a web page",
       fichier(etape_redigee(R"({"adresse": "exemple.gouv.fr/p", "editeur": "E", "titre": "T",
                                 "consulte_le": "2026-12-18"})")),
       "une page précise"},
      {"a day read written another way",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "editeur": "E",
                                 "titre": "T", "consulte_le": "18/12/2026"})")),
       "AAAA-MM-JJ"},
      {"a day read that does not exist",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "editeur": "E",
                                 "titre": "T", "consulte_le": "2026-13-01"})")),
       "AAAA-MM-JJ"},
      {"a page over plain http",
       fichier(etape_redigee(R"({"adresse": "http://exemple.gouv.fr/p", "editeur": "E",
                                 "titre": "T", "consulte_le": "2026-12-18"})")),
       "doit être une page https"},
      {"neither an address nor an edition",
       fichier(etape_redigee(R"({"editeur": "E", "titre": "T", "consulte_le": "2026-12-18"})")),
       "son « edition »"},
      {"both an address and an edition",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "edition": "2023",
                                 "editeur": "E", "titre": "T", "consulte_le": "2026-12-18"})")),
       "pas les deux"},
      {"a named document with an empty edition",
       fichier(etape_redigee(R"({"edition": "", "editeur": "E", "titre": "T",
                                 "consulte_le": "2026-12-18"})")),
       "« edition » doit être un texte non vide"},
      {"a misspelt key in a page",
       fichier(etape_redigee(R"({"adresse": "https://exemple.gouv.fr/p", "editeur": "E",
                                 "titre": "T", "consulte": "2026-12-18"})")),
       "clé inconnue « consulte »"},
      {"a page beside a text that is not written from it",
       fichier(R"({"texte": "Phrase.", "origine": "entier", "source_publique": )" +
               std::string(kPage) + R"(, "page": 3, "precisions": [], "suites": []})"),
       "seul un texte rédigé"},
      {"the reviewer of the former wording",
       fichier(R"({"texte": "Phrase.", "origine": "document", "relecteur": "X", "page": 3,
                   "precisions": [], "suites": []})"),
       "clé inconnue « relecteur »"},
      {"an unknown origin",
       fichier(R"({"texte": "Phrase.", "origine": "memoire", "page": 3, "precisions": [],
                   "suites": []})"),
       "origine inconnue « memoire »"},
      {"a link to a sheet that is not there", fichier(R"({"texte": "P.",
         "origine": "entier", "page": 3, "precisions": [], "suites": [{"si": "X", "fiche": "z"}]})"),
       "mène à une fiche absente « z »"},
      {"a misspelt key", fichier(R"({"texte": "P.", "origine": "entier", "page": 3, "precision": [],
                   "suites": []})"),
       "clé inconnue « precision »"},
      {"a page of 0", fichier(R"({"texte": "P.", "origine": "entier", "page": 0, "precisions": [],
                   "suites": []})"),
       "« page » doit être un entier"},
      {"a page given as text",
       fichier(R"({"texte": "P.", "origine": "entier", "page": "3", "precisions": [],
                   "suites": []})"),
       "« page » doit être un entier"},
      {"twice the same id",
       fichier(R"({"texte": "P.", "origine": "entier",
         "page": 3, "precisions": [], "suites": []})",
               "null", "a"),
       "fiche « a » : id en double"},
      {"a timer whose minimum passes its advised time",
       fichier(R"({"texte": "P.", "origine": "entier", "page": 3, "precisions": [],
                   "suites": []})",
               R"({"genre": "minuterie", "libelle": "M", "minimum_s": 20, "conseille_s": 10,
                   "page": 4})"),
       "le minimum dépasse"},
      {"an unknown tool",
       fichier(R"({"texte": "P.", "origine": "entier", "page": 3, "precisions": [],
                   "suites": []})",
               R"({"genre": "chrono", "page": 4})"),
       "genre d'outil inconnu « chrono »"},
      {"a tip written with no page", [] {
         std::string f = fichier();
         const std::string conseil = R"({"texte": "Conseil.", "origine": "entier", "page": 2})";
         f.replace(f.find(conseil), conseil.size(),
                   R"({"texte": "Conseil.", "origine": "redige", "page": 2})");
         return f;
       }(),
       "conseil 1 : clé « source_publique » manquante"},
      {"not JSON", "{\"territoire\": ", "Fiches de premiers secours"},
  };
  for (const auto& c : cas) {
    auto jeu = lire_jeu_premiers_secours(c.texte);
    ASSERT_FALSE(jeu) << c.nom;
    EXPECT_NE(jeu.error().texte().find(c.attendu), std::string::npos)
        << c.nom << " : " << jeu.error().texte();
  }
}

}  // namespace
}  // namespace kavelo::moteur
