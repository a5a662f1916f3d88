#include "coffre/coffre.hpp"

#include <array>
#include <cstdio>
#include <system_error>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/reglages.hpp"
#include "base/schema_foyer.hpp"
#include "canal_prive/canal_prive.hpp"
#include "chiffrement/chiffrement.hpp"
#include "chiffrement/copie_chiffree.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "documents_personnels/chargeur.hpp"
#include "coquille.hpp"
#include "fichier_atomique.hpp"
#include "partage/etat_partage.hpp"
#include "liaison/travailleur_liaison.hpp"
#include "noyau/etats.hpp"
#include "noyau/chemins.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/etat_radio.hpp"
#include "sauvegarde/documents_personnels.hpp"
#include "territoire/vue_territoire.hpp"
#include "trousseau.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using moteur::EtatBase;
using plateforme::EntreeTrousseau;
using plateforme::ErreurTrousseau;

namespace {

constexpr std::string_view kIndisponible = "Générateur aléatoire du système indisponible.";
constexpr std::string_view kAbsenteDuTrousseau =
    "Clé absente du trousseau de ce système : ces données ont été chiffrées sur un autre "
    "ordinateur, "
    "ou la clé a été supprimée. Sur l'ordinateur d'origine, un code de verrouillage permet de les "
    "ouvrir ailleurs.";
constexpr std::string_view kLongueurCle = "clé de 32 octets attendue";
constexpr std::string_view kCleAbsente = "coffre.cle absent";

// The radio files written before they were personal files, encrypted in
// place when the vault opens.
constexpr std::string_view kFichiersRadio[] = {
    "radio/groupe.json",  "radio/messages.jsonl",       "radio/contacts.json",
    "radio/objets.jsonl", "radio/transcriptions.jsonl", "radio/partage/transferts.json",
};

std::string utilisateur_trousseau(const std::string& identifiant) {
  return "coffre-" + identifiant;
}

Resultat<EntreeTrousseau> entree_trousseau(const std::string& utilisateur) {
  auto entree = EntreeTrousseau::creer(std::string(kServiceTrousseau), utilisateur);
  if (!entree) return echec(Erreur(entree.error().texte));
  return std::move(*entree);
}

Cle32 cle_depuis(std::span<const std::uint8_t> octets) {
  return Cle32(std::span<const std::uint8_t, 32>(octets.data(), 32));
}

void effacer(std::vector<std::uint8_t>& octets) {
  effacer_memoire(octets.data(), octets.size());
}

Scelle scelle_sans_code(NiveauProtection protection) {
  Scelle s;
  s.protection = protection;
  return s;
}

// Stores the key in the credential store and reads it back; false on any failure.
bool stocker_dans_trousseau(const std::string& identifiant, const Cle32& cle) {
  auto entree =
      EntreeTrousseau::creer(std::string(kServiceTrousseau), utilisateur_trousseau(identifiant));
  if (!entree || !entree->stocker(cle.octets())) return false;
  auto relu = entree->lire();
  if (!relu) return false;
  const bool identique = relu->size() == 32 && std::equal(relu->begin(), relu->end(), cle.data());
  effacer(*relu);
  return identique;
}

Resultat<void> ecrire_fichier_cle(const fs::path& chemin, const Cle32& cle) {
  // A key file left readable by others from an earlier run is closed first,
  // so the new key never lies in a file more open than its owner.
  std::error_code ec;
  if (fs::exists(fs::symlink_status(chemin, ec))) {
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace, ec);
  }
  return moteur::ecrire_fichier_atomique(chemin, cle.octets(), nullptr);
}

Resultat<Cle32> lire_fichier_cle(const fs::path& chemin) {
  auto lu = lire_fichier(chemin);
  if (!lu) return echec(std::move(lu.error()).contexte(std::string(kCleAbsente)));
  if (!lu->has_value()) {
    return echec(Erreur::systeme(std::make_error_code(std::errc::no_such_file_or_directory))
                     .contexte(std::string(kCleAbsente)));
  }
  auto& octets = **lu;
  if (octets.size() != 32) {
    effacer(octets);
    return echec(Erreur(std::string(kLongueurCle)));
  }
  Cle32 cle = cle_depuis(octets);
  effacer(octets);
  return cle;
}

