#pragma once
// The household's commands called as the dispatcher calls them, on a real
// encrypted database: the fixture shared by the member, bag and paper tests.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "commandes/requete.hpp"
#include "dossier_temporaire.hpp"
#include "langue.hpp"
#include "membres/commandes_membres.hpp"

namespace kavelo::app::test {

using moteur::Base;
using moteur::EtatFoyer;
using Commande = void (*)(RequetePage, EtatFoyer&);

inline Cle32 cle() {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(3 * i + 1);
  return c;
}

inline Octets octets(std::string_view debut, std::size_t taille) {
  Octets o(taille, 0x33);
  std::memcpy(o.data(), debut.data(), std::min(debut.size(), taille));
  return o;
}
inline const std::string_view kJpeg("\xFF\xD8\xFF", 3);

class CommandesFoyer : public ::testing::Test {
 protected:
  kavelo::test::DossierTemporaire dossier;
  // Reads on connections of their own, as in the program: a command that
  // writes while it reads is refused here as it would be there.
  EtatFoyer foyer{ouvrir(), [this] {
                    return moteur::ouvrir_base_foyer_en_lecture(dossier / "foyer" / "foyer.sqlite",
                                                                cle());
                  }};

  ~CommandesFoyer() override { choisir_langue("fr"); }

  Base ouvrir() {
    auto base = moteur::ouvrir_base_chiffree(dossier / "foyer" / "foyer.sqlite", cle());
    EXPECT_TRUE(base) << base.error().texte();
    auto prete = moteur::preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    return std::move(*prete);
  }

  Reponse appeler(Commande commande, std::string nom, CorpsRequete corps = Json::object(),
                  std::vector<std::pair<std::string, std::string>> entetes = {}) {
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = std::move(nom);
    r.corps = std::move(corps);
    r.entetes = std::move(entetes);
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    commande(std::move(r), foyer);
    EXPECT_TRUE(reponse.has_value());
    return reponse.value_or(Reponse{false, std::string("\"pas de réponse\""), {}});
  }

  // The answer's JSON text on success; "REJET: <text>" on rejection.
  static std::string texte(const Reponse& r) {
    if (const auto* t = std::get_if<std::string>(&r.contenu)) {
      return r.succes ? *t : "REJET: " + Json::parse(*t).get<std::string>();
    }
    return "(octets)";
  }

  std::string annee() {
    return foyer.lire(
        [](Base& b) { return b.texte("SELECT strftime('%Y', 'now')").value().value(); });
  }

  std::int64_t membre(std::string_view categorie, std::int64_t age) {
    const Json m = {{"prenom", "x"},
                    {"categorie", categorie},
                    {"annee_naissance", std::stoll(annee()) - age},
                    {"traitements", ""},
                    {"allergies", ""},
                    {"notes", ""}};
    return std::stoll(
        texte(appeler(enregistrer_membre, "enregistrer_membre", Json{{"membre", m}})));
  }
};

}  // namespace kavelo::app::test
