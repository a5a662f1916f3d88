#include "base/base_lecture.hpp"

namespace kavelo::moteur {

Resultat<BaseLecture> BaseLecture::ouvrir(const std::filesystem::path& chemin) {
  // SQLite reads the name up to its first NUL: such a path would name
  // another file.
  if (chemin.native().find('\0') != std::string::npos) {
    return echec(Erreur("chemin de base invalide (caractère nul)"));
  }
  auto base = Base::ouvrir_en_lecture(chemin);
  if (!base) return echec(std::move(base.error()));
  return BaseLecture(std::move(*base));
}

Resultat<Requete*> BaseLecture::preparer_en_cache(std::string_view sql) {
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->first == sql) {
      cache_.splice(cache_.begin(), cache_, it);
      Requete& r = cache_.front().second;
      r.reinitialiser();
      return &r;
    }
  }
  auto requete = base_.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  if (cache_.size() >= kCapaciteCache) cache_.pop_back();
  cache_.emplace_front(std::string(sql), std::move(*requete));
  return &cache_.front().second;
}

}  // namespace kavelo::moteur
