#include "coffre/scelle_coffre.hpp"

#include <argon2.h>
#include <openssl/evp.h>

#include <array>
#include <limits>
#include <memory>

#include "chiffrement/aes_gcm.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/codes_verrou.hpp"
#include "json_strict.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIndisponible = "Générateur aléatoire du système indisponible.";
constexpr std::string_view kMauvaisCode = "Ce code n'ouvre pas la clé du stockage.";
constexpr std::size_t kTailleSel = 16;
constexpr std::size_t kTailleTag = kTailleEtiquette;

constexpr std::string_view kNomsProtection[] = {"code", "code-keystore", "keystore", "trousseau",
                                                "fichier"};

const std::uint8_t* label_code() {
  return reinterpret_cast<const std::uint8_t*>(kLabelCodeCoffre.data());
}

// ---- reading the record

Resultat<std::uint32_t> entier_32(const Json& objet, std::string_view cle, bool requis) {
  const auto it = objet.find(cle);
  if (it == objet.end()) {
    if (requis) return echec(Erreur("champ « " + std::string(cle) + " » manquant"));
    return 0u;
  }
  if (!it->is_number_unsigned() ||
      it->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    return echec(Erreur("champ « " + std::string(cle) + " » : entier de 32 bits attendu"));
  }
  return static_cast<std::uint32_t>(it->get<std::uint64_t>());
}

// A text member that may be missing; null reads as missing.
Resultat<std::optional<std::string>> texte_optionnel(const Json& objet, std::string_view cle) {
  const auto it = objet.find(cle);
  if (it == objet.end() || it->is_null()) return std::optional<std::string>{};
  if (!it->is_string()) return echec(Erreur("champ « " + std::string(cle) + " » : texte attendu"));
  return std::optional<std::string>(it->get<std::string>());
}

Resultat<Scelle> lire_scelle(const Json& objet, std::string_view nom) {
  if (!objet.is_object())
    return echec(Erreur("champ « " + std::string(nom) + " » : objet attendu"));
  Scelle scelle;
  const auto protection = objet.find("protection");
  if (protection == objet.end()) return echec(Erreur("champ « protection » manquant"));
  if (!protection->is_string()) return echec(Erreur("champ « protection » : texte attendu"));
  const auto niveau = protection_par_nom(protection->get<std::string>());
  if (!niveau) return echec(Erreur("protection inconnue : " + protection->get<std::string>()));
  scelle.protection = *niveau;
  auto sel = texte_optionnel(objet, "sel");
  if (!sel) return echec(std::move(sel.error()));
  scelle.sel = std::move(*sel);
  auto memoire = entier_32(objet, "memoire_kib", false);
  if (!memoire) return echec(std::move(memoire.error()));
  scelle.memoire_kib = *memoire;
  auto passes = entier_32(objet, "passes", false);
  if (!passes) return echec(std::move(passes.error()));
  scelle.passes = *passes;
  auto enveloppe = texte_optionnel(objet, "enveloppe");
  if (!enveloppe) return echec(std::move(enveloppe.error()));
  scelle.enveloppe = std::move(*enveloppe);
  return scelle;
}

Resultat<Enregistre> lire_json_enregistre(std::string_view texte) {
  auto json = lire_json_strict(texte);
  if (!json) return echec(std::move(json.error()));
  if (!json->is_object()) return echec(Erreur("objet JSON attendu"));
  Enregistre e;
  auto version = entier_32(*json, "version", true);
  if (!version) return echec(std::move(version.error()));
  e.version = *version;
  const auto identifiant = json->find("identifiant");
  if (identifiant == json->end()) return echec(Erreur("champ « identifiant » manquant"));
  if (!identifiant->is_string()) return echec(Erreur("champ « identifiant » : texte attendu"));
  e.identifiant = identifiant->get<std::string>();
  const auto scelle = json->find("scelle");
  if (scelle == json->end()) return echec(Erreur("champ « scelle » manquant"));
  auto lu = lire_scelle(*scelle, "scelle");
  if (!lu) return echec(std::move(lu.error()));
  e.scelle = std::move(*lu);
  if (const auto precedent = json->find("precedent");
      precedent != json->end() && !precedent->is_null()) {
    auto p = lire_scelle(*precedent, "precedent");
    if (!p) return echec(std::move(p.error()));
    e.precedent = std::move(*p);
  }
  auto biometrie = texte_optionnel(*json, "biometrie");
  if (!biometrie) return echec(std::move(biometrie.error()));
  e.biometrie = std::move(*biometrie);
  return e;
}

Json json_scelle(const Scelle& s) {
  Json j = Json::object();
  j["protection"] = nom_protection(s.protection);
  if (s.sel) j["sel"] = *s.sel;
  j["memoire_kib"] = s.memoire_kib;
  j["passes"] = s.passes;
  if (s.enveloppe) j["enveloppe"] = *s.enveloppe;
  return j;
}