Resultat<Cle32> lire_cle_trousseau(const std::string& identifiant) {
  auto entree = entree_trousseau(utilisateur_trousseau(identifiant));
  if (!entree) return echec(std::move(entree.error()));
  auto lu = entree->lire();
  if (!lu) {
    if (lu.error().genre == ErreurTrousseau::Genre::Absente)
      return echec(Erreur(std::string(kAbsenteDuTrousseau)));
    return echec(Erreur("Trousseau du système : " + lu.error().texte));
  }
  if (lu->size() != 32) {
    effacer(*lu);
    return echec(Erreur(std::string(kLongueurCle)));
  }
  Cle32 cle = cle_depuis(*lu);
  effacer(*lu);
  return cle;
}

Erreur message_telephone(std::size_t taille) {
  return Erreur("Clé scellée par la clé matérielle d'un téléphone (" + std::to_string(taille) +
                " octets), illisible ici.");
}

Resultat<std::size_t> taille_enveloppe(const Scelle& scelle) {
  if (!scelle.enveloppe) return echec(Erreur("coffre incomplet : enveloppe absente"));
  auto octets = moteur::decoder_base64(*scelle.enveloppe);
  if (!octets) return echec(std::move(octets.error()));
  return octets->size();
}

}  // namespace

// ---- the state

Coffre::Coffre(fs::path dossier)
    : dossier_(std::move(dossier)), chemin_base_(dossier_ / "foyer" / "foyer.sqlite") {}

std::optional<Cle32> Coffre::copie_cle() const {
  std::lock_guard g(mutex_);
  return cle_;
}

bool Coffre::ouvert() const {
  std::lock_guard g(mutex_);
  return cle_.has_value();
}

std::uint8_t Coffre::protection() const {
  std::lock_guard g(mutex_);
  return protection_;
}

std::optional<std::string> Coffre::probleme() const {
  std::lock_guard g(mutex_);
  return probleme_;
}

MigrationChiffrement Coffre::migration() const {
  std::lock_guard g(mutex_);
  return migration_;
}

void Coffre::noter_probleme(std::optional<std::string> texte) {
  std::lock_guard g(mutex_);
  probleme_ = std::move(texte);
}

void Coffre::noter_protection(NiveauProtection protection) {
  std::lock_guard g(mutex_);
  protection_ = static_cast<std::uint8_t>(protection);
}

void Coffre::oublier_tout() {
  std::lock_guard g(mutex_);
  cle_.reset();  // the key wipes itself
  protection_ = moteur::kProtectionInconnue;
  probleme_.reset();
  migration_ = MigrationChiffrement{};
}

std::optional<std::string> Coffre::avertissement() const {
  std::lock_guard g(mutex_);
  if (protection_ != static_cast<std::uint8_t>(NiveauProtection::Fichier)) return std::nullopt;
  return "La clé du stockage est gardée dans coffre.cle sur cet ordinateur : elle n'est pas plus "
         "sûre "
         "que votre compte utilisateur. Un code de verrouillage la protège.";
}

// ---- key protection

Resultat<Scelle> sceller_cle(const Coffre& coffre, const std::string& identifiant, const Cle32& cle,
                             std::optional<std::string_view> code) {
  if (code) return moteur::sceller_par_code(cle, *code);
  if (stocker_dans_trousseau(identifiant, cle))
    return scelle_sans_code(NiveauProtection::Trousseau);
  // No credential store took the key: it goes to a file only the user can read.
  auto ecrit = ecrire_fichier_cle(coffre.dossier() / kFichierCle, cle);
  if (!ecrit) return echec(std::move(ecrit.error()));
  return scelle_sans_code(NiveauProtection::Fichier);
}

