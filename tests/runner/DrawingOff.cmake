# The runner's --no-draw must leave play alone: the first FRAMES frames of SCENE
# (its pictures left out) end in the same summary with drawing on and off.
#   cmake -DRUNNER=<zentari_runner> -DGAME=<game folder> -DSCENE=<input script>
#         -DFRAMES=<count> -DWORK=<scratch folder> -P DrawingOff.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCENE} scene)
string(REGEX REPLACE "(^|\n)frames [0-9]+" "\\1frames ${FRAMES}" scene "${scene}")
string(REGEX REPLACE "(^|\n)png [^\n]*" "" scene "${scene}")
file(WRITE ${WORK}/scene.txt "${scene}")
set(drawn_flag "")
set(undrawn_flag --no-draw)
include(${CMAKE_CURRENT_LIST_DIR}/ScratchGame.cmake)
foreach(run drawn undrawn)
  set(flag ${${run}_flag})
  zentari_scratch_game(${GAME} ${WORK}/game)
  execute_process(COMMAND ${RUNNER} ${flag} game scene.txt ${run}.summary
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${RUNNER} ${flag} ${SCENE} ended with ${result}:\n${errors}")
  endif()
endforeach()
execute_process(COMMAND diff -u drawn.summary undrawn.summary WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
  message(FATAL_ERROR "play with drawing off differs from play with drawing on (above)")
endif()
