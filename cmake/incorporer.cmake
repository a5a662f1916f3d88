# Writes a C++ source holding the bytes of ENTREE as the array SYMBOLE.
# Run by kavelo_incorporer: cmake -DENTREE=… -DSORTIE=… -DSYMBOLE=… -P incorporer.cmake
file(READ "${ENTREE}" hex HEX)
string(LENGTH "${hex}" longueur)
math(EXPR taille "${longueur} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hex}")
get_filename_component(nom "${ENTREE}" NAME)
file(WRITE "${SORTIE}.provisoire"
  "// Generated from ${nom} at build time.\n"
  "#include <cstddef>\n"
  "extern const unsigned char ${SYMBOLE}[] = {${octets}0};\n"
  "extern const std::size_t ${SYMBOLE}_taille = ${taille};\n")
file(RENAME "${SORTIE}.provisoire" "${SORTIE}")
