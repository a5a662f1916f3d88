#include "canal_prive/canal_prive.hpp"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "chiffrement/chiffrement.hpp"
#include "file/cout_texte.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "json_strict.hpp"
#include "reseau_local/alea.hpp"

namespace kavelo::moteur::canal_prive {

namespace fs = std::filesystem;
namespace r = kavelo::radio;

namespace {

Refus refus_prereglage_etranger() {
  return {"Ce lien utilise un préréglage radio que Kavelo ne propose pas : LongFast, LongSlow ou MediumFast.",
          "This link uses a radio preset Kavelo does not offer: LongFast, LongSlow or MediumFast."};
}

// The link text carries the key: wiped once written or read.
class LienSecret {
 public:
  explicit LienSecret(std::string texte) : texte_(std::move(texte)) {}
  LienSecret(const LienSecret&) = delete;
  LienSecret& operator=(const LienSecret&) = delete;
  ~LienSecret() { effacer_memoire(texte_.data(), texte_.size()); }
  std::string& texte() { return texte_; }

 private:
  std::string texte_;
};

void effacer_canal_maillage(r::CanalMaillage& canal) {
  effacer_memoire(canal.cle.data(), canal.cle.size());
  canal.cle.clear();
}

bool prereglage_propose(std::uint32_t code) {
  return code == r::kLongFast || code == r::kLongSlow || code == r::kMediumFast;
}

// The JSON library keeps its own copies of the link's text: each is wiped.
void effacer_json(Json& j) {
  if (j.is_string()) {
    auto& s = j.get_ref<std::string&>();
    effacer_memoire(s.data(), s.size());
  } else if (j.is_structured()) {
    for (auto& v : j) effacer_json(v);
  }
}

Resultat<void> supprimer_canal(const fs::path& chemin) {
  if (::unlink(chemin.c_str()) != 0 && errno != ENOENT) {
    const std::string nom = chemin.filename().string();
    const std::string cause = std::strerror(errno);
    return echec(Erreur(Refus{"Le canal privé n'a pas pu être effacé (" + nom + " : " + cause + ").",
                              "The private channel could not be erased (" + nom + ": " + cause + ")."}));
  }
  return {};
}

}  // namespace

CanalPrive CanalPrive::depuis(const r::CanalMaillage& canal) {
  return CanalPrive{canal.nom, SecretVariable(std::span<const std::uint8_t>(canal.cle)), canal.prereglage,
                    canal.region_us};
}

r::CanalMaillage CanalPrive::maillage() const {
  return r::CanalMaillage{nom, r::Octets(cle.data(), cle.data() + cle.size()), prereglage, region_us};
}

std::string CanalPrive::lien() const {
  r::CanalMaillage copie = maillage();
  std::string texte = r::ecrire_lien_maillage(copie);
  effacer_canal_maillage(copie);
  return texte;
}

fs::path chemin_canal_prive(const fs::path& donnees) { return donnees / "radio" / "groupe.json"; }

std::string_view texte_prereglage(std::uint32_t code) {
  if (code == r::kLongSlow) return "long-slow";
  if (code == r::kMediumFast) return "medium-fast";
  return "long-fast";
}

std::optional<std::uint32_t> code_prereglage(std::string_view texte) {
  if (texte == "long-fast") return r::kLongFast;
  if (texte == "long-slow") return r::kLongSlow;
  if (texte == "medium-fast") return r::kMediumFast;
  return std::nullopt;
}

std::string_view texte_bande(bool region_us) {
  return region_us ? "les États-Unis (915 MHz)" : "l'Europe (868 MHz)";
}

std::string_view texte_bande_anglais(bool region_us) {
  return region_us ? "the United States (915 MHz)" : "Europe (868 MHz)";
}

Erreur erreur_bande(bool canal_us, bool voulu_us) {
  return Erreur(Refus{"Ce canal règle les modules pour " + std::string(texte_bande(canal_us)) +
                          ", mais le territoire du foyer demande " + std::string(texte_bande(voulu_us)) +
                          " : un module ne doit émettre que dans la bande du pays où il se trouve. Créez un "
                          "canal pour ce territoire, ou changez de territoire dans Paramètres.",
                      "This channel sets the modules for " + std::string(texte_bande_anglais(canal_us)) +
                          ", but the household's country calls for " + std::string(texte_bande_anglais(voulu_us)) +
                          ": a module must only transmit on the band of the country it is in. Create a channel "
                          "for this country, or change the country in Settings."});
}

std::optional<CanalPrive> lire_lien_canal(const fs::path& chemin) {
  std::optional<std::string> lu = lire_texte_personnel(chemin);
  if (!lu) return std::nullopt;
  LienSecret texte(std::move(*lu));
  auto json = lire_json_strict(texte.texte());
  if (!json) return std::nullopt;
  std::optional<CanalPrive> canal;
  const Json* lien = nullptr;
  if (json->is_object() && json->contains("lien")) {
    lien = &(*json)["lien"];
  } else if (json->is_array() && json->size() == 1) {
    lien = &(*json)[0];
  }
  if (lien != nullptr && lien->is_string()) {
    auto maillage = r::lire_lien_maillage(lien->get_ref<const std::string&>());
    if (maillage) {
      canal = CanalPrive::depuis(*maillage);
      effacer_canal_maillage(*maillage);
    }
  }
  effacer_json(*json);
  return canal;
}

std::optional<CanalPrive> lire_canal_prive(EtatCanalPrive& etat) {
  std::lock_guard verrou(etat.verrou);
  return etat.canal;
}

Resultat<void> enregistrer_canal_prive(EtatCanalPrive& etat, const std::optional<CanalPrive>& canal) {
  std::lock_guard verrou(etat.verrou);
  if (!canal) {
    // While the vault is locked the household cannot see the channel it
    // would lose: the erasure waits for the unlock like every write.
    if (chercher_cle_dossier(etat.chemin).genre == AccesDossier::Genre::Verrouille) {
      return echec(Erreur(refus_dossier_verrouille()));
    }
    KAVELO_ESSAYER(supprimer_canal(etat.chemin));
    etat.canal.reset();
    return {};
  }
  LienSecret lien(canal->lien());
  Json fichier = Json::object();
  fichier["lien"] = lien.texte();
  LienSecret texte(fichier.dump());
  effacer_json(fichier);
  KAVELO_ESSAYER(ecrire_fichier_personnel(etat.chemin, std::string_view(texte.texte())));
  etat.canal = *canal;
  return {};
}

Resultat<void> effacer_canal_prive(EtatCanalPrive& etat) {
  std::lock_guard verrou(etat.verrou);
  KAVELO_ESSAYER(supprimer_canal(etat.chemin));
  etat.canal.reset();
  return {};
}

void recharger_canal_prive(EtatCanalPrive& etat) {
  std::optional<CanalPrive> lu = lire_lien_canal(etat.chemin);
  std::lock_guard verrou(etat.verrou);
  etat.canal = std::move(lu);
}

Refus refus_aucun_canal_prive() {
  return {kAucunCanalPrive, "Create or join a private channel first."};
}

Resultat<CanalPrive> verifier_lien_canal(EtatCanalPrive& etat, std::string_view lien, RegionVoulue region) {
  auto maillage = r::lire_lien_maillage(lien);
  if (!maillage) return echec(std::move(maillage.error()));
  CanalPrive canal = CanalPrive::depuis(*maillage);
  effacer_canal_maillage(*maillage);
  if (!prereglage_propose(canal.prereglage)) return echec(Erreur(refus_prereglage_etranger()));
  if (region != RegionVoulue::Toutes) {
    const bool voulu_us = region == RegionVoulue::Us;
    if (canal.region_us != voulu_us) return echec(erreur_bande(canal.region_us, voulu_us));
  }
  KAVELO_ESSAYER(enregistrer_canal_prive(etat, canal));
  return canal;
}

Resultat<CanalPrive> tirer_canal_prive(std::string_view nom, std::string_view prereglage, bool region_us) {
  std::array<std::uint8_t, 32> tirage{};
  if (!tirer_aleatoire(tirage.data(), tirage.size())) {
    return echec(Erreur(reseau_local::refus_alea_indisponible()));
  }
  const SecretVariable cle{std::span<const std::uint8_t>(tirage)};
  effacer_memoire(tirage.data(), tirage.size());
  const auto code = code_prereglage(prereglage);
  if (!code) return echec(Erreur(r::refus_prereglage_inconnu(prereglage)));
  auto verifie = r::verifier_canal(nom, cle.octets(), *code);
  if (!verifie) return echec(std::move(verifie.error()));
  CanalPrive canal = CanalPrive::depuis(*verifie);
  effacer_canal_maillage(*verifie);
  canal.region_us = region_us;
  return canal;
}

}  // namespace kavelo::moteur::canal_prive