// ---- the envelope

bool chiffrer_gcm(const Cle32& cle, std::span<const std::uint8_t> nonce,
                  std::span<const std::uint8_t> clair, std::uint8_t* sortie, std::uint8_t* tag) {
  if (nonce.size() != kTailleNonceGcm) return false;
  std::copy(clair.begin(), clair.end(), sortie);
  return sceller_aes_gcm(cle.octets(), nonce.first<kTailleNonceGcm>(),
                         {label_code(), kLabelCodeCoffre.size()}, {sortie, clair.size()},
                         std::span<std::uint8_t, kTailleTagGcm>(tag, kTailleTagGcm))
      .has_value();
}

// The plaintext of an envelope, or none when its tag does not verify.
std::optional<Octets> dechiffrer_gcm(const Cle32& cle, std::span<const std::uint8_t> enveloppe) {
  const auto nonce = enveloppe.first<kTailleNonce>();
  const auto chiffre =
      enveloppe.subspan(kTailleNonce, enveloppe.size() - kTailleNonce - kTailleTag);
  Octets clair(chiffre.begin(), chiffre.end());
  if (!ouvrir_aes_gcm(cle.octets(), nonce, {label_code(), kLabelCodeCoffre.size()}, clair,
                      enveloppe.last<kTailleTagGcm>())) {
    return std::nullopt;
  }
  return clair;
}

}  // namespace

std::string_view nom_protection(NiveauProtection protection) {
  return kNomsProtection[static_cast<std::size_t>(protection)];
}

std::optional<NiveauProtection> protection_par_nom(std::string_view nom) {
  for (std::size_t i = 0; i < std::size(kNomsProtection); ++i) {
    if (kNomsProtection[i] == nom) return static_cast<NiveauProtection>(i);
  }
  return std::nullopt;
}

