#pragma once
// Buffers for keys and key texts: wiped when they die, never printed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo {

// Overwrites memory with zeros in a way the compiler cannot drop.
void effacer_memoire(void* donnees, std::size_t taille);

template <std::size_t N>
class OctetsSecrets {
 public:
  OctetsSecrets() { octets_.fill(0); }
  explicit OctetsSecrets(std::span<const std::uint8_t, N> source) {
    std::copy(source.begin(), source.end(), octets_.begin());
  }
  OctetsSecrets(const OctetsSecrets& autre) : octets_(autre.octets_) {}
  OctetsSecrets& operator=(const OctetsSecrets& autre) {
    octets_ = autre.octets_;
    return *this;
  }
  ~OctetsSecrets() { effacer_memoire(octets_.data(), N); }

  std::uint8_t* data() { return octets_.data(); }
  const std::uint8_t* data() const { return octets_.data(); }
  static constexpr std::size_t size() { return N; }
  std::span<const std::uint8_t, N> octets() const { return std::span<const std::uint8_t, N>(octets_); }
  bool operator==(const OctetsSecrets& autre) const = default;

 private:
  std::array<std::uint8_t, N> octets_;
};

// The vault key and every subkey derived from it: 32 bytes.
using Cle32 = OctetsSecrets<32>;

// Secret bytes whose length is known only when they come (a radio group
// key): wiped when they die or are replaced.
class SecretVariable {
 public:
  SecretVariable() = default;
  explicit SecretVariable(std::span<const std::uint8_t> source) : octets_(source.begin(), source.end()) {}
  SecretVariable(const SecretVariable& autre) : octets_(autre.octets_) {}
  SecretVariable& operator=(const SecretVariable& autre) {
    if (this != &autre) {
      effacer();
      octets_ = autre.octets_;
    }
    return *this;
  }
  ~SecretVariable() { effacer(); }

  const std::uint8_t* data() const { return octets_.data(); }
  std::size_t size() const { return octets_.size(); }
  bool empty() const { return octets_.empty(); }
  std::span<const std::uint8_t> octets() const { return octets_; }
  bool operator==(const SecretVariable& autre) const { return octets_ == autre.octets_; }

 private:
  void effacer() {
    effacer_memoire(octets_.data(), octets_.size());
    octets_.clear();
  }
  std::vector<std::uint8_t> octets_;
};

// A text that holds a secret (a key text handed to SQLite); wiped at the end.
class TexteSecret {
 public:
  TexteSecret() = default;
  explicit TexteSecret(std::string texte) : texte_(std::move(texte)) {}
  TexteSecret(const TexteSecret&) = delete;
  TexteSecret& operator=(const TexteSecret&) = delete;
  // A move copies and wipes the source, so no stray copy survives in a
  // moved-from short-string buffer.
  TexteSecret(TexteSecret&& autre) : texte_(autre.texte_) { autre.effacer(); }
  TexteSecret& operator=(TexteSecret&& autre) {
    effacer();
    texte_ = autre.texte_;
    autre.effacer();
    return *this;
  }
  ~TexteSecret() { effacer(); }

  std::string_view vue() const { return texte_; }
  std::size_t size() const { return texte_.size(); }

 private:
  void effacer() {
    effacer_memoire(texte_.data(), texte_.size());
    texte_.clear();
  }
  std::string texte_;
};

}  // namespace kavelo
