# The test pilot through each of STAGES started alone, in game MODE with SHIP: once up
# to the boss's arrival (what the waves give) and once through the whole stage. One row
# per stage goes to WORK/rows/m<mode>-s<ship>-st<stage>.row for PilotCurve.cmake:
#   <waves peak> <waves mean> <lives lost> <bombs> <graze> <peak> <mean> <boss after> <end>
# with the means in tenths and the boss's arrival in tenths of a second (-1 if never).
#   cmake -DRUNNER=<zentari_runner> -DGAME=<game folder> -DMODE=<mode> -DSHIP=<ship>
#         -DSTAGES=<list> -DWORK=<folder shared by the runs> -P PilotStageRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ScratchGame.cmake)
set(folder ${WORK}/m${MODE}-s${SHIP})
file(REMOVE_RECURSE ${folder})
# No row of an earlier run may stand in for one this run fails to write.
file(GLOB stale ${WORK}/rows/m${MODE}-s${SHIP}-*.row)
if(stale)
  file(REMOVE ${stale})
endif()
file(MAKE_DIRECTORY ${folder} ${WORK}/rows)
# Long enough for the slowest stage and its boss with room to spare: the first extra
# stage, whose boss revives for the pilot's many grazes, has taken close to 60000 frames,
# and a run cut short still gives a row, only with "playing" at its end (which only
# mode 0's rule reads).
set(frames 90000)

function(pilot_run stage name extra)
  zentari_scratch_game(${GAME} ${folder}/game)
  file(WRITE ${folder}/${name}.txt "frames ${frames}\nstart ${MODE} ${SHIP} ${stage}\n${extra}")
  execute_process(COMMAND ${RUNNER} --no-draw --pilot game ${name}.txt ${name}.summary
                  WORKING_DIRECTORY ${folder} RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${RUNNER} --pilot ${name}.txt ended with ${result}:\n${errors}")
  endif()
  file(STRINGS ${folder}/${name}.summary tally REGEX "^stage ${stage} run:")
  set(pattern "lives_lost ([0-9]+) bombs ([0-9]+) graze ([0-9]+) bullets peak ([0-9]+) ")
  string(APPEND pattern "mean ([0-9]+)\\.([0-9]) boss (yes|no), (.*)$")
  if(NOT tally MATCHES "${pattern}")
    message(FATAL_ERROR "no stage ${stage} line in ${folder}/${name}.summary")
  endif()
  set(row ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
          ${CMAKE_MATCH_5}${CMAKE_MATCH_6})
  string(REPLACE " " "_" end "${CMAKE_MATCH_8}")
  set(arrival -1)
  file(STRINGS ${folder}/${name}.summary boss REGEX "^stage: boss after ")
  if(boss MATCHES "^stage: boss after ([0-9]+)\\.([0-9]) s")
    set(arrival ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  endif()
  set(row_${name} ${row} ${arrival} ${end} PARENT_SCOPE)
endfunction()

foreach(stage ${STAGES})
  pilot_run(${stage} waves "untilboss\n")
  pilot_run(${stage} whole "")
  list(GET row_waves 3 wavesPeak)
  list(GET row_waves 4 wavesMean)
  list(GET row_waves 5 arrival)
  # The boss's arrival from the run that stops there: it is that stage's boss for certain.
  list(SUBLIST row_whole 0 5 whole)
  list(GET row_whole 6 end)
  list(JOIN whole " " whole)
  file(WRITE ${WORK}/rows/m${MODE}-s${SHIP}-st${stage}.row
       "${wavesPeak} ${wavesMean} ${whole} ${arrival} ${end}\n")
endforeach()
