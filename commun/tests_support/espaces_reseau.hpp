#pragma once
// A small local network of the tests' own: one network namespace per
// terminal, each with a veth on a bridge kept in a namespace of its own,
// addresses 10.77.0.<n>/24, loopback up and a default route through the veth
// (so that 255.255.255.255 has a route). Nothing reaches the machine's own
// interfaces. Names carry a prefix and the process id; everything is removed
// when the fixture ends, and what a killed run left is swept at the next.
//
// Where namespaces cannot be made (not root), the fixture falls back to
// loopback addresses 127.0.0.<n+1> and says so: the services then take
// TEMBRA_RESEAU_LOCAL from `environnement(n)`.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kavelo::test {

class EspacesReseau {
 public:
  // `prefixe`: 2 to 4 lower-case letters naming the test suite. With
  // KAVELO_SANS_ESPACES=1 in the environment the fallback is taken even as root.
  EspacesReseau(const std::string& prefixe, int terminaux);
  ~EspacesReseau();
  EspacesReseau(const EspacesReseau&) = delete;
  EspacesReseau& operator=(const EspacesReseau&) = delete;

  // False when the loopback fallback is in use.
  bool espaces() const { return espaces_; }
  int terminaux() const { return terminaux_; }
  // The namespace of terminal n (1-based); empty in the fallback.
  std::string espace(int n) const;
  // Its address: 10.77.0.n, or 127.0.0.(n+1) in the fallback.
  std::string adresse(int n) const;
  // The veth end inside terminal n's namespace.
  std::string veth(int n) const;
  // Put before a command to run it as terminal n: "ip netns exec <ns>".
  std::vector<std::string> prefixe(int n) const;
  // TEMBRA_RESEAU_LOCAL for terminal n in the fallback (its address, then
  // every other terminal's); nothing with namespaces.
  std::vector<std::pair<std::string, std::string>> environnement(int n) const;

  // Runs `travail` on a thread that entered terminal n's namespace, and
  // waits for it; sockets it opens stay in that namespace.
  void dans(int n, const std::function<void()>& travail) const;

  // Sets terminal n's link down or up (a Wi-Fi that goes away).
  bool lien(int n, bool actif) const;
  // Runs a command inside the bridge's or terminal n's namespace (0: the
  // bridge); true when it exits 0.
  bool commande(int n, const std::vector<std::string>& arguments) const;

  // Removes the namespaces of `prefixe` whose process is gone.
  static void balayer(const std::string& prefixe);

 private:
  bool creer();
  std::string nom_espace(int n) const;
  void detruire();
  std::string base_;
  int terminaux_ = 0;
  bool espaces_ = false;
  std::vector<std::string> crees_;
};

}  // namespace kavelo::test
