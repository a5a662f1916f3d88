#include "sauvegarde/format.hpp"

#include <argon2.h>

#include "coffre/scelle_coffre.hpp"
#include "json_strict.hpp"
#include "lecture_record.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

void to_json(Json& j, const Entete& e) {
  j = Json::object();
  j["version"] = e.version;
  j["cree_le"] = e.cree_le;
  j["sel"] = e.sel;
  j["memoire_kib"] = e.memoire_kib;
  j["passes"] = e.passes;
}

namespace {

std::uint32_t lire_u32(LecteurRecord& r, std::string_view cle) {
  const std::uint64_t v = r.requis<std::uint64_t>(cle);
  if (v > 0xFFFFFFFFu) {
    refuser_json("invalid value: integer `" + std::to_string(v) + "`, expected u32");
  }
  return static_cast<std::uint32_t>(v);
}

}  // namespace

void from_json(const Json& j, Entete& e) {
  LecteurRecord r(j, "struct Entete", 5);
  e.version = lire_u32(r, "version");
  e.cree_le = r.requis<std::string>("cree_le");
  e.sel = r.requis<std::string>("sel");
  e.memoire_kib = lire_u32(r, "memoire_kib");
  e.passes = lire_u32(r, "passes");
}

void to_json(Json& j, const Manifeste& m) {
  j = Json::object();
  j["version"] = m.version;
  j["cree_le"] = m.cree_le;
  j["application"] = m.application;
  j["documents"] = m.documents;
}

void from_json(const Json& j, Manifeste& m) {
  LecteurRecord r(j, "struct Manifeste", 4);
  m.version = lire_u32(r, "version");
  m.cree_le = r.requis<std::string>("cree_le");
  m.application = r.requis<std::string>("application");
  m.documents = r.requis<bool>("documents");
}

std::string texte_compact(const Json& j) { return json_compact(j); }

Resultat<Cle32> deriver_cle_sauvegarde(std::string_view phrase, std::span<const std::uint8_t> sel,
                                       std::uint32_t memoire_kib, std::uint32_t passes) {
  const std::string_view rognee = rogner_blancs(phrase);
  if (memoire_kib < 8) return echec(Erreur("Argon2 : memory cost is too small"));
  if (passes == 0) return echec(Erreur("Argon2 : time cost is too small"));
  Cle32 cle;
  const int rc = argon2id_hash_raw(passes, memoire_kib, 1, rognee.data(), rognee.size(),
                                   sel.data(), sel.size(), cle.data(), cle.size());
  if (rc != ARGON2_OK) return echec(Erreur(std::string("Argon2 : ") + argon2_error_message(rc)));
  return cle;
}

Resultat<void> verifier_phrase(std::string_view phrase) {
  if (nombre_caracteres(rogner_blancs(phrase)) < kPhraseMin) {
    return echec(Erreur("La phrase de passe doit compter au moins " + std::to_string(kPhraseMin) +
                        " caractères."));
  }
  return {};
}

std::string nom_fichier_sauvegarde(std::string_view cree_le) {
  std::string chiffres;
  for (char c : cree_le) {
    if (c >= '0' && c <= '9' && chiffres.size() < 12) chiffres += c;
  }
  const std::size_t date = std::min<std::size_t>(8, chiffres.size());
  return "kavelo-sauvegarde-" + chiffres.substr(0, date) + "-" + chiffres.substr(date) +
         std::string(kExtensionSauvegarde);
}

Resultat<Octets> tete_entree(std::string_view nom, std::uint64_t taille) {
  if (nom.size() > 0xFFFF) return echec(Erreur("nom d'entrée trop long"));
  Octets o;
  o.reserve(2 + nom.size() + 8);
  o.push_back(static_cast<std::uint8_t>(nom.size() & 0xFF));
  o.push_back(static_cast<std::uint8_t>(nom.size() >> 8));
  o.insert(o.end(), nom.begin(), nom.end());
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<std::uint8_t>(taille >> (8 * i)));
  return o;
}

Resultat<Cadre> lire_cadre(std::uint64_t taille, const LectureA& lire) {
  std::uint8_t magique[20];
  if (taille < kMagiqueSauvegarde.size() || !lire(0, magique) ||
      std::string_view(reinterpret_cast<const char*>(magique), 20) != kMagiqueSauvegarde) {
    return echec(Erreur(std::string(kPasUneSauvegarde)));
  }
  if (taille <= 23) return echec(Erreur(std::string(kTronquee)));
  std::uint8_t l[4];
  if (!lire(20, l)) return echec(Erreur(std::string(kTronquee)));
  const std::uint32_t h = static_cast<std::uint32_t>(l[0]) | (static_cast<std::uint32_t>(l[1]) << 8) |
                          (static_cast<std::uint32_t>(l[2]) << 16) |
                          (static_cast<std::uint32_t>(l[3]) << 24);
  if (h > kEnTeteMax) {
    return echec(Erreur("sauvegarde endommagée : en-tête de " + std::to_string(h) + " octets"));
  }
  if (24 + static_cast<std::uint64_t>(h) > taille) return echec(Erreur(std::string(kTronquee)));
  Cadre cadre;
  cadre.taille = taille;
  cadre.entete_brut.resize(h);
  if (h > 0 && !lire(24, std::span(reinterpret_cast<std::uint8_t*>(cadre.entete_brut.data()), h)))
    return echec(Erreur(std::string(kTronquee)));
  auto json = lire_json_strict(cadre.entete_brut);
  if (!json) return echec(std::move(json.error()).contexte("en-tête de la sauvegarde illisible"));
  auto entete = lire_record<Entete>(*json);
  if (!entete) return echec(std::move(entete.error()).contexte("en-tête de la sauvegarde illisible"));
  cadre.entete = std::move(*entete);
  if (cadre.entete.version >= 2) return echec(Erreur(std::string(kVersionRecente)));
  cadre.debut_nonce = 24 + static_cast<std::uint64_t>(h);
  if (taille - cadre.debut_nonce < 12) return echec(Erreur(std::string(kTronquee)));
  auto sel = decoder_base64(cadre.entete.sel);
  if (!sel) return echec(std::move(sel.error()).contexte("sel de la sauvegarde illisible"));
  cadre.sel = std::move(*sel);
  if (cadre.entete.memoire_kib > kMemoireMaxKib || cadre.entete.passes > kPassesMax)
    return echec(Erreur(std::string(kCoutHorsLimites)));
  return cadre;
}

Resultat<Cadre> lire_cadre(std::span<const std::uint8_t> octets) {
  return lire_cadre(octets.size(), [&](std::uint64_t position, std::span<std::uint8_t> sortie) {
    if (position + sortie.size() > octets.size()) return false;
    std::copy_n(octets.begin() + static_cast<std::ptrdiff_t>(position), sortie.size(), sortie.begin());
    return true;
  });
}

}  // namespace kavelo::moteur
