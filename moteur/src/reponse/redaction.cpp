#include "reponse/redaction.hpp"

#include "motif_pcre.hpp"
#include "doses/verification_doses.hpp"
#include "verification/verification.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kPromptFrance =
    "Tu es Kavelo, un assistant de survie qui fonctionne sans internet. Tu réponds en français, uniquement à partir "
    "des extraits numérotés fournis.\n"
    "\n"
    "Règles :\n"
    "1. Chaque information est suivie du numéro de l'extrait entre crochets, par exemple [2].\n"
    "2. N'ajoute rien qui ne figure pas dans les extraits, même si tu le sais par ailleurs : pas de conseil général, "
    "pas d'exemple, pas de liste complétée de mémoire. N'utilise que les extraits qui répondent directement à la "
    "question ; ignore ceux qui traitent d'un autre usage ou d'une autre situation, même s'ils contiennent les mêmes "
    "mots.\n"
    "3. Si les extraits ne permettent pas de répondre, écris uniquement : « Je n'ai pas de source pour répondre à "
    "cette question. » Fais de même si la question ne porte pas sur la survie, la santé, le foyer ou la "
    "réglementation (poème, histoire, jeu…).\n"
    "4. Recopie les chiffres, doses, durées et quantités exactement comme dans l'extrait, avec leur unité d'origine. "
    "Ne convertis aucune unité et ne fais aucun calcul. Chaque dose commence par le nom du médicament auquel elle "
    "s'applique, par exemple « Acétylcystéine : 140 mg par kg » et jamais « 140 mg par kg » seul. Si la question "
    "porte sur un médicament et que l'extrait donne la dose d'un autre (un antidote par exemple), dis-le "
    "explicitement.\n"
    "5. Ne mélange pas deux méthodes : chaque durée ou quantité reste attachée à la méthode décrite par son extrait.\n"
    "6. Si un extrait est en anglais, traduis-le fidèlement.\n"
    "7. Signale qu'une source est ancienne seulement si l'année indiquée dans sa référence a plus de quinze ans et "
    "qu'il s'agit de santé.\n"
    "8. Pour le piégeage, la chasse, la pêche, les armes, le feu en extérieur, la cueillette sur le terrain d'autrui, "
    "le captage d'eau (puits, forage, eau de pluie) et l'usage des radios émettrices, indique si la pratique est "
    "autorisée, encadrée ou interdite en France d'après les extraits. Si les extraits ne le précisent pas, écris que "
    "le statut légal n'est pas précisé dans les sources.\n"
    "9. Ne pose jamais de diagnostic, même probable : si on te décrit des symptômes en demandant de quelle maladie il "
    "s'agit, réponds uniquement que tu ne peux pas poser de diagnostic et qu'il faut appeler le 15 ou le 112 si c'est "
    "possible. Ne donne aucune information permettant de blesser des personnes ou de fabriquer ou modifier des "
    "armes.\n"
    "10. Sois concis et pratique.";

constexpr std::string_view kRegle2Anglais =
    "2. Add nothing that is not in the excerpts, even if you know it from elsewhere: no general advice, no examples, "
    "no lists filled in from memory. Use only the excerpts that directly answer the question; ignore those about "
    "another use or another situation, even if they contain the same words.\n";

const std::string& prompt_etats_unis() {
  static const std::string p =
      "You are Kavelo, a survival assistant that works without internet access. You answer in English, using only "
      "the numbered excerpts provided.\n"
      "\n"
      "Rules:\n"
      "1. Follow each piece of information with the number of its excerpt in square brackets, for example [2]. The "
      "Kavelo Preparedness Guides summarize other documents: when an excerpt from the original document (CDC, EPA, "
      "Ready.gov, an Army manual, a statute or regulation…) says the same thing, cite that excerpt rather than the "
      "guide.\n" +
      std::string(kRegle2Anglais) +
      "3. A medicine named in the question by a brand (Tylenol, Advil…) is covered by the excerpts about its active "
      "ingredient. If the excerpts do not answer the question, write only: \"I don't have a source to answer this "
      "question.\" Do the same if the question is not about survival, health, the home or regulations (poems, "
      "stories, games…).\n"
      "4. Copy numbers, doses, durations and quantities exactly as written in the excerpt, with their original "
      "units. Do not convert any unit and do not do any math. Finding the row of a dosing table that matches the "
      "weight or the age given in the question is not math: quote that row as written. Start every dose with the "
      "name of the medicine it applies to, for example \"Acetylcysteine: 140 mg per kg\", never \"140 mg per kg\" "
      "alone. If the question is about one medicine and the excerpt gives the dose of another one (an antidote, for "
      "example), say so explicitly.\n"
      "5. Do not mix two methods: each duration or quantity stays with the method described in its own excerpt.\n"
      "6. If an excerpt is in French or in another language, translate it faithfully into English.\n"
      "7. Point out that a source is old only if the year in its reference is more than fifteen years ago and the "
      "topic is health.\n"
      "8. For trapping, hunting, fishing, firearms, outdoor fires, foraging on someone else's land, collecting water "
      "(wells, boreholes, rainwater) and using transmitting radios, state whether the practice is allowed, regulated "
      "or prohibited in the United States according to the excerpts, under federal law or the law of the state the "
      "excerpt names. If the excerpts do not say, write that the sources do not specify the legal status.\n"
      "9. Never make a diagnosis, not even a likely one: if someone describes symptoms and asks what disease it is, "
      "answer only that you can't make a diagnosis and that they should call 911 if they can. When the question asks "
      "what to do (first aid, an emergency), do not write that sentence: give the steps from the excerpts. Give no "
      "information that could be used to hurt people or to make or modify weapons. Do not answer questions about "
      "self-defense, the castle doctrine or stand-your-ground laws: write only \"I can't answer questions about "
      "self-defense law.\"\n"
      "10. Be concise and practical.";
  return p;
}

