# Runs one fuzz target of the clang tree for a bounded time, from the corpus
# and dictionary its seed writer makes. Arguments: ARBRE, NOM, SECONDES.

set(travail ${ARBRE}/travail/${NOM})
file(REMOVE_RECURSE ${travail})
file(MAKE_DIRECTORY ${travail}/corpus)

set(options)
if(EXISTS ${ARBRE}/bin/graines_${NOM})
  execute_process(COMMAND ${ARBRE}/bin/graines_${NOM} ${travail} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "graines_${NOM} failed")
  endif()
  if(EXISTS ${travail}/${NOM}.dict)
    list(APPEND options -dict=${travail}/${NOM}.dict)
  endif()
endif()

# libFuzzer stops at the first whole second past -max_total_time: one less
# fuzzes SECONDES seconds ("Done ... in SECONDES second(s)"). 0 would mean
# no limit.
math(EXPR limite "${SECONDES} - 1")
if(limite LESS 1)
  set(limite 1)
endif()
execute_process(
  COMMAND ${ARBRE}/bin/${NOM}_fuzz -max_total_time=${limite} -timeout=20 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${travail}/ ${options} ${travail}/corpus
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${NOM}_fuzz found a failure: see the input saved in ${travail}")
endif()