Resultat<Cle32> desceller_cle(const Coffre& coffre, const std::string& identifiant,
                              const Scelle& scelle, std::optional<std::string_view> code) {
  switch (scelle.protection) {
    case NiveauProtection::Code:
      return moteur::desceller_par_code(scelle, code);
    case NiveauProtection::CodeKeystore: {
      if (!code) return echec(Erreur("Code de verrouillage nécessaire."));
      auto taille = taille_enveloppe(scelle);
      if (!taille) return echec(std::move(taille.error()));
      return echec(message_telephone(*taille));
    }
    case NiveauProtection::Keystore: {
      auto taille = taille_enveloppe(scelle);
      if (!taille) return echec(std::move(taille.error()));
      return echec(message_telephone(*taille));
    }
    case NiveauProtection::Trousseau:
      return lire_cle_trousseau(identifiant);
    case NiveauProtection::Fichier:
      return lire_fichier_cle(coffre.dossier() / kFichierCle);
  }
  return echec(Erreur("protection inconnue"));
}

Resultat<Cle32> desceller_avec_precedent(const Coffre& coffre, const Enregistre& enregistre,
                                         std::optional<std::string_view> code) {
  auto cle = desceller_cle(coffre, enregistre.identifiant, enregistre.scelle, code);
  if (cle || !enregistre.precedent) return cle;
  auto precedente = desceller_cle(coffre, enregistre.identifiant, *enregistre.precedent, code);
  if (precedente) return precedente;
  return cle;
}

Resultat<std::string> nouvel_identifiant_coffre() {
  std::array<std::uint8_t, 8> brut{};
  if (!moteur::tirer_aleatoire(brut.data(), brut.size()))
    return echec(Erreur(std::string(kIndisponible)));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string identifiant;
  for (std::uint8_t o : brut) {
    identifiant += kHex[o >> 4];
    identifiant += kHex[o & 0x0F];
  }
  return identifiant;
}

Resultat<CoffreCree> creer_coffre(const Coffre& coffre, std::optional<std::string_view> code) {
  auto etat = moteur::base_est_en_clair(coffre.chemin_base());
  if (!etat) return echec(std::move(etat.error()));
  std::error_code ec;
  // The personal document index: its presence means that encrypted personal data exist.
  const bool index_personnel =
      fs::exists(fs::status(moteur::chemin_index_personnel(coffre.dossier()), ec));
  if (*etat == EtatBase::Chiffree || index_personnel) {
    return echec(
        Erreur("Données chiffrées sans leur clé (" + std::string(moteur::kFichierCoffre) +
               " absent) : elles ne peuvent pas être ouvertes. L'effacement d'urgence permet "
               "de repartir de zéro."));
  }
  Cle32 cle;
  if (!moteur::tirer_aleatoire(cle.data(), cle.size()))
    return echec(Erreur(std::string(kIndisponible)));
  Enregistre enregistre;
  enregistre.version = 1;
  KAVELO_LIRE(enregistre.identifiant, nouvel_identifiant_coffre());
  auto scelle = sceller_cle(coffre, enregistre.identifiant, cle, code);
  if (!scelle) return echec(std::move(scelle.error()));
  enregistre.scelle = std::move(*scelle);
  auto ecrit = moteur::ecrire_enregistre(coffre.dossier(), enregistre);
  if (!ecrit) return echec(std::move(ecrit.error()));
  return CoffreCree{cle, enregistre.scelle.protection};
}

Resultat<void> supprimer_entree_trousseau(const std::string& identifiant,
                                          bool sans_service_rien_a_supprimer) {
  auto entree = entree_trousseau(utilisateur_trousseau(identifiant));
  if (!entree) return echec(std::move(entree.error()));
  auto supprime = entree->supprimer();
  if (supprime) return {};
  const auto genre = supprime.error().genre;
  if (genre == ErreurTrousseau::Genre::Absente) return {};
  if (genre == ErreurTrousseau::Genre::Indisponible && sans_service_rien_a_supprimer) return {};
  return echec(Erreur(supprime.error().texte));
}

// ---- transitions

