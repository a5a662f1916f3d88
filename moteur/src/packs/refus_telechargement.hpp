#pragma once
// The texts of a pack download, from the pack server or from another
// terminal, in both languages: the page reads them in its own. `adresse` is
// an address as requested, `chemin` a manifest path as written, `lieu` a
// path of the system; the HTTP client's and the decoder's own texts follow
// as they come.

#include <cstdint>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur::packs {

inline Refus refus_annulation() {
  return {"Téléchargement annulé : il reprendra là où il s'est arrêté.",
          "Download cancelled: it will resume where it stopped."};
}

// A failed request, after its address: the client's own text, which names
// the HTTP status when the server answered one.
inline Refus refus_requete(std::string_view adresse, const Erreur& cause) {
  const std::string a(adresse);
  return {a + " : " + message_erreur_commande(cause, false), a + ": " + message_erreur_commande(cause, true)};
}

inline Refus refus_plage(std::string_view adresse) {
  const std::string a(adresse);
  return {a + " : plage refusée (416), reprise depuis le début.",
          a + ": range refused (416), starting again from the beginning."};
}

inline Refus refus_trop_long(std::string_view adresse) {
  const std::string a(adresse);
  return {a + " : le serveur envoie plus que la taille annoncée par le manifeste.",
          a + ": the server sends more than the size the manifest gives."};
}

inline Refus refus_sans_contenu(std::string_view adresse) {
  const std::string a(adresse);
  return {a + " : réponse sans contenu", a + ": answer without content"};
}

inline Refus refus_incomplet(std::string_view adresse, std::uint64_t recus, std::uint64_t attendus) {
  const std::string a(adresse), r = std::to_string(recus), n = std::to_string(attendus);
  return {a + " : fichier incomplet (" + r + " octets sur " + n + ").",
          a + ": incomplete file (" + r + " bytes of " + n + ")."};
}

inline Refus refus_empreinte_part(std::string_view adresse) {
  const std::string a(adresse);
  return {a + " : empreinte SHA-256 incorrecte, fichier supprimé pour nouvel essai.",
          a + ": wrong SHA-256 digest, file deleted for a new attempt."};
}

// The decompression of a part's compressed copy `lieu` (`<file>.zst`); the
// decoder's and the system's texts come as they are, in both.
inline Refus refus_zstd(std::string_view lieu, const Refus& cause) {
  const std::string l(lieu);
  return {"décompression zstd de " + l + " : " + cause.francais, "zstd decompression of " + l + ": " + cause.anglais};
}
inline Refus refus_decodeur_indisponible() { return {"décodeur indisponible", "decoder unavailable"}; }
inline Refus refus_apres_trame() { return {"données après la fin de la trame", "data after the end of the frame"}; }
inline Refus refus_trame_incomplete() { return {"trame incomplète", "incomplete frame"}; }
inline Refus refus_decompresse_trop_grand(std::string_view lieu, std::uint64_t octets) {
  const std::string l(lieu), n = std::to_string(octets);
  return {l + " décompressé dépasse la taille annoncée (" + n + " octets).",
          l + " decompressed goes past the announced size (" + n + " bytes)."};
}
inline Refus refus_decompresse_incomplet(std::string_view lieu, std::uint64_t total, std::uint64_t octets) {
  const std::string l(lieu), t = std::to_string(total), n = std::to_string(octets);
  return {l + " décompressé incomplet (" + t + " octets sur " + n + ").",
          l + " decompressed is incomplete (" + t + " bytes of " + n + ")."};
}
inline Refus refus_decompresse_empreinte(std::string_view chemin) {
  const std::string c(chemin);
  return {c + " décompressé ne correspond pas à son empreinte.", c + " decompressed does not match its digest."};
}

// The compressed-copy index `zst.json`; the JSON reader's own texts follow
// under `contexte_index_zst_illisible` as they come.
inline Refus contexte_index_zst_illisible() { return {"zst.json illisible", "unreadable zst.json"}; }
inline Refus refus_index_zst_objet() { return {"zst.json illisible : objet attendu", "unreadable zst.json: object expected"}; }
inline Refus refus_entree_zst(std::string_view cle, const Refus& quoi) {
  const std::string c(cle);
  return {"zst.json, entrée " + c + " : " + quoi.francais, "zst.json, entry " + c + ": " + quoi.anglais};
}
inline Refus refus_entree_zst_longueur() { return {"un ou deux éléments attendus", "one or two elements expected"}; }
inline Refus refus_entree_zst_taille() { return {"taille invalide", "invalid size"}; }
inline Refus refus_entree_zst_empreinte() { return {"empreinte invalide", "invalid digest"}; }
inline Refus refus_entree_zst_forme() { return {"objet ou tableau attendu", "object or array expected"}; }
inline Refus refus_entree_zst_sans_taille() { return {"champ `octets` manquant", "missing field `octets`"}; }