std::string encoder_base64(std::span<const std::uint8_t> octets, MoteurBase64 moteur) {
  static constexpr char kStandard[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  static constexpr char kUrl[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  const char* alphabet = moteur.alphabet == AlphabetBase64::Url ? kUrl : kStandard;
  std::string texte;
  texte.reserve((octets.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < octets.size(); i += 3) {
    const std::size_t reste = std::min<std::size_t>(3, octets.size() - i);
    std::uint32_t bloc = static_cast<std::uint32_t>(octets[i]) << 16;
    if (reste > 1) bloc |= static_cast<std::uint32_t>(octets[i + 1]) << 8;
    if (reste > 2) bloc |= octets[i + 2];
    texte += alphabet[(bloc >> 18) & 63];
    texte += alphabet[(bloc >> 12) & 63];
    if (reste > 1) {
      texte += alphabet[(bloc >> 6) & 63];
    } else if (moteur.remplissage) {
      texte += '=';
    }
    if (reste > 2) {
      texte += alphabet[bloc & 63];
    } else if (moteur.remplissage) {
      texte += '=';
    }
  }
  return texte;
}

Resultat<Octets> decoder_base64(std::string_view texte, MoteurBase64 moteur) {
  const bool url = moteur.alphabet == AlphabetBase64::Url;
  auto valeur = [url](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == (url ? '-' : '+')) return 62;
    if (c == (url ? '_' : '/')) return 63;
    return -1;
  };
  // Padded text comes in whole groups of 4; unpadded text never leaves a
  // group of one character.
  std::size_t remplissage = 0;
  if (moteur.remplissage) {
    if (texte.size() % 4 != 0)
      return echec(Erreur("base64 invalide : longueur " + std::to_string(texte.size())));
    if (!texte.empty() && texte.back() == '=') ++remplissage;
    if (texte.size() >= 2 && texte[texte.size() - 2] == '=') ++remplissage;
  } else if (texte.size() % 4 == 1) {
    return echec(Erreur("base64 invalide : longueur " + std::to_string(texte.size())));
  }
  const std::size_t utiles = texte.size() - remplissage;
  Octets octets;
  octets.reserve(utiles / 4 * 3 + 2);
  std::uint32_t bloc = 0;
  std::size_t bits = 0;
  for (std::size_t i = 0; i < utiles; ++i) {
    const int v = valeur(texte[i]);
    if (v < 0)
      return echec(Erreur("base64 invalide : caractère en position " + std::to_string(i)));
    bloc = (bloc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      octets.push_back(static_cast<std::uint8_t>(bloc >> bits));
      bloc &= (1u << bits) - 1;
    }
  }
  // The bits left over must be zero: each text has one reading only.
  if (bloc != 0) return echec(Erreur("base64 invalide : fin non canonique"));
  return octets;
}

Resultat<std::optional<Enregistre>> lire_enregistre(const fs::path& dossier) {
  auto lu = lire_fichier(dossier / kFichierCoffre);
  if (!lu)
    return echec(std::move(lu.error()).contexte("lecture de " + std::string(kFichierCoffre)));
  if (!lu->has_value()) return std::optional<Enregistre>{};
  const Octets& octets = **lu;
  auto e = lire_json_enregistre(
      std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  if (!e) return echec(std::move(e.error()).contexte(std::string(kFichierCoffre) + " illisible"));
  return std::optional<Enregistre>(std::move(*e));
}

std::string texte_enregistre(const Enregistre& e) {
  Json j = Json::object();
  j["version"] = e.version;
  j["identifiant"] = e.identifiant;
  j["scelle"] = json_scelle(e.scelle);
  if (e.precedent) j["precedent"] = json_scelle(*e.precedent);
  if (e.biometrie) j["biometrie"] = *e.biometrie;
  return json_joli(j);
}

Resultat<void> ecrire_enregistre(const fs::path& dossier, const Enregistre& e) {
  return kavelo::ecrire_fichier_atomique(dossier / kFichierCoffre, texte_enregistre(e));
}

Resultat<Cle32> deriver_cle_code(std::string_view code, std::span<const std::uint8_t> sel,
                                 std::uint32_t memoire_kib, std::uint32_t passes) {
  const std::string_view rogne = rogner_blancs(code);
  if (memoire_kib < 8) return echec(Erreur("Argon2 : memory cost is too small"));
  if (passes == 0) return echec(Erreur("Argon2 : time cost is too small"));
  Cle32 cle;
  compter_calcul_argon2();
  const int rc = argon2id_hash_raw(passes, memoire_kib, 1, rogne.data(), rogne.size(), sel.data(),
                                   sel.size(), cle.data(), cle.size());
  if (rc != ARGON2_OK) return echec(Erreur(std::string("Argon2 : ") + argon2_error_message(rc)));
  return cle;
}

Resultat<Scelle> sceller_par_code(const Cle32& cle, std::string_view code) {
  std::array<std::uint8_t, kTailleSel> sel{};
  if (!tirer_aleatoire(sel.data(), sel.size())) return echec(Erreur(std::string(kIndisponible)));
  auto cle_scellement = deriver_cle_code(code, sel, kMemoireScelleKib, kPassesScelle);
  if (!cle_scellement) return echec(std::move(cle_scellement.error()));
  std::array<std::uint8_t, kTailleNonce + 32 + kTailleTag> enveloppe{};
  if (!tirer_aleatoire(enveloppe.data(), kTailleNonce))
    return echec(Erreur(std::string(kIndisponible)));
  const bool ok =
      chiffrer_gcm(*cle_scellement, std::span(enveloppe).first(kTailleNonce), cle.octets(),
                   enveloppe.data() + kTailleNonce, enveloppe.data() + kTailleNonce + 32);
  if (!ok) return echec(Erreur("enveloppe de la clé impossible"));
  Scelle scelle;
  scelle.protection = NiveauProtection::Code;
  scelle.sel = encoder_base64(sel);
  scelle.memoire_kib = kMemoireScelleKib;
  scelle.passes = kPassesScelle;
  scelle.enveloppe = encoder_base64(enveloppe);
  return scelle;
}

Resultat<Cle32> desceller_par_code(const Scelle& scelle, std::optional<std::string_view> code) {
  if (!code) return echec(Erreur("Code de verrouillage nécessaire."));
  if (!scelle.enveloppe) return echec(Erreur("coffre incomplet : enveloppe absente"));
  auto enveloppe = decoder_base64(*scelle.enveloppe);
  if (!enveloppe) return echec(std::move(enveloppe.error()));
  if (!scelle.sel) return echec(Erreur("coffre incomplet : sel absent"));
  auto sel = decoder_base64(*scelle.sel);
  if (!sel) return echec(std::move(sel.error()));
  auto cle_scellement = deriver_cle_code(*code, *sel, scelle.memoire_kib, scelle.passes);
  if (!cle_scellement) return echec(std::move(cle_scellement.error()));
  if (enveloppe->size() < kTailleEnveloppeMin) return echec(Erreur(std::string(kMauvaisCode)));
  auto clair = dechiffrer_gcm(*cle_scellement, *enveloppe);
  if (!clair) return echec(Erreur(std::string(kMauvaisCode)));
  if (clair->size() != 32) {
    effacer_memoire(clair->data(), clair->size());
    return echec(Erreur("clé de 32 octets attendue"));
  }
  Cle32 cle(std::span<const std::uint8_t, 32>(clair->data(), 32));
  effacer_memoire(clair->data(), clair->size());
  return cle;
}

}  // namespace kavelo::moteur
