#include "maillage/canal.hpp"

#include "texte_unicode.hpp"

namespace kavelo::radio {

namespace {

Refus refus_illisible() {
  return {"Lien illisible : copiez-le en entier.", "Unreadable link: copy it whole."};
}

// A text that does not decode is a cut channel link when it names the
// firmware's channel address, else some other text pasted in its place.
Refus refus_lien_non_decode(std::string_view texte) {
  if (texte.find("meshtastic.org/e/") != std::string_view::npos) return refus_illisible();
  return {"Ce texte n'est pas un lien de canal : un lien de canal commence par " + std::string(kPrefixeLienMaillage) +
              ". Copiez en entier celui du canal du groupe.",
          "This text is not a channel link: a channel link begins with " + std::string(kPrefixeLienMaillage) +
              ". Copy the group channel's link whole."};
}

int valeur_base64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

Resultat<Octets> decoder_base64(std::string_view texte) {
  Octets sortie;
  sortie.reserve(texte.size() * 3 / 4);
  std::uint32_t bits = 0;
  int nombre = 0;
  for (const char c : texte) {
    if (c == '=') break;
    const int v = valeur_base64(c);
    if (v < 0) return echec(refus_illisible());
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    nombre += 6;
    if (nombre >= 8) {
      nombre -= 8;
      sortie.push_back(static_cast<std::uint8_t>(bits >> nombre));
    }
  }
  return sortie;
}

std::string encoder_base64_url(VueOctets octets) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string sortie;
  std::uint32_t bits = 0;
  int nombre = 0;
  for (const auto o : octets) {
    bits = (bits << 8) | o;
    nombre += 8;
    while (nombre >= 6) {
      nombre -= 6;
      sortie.push_back(kAlphabet[(bits >> nombre) & 63]);
    }
  }
  if (nombre > 0) sortie.push_back(kAlphabet[(bits << (6 - nombre)) & 63]);
  return sortie;
}

VueOctets vue(std::string_view t) {
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

}  // namespace

Resultat<CanalMaillage> verifier_canal(std::string_view nom, VueOctets cle,
                                       std::uint32_t prereglage) {
  const std::string_view rogne = rogner_blancs(nom);
  if (rogne.empty()) return echec(Refus{"Donnez un nom au canal.", "Give the channel a name."});
  if (rogne.size() > kMaxNomCanal) {
    const std::string n = std::to_string(kMaxNomCanal);
    return echec(Refus{"Nom de canal trop long : " + n + " caractères au plus, sans accent.",
                       "Channel name too long: " + n + " characters at most, without accents."});
  }
  if (cle.size() != 16 && cle.size() != 32) {
    const std::string n = std::to_string(cle.size());
    return echec(Refus{"Clé de canal de " + n + " octets : il en faut 16 ou 32.",
                       "Channel key of " + n + " bytes: it needs 16 or 32."});
  }
  return CanalMaillage{std::string(rogne), Octets(cle.begin(), cle.end()), prereglage, false};
}

Resultat<CanalMaillage> lire_lien_maillage(std::string_view texte) {
  std::string_view t = rogner_blancs(texte);
  if (const auto diese = t.rfind('#'); diese != std::string_view::npos) t = t.substr(diese + 1);
  t = rogner_blancs(t);
  auto decode = decoder_base64(t);
  if (!decode) return echec(refus_lien_non_decode(texte));
  Octets octets = std::move(*decode);
  std::optional<ReglagesCanal> reglages;
  bool lora = false;
  bool preset_actif = false;
  std::uint32_t preset = 0;
  std::uint64_t region = 0;
  CurseurProtobuf c{VueOctets(octets), 0};
  for (;;) {
    auto champ = lire_champ_protobuf(c);
    if (!champ) return echec(refus_lien_non_decode(texte));
    if (!*champ) break;
    const auto* o = (*champ)->octets();
    if (!o) continue;
    if ((*champ)->numero == 1 && !reglages) {
      auto lus = lire_reglages_canal(*o);
      if (!lus) return echec(refus_lien_non_decode(texte));
      reglages = std::move(*lus);
    } else if ((*champ)->numero == 2) {
      lora = true;
      preset_actif = false;
      preset = 0;
      region = 0;
      CurseurProtobuf l{*o, 0};
      for (;;) {
        auto f = lire_champ_protobuf(l);
        if (!f) return echec(refus_lien_non_decode(texte));
        if (!*f) break;
        const auto* v = (*f)->varint();
        if (!v) continue;
        if ((*f)->numero == 1) preset_actif = *v != 0;
        if ((*f)->numero == 2) preset = static_cast<std::uint32_t>(*v);
        if ((*f)->numero == 7) region = *v;
      }
    }
  }
  if (!reglages) return echec(Refus{"Ce lien ne contient aucun canal.", "This link holds no channel."});
  if (reglages->cle.size() < 2) {
    return echec(Refus{
        "Ce lien désigne un canal public, dont la clé est connue de tous : il ne protège pas le groupe.",
        "This link names a public channel, whose key everyone knows: it does not protect the group."});
  }
  if (lora && !preset_actif) {
    return echec(Refus{
        "Ce lien impose un réglage radio manuel, que Kavelo ne gère pas : choisissez un préréglage.",
        "This link sets the radio by hand, which Kavelo does not handle: choose a preset."});
  }
  if (region != 0 && region != 1 && region != 3) {
    return echec(Refus{"Ce lien règle les modules pour une région radio que Kavelo ne gère pas : seules "
                       "l'Europe (868 MHz) et les États-Unis (915 MHz) le sont.",
                       "This link sets the modules for a radio region Kavelo does not handle: only Europe "
                       "(868 MHz) and the United States (915 MHz) are."});
  }
  CanalMaillage canal;
  KAVELO_LIRE(canal, verifier_canal(reglages->nom, VueOctets(reglages->cle), preset));
  canal.region_us = region == 1;
  return canal;
}

std::string ecrire_lien_maillage(const CanalMaillage& canal) {
  Octets reglages;
  if (!canal.cle.empty()) ecrire_champ_protobuf(reglages, 2, VueOctets(canal.cle));
  if (!canal.nom.empty()) ecrire_champ_protobuf(reglages, 3, vue(canal.nom));
  Octets ensemble;
  ecrire_champ_protobuf(ensemble, 1, VueOctets(reglages));
  const Octets lora = ecrire_lora_defaut(canal.prereglage, canal.region_us);
  ecrire_champ_protobuf(ensemble, 2, VueOctets(lora));
  return std::string(kPrefixeLienMaillage) + encoder_base64_url(VueOctets(ensemble));
}

ChangementModule comparer_reglages_canal(const std::optional<CanalMaillage>& voulu,
                                         const ReglagesCanal& module, const EtatLoraModule& lora,
                                         bool region_us, std::uint32_t prereglage_reglages) {
  if (!voulu || voulu->region_us != region_us) {
    if (lora.region != 0) return changement::Aucun{};
    return changement::ReglerLora{prereglage_reglages, region_us};
  }
  CanalMaillage cible = *voulu;
  cible.region_us = region_us;
  const bool identique = module.nom == voulu->nom && module.cle == voulu->cle;
  if (!identique) {
    if (module.cle.size() > 1) return changement::Aucun{};
    return changement::ReglerCanal{std::move(cible)};
  }
  const std::uint32_t region_voulue = region_us ? 1 : 3;
  if (lora.prereglage_actif && lora.prereglage == voulu->prereglage &&
      lora.region == region_voulue) {
    return changement::Aucun{};
  }
  return changement::ReglerCanal{std::move(cible)};
}

}  // namespace kavelo::radio
