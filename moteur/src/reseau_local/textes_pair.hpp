#pragma once
// The fixed texts of the sessions between this system's devices (the
// household sync, the file transfers of a radio group), in both languages.
// A device writes its peer a session's failure in French, the protocols'
// language, which older devices show as it comes; the reader gives the
// page the English of every part of it this system writes.

#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo::moteur::reseau_local {

struct TexteSession {
  std::string_view francais;
  std::string_view anglais;
  Refus refus() const { return {std::string(francais), std::string(anglais)}; }
  // With what follows it in both (a number, a frame as shown).
  Refus refus(std::string_view suite) const {
    return {std::string(francais) + std::string(suite), std::string(anglais) + std::string(suite)};
  }
};

namespace texte_session {
// The household sync.
inline constexpr TexteSession kCoupee{"connexion coupée par l'autre appareil",
                                      "connection cut by the other device"};
inline constexpr TexteSession kFinFlux{"fin du flux", "end of the stream"};
inline constexpr TexteSession kLongueurAlteree{"trame altérée : connexion coupée",
                                               "altered frame: connection cut"};
inline constexpr TexteSession kAlteree{
    "trame altérée ou chiffrée avec une autre clé : connexion coupée",
    "frame altered or encrypted with another key: connection cut"};
inline constexpr TexteSession kTrameVide{"trame vide", "empty frame"};
inline constexpr TexteSession kSynchroArretee{"synchronisation arrêtée", "sync stopped"};
inline constexpr TexteSession kDonneesTronquees{"données de synchronisation tronquées",
                                                "sync data cut short"};
inline constexpr TexteSession kEntierTropLong{
    "entier trop long dans les données de synchronisation", "integer too long in the sync data"};
inline constexpr TexteSession kTexteNonUtf8{"texte non UTF-8 dans les données de synchronisation",
                                            "text that is not UTF-8 in the sync data"};
inline constexpr TexteSession kUidNonTexte{
    "registre de synchronisation : uid qui n'est pas un texte",
    "sync register: a uid that is not a text"};
inline constexpr TexteSession kValeurAutreType{
    "registre de synchronisation : valeur d'un autre type",
    "sync register: a value of another type"};
inline constexpr TexteSession kAucuneColonne{"aucune colonne connue dans la ligne reçue",
                                             "no known column in the row received"};
// Followed by the frame or the value.
inline constexpr TexteSession kSommaireAttendu{"sommaire attendu, reçu ",
                                               "summary expected, received "};
inline constexpr TexteSession kFinAttendue{"fin attendue, reçu ", "end expected, received "};
inline constexpr TexteSession kTrameInattendue{"trame inattendue : ", "unexpected frame: "};
inline constexpr TexteSession kTrameInconnue{"trame du foyer inconnue : ",
                                             "unknown household frame: "};
inline constexpr TexteSession kValeurInconnue{"valeur de synchronisation inconnue : ",
                                              "unknown sync value: "};
// Before the text the other device sent.
inline constexpr TexteSession kAutreAppareil{"l'autre appareil : ", "the other device: "};

// The file transfers: what a server sends, and the closed or altered
// connection as the frame reader says it.
inline constexpr TexteSession kTerminalAbsent{
    "Terminal absent du Wi-Fi local de ce poste : connexion refusée.",
    "Terminal absent from this station's local Wi-Fi: connection refused."};
inline constexpr TexteSession kEnvoiArrete{"Envoi arrêté par l'autre terminal.",
                                           "Sending stopped by the other terminal."};
inline constexpr TexteSession kFichierPlusPartage{"Ce fichier n'est plus partagé.",
                                                  "This file is no longer shared."};
inline constexpr TexteSession kPackPlusOffert{"Ce pack n'est plus offert.",
                                              "This pack is no longer offered."};
inline constexpr TexteSession kPosteArrete{"poste arrêté", "station stopped"};
inline constexpr TexteSession kFermeeTerminal{"connexion fermée par l'autre terminal",
                                              "connection closed by the other terminal"};
inline constexpr TexteSession kBlocAltere{
    "bloc altéré ou chiffré avec une autre clé : connexion coupée",
    "block altered or encrypted with another key: connection cut"};
// After a file's path.
inline constexpr TexteSession kRepriseAuDela{" : reprise au-delà de la fin du fichier.",
                                             ": resuming past the end of the file."};
inline constexpr TexteSession kRaccourci{" a raccourci pendant l'envoi.",
                                         " got shorter while being sent."};
inline constexpr TexteSession kHorsDuPack{" ne fait pas partie du pack.",
                                          " is not part of the pack."};
inline constexpr TexteSession kIllisibleChez{" illisible chez ce terminal",
                                             " unreadable on that terminal"};
// The radio library's reader of the transfer frames, followed by a number.
inline constexpr TexteSession kTrameTransfertInconnue{"trame de transfert inconnue : ",
                                                      "unknown transfer frame: "};
inline constexpr TexteSession kGenreOffreInconnu{"genre d'offre inconnu : ",
                                                 "unknown kind of offer: "};
}  // namespace texte_session

// A text a peer sent: each of its causes (joined by ": ") that this system
// writes, in both languages, the others as they came; none when it holds
// no such cause.
std::optional<Refus> refus_texte_pair(std::string_view texte);

// A failure whose one cause is a peer's plain text (as the transfer frames'
// reader gives it), with that text in both languages when it is known.
Erreur erreur_du_pair(Erreur erreur);

}  // namespace kavelo::moteur::reseau_local