// The checks before the slot is claimed; `nom` is the catalogue's name.
inline Refus refus_pas_encore_disponible(std::string_view nom) {
  const std::string n(nom);
  return {"« " + n + " » n'est pas encore disponible.", "“" + n + "” is not available yet."};
}
inline Refus refus_offre_groupee(std::string_view nom) {
  const std::string n(nom);
  return {"« " + n + " » est une offre groupée : téléchargez un à un les packs qu'elle débloque.",
          "“" + n + "” is a bundle: download the packs it unlocks one by one."};
}
inline Refus refus_pack_fonction(std::string_view nom) {
  const std::string n(nom);
  return {"« " + n + " » n'a rien à télécharger : il débloque une fonction de Kavelo.",
          "“" + n + "” has nothing to download: it unlocks a feature of Kavelo."};
}
inline Refus refus_sans_serveur() {
  return {"Aucun serveur de packs n'est encore en service. Un pack copié sur carte microSD ou clé USB s'installe "
          "depuis Paramètres, Mises à jour.",
          "No pack server is in service yet. A pack copied to a microSD card or a USB drive is installed from "
          "Settings, Updates."};
}
inline Refus refus_sans_serveur_estimation() {
  return {"Aucun serveur de packs n'est encore en service.", "No pack server is in service yet."};
}
inline Refus refus_creneau_pris(std::string_view id) {
  const std::string i(id);
  return {"Un autre pack est en cours de téléchargement (" + i + ").", "Another pack is being downloaded (" + i + ")."};
}
inline Refus refus_pack_inconnu(std::string_view id) {
  const std::string i(id);
  return {"pack inconnu : " + i, "unknown pack: " + i};
}

// The manifest and its signature, from the pack server.
inline Refus contexte_lecture_manifeste_pack() { return {"lecture du manifeste du pack", "reading the pack's manifest"}; }
inline Refus contexte_manifeste_pack_illisible() { return {"manifeste du pack illisible", "unreadable pack manifest"}; }
inline Refus refus_signature_pack() {
  return {"La signature du pack est invalide : il a été modifié ou ne vient pas de l'éditeur.",
          "The pack's signature is invalid: it was changed or does not come from the publisher."};
}
inline Refus refus_pack_non_signe() {
  return {"Le pack publié sur le serveur n'est pas signé : téléchargement refusé.",
          "The pack published on the server is not signed: download refused."};
}

// The same, for a pack offered by another terminal of the group.
inline Refus refus_pack_offert_non_signe(std::string_view indicatif) {
  const std::string i(indicatif);
  return {"Le pack offert par " + i + " n'est pas signé : réception refusée.",
          "The pack offered by " + i + " is not signed: receipt refused."};
}
inline Refus refus_signature_pack_offert(std::string_view indicatif) {
  const std::string i(indicatif);
  return {"La signature du pack offert par " + i +
              " est invalide : il a été modifié ou ne vient pas de l'éditeur. Réception refusée.",
          "The signature of the pack offered by " + i +
              " is invalid: it was changed or does not come from the publisher. Receipt refused."};
}

// The storage place.
inline Refus refus_carte_absente(std::string_view lieu) {
  const std::string l(lieu);
  return {"La carte microSD choisie pour les packs est absente (" + l +
              "). Insérez-la, ou choisissez la mémoire interne dans Packs et terminaux.",
          "The microSD card chosen for packs is missing (" + l +
              "). Insert it, or choose the internal memory in Packs and terminals."};
}
inline Refus refus_import_ordinateur() {
  return {"Sur ordinateur, un pack copié sur un disque s'installe depuis Paramètres, Mises à jour.",
          "On a computer, a pack copied to a disk is installed from Settings, Updates."};
}

}  // namespace kavelo::moteur::packs
