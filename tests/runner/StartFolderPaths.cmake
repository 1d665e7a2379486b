# The runner works inside the game folder, but the paths it is given are meant from the
# folder it started in: a picture and the summary of a short run must land there.
#   cmake -DRUNNER=<zentari_runner> -DWORK=<scratch folder> -P StartFolderPaths.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/game/wndData.dat "0 2 0\n")
file(WRITE ${WORK}/title.txt "frames 3\npng 2 title.png\n")
execute_process(COMMAND ${RUNNER} game title.txt run.summary WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE told)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the runner ended with ${result}:\n${told}")
endif()
foreach(file title.png run.summary)
  if(NOT EXISTS ${WORK}/${file} OR EXISTS ${WORK}/game/${file})
    message(FATAL_ERROR "${file} was not written beside the script but in the game folder")
  endif()
endforeach()
