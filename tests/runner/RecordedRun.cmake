# A recorded run: plays SCENE twice with drawing off, checks that the two runs
# agree and that their summary is EXPECTED, and shows the difference when not.
#   cmake -DRUNNER=<zentari_runner> -DGAME=<game folder> -DSCENE=<input script>
#         -DEXPECTED=<summary> -DWORK=<scratch folder> -P RecordedRun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ScratchGame.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(refresh "${RUNNER} --no-draw ${GAME} ${SCENE} ${EXPECTED}")
foreach(run first second)
  # Each run from the default records: the first run's game end must not reach the second.
  zentari_scratch_game(${GAME} ${WORK}/game)
  execute_process(COMMAND ${RUNNER} --no-draw game ${SCENE} ${run}.summary
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${RUNNER} ${SCENE} ended with ${result}:\n${errors}")
  endif()
endforeach()
# diff prints straight to the test's output; CMake's messages would rewrap its lines.
execute_process(COMMAND diff -u --label "first run" --label "second run" first.summary
                second.summary WORKING_DIRECTORY ${WORK} RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "two runs of ${SCENE} played differently (above)")
endif()
execute_process(COMMAND diff -u --label "${EXPECTED}" --label played ${EXPECTED} first.summary
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "${SCENE} no longer plays as recorded (difference above). If play was "
                      "meant to change, record the new summary:\n  ${refresh}")
endif()
