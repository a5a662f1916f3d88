#include "preparation/notes_fiches.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const NoteFiche& note) {
  json = Json::object();
  json["numero"] = note.numero;
  json["texte"] = note.texte;
}

Resultat<NoteFiche> ligne_note_fiche(const Requete& ligne) {
  if (ligne.genre(0) != GenreSql::Entier || ligne.genre(1) != GenreSql::Texte) {
    return echec(Erreur("note de fiche : colonne d'un type inattendu"));
  }
  auto texte = ligne.texte_utf8(1);
  if (!texte) return echec(std::move(texte.error()));
  return NoteFiche{ligne.entier(0), std::move(*texte)};
}

Resultat<std::vector<NoteFiche>> lister_notes_fiches(Base& base, std::string_view document) {
  auto requete =
      base.preparer("SELECT numero, texte FROM notes_fiches WHERE document = ?1 ORDER BY numero");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, document);
  return requete->lire_lignes(ligne_note_fiche);
}

Resultat<void> noter_fiche(Base& base, std::string_view document, std::int64_t numero,
                           std::string_view texte) {
  if (numero <= 0 || rogner_blancs(document).empty()) {
    const std::string cle = std::string(document) + " " + std::to_string(numero);
    return echec(Refus{"Fiche inconnue : " + cle, "Unknown guide: " + cle});
  }
  const std::string_view note = rogner_blancs(texte);
  if (nombre_caracteres(note) > kNoteFicheMax) {
    const std::string limite = std::to_string(kNoteFicheMax);
    return echec(Refus{"La note dépasse " + limite + " caractères.",
                       "The note is longer than " + limite + " characters."});
  }
  if (note.empty()) {
    auto requete = base.preparer("DELETE FROM notes_fiches WHERE document = ?1 AND numero = ?2");
    if (!requete) return echec(std::move(requete.error()));
    return requete->lier(1, document).lier(2, numero).executer();
  }
  // The WHERE keeps an identical text from firing the update triggers.
  auto requete = base.preparer(
      "INSERT INTO notes_fiches (document, numero, texte) VALUES (?1, ?2, ?3)\n"
      "ON CONFLICT (document, numero) DO UPDATE SET texte = excluded.texte "
      "WHERE notes_fiches.texte IS NOT excluded.texte");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, document).lier(2, numero).lier(3, note).executer();
}

}  // namespace kavelo::moteur
