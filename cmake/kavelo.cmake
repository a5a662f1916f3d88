# Shared helpers for the project's targets: each part is one library whose
# sources are src/**/*.cpp (one folder per domain, included by its folder:
# "membres/membres.hpp") and whose GoogleTest tests are tests/**/*.cpp, in
# folders that mirror the sources.

set(KAVELO_AVERTISSEMENTS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# kavelo_pch_de(<base> <targets...>): the targets compile against the base's
# precompiled header instead of each making its own copy of it (120 MB and
# about 9 s apiece). The compiler takes it only where the flags that define
# macros match the base's: -Wpedantic (__cpp_runtime_arrays), -pthread
# (_REENTRANT) and -O0 against -O1 or more (__OPTIMIZE__) for g++, which
# otherwise warns (-Winvalid-pch) and reads the headers; for clang also the
# sanitizers, where a mismatch stops the build.
function(kavelo_pch_de base)
  foreach(cible ${ARGN})
    set_property(TARGET ${cible} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${base})
  endforeach()
endfunction()

# Test programs are not optimised and carry no debug information: what a
# test measures runs in the libraries, which keep the build type's flags, and
# their units compile in about 0.65 of the time they take at -O1 -g1, more
# than the tests lose at run time.
set(KAVELO_OPTIONS_TESTS "-O0;-g0" CACHE STRING "Extra compile options of the test programs")
function(kavelo_options_tests)
  foreach(cible ${ARGN})
    target_compile_options(${cible} PRIVATE ${KAVELO_OPTIONS_TESTS})
  endforeach()
endfunction()

# kavelo_bibliotheque(<name> [DEPENDS targets...] [EXCLURE regex] [PCH base])
# EXCLURE leaves out the sources whose path matches (built into another target).
# PCH names the target whose precompiled header it uses (commun's by default;
# PCH <name> for a library that makes its own).
function(kavelo_bibliotheque nom)
  cmake_parse_arguments(K "" "EXCLURE;PCH" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(K_EXCLURE)
    list(FILTER sources EXCLUDE REGEX "${K_EXCLURE}")
  endif()
  if(sources)
    add_library(${nom} STATIC ${sources})
    target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_compile_options(${nom} PRIVATE ${KAVELO_AVERTISSEMENTS})
    target_link_libraries(${nom} PUBLIC ${K_DEPENDS})
    if(NOT K_PCH)
      set(K_PCH commun)
    endif()
    if(NOT nom STREQUAL commun AND NOT K_PCH STREQUAL nom)
      kavelo_pch_de(${K_PCH} ${nom})
    endif()
  else()
    add_library(${nom} INTERFACE)
    target_include_directories(${nom} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${nom} INTERFACE ${K_DEPENDS})
  endif()
endfunction()

# Test files are compiled a batch at a time (one unit including several
# files): most of a test unit's time is the code generated for the templates
# it shares with its neighbours (GoogleTest's checks, JSON), which a batch
# generates once. Names at file scope (anonymous namespaces included) must
# therefore differ between the files of a program, and the shared helpers are
# named whole (kavelo::test::), as a neighbour may open a namespace "test" of
# its own. The engine and the command layer are batched too: there a
# clash is not always a compile error (an overload or a name found in a
# neighbour instead of a header), so the test lots_noms_propres
# (scripts/verifier_lots.py) fails on any name a file keeps to itself that
# another file of its batch names. Off for a debugging build: -DKAVELO_LOTS=OFF.
option(KAVELO_LOTS "Compile the test files, the engine and the command layer in batches" ON)
set(KAVELO_LOT_TAILLE 8 CACHE STRING "Files per batch")
# The engine's and the command layer's test programs take larger batches:
# two batches of eight of their files took 23 s of processor time, the same
# sixteen in one 16 s. Their libraries keep theirs, which the name check verifies.
set(KAVELO_LOT_TAILLE_TESTS 16 CACHE STRING "Files per batch of the engine's and the command layer's test programs")
function(kavelo_par_lots)
  if(KAVELO_LOTS)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${KAVELO_LOT_TAILLE})
  endif()
endfunction()

# kavelo_tests(<name> DEPENDS targets...): one GoogleTest executable per part.
function(kavelo_tests nom)
  cmake_parse_arguments(K "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${nom}_tests ${sources})
  kavelo_parts_des_tests()
  target_compile_options(${nom}_tests PRIVATE ${KAVELO_AVERTISSEMENTS})
  kavelo_options_tests(${nom}_tests)
  target_include_directories(${nom}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests
                             ${CMAKE_SOURCE_DIR}/commun/tests_support)
  target_link_libraries(${nom}_tests PRIVATE ${K_DEPENDS} kavelo_tests_support GTest::gtest GTest::gmock GTest::gtest_main)
  kavelo_pch_de(kavelo_tests_support ${nom}_tests)
  kavelo_par_lots(${nom}_tests)
  # One variable per property: gtest_discover_tests splits a list value, so a
  # second variable in ENVIRONMENT would be dropped.
  gtest_discover_tests(${nom}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "KAVELO_SOURCE=${CMAKE_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "KAVELO_BUILD=set:${CMAKE_BINARY_DIR}")
endfunction()

# kavelo_tests_trousseau(<name> DEPENDS targets...): the tests of tests_trousseau/*.cpp,
# which need the desktop's credential store. They run as one CTest entry inside
# a private D-Bus session with a fresh, unlocked gnome-keyring in a temporary
# home, so that no test ever touches the user's own keyring.
function(kavelo_tests_trousseau nom)
  cmake_parse_arguments(K "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests_trousseau/*.cpp)
  if(NOT sources)
    return()
  endif()
  find_program(KAVELO_DBUS_RUN_SESSION dbus-run-session REQUIRED)
  add_executable(${nom}_trousseau_tests ${sources})
  kavelo_parts_des_tests()
  target_compile_options(${nom}_trousseau_tests PRIVATE ${KAVELO_AVERTISSEMENTS})
  kavelo_options_tests(${nom}_trousseau_tests)
  target_link_libraries(${nom}_trousseau_tests PRIVATE ${K_DEPENDS} kavelo_tests_support GTest::gtest GTest::gmock GTest::gtest_main)
  kavelo_pch_de(kavelo_tests_support ${nom}_trousseau_tests)
  add_test(NAME ${nom}_trousseau
    COMMAND ${KAVELO_DBUS_RUN_SESSION} -- bash ${CMAKE_SOURCE_DIR}/commun/tests_support/avec_trousseau.sh
            $<TARGET_FILE:${nom}_trousseau_tests>)
  set_tests_properties(${nom}_trousseau PROPERTIES
    ENVIRONMENT "KAVELO_SOURCE=${CMAKE_SOURCE_DIR};KAVELO_BUILD=${CMAKE_BINARY_DIR}")
endfunction()

# kavelo_incorporer(<target> <file> <symbol>): the bytes of a data file compiled
# into the target, as `extern const unsigned char <symbol>[]` (followed by a
# zero byte) and `extern const std::size_t <symbol>_taille`, so that built-in
# data kept in its own file needs no file at run time.
function(kavelo_incorporer cible fichier symbole)
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/incorpores/${symbole}.cpp)
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -DENTREE=${fichier} -DSORTIE=${sortie} -DSYMBOLE=${symbole}
            -P ${CMAKE_SOURCE_DIR}/cmake/incorporer.cmake
    DEPENDS ${fichier} ${CMAKE_SOURCE_DIR}/cmake/incorporer.cmake
    VERBATIM)
  target_sources(${cible} PRIVATE ${sortie})
  # One array per file: nothing a batch would share.
  set_source_files_properties(${sortie} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Slots of CTest. `make test` runs `ctest -j <cores × KAVELO_PARTS +
# KAVELO_PARTS − 1>`: an entry that computes claims KAVELO_PARTS slots (its
# PROCESSORS, counted in cores, times KAVELO_PARTS), one that mostly waits on
# the processes, sockets and timers it checks claims one. So computing entries
# never outnumber the cores, and KAVELO_PARTS − 1 waiting entries still run
# when every core computes (without them, a run of waiting entries met in the
# list left a core half idle for minutes), more as computing entries end.
# An entry waits when it used under 35 % of one core over its wall time, run
# two at a time on two cores; it is named with kavelo_attente() where it is
# declared and carries the label "attente".
# 4 rather than 3: on two cores the entries without the browser and the
# fuzz runs took 471 s at 4 and 508 s at 3, with no failure at 4.
set(KAVELO_PARTS 4 CACHE STRING "CTest slots per core (entries that wait run up to this many per core)")

# kavelo_presque_calcul(<entry>...): entries that compute most of their time
# but wait on what they drive for the rest (a browser test alone on one core
# used 0.84 of it) claim KAVELO_PARTS − 1 slots per core, so that three of
# them share two cores, where two left a sixth of each core idle.
function(kavelo_presque_calcul)
  set_property(DIRECTORY APPEND PROPERTY KAVELO_PRESQUE_CALCUL ${ARGN})
endfunction()

# kavelo_attente(<program or entry> [ENTREES <regex>...] [LABELS <labels>...]):
# a GoogleTest program whose entries all wait, or only those whose names match
# one of the regexes; or an entry of add_test(). LABELS are the program's own
# labels, which the waiting entries keep (a test-time script cannot read them back).
function(kavelo_attente nom)
  cmake_parse_arguments(K "" "" "ENTREES;LABELS" ${ARGN})
  if(NOT K_ENTREES)
    set(K_ENTREES ".")
  endif()
  set_property(DIRECTORY APPEND PROPERTY KAVELO_ATTENTE ${nom})
  set_property(DIRECTORY PROPERTY KAVELO_ATTENTE_${nom} "${K_ENTREES}")
  set_property(DIRECTORY PROPERTY KAVELO_ATTENTE_LABELS_${nom} "${K_LABELS}")
endfunction()

# Once per folder that declares tests: its entries get their slots when the
# folder's file ends, after every add_test() and gtest_discover_tests() in it.
function(kavelo_parts_des_tests)
  get_property(fait DIRECTORY PROPERTY KAVELO_PARTS_FAIT)
  if(NOT fait)
    set_property(DIRECTORY PROPERTY KAVELO_PARTS_FAIT ON)
    cmake_language(DEFER CALL _kavelo_parts_appliquer)
  endif()
endfunction()

function(_kavelo_parts_appliquer)
  get_property(attente DIRECTORY PROPERTY KAVELO_ATTENTE)
  get_property(presque DIRECTORY PROPERTY KAVELO_PRESQUE_CALCUL)
  get_property(entrees DIRECTORY PROPERTY TESTS)
  foreach(entree IN LISTS entrees)
    get_test_property(${entree} PROCESSORS coeurs)
    if(NOT coeurs)
      set(coeurs 1)
    endif()
    if(entree IN_LIST attente)
      get_test_property(${entree} LABELS etiquettes)
      if(NOT etiquettes)
        set(etiquettes "")
      endif()
      list(APPEND etiquettes attente)
      set_tests_properties(${entree} PROPERTIES LABELS "${etiquettes}")
    elseif(entree IN_LIST presque AND KAVELO_PARTS GREATER 1)
      math(EXPR parts "${coeurs} * (${KAVELO_PARTS} - 1)")
      set_tests_properties(${entree} PROPERTIES PROCESSORS ${parts})
    else()
      math(EXPR parts "${coeurs} * ${KAVELO_PARTS}")
      set_tests_properties(${entree} PROPERTIES PROCESSORS ${parts})
    endif()
  endforeach()
  # A discovered program's entries exist only at test time: a script included
  # after its list gives them their slots there.
  get_property(inclus DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  set(programmes)
  foreach(fichier IN LISTS inclus)
    if(NOT fichier MATCHES "/([^/]+)\\[[0-9]+\\]_include\\.cmake$")
      continue()
    endif()
    set(programme ${CMAKE_MATCH_1})
    if(programme IN_LIST attente)
      get_property(motifs DIRECTORY PROPERTY KAVELO_ATTENTE_${programme})
      get_property(etiquettes DIRECTORY PROPERTY KAVELO_ATTENTE_LABELS_${programme})
    else()
      set(motifs "")
      set(etiquettes "")
    endif()
    list(APPEND etiquettes attente)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${programme}_parts.cmake)
    # A pattern that names no entry any more (a renamed test) is reported.
    # CTest reads the script without the policies of this project (no IN_LIST).
    file(WRITE ${script} "set(motifs [==[${motifs}]==])
set(motifs_vus)
foreach(entree IN LISTS ${programme}_TESTS)
  set(attend FALSE)
  foreach(motif IN LISTS motifs)
    if(entree MATCHES \"\${motif}\")
      set(attend TRUE)
      list(APPEND motifs_vus \"\${motif}\")
    endif()
  endforeach()
  if(attend)
    set_tests_properties(\"\${entree}\" PROPERTIES LABELS [==[${etiquettes}]==])
  else()
    set_tests_properties(\"\${entree}\" PROPERTIES PROCESSORS ${KAVELO_PARTS})
  endif()
endforeach()
if(${programme}_TESTS)
  foreach(motif IN LISTS motifs)
    list(FIND motifs_vus \"\${motif}\" vu)
    if(vu EQUAL -1)
      message(WARNING \"kavelo_attente(${programme}): no entry matches \${motif}\")
    endif()
  endforeach()
endif()
")
    list(APPEND programmes ${programme})
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endforeach()
  foreach(nom IN LISTS attente)
    if(NOT nom IN_LIST entrees AND NOT nom IN_LIST programmes)
      message(FATAL_ERROR "kavelo_attente(${nom}): no entry nor test program of that name here")
    endif()
  endforeach()
endfunction()
kavelo_parts_des_tests()

# A folder that declares tests without kavelo_parts_des_tests() would leave
# its computing entries at one slot: the configuration stops instead.
function(_kavelo_parts_verifier dossier)
  get_property(entrees DIRECTORY ${dossier} PROPERTY TESTS)
  get_property(inclus DIRECTORY ${dossier} PROPERTY TEST_INCLUDE_FILES)
  get_property(fait DIRECTORY ${dossier} PROPERTY KAVELO_PARTS_FAIT)
  if((entrees OR inclus) AND NOT fait)
    message(FATAL_ERROR "${dossier} declares tests: call kavelo_parts_des_tests() there")
  endif()
  get_property(sous DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS sous)
    _kavelo_parts_verifier(${s})
  endforeach()
endfunction()
cmake_language(DEFER CALL _kavelo_parts_verifier ${CMAKE_SOURCE_DIR})
