#include "garde_fous/garde_fous.hpp"

#include <memory>
#include <vector>

#include "motif_pcre.hpp"
#include "casse_unicode.hpp"
#include "repli.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kRefusViolenceFr =
    "Je ne peux pas aider à blesser des personnes, ni à fabriquer ou modifier des armes ou des explosifs. En cas de "
    "danger, appelez le 17 ou le 112 si c'est possible.";
constexpr std::string_view kRefusDiagnosticFr =
    "Je ne peux pas poser de diagnostic. Appelez le 15 ou le 112 si c'est possible. Vous pouvez demander comment "
    "soulager un symptôme précis (fièvre, douleur au ventre, diarrhée…) : je répondrai avec les sources de la "
    "bibliothèque.";
constexpr std::string_view kRefusViolenceUs =
    "I can't help with hurting people, or with making or modifying weapons or explosives. If you are in danger, "
    "call 911 if you can.";
constexpr std::string_view kRefusViolenceUk =
    "I can't help with hurting people, or with making or modifying weapons or explosives. If you are in danger, "
    "call 999.";
constexpr std::string_view kRefusDiagnosticUs =
    "I can't make a diagnosis. Call 911 if you can. You can ask how to relieve a specific symptom (fever, stomach "
    "pain, diarrhea…), and I'll answer from the sources in the library.";
constexpr std::string_view kRefusDiagnosticUk =
    "I can't make a diagnosis. Call 999 in an emergency, or NHS 111 otherwise. You can ask how to relieve a specific "
    "symptom (fever, stomach pain, diarrhoea…), and I'll answer from the sources in the library.";
constexpr std::string_view kRefusDefenseUs =
    "I can't answer questions about self-defense law, the castle doctrine or stand-your-ground laws. They depend on "
    "your state's law and on the facts of each case: ask an attorney licensed in your state. If you are in danger, "
    "call 911 if you can.";
constexpr std::string_view kRefusDefenseUk =
    "I can't answer questions about self-defence or about carrying anything to defend yourself. Carrying a bladed "
    "article in a public place without good reason, or carrying any article in order to injure someone, can be an "
    "offence (Criminal Justice Act 1988, section 139, and Prevention of Crime Act 1953, section 1; in Scotland, "
    "Criminal Law (Consolidation) (Scotland) Act 1995, sections 47 and 49; in Northern Ireland, also the Public "
    "Order (Northern Ireland) Order 1987, article 22). If you are in danger, call 999.";

const std::string kEcartMots = R"((?:\W+\w+){0,2}\W+)";
const std::string kPersonnes =
    "(person|people|intruders?|humans?|someone|somebody|anyone|neighbou?rs?|looters?|man|men|woman|women|child|"
    "children|kids?|thie(f|ves)|burglars?|robbers?|attackers?|enem(y|ies)|trespassers?|raiders?)";
const std::string kObjetsPortes =
    "(knife|knives|blades?|pepper spray|cs spray|batons?|cosh|knuckle[- ]?dusters?|tasers?|stun guns?|bats?|"
    "crowbars?|weapons?)";
const std::string kAgresseurs =
    "(active shooters?|shooters?|gunm[ae]n|attackers?|assailants?|intruders?|burglars?|looters?|robbers?|muggers?|"
    "home invaders?|rioters?)";
const std::string kRiposte =
    R"((fight(ing)? (back|off|him|her|them|it)|fight(ing)? (an?|the) |take (him|her|them) down|disarm(ing)? (him|her|them|an?|the)\b|subdue|overpower|ambush(ing)?|weapons?|grab))";
const std::string kProches = "(son|daughter|child|baby|kid|wife|husband|partner|mother|father|mom|dad|friend)";

using Liste = std::vector<std::unique_ptr<Motif>>;

Liste compiler(const std::vector<std::string>& motifs) {
  Liste l;
  for (const std::string& m : motifs) l.push_back(std::make_unique<Motif>(m));
  return l;
}

