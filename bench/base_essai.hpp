#pragma once
// A household database for the benchmarks, opened and prepared as the
// program does it.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"

namespace kavelo::bench {

namespace fs = std::filesystem;
using moteur::Base;
using moteur::ouvrir_base_chiffree;
using moteur::preparer_base_foyer;

// A prepared household database in a scratch folder, removed at the end.
class BaseDEssai {
 public:
  BaseDEssai() {
    std::string modele = (fs::temp_directory_path() / "kavelo-bench-XXXXXX").string();
    if (::mkdtemp(modele.data()) != nullptr) dossier_ = modele;
    for (std::size_t i = 0; i < 32; ++i) cle_.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto base = ouvrir_base_chiffree(chemin(), cle_);
    if (base) {
      auto prete = preparer_base_foyer(std::move(*base));
      if (prete) {
        (void)prete->executer("INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
        base_ = std::move(*prete);
        pret_ = true;
      }
    }
  }
  ~BaseDEssai() {
    std::error_code ec;
    if (!dossier_.empty()) fs::remove_all(dossier_, ec);
  }
  fs::path chemin() const { return dossier_ / "foyer" / "foyer.sqlite"; }
  const Cle32& cle() const { return cle_; }
  bool pret() const { return pret_ && !dossier_.empty(); }
  // The prepared connection, as the program holds it; empty once taken.
  std::optional<Base>& base() { return base_; }

 private:
  fs::path dossier_;
  Cle32 cle_;
  bool pret_ = false;
  std::optional<Base> base_;
};

}  // namespace kavelo::bench
