#include "stockage/greffon_stockage.hpp"

namespace kavelo::app {

namespace {

class GreffonStockage final : public plateforme::Greffon {
 public:
  std::string_view nom() const override { return "stockage"; }
  bool traiter(std::string_view, plateforme::AppelPage&) override { return false; }
};

}  // namespace

std::shared_ptr<plateforme::Greffon> creer_greffon_stockage(plateforme::Coquille& coquille) {
  (void)coquille.etats().enregistrer(std::make_shared<Stockage>());
  return std::make_shared<GreffonStockage>();
}

}  // namespace kavelo::app
