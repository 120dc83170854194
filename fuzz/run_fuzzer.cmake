# Runs FUZZER for RUNS inputs with a fixed seed from the committed SEEDS,
# writing what it finds to WORK, which starts empty so that every run is the
# same. Inputs of at most MAX_LENGTH bytes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -max_len=${MAX_LENGTH} -print_final_stats=1
          ${WORK} ${SEEDS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed: ${status}")
endif()
