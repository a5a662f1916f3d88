#include "reactions/consignes_depart.hpp"

#include <vector>

namespace kavelo::moteur {

std::string_view mot_depart(Depart depart) {
  switch (depart) {
    case Depart::Rester:
      return "rester";
    case Depart::PartirVite:
      return "partir-vite";
    case Depart::PartirTroisJours:
      return "partir-trois-jours";
  }
  return "rester";
}

std::optional<Depart> depart_du_mot(std::string_view mot) {
  for (Depart d : {Depart::Rester, Depart::PartirVite, Depart::PartirTroisJours}) {
    if (mot_depart(d) == mot) return d;
  }
  return std::nullopt;
}

std::string consignes_depart_abri(Territoire territoire, Depart depart, bool enfants, bool animaux,
                                  bool appartement) {
  const bool partir = depart != Depart::Rester;
  std::vector<std::string_view> etapes;
  switch (territoire) {
    case Territoire::France:
      if (partir) {
        etapes = {
            "écouter la radio",
            "prendre le kit d'urgence",
            "couper le gaz, l'eau et l'électricité",
            "fermer à clé",
            "suivre l'itinéraire prévu sans jamais traverser le danger",
            "au dernier moment, emporter le téléphone et son chargeur, les médicaments propres "
            "à une maladie, les papiers d'identité et un moyen de paiement",
        };
      } else {
        etapes = {
            "écouter la radio",
            "couper le gaz et l'électricité si c'est sans danger",
            "prendre le kit d'urgence, gagner la pièce choisie, la fermer et la calfeutrer si "
            "l'air est pollué",
            "ne téléphoner qu'en cas d'urgence vitale",
        };
      }
      if (appartement) etapes.push_back("prendre l'escalier, jamais l'ascenseur");
      if (enfants) {
        etapes.push_back(
            "ne pas aller chercher les enfants à l'école : les enseignants les gardent à l'abri");
      }
      if (partir && animaux) {
        etapes.push_back(
            "animaux : les emmener avec leur carnet de santé, sinon les laisser à l'abri, en "
            "hauteur, avec de l'eau et de la nourriture");
      }
      break;
    case Territoire::EtatsUnis:
      if (partir) {
        etapes.push_back("leave immediately when told to evacuate, with the go-bag");
        if (animaux) etapes.push_back("take the pets");
        etapes.push_back(
            "if there is time: tell the out-of-state contact, close and lock doors and windows, "
            "unplug small appliances, leave a note saying when you left and where you are "
            "going, and wear sturdy shoes and long sleeves");
        etapes.push_back(
            "shut off water, gas and electricity only if the home is damaged and you are told to");
        etapes.push_back(
            "follow the recommended routes without shortcuts, and never drive into flooded areas");
        etapes.push_back("check on neighbors who may need a ride");
      } else {
        etapes.push_back("size up the situation and check for immediate danger");
        etapes.push_back("turn to the radio or phone for official instructions");
        if (animaux) etapes.push_back("bring the family and pets inside");
        etapes.push_back(
            "go to an interior room away from windows, doors and flood waters, with the "
            "emergency kit");
        etapes.push_back(
            "if the air is contaminated, close windows and vents, turn off fans and air "
            "conditioning, and seal the room with plastic sheeting and duct tape");
        etapes.push_back("call 911 only for an emergency, otherwise text");
      }
      break;
    case Territoire::RoyaumeUni:
      if (partir) {
        etapes = {
            "call 999 if anyone is in immediate danger",
            "follow the advice of the emergency services and the council, including any "
            "instruction to evacuate",
            "take the grab bag",
            "check on neighbours who live alone or need extra help, if it is safe",
        };
      } else {
        etapes = {
            "call 999 if anyone is in immediate danger",
            "follow the instructions of the Emergency Alert",
            "go in, stay in, tune in",
            "check on neighbours who live alone or need extra help, if it is safe",
            "do not go to the scene of the emergency to help",
        };
      }
      break;
  }
  const std::string_view separateur = territoire == Territoire::France ? " ; " : "; ";
  std::string texte;
  for (std::string_view e : etapes) {
    if (!texte.empty()) texte += separateur;
    texte += e;
  }
  return texte + ".";
}

}  // namespace kavelo::moteur
