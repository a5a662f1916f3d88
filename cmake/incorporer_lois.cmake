# Writes a C++ source holding the built-in law texts, in load order, as the
# table of (name, text) returned by FONCTION (declared in lois/textes_integres.hpp).
# Arguments: RACINE (folder), NOMS (names, comma-separated; each text is
# RACINE/<name>.toml), FONCTION, SORTIE (left untouched when unchanged).

string(REPLACE "," ";" noms "${NOMS}")
set(tableaux "")
set(entrees "")
set(numero 0)
foreach(nom IN LISTS noms)
  set(fichier ${RACINE}/${nom}.toml)
  if(NOT EXISTS ${fichier})
    message(FATAL_ERROR "Law text missing: ${fichier}")
  endif()
  file(READ ${fichier} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
  string(APPEND tableaux "// ${nom}.toml\nconstexpr char kTexte${numero}[] = {${hex}'\\0'};\n\n")
  string(APPEND entrees "    {\"${nom}\", {kTexte${numero}, sizeof kTexte${numero} - 1}},\n")
  math(EXPR numero "${numero} + 1")
endforeach()

set(contenu "// Generated at build time from the law texts: do not edit.

#include \"lois/textes_integres.hpp\"

namespace kavelo::moteur {

namespace {

${tableaux}constexpr TexteLoi kTextes[] = {
${entrees}};

}  // namespace

std::span<const TexteLoi> ${FONCTION}() { return kTextes; }

}  // namespace kavelo::moteur
")
file(WRITE ${SORTIE}.provisoire "${contenu}")
file(COPY_FILE ${SORTIE}.provisoire ${SORTIE} ONLY_IF_DIFFERENT)
file(REMOVE ${SORTIE}.provisoire)
