# The inspector's command line, as scripts call it: each case is the arguments (separated
# by "|"), the exit status and how stderr starts. Values are taken only as --name=VALUE,
# and anything not starting with "--" names the set file.

cmake_minimum_required(VERSION 3.22) # lists keep their empty elements
set(ok "${DATA_DIR}/Local Group.txt")
set(cases
    "|2|orvanta-inspect: no set file given"
    "--scene|2|orvanta-inspect: no set file given"
    "--bogus|${ok}|2|orvanta-inspect: unknown option"
    "--help|2|orvanta-inspect: unknown option"
    "--scene=yes|${ok}|2|orvanta-inspect: unknown option"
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
