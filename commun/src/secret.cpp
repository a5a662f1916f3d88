#include "secret.hpp"

#include <openssl/crypto.h>

namespace kavelo {

void effacer_memoire(void* donnees, std::size_t taille) {
  if (donnees != nullptr && taille > 0) OPENSSL_cleanse(donnees, taille);
}

}  // namespace kavelo
