// The support queue file's text: any bytes. The reader never crashes, and a
// queue it accepts is written back and read again to the same messages.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/message_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::app;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  auto messages = lire_messages_support(texte);
  if (!messages) return 0;
  auto relus = lire_messages_support(texte_file_support(*messages));
  if (!relus || *relus != *messages) std::abort();
  return 0;
}
