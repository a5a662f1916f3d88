# libFuzzer targets: each part's fuzz/<name>_fuzz.cpp is one target (a part
# is a top folder or one level below, as app/shell), and an
# optional fuzz/graines_<name>.cpp writes its starting corpus and dictionary.
#
# libFuzzer needs clang. Built with clang, this configuration makes the
# instrumented fuzz targets only, from the library sources they reach
# (cmake/sources_fuzz.cmake). Built with another compiler (the project's g++),
# it makes the same targets in a second tree, <build>/fuzz, configured with
# clang from a CTest fixture, and runs each target for a bounded time.

set(KAVELO_FUZZ_SECONDES 8 CACHE STRING "How long CTest runs each fuzz target, in seconds")

file(GLOB KAVELO_SOURCES_FUZZ CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/fuzz/*_fuzz.cpp
     ${CMAKE_SOURCE_DIR}/*/*/fuzz/*_fuzz.cpp)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(assainisseurs -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # SQLite itself is only checked for memory errors, built lighter: with -O2
  # and debug information it alone takes minutes under the sanitizer.
  target_compile_options(sqlite3mc PRIVATE -fsanitize=address -fno-omit-frame-pointer -O1 -g0)
  foreach(cible commun moteur plateforme kavelo_shell radio itineraires)
    target_compile_options(${cible} PRIVATE ${assainisseurs} -fsanitize=fuzzer-no-link)
  endforeach()

  # Each library keeps only the sources the fuzz targets reach.
  include(${CMAKE_SOURCE_DIR}/cmake/sources_fuzz.cmake)
  foreach(bibliotheque commun radio plateforme moteur kavelo_shell itineraires)
    get_target_property(sources ${bibliotheque} SOURCES)
    get_target_property(dossier ${bibliotheque} SOURCE_DIR)
    get_target_property(dossier_build ${bibliotheque} BINARY_DIR)
    set(voulues)
    foreach(chemin ${KAVELO_FUZZ_SOURCES_${bibliotheque}})
      if("${dossier}/${chemin}" IN_LIST sources)
        list(APPEND voulues ${dossier}/${chemin})
      elseif("${dossier_build}/${chemin}" IN_LIST sources)
        list(APPEND voulues ${dossier_build}/${chemin})
      else()
        message(FATAL_ERROR "cmake/sources_fuzz.cmake: ${chemin} is not a source of ${bibliotheque}")
      endif()
    endforeach()
    # Kept in the target's own order, which the batches below follow.
    set(gardees)
    foreach(source ${sources})
      if(source IN_LIST voulues)
        list(APPEND gardees ${source})
      endif()
    endforeach()
    set_property(TARGET ${bibliotheque} PROPERTY SOURCES ${gardees})
  endforeach()

  # The engine and the command layer compile in the main tree's batches, which
  # the name check verifies: each kept file joins the batch it has there, in
  # the same order, without the files the fuzz targets do not reach. Read from
  # that tree's build.ninja, which names only its current batches.
  if(KAVELO_LOTS_PRINCIPAUX AND EXISTS ${KAVELO_LOTS_PRINCIPAUX}/build.ninja)
    file(STRINGS ${KAVELO_LOTS_PRINCIPAUX}/build.ninja lignes_lots
         REGEX "^build [^:]*CMakeFiles/(moteur|kavelo_shell)\\.dir/Unity/unity_[0-9]+_cxx\\.cxx\\.o:")
    foreach(ligne ${lignes_lots})
      string(REGEX MATCH "^build ([^:]*CMakeFiles/(moteur|kavelo_shell)\\.dir/Unity/(unity_[0-9]+)_cxx\\.cxx)\\.o:" _ "${ligne}")
      set(cible ${CMAKE_MATCH_2})
      set(lot ${cible}_${CMAKE_MATCH_3})
      file(STRINGS ${KAVELO_LOTS_PRINCIPAUX}/${CMAKE_MATCH_1} inclusions REGEX "^#include \"")
      get_target_property(gardees ${cible} SOURCES)
      foreach(inclusion ${inclusions})
        string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" chemin "${inclusion}")
        if(chemin IN_LIST gardees)
          set_property(SOURCE ${chemin} TARGET_DIRECTORY ${cible} PROPERTY UNITY_GROUP ${lot})
        endif()
      endforeach()
      set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endforeach()
  endif()

  # The fuzz targets and the seed writers take commun's precompiled header:
  # clang takes it only where the sanitizers match, so they are compiled as
  # the libraries are (the same code as -fsanitize=fuzzer gives) and only the
  # fuzz targets link libFuzzer (the sanitizer runtime answers the writers').
  foreach(source ${KAVELO_SOURCES_FUZZ})
    get_filename_component(dossier ${source} DIRECTORY)
    get_filename_component(partie ${dossier} DIRECTORY)
    get_filename_component(partie ${partie} NAME)
    # app/shell's target is kavelo_shell.
    if(NOT TARGET ${partie})
      set(partie kavelo_${partie})
    endif()
    get_filename_component(cible ${source} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" nom ${cible})

    add_executable(${cible} ${source})
    target_compile_options(${cible} PRIVATE ${KAVELO_AVERTISSEMENTS} ${assainisseurs} -fsanitize=fuzzer-no-link)
    target_link_options(${cible} PRIVATE ${assainisseurs} -fsanitize=fuzzer)
    target_link_libraries(${cible} PRIVATE ${partie})
    set_target_properties(${cible} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    kavelo_pch_de(commun ${cible})

    if(EXISTS ${dossier}/graines_${nom}.cpp)
      add_executable(graines_${nom} ${dossier}/graines_${nom}.cpp)
      target_compile_options(graines_${nom} PRIVATE ${KAVELO_AVERTISSEMENTS} ${assainisseurs} -fsanitize=fuzzer-no-link)
      target_link_options(graines_${nom} PRIVATE ${assainisseurs})
      # Seeds are written by the real writers, an HTTP client among them.
      target_link_libraries(graines_${nom} PRIVATE ${partie} PkgConfig::HTTPLIB)
      # Every tree's seed writers share the corpus and dictionary writers.
      target_include_directories(graines_${nom} PRIVATE ${CMAKE_SOURCE_DIR}/moteur/fuzz)
      set_target_properties(graines_${nom} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
      kavelo_pch_de(commun graines_${nom})
    endif()
  endforeach()

  # The other targets would not link against the trimmed libraries: this
  # tree builds the fuzz targets and their seed writers only.
  set(dossiers ${CMAKE_SOURCE_DIR})
  while(dossiers)
    list(POP_FRONT dossiers dossier)
    get_property(sous DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
    list(APPEND dossiers ${sous})
    get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(cible ${cibles})
      get_target_property(type ${cible} TYPE)
      if(NOT type STREQUAL INTERFACE_LIBRARY AND NOT cible MATCHES "(_fuzz$|^graines_)")
        set_property(TARGET ${cible} PROPERTY EXCLUDE_FROM_ALL TRUE)
      endif()
    endforeach()
  endwhile()
else()
  find_program(KAVELO_CLANG NAMES clang-19 REQUIRED)
  find_program(KAVELO_CLANGXX NAMES clang++-19 REQUIRED)
  set(arbre ${CMAKE_BINARY_DIR}/fuzz)

  set(cibles)
  set(noms)
  foreach(source ${KAVELO_SOURCES_FUZZ})
    get_filename_component(dossier ${source} DIRECTORY)
    get_filename_component(cible ${source} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" nom ${cible})
    list(APPEND cibles ${cible})
    list(APPEND noms ${nom})
    if(EXISTS ${dossier}/graines_${nom}.cpp)
      list(APPEND cibles graines_${nom})
    endif()
  endforeach()
  string(REPLACE ";" "," cibles "${cibles}")

  add_test(NAME fuzz.construction
           COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DARBRE=${arbre}
                   -DGENERATEUR=${CMAKE_GENERATOR} -DCC=${KAVELO_CLANG} -DCXX=${KAVELO_CLANGXX}
                   -DSQLITE=${KAVELO_SQLITE_DIR} "-DSQLITE_CACHE=${KAVELO_SQLITE_CACHE}"
                   -DCIBLES=${cibles}
                   -DLOTS=$<IF:$<BOOL:${KAVELO_LOTS}>,${CMAKE_BINARY_DIR},>
                   -P ${CMAKE_SOURCE_DIR}/cmake/construire_fuzz.cmake)
  # The longest entry (about 7 minutes), which the fuzz entries wait on: first.
  set_tests_properties(fuzz.construction PROPERTIES FIXTURES_SETUP fuzz TIMEOUT 1800 PROCESSORS 4 COST 415)

  foreach(nom ${noms})
    add_test(NAME fuzz.${nom}
             COMMAND ${CMAKE_COMMAND} -DARBRE=${arbre} -DNOM=${nom}
                     -DSECONDES=${KAVELO_FUZZ_SECONDES} -P ${CMAKE_SOURCE_DIR}/cmake/lancer_fuzz.cmake)
    set_tests_properties(fuzz.${nom} PROPERTIES FIXTURES_REQUIRED fuzz TIMEOUT 300)
  endforeach()
endif()
