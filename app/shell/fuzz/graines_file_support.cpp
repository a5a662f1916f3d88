// Writes the starting corpus of the support queue fuzzing (queues as the
// program writes them, records as arrays, the motif as an object, and the
// faults the reader refuses) and its dictionary, into the folder given as
// the only argument.

#include <string>
#include <vector>

#include "graines_commun.hpp"

#include "support/message_support.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::app;
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  Message m;
  m.id = "0123456789abcdef";
  m.ecrit_le = 1767225600;
  m.motif = MotifSupport::bug;
  m.objet = "Carte vide";
  m.message = "La carte reste blanche après l'import.";
  m.email = "a@b.c";
  m.version = "0.1.63";
  m.systeme = "linux x86_64";
  m.langue = "en-GB";
  Message refuse = m;
  refuse.refus = "Adresse refusée";
  refuse.email.reset();
  const std::vector<std::string> textes = {
      texte_file_support({m}),
      texte_file_support({m, refuse}),
      "[]",
      R"([["a",5,"contenu","o","m",null,null,null,null]])",
      R"([["a",5,{"fonctionnalite":null},"o","m",null,null,null,null,"non"]])",
      R"([{"id":"a","ecrit_le":5,"motif":"contact","objet":"o","message":"m","inconnu":{"x":[1]}}])",
      R"([{"id":"a","ecrit_le":5,"motif":"Contact","objet":"o","message":"m"}])",
      R"([{"id":"a","ecrit_le":-5,"motif":"bug","objet":"o","message":"m"}])",
      R"([{"id":"a","id":"b","ecrit_le":5,"motif":"bug","objet":"o","message":"m"}])",
  };
  kavelo::graines::ecrire_cas(dossier, textes);
  kavelo::graines::ecrire_dictionnaire(dossier, "file_support", {"\"id\"", "\"ecrit_le\"", "\"motif\"", "\"objet\"", "\"message\"",
                          "\"email\"", "\"version\"", "\"systeme\"", "\"langue\"", "\"refus\"",
                          "\"contact\"", "\"fonctionnalite\"", "\"bug\"", "\"contenu\"", "null", "[", "]",
                          "{", "}"});
  return 0;
}
