# llama-server, built once per machine by scripts/llama_server.sh into a cache
# outside the clone; the setup leaves that folder's path in .cache/. The
# build copies the server beside the programs (outils/llama/, where the
# start-up finds it), makes the tiny test models with a tool compiled against
# the same llama.cpp, and runs the tests that start real servers under the
# label "llama", one at a time since the servers' ports are fixed.
# The fuzz targets' clang tree builds neither the server's tests nor its models.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()
kavelo_outil_moteur(llama-server KAVELO_LLAMA_DIR llama-server-dossier llama
  "the assistant's server tests are not built" _llama_dir _outil)
if(NOT _llama_dir)
  return()
endif()

find_package(OpenMP REQUIRED)
add_executable(fabriquer_modele_essai app/tests/llama/fabriquer_modele_essai.cpp)
target_include_directories(fabriquer_modele_essai SYSTEM PRIVATE ${_llama_dir}/include)
target_link_libraries(fabriquer_modele_essai PRIVATE
  ${_llama_dir}/lib/libllama.a ${_llama_dir}/lib/libggml.a ${_llama_dir}/lib/libggml-cpu.a
  ${_llama_dir}/lib/libggml-base.a OpenMP::OpenMP_CXX Threads::Threads ${CMAKE_DL_LIBS} m)

set(_modeles)
foreach(_mode discussion vecteurs reclassement)
  set(_modele ${CMAKE_BINARY_DIR}/modeles-essai/${_mode}.gguf)
  add_custom_command(OUTPUT ${_modele}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/modeles-essai
    COMMAND fabriquer_modele_essai ${_llama_dir}/models/ggml-vocab-llama-spm.gguf ${_mode} ${_modele}
    DEPENDS fabriquer_modele_essai
    COMMENT "test model ${_mode}.gguf")
  list(APPEND _modeles ${_modele})
endforeach()
add_custom_target(llama_essai ALL DEPENDS ${_outil} ${_modeles})

file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/shell/tests_llama/*.cpp)
if(_sources)
  add_executable(shell_llama_tests ${_sources})
  target_compile_options(shell_llama_tests PRIVATE ${KAVELO_AVERTISSEMENTS})
  kavelo_options_tests(shell_llama_tests)
  target_include_directories(shell_llama_tests PRIVATE ${CMAKE_SOURCE_DIR}/app/shell/tests ${CMAKE_SOURCE_DIR}/app/tests
                             ${CMAKE_SOURCE_DIR}/commun/tests_support)
  target_link_libraries(shell_llama_tests PRIVATE kavelo_shell kavelo_page kavelo_tests_support
                        PkgConfig::HTTPLIB GTest::gtest GTest::gmock GTest::gtest_main)
  add_dependencies(shell_llama_tests llama_essai tembra_pont_essais fabriquer_pdf_essai)
  kavelo_pch_de(kavelo_tests_support shell_llama_tests)
  kavelo_par_lots(shell_llama_tests)
  add_test(NAME shell_llama COMMAND shell_llama_tests)
  # One thread per server: on a busy machine that is by far the fastest.
  set_tests_properties(shell_llama PROPERTIES LABELS llama RESOURCE_LOCK ports_llama TIMEOUT 600
    ENVIRONMENT "LLAMA_ARG_THREADS=1;KAVELO_SOURCE=${CMAKE_SOURCE_DIR};KAVELO_BUILD=${CMAKE_BINARY_DIR}")
  # Minutes long: started early on a fresh clone, which has no timings.
  set_tests_properties(shell_llama PROPERTIES COST 208)
endif()
