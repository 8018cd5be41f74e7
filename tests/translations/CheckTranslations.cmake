# Fails when lupdate, run over the sources, finds a text a translation does not have yet or one
# the sources no longer hold, so that no new text ships untranslated.
# Run with -DLUPDATE=<lupdate> -DSOURCE=<project root> -DWORK=<scratch folder> -DTS=<file name>.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/translations/${TS} DESTINATION ${WORK})
set(folders)
foreach(folder classic honeycomb render game mainwindow widgets windows)
    list(APPEND folders ${SOURCE}/${folder})
endforeach()
execute_process(COMMAND ${LUPDATE} -locations none -source-language fr ${folders} -ts ${WORK}/${TS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${err}")
endif()
file(STRINGS ${WORK}/${TS} stale REGEX "type=\"(unfinished|vanished|obsolete)\"")
list(LENGTH stale count)
if(count GREATER 0)
    message(FATAL_ERROR "${TS}: ${count} texts are untranslated or no longer in the sources; "
                        "run `cmake --build build --target update_translations` and translate them in Qt Linguist")
endif()
message(STATUS "${TS}: every text is translated")
