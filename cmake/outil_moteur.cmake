# The engines the setup builds once per machine (scripts/llama_server.sh,
# scripts/whisper_cli.sh) are found and placed the same way: the folder given
# in the cache variable, else the one the setup left in .cache/<fichier>; the
# tool is copied beside the programs, under outils/, where they look for it.
# <var_dossier> is left empty (with a warning saying which tests go) when the
# tool is not there.
#   kavelo_outil_moteur(<outil> <variable> <fichier> <sortie> <ce_qui_manque> <var_dossier> <var_outil>)
function(kavelo_outil_moteur outil variable fichier sortie ce_qui_manque var_dossier var_outil)
  set(${variable} "" CACHE PATH "Folder of the built ${outil} (empty: the one the setup left)")
  set(_dossier "${${variable}}")
  if(NOT _dossier AND EXISTS ${CMAKE_SOURCE_DIR}/.cache/${fichier})
    file(STRINGS ${CMAKE_SOURCE_DIR}/.cache/${fichier} _dossier LIMIT_COUNT 1)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/.cache/${fichier})
  if(NOT _dossier OR NOT EXISTS ${_dossier}/bin/${outil})
    message(WARNING "${outil} not found (run scripts/setup.sh): ${ce_qui_manque}")
    set(${var_dossier} "" PARENT_SCOPE)
    return()
  endif()
  message(STATUS "${outil}: ${_dossier}")
  set(_outil ${CMAKE_BINARY_DIR}/outils/${sortie}/${outil})
  add_custom_command(OUTPUT ${_outil}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/outils/${sortie}
    COMMAND ${CMAKE_COMMAND} -E copy ${_dossier}/bin/${outil} ${_outil}
    DEPENDS ${_dossier}/bin/${outil}
    COMMENT "${outil} beside the programs")
  set(${var_dossier} "${_dossier}" PARENT_SCOPE)
  set(${var_outil} "${_outil}" PARENT_SCOPE)
endfunction()
