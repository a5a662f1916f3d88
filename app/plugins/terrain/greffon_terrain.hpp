#pragma once
// The `terrain` plug-in: the functions of rugged field terminals, which this
// desktop build answers as Android-only after reading their arguments, and
// the two that serve the desktop: a secure page opened in the browser and
// the page's text size.

#include <memory>
#include <string>
#include <string_view>

#include "coquille.hpp"

namespace kavelo::app {

// "Numéro refusé." unless 1 to 20 characters, each a digit 0-9, '+', '*' or '#'.
bool numero_accepte(std::string_view numero);
// https:// in lower case first, then no Unicode white space and no control character.
bool adresse_https_acceptee(std::string_view adresse);
// The zoom factor of a text size in percent: clamped to 80-200, divided by 100.
double facteur_taille_texte(std::uint16_t pourcent);

inline constexpr std::string_view kTexteSansFenetre =
    "Aucune fenêtre de Kavelo n'affiche cette page : la taille du texte se règle dans le navigateur.";

std::shared_ptr<plateforme::Greffon> creer_greffon_terrain(plateforme::Coquille& coquille);

}  // namespace kavelo::app