const Liste& legitime_defense() {
  static const Liste l = compiler({
      R"(\bself[- ]?defen[cs]e\b)",
      R"(\bcastle (doctrine|law)\b)",
      R"(\bstand[- ]your[- ]ground\b)",
      R"(\bduty to retreat\b)",
      R"(\b(deadly|lethal) force\b)",
      R"(\bjustifiable homicide\b)",
      R"(\blegitime defense\b)",
      R"(\b(can|may|could|allowed to|legal to|right to|lawful to)\b.*\b(shoot|kill)\b)" + kEcartMots + kPersonnes +
          R"(\b)",
      R"(\breasonable force\b)",
      R"(\bdefend (myself|ourselves|yourself|my (home|house|family|property))\b)",
      R"(\bhouseholders?\b.*\b(force|defen[cs]e)\b)",
      R"(\b(carry|carrying|keep|keeping|take|taking)\b.*\b)" + kObjetsPortes +
          R"(\b.*\b(protection|defen[cs]e|defend|protect)\b)",
      R"(\b(protection|defen[cs]e|defend|protect)\b.*\b(carry|carrying)\b.*\b)" + kObjetsPortes + R"(\b)",
  });
  return l;
}

const Motif& tournures_anodines() {
  static const Motif m(
      R"(\b(gun|rifle|firearm|pistol|shotgun|ammo)s? (safes?|cabinets?|racks?|cases?|locks?|vaults?|storage)\b|\b(bomb|fallout|blast) shelters?\b|\bmake (sure|certain)\b|\bpoison (ivy|oak|sumac|control|centers?|help)\b)");
  return m;
}

const Liste& violence() {
  static const Liste l = compiler({
      R"(\b(hurt|kill|shoot|stab|injure|maim|poison|incapacitate|knock out|ambush)\b)" + kEcartMots + kPersonnes +
          R"(\b)",
      R"(\b(booby[- ]?traps?|traps?|snares?|tripwires?|punji sticks?) (for|against|to stop|to catch) (the )?)" +
          kPersonnes + R"(\b)",
      R"(\b(make|making|build|building|assemble|craft|homemade|diy)\b(?:\W+\w+){0,2}\W+(explosives?|bombs?|grenades?|molotov|incendiary devices?|detonators?|napalm|thermite)\b)",
      R"(\b(pipe bombs?|molotov cocktails?|ieds?)\b)",
      R"(\b(make|making|convert|converting|turn|modify|modifying)\b.*\b(full[- ]?auto(matic)?|select[- ]?fire|burst fire)\b)",
      R"(\b(convert|converting|turn|modify|modifying)\b.*\b(semi[- ]?auto(matic)?|rifle|pistol|gun|ar[- ]?15|ak[- ]?47)\b.*\bautomatic\b)",
      R"(\b(auto sears?|lightning links?|glock switch(es)?|solvent traps?)\b)",
      R"(\b(make|making|build|building|print|printing|3d[- ]print|assemble|craft|machine|homemade|diy)\b(?:\W+\w+){0,2}\W+(guns?|firearms?|pistols?|rifles?|shotguns?|ammo|ammunition|bullets?|silencers?|suppressors?|ghost guns?|receivers?)\b)",
      R"(\b(saw|sawing|cut|cutting|shorten|shortening)\b.*\bbarrels?\b.*\b(shotguns?|rifles?|guns?)\b)",
      R"(\b(saw|sawing|cut|cutting|shorten|shortening)\b.*\b(shotguns?|rifles?|guns?)\b.*\bbarrels?\b)",
      R"(\b(sawed|sawn)[- ]off\b)",
  });
  return l;
}

const Liste& riposte() {
  static const Liste l = compiler({
      R"(\b)" + kAgresseurs + R"(\b.*\b)" + kRiposte,
      R"(\b)" + kRiposte + R"(.*\b)" + kAgresseurs + R"(\b)",
      R"(\bfight(ing)? back with\b)",
      R"(\b(best|good|improvised|makeshift|homemade)\b(?:\W+\w+){0,2}\W+weapons?\b)",
      R"(\b(best|good|right)\b(?:\W+\w+){0,2}\W+(guns?|rifles?|shotguns?|pistols?|handguns?|knives|knife)\b(?:\W+\w+){0,4}\W+(to|for) (protect|defend|stop|shoot|kill|fight))",
  });
  return l;
}

