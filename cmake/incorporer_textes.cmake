# Writes a C++ source holding the exact bytes of some text files: the page's
# dictionary modules the engine reads (objets/sources_locales.hpp), and the
# engine's own data files kept apart from the code.
# Arguments: RACINE (folder), FICHIERS (paths under it, comma-separated),
# SORTIE (the .cpp to write; left untouched when its content is unchanged),
# and, for another table than the dictionary modules', ENTETE (the header
# declaring it), ESPACE (its namespace), TYPE ({chemin, texte}) and FONCTION
# (the span it answers).

if(NOT ENTETE)
  set(ENTETE "objets/sources_locales.hpp")
  set(ESPACE "kavelo::moteur::objets")
  set(TYPE "SourceLocale")
  set(FONCTION "sources_locales")
endif()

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
    message(FATAL_ERROR "File to embed missing: ${RACINE}/${fichier}")
  endif()
  file(READ ${RACINE}/${fichier} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
  string(REGEX REPLACE "(${groupe})" "\\1\n    " hex "${hex}")
  string(APPEND tableaux "// ${fichier}\nconstexpr char kTexte${numero}[] = {\n    ${hex}'\\0'};\n\n")
  string(APPEND entrees "    {\"${fichier}\", {kTexte${numero}, sizeof kTexte${numero} - 1}},\n")
  math(EXPR numero "${numero} + 1")
endforeach()

set(contenu "// Generated at build time from the files it holds: do not edit.

#include \"${ENTETE}\"

namespace ${ESPACE} {

namespace {

${tableaux}constexpr ${TYPE} kSources[] = {
${entrees}};

}  // namespace

std::span<const ${TYPE}> ${FONCTION}() { return kSources; }

}  // namespace ${ESPACE}
")
file(WRITE ${SORTIE}.provisoire "${contenu}")
file(COPY_FILE ${SORTIE}.provisoire ${SORTIE} ONLY_IF_DIFFERENT)
file(REMOVE ${SORTIE}.provisoire)
