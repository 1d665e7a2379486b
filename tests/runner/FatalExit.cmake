# The runner when the game meets a fatal load error: a copy of the game's text
# folder without the stage-1 script. The run must end with the game's exit
# code, tell the message box and leave the summary of the frames it played.
#   cmake -DRUNNER=<zentari_runner> -DGAME=<game folder> -DWORK=<scratch folder> -P FatalExit.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/game)
file(COPY ${GAME}/TEXTDATA ${GAME}/wndData.dat DESTINATION ${WORK}/game)
file(REMOVE ${WORK}/game/TEXTDATA/CF_Stage1.dat)
file(WRITE ${WORK}/start.txt "frames 300\nstart 0 0 1\n")
# Relative paths: the summary must still land beside the script, not in the game folder.
execute_process(COMMAND ${RUNNER} --no-draw game start.txt run.summary WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE told)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the runner ended with ${result}, not the game's fatal exit code 1")
endif()
if(NOT told MATCHES "message box \"ERROR\": 読み込みエラー\n")
  message(FATAL_ERROR "the fatal message box was not told; stderr:\n${told}")
endif()
if(NOT EXISTS ${WORK}/run.summary)
  message(FATAL_ERROR "no summary was written")
endif()
file(READ ${WORK}/run.summary summary)
if(NOT summary MATCHES "^frames [1-9][0-9]*\nscene 3 .*\nexit fatal\n$")
  message(FATAL_ERROR "the summary does not show the frames played and the fatal exit:\n${summary}")
endif()
if(NOT printed STREQUAL summary)
  message(FATAL_ERROR "stdout and the summary file differ:\n${printed}")
endif()