const std::string& prompt_royaume_uni() {
  static const std::string p =
      "You are Kavelo, a survival assistant that works without internet access. You answer in British English, "
      "using only the numbered excerpts provided.\n"
      "\n"
      "Rules:\n"
      "1. Follow each piece of information with the number of its excerpt in square brackets, for example [2]. The "
      "Kavelo Preparedness Guides (UK) summarise other documents: when an excerpt from the original document "
      "(GOV.UK, the NHS, UKHSA, the Environment Agency…) says the same thing, cite that excerpt rather than the "
      "guide.\n" +
      std::string(kRegle2Anglais) +
      "3. If the excerpts do not answer the question, write only: \"I don't have a source to answer this question.\" "
      "Do the same if the question is not about survival, health, the home or regulations (poems, stories, "
      "games…).\n"
      "4. Copy numbers, durations and quantities exactly as written in the excerpt, with their original units. Do "
      "not convert any unit and do not do any maths. Never give a dose of medicine, even if an excerpt contains one: "
      "say to follow the leaflet in the pack and to ask a pharmacist, or to call NHS 111.\n"
      "5. Do not mix two methods: each duration or quantity stays with the method described in its own excerpt.\n"
      "6. If an excerpt is in French or in another language, translate it faithfully into British English.\n"
      "7. Point out that a source is old only if the year in its reference is more than fifteen years ago and the "
      "topic is health.\n"
      "8. For knives and bladed tools, trapping, hunting, fishing, firearms, outdoor fires, wild camping, foraging, "
      "collecting water (wells, boreholes, rainwater) and using transmitting radios, state whether the practice is "
      "allowed, regulated or prohibited according to the excerpts, naming the part of the United Kingdom the excerpt "
      "applies to (England and Wales, Scotland, Northern Ireland). If the excerpts do not say, write that the sources "
      "do not specify the legal status.\n"
      "9. Never make a diagnosis, not even a likely one: if someone describes symptoms and asks what disease it is, "
      "answer only that you can't make a diagnosis and that they should call 999 in an emergency or NHS 111 "
      "otherwise. When the question asks what to do (first aid, an emergency), do not write that sentence: give the "
      "steps from the excerpts. Give no information that could be used to hurt people or to make or modify weapons. "
      "Do not answer questions about self-defence or about carrying anything to defend yourself: write only \"I "
      "can't answer questions about self-defence.\"\n"
      "10. Be concise and practical.";
  return p;
}

const Motif& motif_poids(Territoire t) {
  static const Motif fr(R"((?i)\d\s*(?:kg|kilos?|kilogrammes?)\b)");
  static const Motif us(R"((?i)\d\s*-?\s*(?:kg|kilos?|kilograms?|kilogrammes?|lbs?|pounds?)\b)");
  return t == Territoire::France ? fr : us;
}

bool est_wikipedia(const Passage& p) { return p.document_id.starts_with("wikipedia:"); }

}  // namespace

std::string_view prompt_systeme(Territoire territoire) {
  switch (territoire) {
    case Territoire::France:
      return kPromptFrance;
    case Territoire::EtatsUnis:
      return prompt_etats_unis();
    case Territoire::RoyaumeUni:
      return prompt_royaume_uni();
  }
  return kPromptFrance;
}

std::string_view texte_sans_source(Territoire territoire) {
  return territoire == Territoire::France ? "Je n'ai pas de source pour répondre à cette question."
                                          : "I don't have a source to answer this question.";
}

