// Writes the starting corpus of the registry reader's fuzzing: registries
// as the library content and the household's backup hold them (columns in
// any order, quoted fields with commas, quotes and line breaks, CR LF, a
// byte order mark, a missing column, a cut quote).

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string entete =
      "id,titre,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification,fichier,"
      "remarques\n";
  kavelo::graines::ecrire_cas(
      dossier,
      {
          entete + "guide-eau,Guide de l'eau,eau,fr,Ministère,2024,Licence Ouverte,,oui,https://exemple.fr,"
                   "2026-01-02,guide-eau.pdf,\n",
          "\xEF\xBB\xBF" + entete + "a,\"Titre, avec virgule\",d,fr,e,,l,c,non,u,2026,,\"Dit \"\"oui\"\"\nsur deux lignes\"\r\n",
          "titre,id,remarques,domaine,langue,editeur,edition,licence,conditions,redistribuable,url,date_verification\r\n"
          "T,x,-1 formule =A1,d,fr,e,,l,c,oui,u,2026\r\n",
          // Found by this target: fields a spreadsheet would take for
          // formulas came back from a rewrite with a quote before them.
          entete + "perso-notes,=SOMME(A1),foyer,fr,,,,,,,,import-personnel/perso-notes.txt,@remarque\n",
          "id,titre\nx,y\n",
          entete + "a,\"b",
      });
  return 0;
}
