# whisper-cli, built once per machine by scripts/whisper_cli.sh into a cache
# outside the clone; the setup leaves that folder's path in .cache/. The
# build copies the tool beside the programs (outils/whisper/, where the
# runner finds it), writes a tiny test model that answers one word, and runs
# the tests of the real tool under the label "whisper".
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()
kavelo_outil_moteur(whisper-cli KAVELO_WHISPER_DIR whisper-cli-dossier whisper
  "the speech-to-text tool's tests are not built" _whisper_dir _outil_whisper)
if(NOT _whisper_dir)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_modele_whisper ${CMAKE_BINARY_DIR}/modeles-essai/dictee-bonjour.bin)
add_custom_command(OUTPUT ${_modele_whisper}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/modeles-essai
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/app/tests/whisper/modele_whisper_essai.py ${_modele_whisper} bonjour
  DEPENDS ${CMAKE_SOURCE_DIR}/app/tests/whisper/modele_whisper_essai.py
  COMMENT "test model dictee-bonjour.bin")
add_custom_target(whisper_essai ALL DEPENDS ${_outil_whisper} ${_modele_whisper})

add_executable(shell_whisper_tests ${CMAKE_SOURCE_DIR}/app/tests/whisper/whisper_reel_test.cpp)
target_compile_options(shell_whisper_tests PRIVATE ${KAVELO_AVERTISSEMENTS})
kavelo_options_tests(shell_whisper_tests)
target_include_directories(shell_whisper_tests PRIVATE ${CMAKE_SOURCE_DIR}/commun/tests_support)
target_link_libraries(shell_whisper_tests PRIVATE kavelo_shell kavelo_tests_support GTest::gtest GTest::gtest_main)
add_dependencies(shell_whisper_tests whisper_essai)
kavelo_pch_de(kavelo_tests_support shell_whisper_tests)
add_test(NAME shell_whisper COMMAND shell_whisper_tests)
# The tool's threads would starve the language-model servers' tests (and
# theirs it): the two kinds take turns.
set_tests_properties(shell_whisper PROPERTIES LABELS whisper TIMEOUT 300 RESOURCE_LOCK ports_llama
  ENVIRONMENT "KAVELO_WHISPER_OUTIL=${_outil_whisper};KAVELO_WHISPER_MODELE=${_modele_whisper}")

# The page's dictation with this tool and model, in the chromium headless shell
# against tembra_pont, which finds the tool beside it. It and the radio
# transcription below hold the servers' lock and compute on about one core:
# with their seconds as a cost and one core's slots, they start among the slow
# entries. Claiming two cores, they started only once the rest was done, one
# after the other with a core idle (46 s on two cores).
add_test(NAME page_navigateur_dictee-whisper
  COMMAND npx --no-install vitest run tests/navigateur/dictee-whisper.test.ts
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/front)
set_tests_properties(page_navigateur_dictee-whisper PROPERTIES
  ENVIRONMENT "KAVELO_BUILD=${CMAKE_BINARY_DIR};NO_COLOR=1" TIMEOUT 600 COST 26
  LABELS "navigateur;whisper" RESOURCE_LOCK ports_llama)

# The radio transcription tab with this tool and model, its summary on the
# tiny chat model: both kinds of server, so it takes the lock of both.
add_test(NAME page_navigateur_transcription-radio
  COMMAND npx --no-install vitest run tests/navigateur/transcription-radio.test.ts
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/front)
set_tests_properties(page_navigateur_transcription-radio PROPERTIES
  ENVIRONMENT "KAVELO_BUILD=${CMAKE_BINARY_DIR};NO_COLOR=1;LLAMA_ARG_THREADS=1" TIMEOUT 900 COST 20
  LABELS "navigateur;whisper;llama" RESOURCE_LOCK ports_llama)

# Dictation and listening through the bridge with this tool and model.
kavelo_tests_pont(pont_whisper_tests ${CMAKE_SOURCE_DIR}/app/tests/whisper/whisper_pont_test.cpp commun
  LABELS whisper RESOURCE_LOCK ports_llama TIMEOUT 600)
target_include_directories(pont_whisper_tests PRIVATE ${CMAKE_SOURCE_DIR}/app/tests)
add_dependencies(pont_whisper_tests whisper_essai)
