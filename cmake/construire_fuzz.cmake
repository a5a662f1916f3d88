# Configures and builds the clang tree of the fuzz targets (see fuzz.cmake).
# Arguments: SOURCE, ARBRE, GENERATEUR, CC, CXX, SQLITE, SQLITE_CACHE, CIBLES (comma-separated).

# Batched only as the main tree (LOTS) is: this tree compiles some of the
# engine's files, and its own batches would not be those the name check verifies.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${ARBRE} -G ${GENERATEUR}
          -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELO_FUZZ=ON -DKAVELO_SQLITE_DIR=${SQLITE}
          "-DKAVELO_SQLITE_CACHE=${SQLITE_CACHE}"
          -DKAVELO_LOTS=OFF -DKAVELO_LOTS_PRINCIPAUX=${LOTS}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz tree failed")
endif()

string(REPLACE "," ";" cibles "${CIBLES}")
# Four jobs, as many as the CTest entry claims, so that the tests beside it
# keep the other cores (a browser test starved of them times out); fewer when
# this run may use fewer cores (nproc follows the affinity), where the entry
# runs alone: four compilers on two cores took 1,037 s of processor and
# 521 s, two took 896 s and 451 s.
set(travaux 4)
execute_process(COMMAND nproc OUTPUT_VARIABLE coeurs OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE code ERROR_QUIET)
if(code EQUAL 0 AND coeurs MATCHES "^[0-9]+$" AND coeurs LESS travaux)
  set(travaux ${coeurs})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${ARBRE} --target ${cibles} --parallel ${travaux}
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed (a symbol missing at link: the source "
                      "defining it belongs in cmake/sources_fuzz.cmake)")
endif()
