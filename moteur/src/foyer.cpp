#include "foyer.hpp"

#include <system_error>
#include <variant>

#include "chiffrement.hpp"
#include "schema_foyer.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

Resultat<void> appliquer_cle_base(Base& base, const Cle32& cle_coffre) {
  // The key reaches SQLite through its key interface, never through SQL text.
  KAVELO_ESSAYER(base.definir_cle(cle_base_sqlcipher(cle_coffre)));

  // Reading the schema table is the first access that decrypts a page. Why it
  // failed is deliberately dropped: a wrong key and a damaged file look alike.
  auto preuve = base.preparer("SELECT count(*) FROM sqlite_master");
  if (!preuve) return echec(Erreur(std::string(kCleIncorrecte)));
  auto ligne = preuve->pas();
  if (!ligne || !*ligne || !std::holds_alternative<std::int64_t>(preuve->valeur(0))) {
    return echec(Erreur(std::string(kCleIncorrecte)));
  }
  return {};
}

Resultat<Base> ouvrir_base_chiffree(const fs::path& chemin, const Cle32& cle_coffre) {
  if (const fs::path parent = chemin.parent_path(); !parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) return echec(Erreur::systeme(ec));
  }
  auto base = Base::ouvrir(chemin, true);
  if (!base) return base;
  // On failure the connection is dropped, which closes it without a write.
  KAVELO_ESSAYER(appliquer_cle_base(*base, cle_coffre));
  return base;
}

Resultat<Base> ouvrir_base_en_memoire() {
  auto base = Base::ouvrir_en_memoire();
  if (!base) return base;
  return preparer_base_foyer(std::move(*base));
}

}  // namespace kavelo::moteur
