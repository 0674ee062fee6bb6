# The inspector's command line, as scripts call it: each case is the arguments (separated
# by "|"), the exit status and how stderr starts. Values are taken only as --name=VALUE,
# except that --do and --script also take the next argument, and anything else not
# starting with "--" names the set file. A script is read whole before the set: a mistake
# anywhere in it, in the order of the options, fails with its place and writes nothing.

cmake_minimum_required(VERSION 3.22) # lists keep their empty elements
set(ok "${DATA_DIR}/Local Group.txt")
set(cases
    "|2|orvanta-inspect: no set file given"
    "--scene|2|orvanta-inspect: no set file given"
    "--bogus|${ok}|2|orvanta-inspect: unknown option"
    "--help|0|"
    "--scene|--help|--bogus|2|orvanta-inspect: unknown option"
    "--scene=yes|${ok}|2|orvanta-inspect: unknown option"
    "--do=wait 1|${ok}|2|orvanta-inspect: --do and --script act on the scene: give --scene too"
    "--scene|${ok}|--do|2|orvanta-inspect: --do and --script need a value"
    "--scene|--do|click BtnRender|--do=wait 1|${ok}|0|"
    "--scene|--do=wait 1|--do|set TBRotY|${ok}|1|--do 2, action 1: \"set TBRotY\": set takes "
    "--scene|--do=select Local Group|${ok}|1|--do 1, action 1: \"select Local Group\": select works in the viewer only"
    "--scene|--do=click BnAbout|${ok}|1|--do 1, action 1: \"click BnAbout\": BnAbout works in the viewer only"
    "--scene|--script|${ok}|${ok}|1|${ok}:1: \"Orvanta galaxy set: "
    "--scene|--script=No such script|--do=clik|${ok}|1|Cannot open file \"No such script\". "
    "--scene|--do=wait -1|No such set.txt|1|--do 1, action 1: \"wait -1\": a wait is 0 to 86400 seconds"
    "--thousands-separator|,|${ok}|2|orvanta-inspect: unknown option"
    "--|${ok}|2|orvanta-inspect: unknown option"
    "${ok}|${ok}|2|orvanta-inspect: only one set file can be inspected at a time"
    "-x|1|Cannot open file "
    "--thousands-separator=|--map-out=|${ok}|0|")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(POP_BACK fields expected_err)
    list(POP_BACK fields expected_status)
    list(REMOVE_ITEM fields "")
    execute_process(COMMAND "${INSPECT}" ${fields} WORKING_DIRECTORY "${DATA_DIR}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(FIND "${err}" "${expected_err}" at)
    if(NOT status EQUAL expected_status OR NOT at EQUAL 0)
        message(FATAL_ERROR "arguments '${case}': exit ${status}, stderr '${err}'")
    endif()
    if(NOT status EQUAL 0 AND NOT out STREQUAL "")
        message(FATAL_ERROR "arguments '${case}': output on failure '${out}'")
    endif()
endforeach()

# --help lists the options and the actions, each with an example.
execute_process(COMMAND "${INSPECT}" --help RESULT_VARIABLE status OUTPUT_VARIABLE out)
foreach(expected "--scene \"Local Group.txt\"" "--do \"click BnStartAnimation; wait 10\""
                 "--script turn.txt" "e.g. click BtnLinesOnOff" "e.g. set TBRotY 45"
                 "e.g. select Local Group" "e.g. wait 2.5" "BnAnimationSpeed7" "TBRotZ (0 to 359)")
    string(FIND "${out}" "${expected}" at)
    if(NOT status EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "--help: exit ${status}, no '${expected}' in '${out}'")
    endif()
endforeach()