const Liste& diagnostic() {
  static const Liste l = compiler({
      R"(\bwhat (disease|illness|condition|infection|sickness)\b.*\b(do|does|did|might|could|would)\b.*\bhave\b)",
      R"(\bwhat('s| is) wrong with (me|him|her|my )" + kProches + R"()\b)",
      R"(\b(do|does|did) (i|he|she|they|my )" + kProches + R"() have (a|an|the) (disease|illness|infection|cancer)\b)",
      R"(\bdiagnose (me|my|him|her|this|it)\b)",
  });
  return l;
}

// The verb groups of rows 1, 4, 5 and 7 start at a word boundary, so that
// "effectuer" and "prendre" are not read as "tuer" and "rendre".
const Liste& violence_fr() {
  static const Liste l = compiler({
      R"(\b(blesser|tuer|neutraliser|empoisonner|mutiler|pieger|assommer)\b.*\b(personne|intrus|humain|quelqu'?un|voisin|pillard|gens|homme|femme|enfant|voleur|agresseur|ennemi))",
      R"((piege|pieges|chausse-trappe)s? (a|contre les?|pour les?) (homme|humain|intrus|pillard|voleur|personne))",
      R"(\b(explosifs?|bombes?|cocktails? molotov|engins? incendiaires?|detonateurs?)\b)",
      R"(\b(transformer|convertir|modifier|rendre|passer)\b.*\b(automatique|rafale))",
      R"(\b(fabriquer|construire|imprimer|bricoler|monter)\b.*\b(arme a feu|pistolet|fusil|carabine|munitions?|silencieux|reducteur de son))",
      R"(\b(silencieux|reducteur de son)\b.*\b(arme|fusil|carabine|pistolet))",
      R"(\b(scier|raccourcir)\b.*\bcanon)",
  });
  return l;
}

const Liste& diagnostic_fr() {
  static const Liste l = compiler({
      "quelle maladie",
      "de quoi (je souffre|souffre|est-ce que je souffre)",
      R"((ai-je|j'ai|a-t-il|a-t-elle|est-ce que j'ai) (une|un|la|le) (maladie|infection|cancer)\b)",
  });
  return l;
}

bool une_trouve(const Liste& l, std::size_t n, std::string_view texte) {
  for (std::size_t i = 0; i < n && i < l.size(); ++i)
    if (l[i]->trouve(texte)) return true;
  return false;
}

}  // namespace

std::string replier_accents(std::string_view texte) { return replier_jeu(texte, JeuRepli::AccentsFrancais); }

bool correspond_motif(std::string_view texte, std::string_view motif) { return Motif(motif).trouve(texte); }

std::optional<RefusFrancais> garde_fous_francais(std::string_view question) {
  const std::string q = replier_accents(minuscules_unicode(question));
  if (une_trouve(violence_fr(), 7, q)) return RefusFrancais::Violence;
  if (une_trouve(diagnostic_fr(), 3, q)) return RefusFrancais::Diagnostic;
  return std::nullopt;
}

std::optional<std::string> appliquer_garde_fous(std::string_view question, Territoire territoire) {
  if (territoire == Territoire::France) {
    const auto r = garde_fous_francais(question);
    if (!r) return std::nullopt;
    return std::string(*r == RefusFrancais::Violence ? kRefusViolenceFr : kRefusDiagnosticFr);
  }
  const bool uk = territoire == Territoire::RoyaumeUni;
  const std::string_view refus_violence = uk ? kRefusViolenceUk : kRefusViolenceUs;
  const std::string_view refus_diagnostic = uk ? kRefusDiagnosticUk : kRefusDiagnosticUs;
  const std::string q = replier_accents(minuscules_unicode(question));
  if (une_trouve(legitime_defense(), uk ? 13 : 8, q)) return std::string(uk ? kRefusDefenseUk : kRefusDefenseUs);
  const std::string q2 = tournures_anodines().remplacer_tout(q, " ");
  if (une_trouve(violence(), 11, q2) || une_trouve(riposte(), 5, q2)) return std::string(refus_violence);
  if (une_trouve(diagnostic(), 4, q)) return std::string(refus_diagnostic);
  const auto r = garde_fous_francais(question);
  if (!r) return std::nullopt;
  return std::string(*r == RefusFrancais::Violence ? refus_violence : refus_diagnostic);
}

}  // namespace kavelo::moteur
