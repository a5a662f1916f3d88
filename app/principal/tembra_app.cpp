// The desktop application: the back end in the window.
#include "coquille_gtk.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  kavelo::plateforme::HoteFenetre fenetre;
  kavelo::app::demarrer_application(fenetre, kavelo::page::page_integree(),
                                     std::vector<std::string>(argv + 1, argv + argc));
}