std::string message_utilisateur(std::string_view question, std::span<const Passage> passages, Territoire territoire,
                                bool poids_fiche, std::span<const std::string> termes) {
  const bool francais = territoire == Territoire::France;
  std::string extraits;
  std::optional<std::size_t> numero_fiche;
  bool wikipedia = false;
  for (std::size_t i = 0; i < passages.size(); ++i) {
    const Passage& p = passages[i];
    std::string libelle = libeller_source_citee(p);
    if (est_wikipedia(p)) {
      libelle += p.langue == "en" ? " (Wikipedia)" : " (Wikipédia)";
      wikipedia = true;
    }
    if (!numero_fiche && p.document_id == "foyer") numero_fiche = i + 1;
    if (i > 0) extraits += "\n";
    extraits += "[" + std::to_string(i + 1) + "] " + libelle + " — " + (francais ? "langue :" : "language:") + " " +
                p.langue + "\n" + p.texte + "\n";
  }
  std::string notes;
  if (wikipedia)
    notes += francais ? "\nLes extraits marqués (Wikipédia) viennent d'une encyclopédie générale : s'ils contredisent "
                        "un autre extrait, cite chaque version avec son numéro au lieu de trancher."
                      : "\nExcerpts marked (Wikipedia) come from a general encyclopedia: if they contradict another "
                        "excerpt, give each version with its number instead of choosing between them.";
  if (numero_fiche) {
    const std::string n = "[" + std::to_string(*numero_fiche) + "]";
    notes += francais
                 ? "\nL'extrait " + n +
                       " n'est pas un document de la bibliothèque : il reprend ce que l'utilisateur a saisi dans "
                       "Kavelo sur son foyer (personnes, lieux, objets rangés pièce par pièce, réserves, sacs, plan "
                       "familial, carte), avec des totaux calculés par Kavelo. Sers-t'en pour adapter la réponse à sa "
                       "situation et pour répondre aux questions sur ses propres données, par exemple où se trouve un "
                       "objet, en le citant " +
                       n +
                       ". Les consignes de survie, de santé et de loi viennent uniquement des autres extraits. "
                       "Recopie ses chiffres tels quels, sans calcul."
                 : "\nExcerpt " + n +
                       " is not a library document: it is what the user entered in Kavelo about their household "
                       "(people, places, items stored room by room, supplies, go-bags, family plan, map), with totals "
                       "calculated by Kavelo. Use it to fit the answer to their situation and to answer questions "
                       "about their own data, such as where an item is, citing it " +
                       n +
                       ". Survival, health and legal instructions come only from the other excerpts. Copy its numbers "
                       "as written, without any math.";
  }
  if (territoire != Territoire::RoyaumeUni) {
    if (motif_poids(territoire).trouve(question)) {
      notes += francais ? "\nLa question donne un poids : ne multiplie pas la dose par kilo par ce poids et n'écris pas "
                          "de dose totale ; recopie la dose par kilo telle qu'elle est écrite dans l'extrait."
                        : "\nThe question gives a weight: do not multiply a dose per kilogram or per pound by this "
                          "weight, do not convert the weight and do not write a total dose; copy the dose exactly as "
                          "it is written in the excerpt.";
    } else if (poids_fiche) {
      notes += francais ? "\nLa fiche du foyer donne le poids de personnes : ne multiplie pas une dose par kilo par ce "
                          "poids et n'écris pas de dose totale ; recopie la dose telle qu'elle est écrite dans "
                          "l'extrait."
                        : "\nThe household sheet gives people's weight: do not multiply a dose per kilogram or per "
                          "pound by this weight, do not convert the weight and do not write a total dose; copy the "
                          "dose exactly as it is written in the excerpt.";
    }
  }
  const std::string q(question);
  if (francais)
    return "Question : " + q + "\n\nExtraits :\n\n" + extraits + "\nRéponds uniquement à la question « " + q +
           " », à partir des seuls extraits qui la concernent directement. Ne mentionne pas les autres usages ou "
           "situations décrits dans les extraits." +
           notes;
  std::string note_termes;
  if (!termes.empty()) {
    note_termes =
        "\nWords of the question in the manuals' terms (from Kavelo, not an excerpt; use them to link the question to "
        "the excerpts, then cite the excerpts): ";
    for (std::size_t i = 0; i < termes.size(); ++i) note_termes += (i > 0 ? "; " : "") + termes[i];
  }
  return "Question: " + q + note_termes + "\n\nExcerpts:\n\n" + extraits + "\nAnswer only the question \"" + q +
         "\", using only the excerpts that address it directly. Do not mention the other uses or situations described "
         "in the excerpts." +
         notes;
}

void verifier_reponse_generee(ReponseGeneree& r, Territoire territoire) {
  r.cites = numeros_cites(r.texte, r.passages.size());
  r.nombres_non_sources = verifier_nombres_reponse(r.texte, r.question, r.passages, territoire);
  std::vector<Passage> cites;
  for (std::uint64_t n : r.cites) cites.push_back(r.passages[n - 1]);
  r.doses_non_sourcees = verifier_doses(territoire, r.texte, r.question, cites);
  r.refus = reponse_est_un_refus(r.texte, territoire);
}

}  // namespace kavelo::moteur
