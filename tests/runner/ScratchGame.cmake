# A private game folder for one run of the runner, made from GAME: the pictures, sounds
# and music hard-linked (copied where links cannot be made), the text folder copied, and
# no records or settings, so that a run starts from the defaults, leaves the built game's
# records alone and cannot meet another test's files.
#   include(ScratchGame.cmake); zentari_scratch_game(<game folder> <new folder>)
function(zentari_scratch_game game folder)
  file(REMOVE_RECURSE ${folder})
  execute_process(COMMAND cp -al ${game} ${folder} RESULT_VARIABLE linked ERROR_QUIET)
  if(NOT linked EQUAL 0)
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND cp -a ${game} ${folder} RESULT_VARIABLE copied)
    if(NOT copied EQUAL 0)
      message(FATAL_ERROR "cannot copy the game folder ${game} to ${folder}")
    endif()
  endif()
  # Saves replace their file by renaming over it, which never reaches a linked original,
  # but the records read at start must be the defaults.
  file(REMOVE_RECURSE ${folder}/TEXTDATA)
  file(COPY ${game}/TEXTDATA DESTINATION ${folder})
  file(GLOB records ${folder}/TEXTDATA/Score*.dat ${folder}/TEXTDATA/mstage.dat
       ${folder}/TEXTDATA/SpellData.dat ${folder}/TEXTDATA/*.tmp ${folder}/configData.dat)
  if(records)
    file(REMOVE ${records})
  endif()
endfunction()
