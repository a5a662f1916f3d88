#pragma once
// The shell's shared-state registry: one value per type, registered once at
// set-up and found by type from any thread for the rest of the process.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace kavelo::plateforme {

class RegistreEtats {
 public:
  // Registers a shared handle under the pointee's type. When that type is
  // registered already, the new value is released and false is returned.
  template <class T>
  bool enregistrer(std::shared_ptr<T> valeur) {
    std::lock_guard verrou(mutex_);
    return etats_.try_emplace(std::type_index(typeid(T)), std::move(valeur)).second;
  }

  // Registers a plain value, owned by the registry from now on.
  template <class T>
  bool enregistrer_valeur(T valeur) {
    return enregistrer(std::make_shared<T>(std::move(valeur)));
  }

  // The optional lookup: null when the type was never registered.
  template <class T>
  std::shared_ptr<T> partage() const {
    std::lock_guard verrou(mutex_);
    const auto it = etats_.find(std::type_index(typeid(T)));
    if (it == etats_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second);
  }

  template <class T>
  T* trouver() const {
    return partage<T>().get();  // the registry keeps the value alive until the end
  }

  // The required lookup: a missing state is a programming error.
  template <class T>
  T& etat() const {
    T* valeur = trouver<T>();
    if (valeur == nullptr) etat_manquant(typeid(T).name());
    return *valeur;
  }

 private:
  [[noreturn]] static void etat_manquant(const char* type) {
    std::fprintf(stderr, "état partagé non enregistré : %s\n", type);
    std::abort();
  }

  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> etats_;
};

}  // namespace kavelo::plateforme
