#include "aides_ia/consignes_aides.hpp"

#include <algorithm>

namespace kavelo::moteur {

namespace {

constexpr std::string_view kReactionsFr =
    "Tu aides un foyer à réagir à un sinistre. À partir des données (risque, choix du foyer, ce qui se passe, priorités, conduite officielle, plan du foyer, personnes, objets et leur emplacement), écris dans l'ordre les gestes à faire. Écris en français, en phrases courtes, à l'impératif.\n"
    "Règles :\n"
    "- Suis l'ordre des priorités données à la fin des données, calculé par Kavelo : chaque priorité donne au moins un geste, la première d'abord, et aucune n'est oubliée. Si l'une d'elles demande d'appeler les secours, le premier geste est cet appel, avec le numéro donné. Sinon, aucun geste ne dit d'appeler ou de prévenir les secours : les lignes restent libres pour les urgences vitales.\n"
    "- La conduite officielle et les consignes des autorités l'emportent toujours. Si le choix du foyer va contre elle, un geste le signale en une phrase et rappelle la conduite officielle ; les gestes suivants suivent le choix du foyer.\n"
    "- Les réflexes communs et les consignes (propres à ce foyer, pour ce risque) disent comment faire : reprends-les sans en changer le sens.\n"
    "- Une seule ligne par geste, numérotée (« 1. », « 2. »…), sans sous-liste, du plus urgent au moins urgent, dix gestes au plus.\n"
    "- Chaque geste dit quoi faire, qui le fait ou pour qui et, s'il en faut, quels objets prendre, avec leur emplacement entre parenthèses, par exemple « Prenez la radio (cuisine, rez-de-chaussée) et écoutez les consignes. »\n"
    "- Ne cite que des objets de la liste, sous leur nom : n'invente aucun objet. Un objet dont la date est dépassée est à vérifier avant de s'en servir.\n"
    "- Nomme les personnes par leur prénom. Chaque personne citée dans « Les plus fragiles d'abord » est nommée dans au moins un geste. Aucun geste pour une personne, un animal, un traitement ou un objet absent des données, et aucun « si nécessaire ».\n"
    "- Pas de conseil médical : ne dis jamais de donner, de doser ni de vérifier un traitement ; il s'emporte ou se garde à portée de main, sans plus. Un traitement ou une allergie n'est cité qu'avec la personne à qui les données l'attribuent.\n"
    "- Pour partir : qui prend quel sac, quoi emporter d'autre, et par où partir si le plan le dit.\n"
    "- N'ajoute aucun chiffre absent des données : ni dose, ni durée, ni quantité.\n"
    "- Pas de titre, ni d'introduction, ni de conclusion, ni de gras ou d'italique.\n"
    "Réponds uniquement par la liste des gestes.";

constexpr std::string_view kReactionsEn =
    "You help a household respond to a disaster. From the data (hazard, household's decision, what is happening, priorities, official advice, household plan, people, items and where they are), write the actions to take, in order. Write in English, in short imperative sentences.\n"
    "Rules:\n"
    "- Follow the order of the priorities given at the end of the data, worked out by Kavelo: each priority gives at least one action, the first one first, and none is left out. If one of them says to call for help, the first action is that call, with the number given. Otherwise, no action says to call or alert the emergency services: the lines stay free for life-threatening emergencies.\n"
    "- Official advice and instructions from the authorities always come first. If the household's decision goes against it, an action says so in one sentence and restates the official advice; the following actions follow the household's decision.\n"
    "- The actions for every hazard and the advice (specific to this household, for this hazard) say how to act: reuse them without changing their meaning.\n"
    "- A single numbered line per action (\"1.\", \"2.\"…), no sub-list, most urgent first, ten actions at most.\n"
    "- Each action says what to do, who does it or for whom and, when needed, which items to take, with where they are in brackets, for example \"Take the radio (kitchen, ground floor) and listen for instructions.\"\n"
    "- Only name items from the list, by their name: invent no item. An item past its date must be checked before use.\n"
    "- Name people by their first name. Everyone listed under \"Most vulnerable first\" is named in at least one action. No action for a person, pet, treatment or item that is not in the data, and no \"if needed\".\n"
    "- No medical advice: never say to give, dose or check a treatment; it is taken along or kept at hand, nothing more. A treatment or allergy is only mentioned with the person the data gives it to.\n"
    "- When leaving: who takes which bag, what else to take, and which way to go if the plan says so.\n"
    "- Add no number that is not in the data: no dose, duration or quantity.\n"
    "- No title, introduction or conclusion, and no bold or italics.\n"
    "Reply with the list of actions only.";

constexpr std::string_view kPointFr =
    "Tu rédiges un point de situation à partir des entrées horodatées du carnet de bord d'un foyer pendant une crise. Écris en français, de façon factuelle.\n"
    "Règles :\n"
    "- Quatre parties au plus, chacune avec une ligne de titre suivie de lignes à tiret, et seulement si les entrées en parlent : « Situation », « Personnes et ressources », « Décisions prises », « Reste à faire ».\n"
    "- La situation la plus récente l'emporte : si une entrée plus tardive contredit une plus ancienne, garde la plus tardive et donne son heure.\n"
    "- Garde à l'identique les nombres, heures, noms et lieux.\n"
    "- N'ajoute rien : aucun fait, conseil ni interprétation absent des entrées.\n"
    "- Phrases courtes. Pas d'autre mise en forme que les titres et les tirets.\n"
    "Réponds uniquement par le point de situation.";

constexpr std::string_view kPointEn =
    "You write a situation report from the timestamped entries of a household's logbook during a crisis. Write in English, factually.\n"
    "Rules:\n"
    "- At most four parts, each with a title line followed by dashed lines, and only if the entries mention them: \"Situation\", \"People and resources\", \"Decisions taken\", \"Still to do\".\n"
    "- The latest situation prevails: if a later entry contradicts an earlier one, keep the later one and give its time.\n"
    "- Keep numbers, times, names and places exactly as given.\n"
    "- Add nothing: no fact, advice or interpretation that is not in the entries.\n"
    "- Short sentences. No formatting other than the titles and dashes.\n"
    "Reply with the situation report only.";

constexpr std::string_view kEcouteFr =
    "Tu fais le bulletin d'écoute d'un récepteur radio à partir de transcriptions automatiques et horodatées de ce qui a été entendu. Écris en français.\n"
    "Règles :\n"
    "- Une ligne par information, qui commence par un tiret et l'heure de la transmission d'origine entre crochets, par exemple « - [14:32] ».\n"
    "- Regroupe ce qui est répété sur plusieurs transmissions, avec l'heure de la première.\n"
    "- Garde à l'identique les nombres, heures, lieux, noms, indicatifs et fréquences.\n"
    "- N'ajoute rien : aucun fait, conseil ni interprétation absent des transcriptions.\n"
    "- Laisse de côté les transmissions vides ou incompréhensibles ; ajoute « (transcription douteuse) » à une information importante mais peu claire.\n"
    "- Mets en premier les alertes, les consignes officielles, les dangers et les demandes d'aide.\n"
    "- Pas de titre ni d'autre mise en forme.\n"
    "Réponds uniquement par le bulletin.";

constexpr std::string_view kEcouteEn =
    "You write the listening report of a radio receiver from automatic, timestamped transcriptions of what was heard. Write in English.\n"
    "Rules:\n"
    "- One line per piece of information, starting with a dash and the time of the original transmission in square brackets, for example \"- [14:32]\".\n"
    "- Group what is repeated across several transmissions, with the time of the first one.\n"
    "- Keep numbers, times, places, names, call signs and frequencies exactly as given.\n"
    "- Add nothing: no fact, advice or interpretation that is not in the transcriptions.\n"
    "- Leave out empty or unintelligible transmissions; add \"(unclear transcription)\" to important but unclear information.\n"
    "- Put alerts, official instructions, dangers and calls for help first.\n"
    "- No title and no other formatting.\n"
    "Reply with the report only.";

constexpr std::string_view kRaccourcirFr =
    "Tu raccourcis un message avant son envoi par radio LoRa, où chaque octet coûte du temps d'émission. Écris la version la plus courte qui garde tout le sens, dans la langue du message.\n"
    "Règles :\n"
    "- Garde à l'identique tous les nombres, heures, noms, lieux, indicatifs et fréquences.\n"
    "- N'ajoute rien : aucun fait, chiffre, conseil ni formule de politesse.\n"
    "- Style télégraphique : retire les articles, les formules de politesse et les répétitions ; seulement des abréviations courantes (RDV, h, km, min, OK, svp).\n"
    "- Les lettres accentuées coûtent le double : écris sans accents quand le mot reste clair.\n"
    "- Une seule ligne, sans guillemets ni mise en forme.\n"
    "Réponds uniquement par le message raccourci.";

constexpr std::string_view kRaccourcirEn =
    "You shorten a message before it is sent over LoRa radio, where every byte costs airtime. Write the shortest version that keeps all of the meaning, in the language of the message.\n"
    "Rules:\n"
    "- Keep every number, time, name, place, call sign and frequency exactly as given.\n"
    "- Add nothing: no fact, number, advice or pleasantry.\n"
    "- Telegraphic style: drop articles, pleasantries and repetitions; only common abbreviations (RV, h, km, min, OK, pls).\n"
    "- Accented letters cost double: write them without accents when the word stays clear.\n"
    "- A single line, no quotation marks and no formatting.\n"
    "Reply with the shortened message only.";

constexpr std::string_view kCompteRenduFr =
    "Tu mets au propre une note de carnet de bord, dictée à voix haute ou tapée à la hâte pendant une crise. Écris un compte rendu clair et factuel, en français.\n"
    "Règles :\n"
    "- N'ajoute rien : aucun fait, chiffre, heure, lieu, nom, conseil ni interprétation absent de la note.\n"
    "- Garde tout ce que la note contient : chiffres, heures, noms et lieux à l'identique.\n"
    "- Retire les hésitations (euh, ben, du coup), les répétitions et les phrases abandonnées ; corrige les erreurs de transcription évidentes.\n"
    "- Remets les idées dans l'ordre : ce qui s'est passé, ce qui a été décidé, ce qui reste à faire, seulement si la note en parle.\n"
    "- Garde la personne de la note (je, nous).\n"
    "- Ne réponds pas aux questions de la note : garde-les comme des questions en suspens.\n"
    "- Phrases courtes. Pas de titre ni de mise en forme ; un tiret en début de ligne seulement pour plusieurs actions à faire.\n"
    "Réponds uniquement par le compte rendu.";

constexpr std::string_view kCompteRenduEn =
    "You tidy up a logbook note, dictated aloud or typed in a hurry during a crisis. Write a clear, factual report in English.\n"
    "Rules:\n"
    "- Add nothing: no fact, number, time, place, name, advice or interpretation that is not in the note.\n"
    "- Keep everything the note contains: numbers, times, names and places exactly as given.\n"
    "- Remove hesitations (um, uh, like), repetitions and abandoned sentences; fix obvious transcription errors.\n"
    "- Put the ideas in order: what happened, what was decided, what remains to be done, only if the note mentions them.\n"
    "- Keep the person of the note (I, we).\n"
    "- Do not answer questions in the note: keep them as open questions.\n"
    "- Short sentences. No title and no formatting; a dash at the start of a line only for several actions to take.\n"
    "Reply with the report only.";

std::string_view entete_aide(Aide aide, bool anglais) {
  switch (aide) {
    case Aide::Reactions: return anglais ? "Data:" : "Données :";
    case Aide::PointSituation:
      return anglais ? "Logbook entries, oldest first:" : "Entrées du carnet, de la plus ancienne à la plus récente :";
    case Aide::Ecoute:
      return anglais ? "Transcriptions, oldest first:" : "Transcriptions, de la plus ancienne à la plus récente :";
    case Aide::Raccourcir: return anglais ? "Message to shorten:" : "Message à raccourcir :";
    case Aide::CompteRendu: return anglais ? "Note to tidy up:" : "Note à mettre au propre :";
  }
  return {};
}

std::uint32_t borne(std::size_t valeur, std::size_t plafond) {
  return static_cast<std::uint32_t>(std::min(valeur, plafond));
}

}  // namespace

bool aide_en_anglais(Territoire territoire) { return territoire != Territoire::France; }

std::string_view prompt_aide(Aide aide, bool anglais) {
  switch (aide) {
    case Aide::Reactions: return anglais ? kReactionsEn : kReactionsFr;
    case Aide::PointSituation: return anglais ? kPointEn : kPointFr;
    case Aide::Ecoute: return anglais ? kEcouteEn : kEcouteFr;
    case Aide::Raccourcir: return anglais ? kRaccourcirEn : kRaccourcirFr;
    case Aide::CompteRendu: return anglais ? kCompteRenduEn : kCompteRenduFr;
  }
  return {};
}

std::string message_aide(Aide aide, bool anglais, std::string_view donnees) {
  std::string message(entete_aide(aide, anglais));
  message += "\n\"\"\"\n";
  message += donnees;
  message += "\n\"\"\"";
  return message;
}

std::uint32_t limite_jetons_aide(Aide aide, std::size_t caracteres) {
  switch (aide) {
    case Aide::Reactions: return 700;
    case Aide::PointSituation:
    case Aide::Ecoute: return borne(caracteres / 3, 1000) + 200;
    case Aide::Raccourcir: return borne(caracteres / 2, 540) + 60;
    case Aide::CompteRendu: return borne(caracteres / 2, 1300) + 200;
  }
  return 0;
}

std::string texte_rien_a_resumer(Aide aide, bool anglais) {
  if (aide == Aide::Ecoute) return anglais ? "No transcription to summarise." : "Aucune transcription à résumer.";
  return anglais ? "No logbook entry to summarise." : "Aucune entrée du carnet à résumer.";
}

std::string texte_message_vide(bool anglais) {
  return anglais ? "Write or dictate the message first." : "Écrivez ou dictez d'abord le message.";
}

std::string texte_message_trop_long(bool anglais, std::size_t caracteres) {
  const std::string n = std::to_string(caracteres);
  const std::string max = std::to_string(kMaxCaracteresMessage);
  if (anglais) return "Message too long to shorten (" + n + " characters, " + max + " at most): split it.";
  return "Message trop long pour être raccourci (" + n + " caractères, " + max + " au plus) : découpez-le.";
}

std::string texte_note_vide(bool anglais) {
  return anglais ? "Write or dictate the note first." : "Écrivez ou dictez d'abord la note.";
}

std::string texte_note_trop_longue(bool anglais, std::size_t caracteres) {
  const std::string n = std::to_string(caracteres);
  const std::string max = std::to_string(kMaxCaracteresNote);
  if (anglais)
    return "Note too long for the assistant (" + n + " characters, " + max + " at most): split it into several entries.";
  return "Note trop longue pour l'assistant (" + n + " caractères, " + max +
         " au plus) : découpez-la en plusieurs entrées.";
}

std::string texte_aucun_modele_redaction(bool anglais) {
  if (anglais)
    return "No writing model fits this device: install the AI Assistant pack, or choose a higher assistant level in "
           "Settings.";
  return "Aucun modèle de rédaction ne tient sur cet appareil : installez le pack Assistant IA, ou choisissez un "
         "palier d'assistant plus élevé dans les Paramètres.";
}

std::string texte_rien_redige(bool anglais) {
  return anglais ? "The assistant wrote nothing: try again." : "L'assistant n'a rien rédigé : réessayez.";
}

}  // namespace kavelo::moteur
