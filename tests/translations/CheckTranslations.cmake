# Fails when lupdate, run over the sources, finds a text a translation does not have yet or one
# the sources no longer hold, so that no new text ships untranslated.
# Run with -DLUPDATE=<lupdate> -DTS=<the .ts file> -DINPUTS=<folders and files, |-separated>
# -DWORK=<scratch folder>.
cmake_minimum_required(VERSION 3.25)
get_filename_component(name ${TS} NAME)
string(REPLACE "|" ";" inputs "${INPUTS}")
file(MAKE_DIRECTORY ${WORK})
file(COPY ${TS} DESTINATION ${WORK})
execute_process(COMMAND ${LUPDATE} -locations none -source-language fr ${inputs} -ts ${WORK}/${name}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${err}")
endif()
file(STRINGS ${WORK}/${name} stale REGEX "type=\"(unfinished|vanished|obsolete)\"")
list(LENGTH stale count)
if(count GREATER 0)
    message(FATAL_ERROR "${name}: ${count} texts are untranslated or no longer in the sources; "
                        "run `cmake --build build --target update_translations` and translate them in Qt Linguist")
endif()
message(STATUS "${name}: every text is translated")