void ouvrir_coffre(Coffre& coffre, const Cle32& cle, NiveauProtection protection) {
  std::optional<Erreur> erreur_radio;
  for (std::string_view fichier : kFichiersRadio) {
    auto r = moteur::chiffrer_fichier_en_place(coffre.dossier() / fichier, cle);
    if (!r) {
      erreur_radio = std::move(r.error());
      break;
    }
  }
  moteur::enregistrer_dossier_protege(coffre.dossier(), &cle);
  std::lock_guard g(coffre.mutex_);
  coffre.cle_.emplace(cle);  // an earlier key is wiped by its destructor
  coffre.protection_ = static_cast<std::uint8_t>(protection);
  coffre.probleme_.reset();
  if (erreur_radio) coffre.migration_.erreur = "Fichiers de la radio : " + erreur_radio->texte();
}

void fermer_coffre(Coffre& coffre, std::optional<std::string> probleme) {
  moteur::enregistrer_dossier_protege(coffre.dossier(), nullptr);
  std::uint8_t protection = moteur::kProtectionInconnue;
  if (auto lu = moteur::lire_enregistre(coffre.dossier()); lu && *lu) {
    protection = static_cast<std::uint8_t>((*lu)->scelle.protection);
  }
  std::lock_guard g(coffre.mutex_);
  coffre.cle_.reset();
  coffre.protection_ = protection;
  coffre.probleme_ = std::move(probleme);
}

Resultat<moteur::Base> ouvrir_base_foyer(Coffre& coffre) {
  const std::optional<Cle32> cle = coffre.copie_cle();
  if (!cle) return moteur::ouvrir_base_en_memoire();
  auto ouverte = [&]() -> Resultat<moteur::Base> {
    KAVELO_ESSAYER(moteur::chiffrer_base_en_place(coffre.chemin_base(), *cle));
    auto base = moteur::ouvrir_base_chiffree(coffre.chemin_base(), *cle);
    if (!base) return base;
    return moteur::preparer_base_foyer(std::move(*base));
  }();
  if (ouverte) {
    // Reading connections share the file: see kPagesAvantDebordement.
    (void)ouverte->executer("PRAGMA cache_spill = " + std::to_string(moteur::kPagesAvantDebordement) +
                            "; PRAGMA busy_timeout = " + std::to_string(moteur::kAttenteLectureMs) + ";");
    return ouverte;
  }
  // A folder that cannot be written still lets the household read what it
  // holds; every write is then refused as read-only.
  std::error_code ec;
  const fs::path& chemin = coffre.chemin_base();
  if (fs::exists(chemin, ec) &&
      (!inscriptible(chemin) || !inscriptible(chemin.parent_path()))) {
    auto lecture = moteur::ouvrir_base_foyer_en_lecture(chemin, *cle);
    if (lecture) {
      coffre.noter_probleme("Base du foyer en lecture seule : " + texte_chemin(chemin));
      return lecture;
    }
  }
  // Writes are refused while the in-memory database stands in: nothing typed
  // meanwhile is accepted and then lost.
  coffre.noter_probleme("Base du foyer : " + ouverte.error().texte());
  return moteur::ouvrir_base_en_memoire();
}

moteur::OuvreurLecture ouvreur_lecture_foyer(const Coffre& coffre, const moteur::Base& base) {
  if (base.en_memoire()) return {};
  const std::optional<Cle32> cle = coffre.copie_cle();
  if (!cle) return {};
  return [chemin = coffre.chemin_base(), cle = std::make_shared<const Cle32>(*cle)] {
    return moteur::ouvrir_base_foyer_en_lecture(chemin, *cle);
  };
}

moteur::OuvreurReport ouvreur_report_foyer(const Coffre& coffre, const moteur::Base& base) {
  if (base.en_memoire() || base.lecture_seule()) return {};
  const std::optional<Cle32> cle = coffre.copie_cle();
  if (!cle) return {};
  return [chemin = coffre.chemin_base(), cle = std::make_shared<const Cle32>(*cle)] {
    return moteur::ouvrir_base_foyer_pour_report(chemin, *cle);
  };
}

void annoncer_territoire(plateforme::Coquille* application) {
  annoncer_territoire(application, etat<moteur::EtatFoyer>());
}

