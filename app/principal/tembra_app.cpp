// The desktop application: the back end in the window.
#include "coquille_gtk.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

int main() {
  kavelo::plateforme::HoteFenetre fenetre;
  kavelo::app::demarrer_application(fenetre, kavelo::page::page_integree());
}
