# The test pilot on the first FRAMES frames of stage 1: two runs play alike, and a
# third whose script also holds keys and pad bits plays as they did, since the pilot
# flies the ship and the script's keys are never read.
#   cmake -DRUNNER=<zentari_runner> -DGAME=<game folder> -DFRAMES=<count>
#         -DWORK=<scratch folder> -P PilotRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ScratchGame.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/plain.txt "frames ${FRAMES}\nstart 0 0 1\n")
file(WRITE ${WORK}/keyed.txt
     "frames ${FRAMES}\nstart 0 0 1\nat 0-${FRAMES} key Left Up X Shift\nat 0-${FRAMES} pad 0x10\n")
foreach(run first:plain second:plain keyed:keyed)
  string(REPLACE ":" ";" run ${run})
  list(GET run 0 name)
  list(GET run 1 scene)
  zentari_scratch_game(${GAME} ${WORK}/game)
  execute_process(COMMAND ${RUNNER} --no-draw --pilot game ${scene}.txt ${name}.summary
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${RUNNER} --pilot ${scene}.txt ended with ${result}:\n${errors}")
  endif()
endforeach()
file(STRINGS ${WORK}/first.summary tally REGEX "^stage 1 run:")
if(NOT tally)
  message(FATAL_ERROR "the piloted run has no stage 1 line")
endif()
foreach(other second keyed)
  execute_process(COMMAND diff -u --label first --label ${other} first.summary ${other}.summary
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "the ${other} piloted run played differently from the first (above)")
  endif()
endforeach()