void annoncer_territoire(plateforme::Coquille* application, moteur::EtatFoyer& foyer) {
  if (application == nullptr) return;
  auto vue = foyer.lire([](moteur::Base& base) { return moteur::lire_vue_territoire(base); });
  if (!vue) return;
  application->evenements().emettre("territoire", moteur::json_personnels(*vue));
}

void rouvrir_donnees_personnelles(plateforme::Coquille* application) {
  // Each state is taken one at a time, never two locks together. The
  // subsystems that keep personal data elsewhere add their reload here.
  auto base = ouvrir_base_foyer(etat<Coffre>());
  if (base) {
    auto ouvrir_lecture = ouvreur_lecture_foyer(etat<Coffre>(), *base);
    auto ouvrir_report = ouvreur_report_foyer(etat<Coffre>(), *base);
    etat<moteur::EtatFoyer>().remplacer_base(std::move(*base), std::move(ouvrir_lecture),
                                             std::move(ouvrir_report));
    annoncer_territoire(application);
  }
  if (auto charges = charger_parametres(etat<EtatParametres>()); !charges) {
    etat<Coffre>().noter_probleme("Réglages personnels : " + charges.error().texte());
  }
  if (auto* canal = registre_etats().trouver<moteur::canal_prive::EtatCanalPrive>()) {
    moteur::canal_prive::recharger_canal_prive(*canal);
  }
  if (auto* radio = registre_etats().trouver<moteur::poste_radio::EtatRadio>()) {
    moteur::poste_radio::recharger_poste(*radio, etat<Chemins>().donnees,
                                         moteur::poste_radio::Rechargement::Deverrouillage);
  }
  if (auto liaison = registre_etats().partage<EtatLiaison>()) recharger_liaison(liaison);
  if (auto* partage = registre_etats().trouver<EtatPartage>()) recharger_partage(*partage);
  if (auto lance = charger_documents_personnels(); !lance)
    std::fprintf(stderr, "déverrouillage : %s\n", lance.error().texte().c_str());
}

void ouvrir_coffre_au_demarrage(Coffre& coffre, bool code_defini) {
  const auto operations = coffre.reserver_operations();
  ouvrir_coffre_au_demarrage(coffre, code_defini, operations);
}

void ouvrir_coffre_au_demarrage(Coffre& coffre, bool code_defini, const Coffre::Reservation&) {
  auto lu = moteur::lire_enregistre(coffre.dossier());
  if (!lu) return fermer_coffre(coffre, lu.error().texte());
  if (!*lu) {
    // With a lock code, the vault is created at the first unlock, under that code.
    if (code_defini) return fermer_coffre(coffre, std::nullopt);
    auto cree = creer_coffre(coffre, std::nullopt);
    if (!cree) return fermer_coffre(coffre, cree.error().texte());
    return ouvrir_coffre(coffre, cree->cle, cree->protection);
  }
  const Enregistre& enregistre = **lu;
  switch (enregistre.scelle.protection) {
    case NiveauProtection::Code:
    case NiveauProtection::CodeKeystore:
      return fermer_coffre(coffre, std::nullopt);
    case NiveauProtection::Keystore:
    case NiveauProtection::Trousseau:
    case NiveauProtection::Fichier:
      break;
  }
  auto cle = desceller_avec_precedent(coffre, enregistre, std::nullopt);
  if (!cle) return fermer_coffre(coffre, cle.error().texte());
  ouvrir_coffre(coffre, *cle, enregistre.scelle.protection);
}

Resultat<void> retirer_cle_biometrique(Coffre& coffre) {
  const auto operations = coffre.reserver_operations();
  auto lu = moteur::lire_enregistre(coffre.dossier());
  if (!lu) return echec(std::move(lu.error()));
  if (!*lu || !(*lu)->biometrie) return {};
  Enregistre enregistre = std::move(**lu);
  enregistre.biometrie.reset();
  return moteur::ecrire_enregistre(coffre.dossier(), enregistre);
}

}  // namespace kavelo::app
