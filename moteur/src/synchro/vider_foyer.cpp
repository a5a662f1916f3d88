#include "synchro/vider_foyer.hpp"

#include <ranges>
#include <string>

#include "synchro/synchro_foyer.hpp"

namespace kavelo::moteur {

Resultat<void> vider_donnees_foyer(EtatFoyer& foyer) {
  return foyer.ecrire([](Base& base) -> Resultat<void> {
    KAVELO_ESSAYER(base.executer("PRAGMA secure_delete = ON;"));
    auto vider = [&]() -> Resultat<void> {
      KAVELO_ESSAYER(suspendre_journal(base, true));
      for (const TableSynchro& table : tables_synchronisees() | std::views::reverse) {
        // The name comes from the fixed list, never from a text received.
        KAVELO_ESSAYER(base.executer("DELETE FROM \"" + std::string(table.nom) + "\""));
      }
      KAVELO_ESSAYER(base.executer("DELETE FROM synchro_lignes"));
      return suspendre_journal(base, false);
    };
    auto vide = vider();
    auto remis = base.executer("PRAGMA secure_delete = OFF;");
    if (!vide) return vide;
    return remis;
  });
}

}  // namespace kavelo::moteur
