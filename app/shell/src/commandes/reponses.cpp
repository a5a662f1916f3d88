#include "commandes/reponses.hpp"

namespace kavelo::app {

std::string entier_en_texte(std::int64_t valeur) {
  // Work on the unsigned magnitude so that the smallest integer has a negation.
  const bool negatif = valeur < 0;
  std::uint64_t absolu =
      negatif ? 0 - static_cast<std::uint64_t>(valeur) : static_cast<std::uint64_t>(valeur);
  char tampon[21];
  char* fin = tampon + sizeof tampon;
  char* p = fin;
  do {
    *--p = static_cast<char>('0' + absolu % 10);
    absolu /= 10;
  } while (absolu != 0);
  if (negatif) *--p = '-';
  return std::string(p, fin);
}

void rejeter(RequetePage& requete, const Erreur& erreur) {
  requete.canal.rejet(message_erreur_commande(erreur, anglais()));
}

void repondre_null(RequetePage& requete) {
  requete.canal.succes_json("null");
}

void repondre_json(RequetePage& requete, const Json& valeur) {
  requete.canal.succes_json(json_compact(valeur));
}

void repondre_entier(RequetePage& requete, const Resultat<std::int64_t>& resultat) {
  if (!resultat) return rejeter(requete, resultat.error());
  requete.canal.succes_json(entier_en_texte(*resultat));
}

void repondre_vide(RequetePage& requete, const Resultat<void>& resultat) {
  if (!resultat) return rejeter(requete, resultat.error());
  repondre_null(requete);
}

void repondre_texte_json(RequetePage& requete, const Resultat<std::string>& resultat) {
  if (!resultat) return rejeter(requete, resultat.error());
  requete.canal.succes_json(*resultat);
}

}  // namespace kavelo::app
