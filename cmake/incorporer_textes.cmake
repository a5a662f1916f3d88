# Writes a C++ source holding the exact bytes of some text files, for the
# engine to read the page's dictionary modules (objets/sources_locales.hpp).
# Arguments: RACINE (folder), FICHIERS (paths under it, comma-separated),
# SORTIE (the .cpp to write; left untouched when its content is unchanged).

string(REPLACE "," ";" fichiers "${FICHIERS}")
set(tableaux "")
set(entrees "")
set(numero 0)
set(groupe "")
foreach(i RANGE 15)
  string(APPEND groupe "'\\\\x[0-9a-f][0-9a-f]',")
endforeach()
foreach(fichier ${fichiers})
  if(NOT EXISTS ${RACINE}/${fichier})
    message(FATAL_ERROR "Dictionary module missing: ${RACINE}/${fichier}")
  endif()
  file(READ ${RACINE}/${fichier} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
  string(REGEX REPLACE "(${groupe})" "\\1\n    " hex "${hex}")
  string(APPEND tableaux "// ${fichier}\nconstexpr char kTexte${numero}[] = {\n    ${hex}'\\0'};\n\n")
  string(APPEND entrees "    {\"${fichier}\", {kTexte${numero}, sizeof kTexte${numero} - 1}},\n")
  math(EXPR numero "${numero} + 1")
endforeach()

set(contenu "// Generated at build time from the page's dictionary modules: do not edit.

#include \"objets/sources_locales.hpp\"

namespace kavelo::moteur::objets {

namespace {

${tableaux}constexpr SourceLocale kSources[] = {
${entrees}};

}  // namespace

std::span<const SourceLocale> sources_locales() { return kSources; }

}  // namespace kavelo::moteur::objets
")
file(WRITE ${SORTIE}.provisoire "${contenu}")
file(COPY_FILE ${SORTIE}.provisoire ${SORTIE} ONLY_IF_DIFFERENT)
file(REMOVE ${SORTIE}.provisoire)
