# Golden scripts for the scene dump. Each file in SCRIPTS_DIR is a script whose comments
# also say which shipped sample it runs on ("#set NAME") and what the dump must hold
# afterwards ("#expect KEY... = VALUE": the keys and array indices down to one JSON value;
# a number range as LOW..HIGH; ON and OFF for true and false, as CMake reads JSON; a value
# in double quotes stands for itself, blanks included). The dump runs with no display.

file(GLOB scripts "${SCRIPTS_DIR}/*.txt")
if(NOT scripts)
    message(FATAL_ERROR "no golden scripts in ${SCRIPTS_DIR}")
endif()

function(check_value script key expected out)
    string(REPLACE " " ";" path "${key}")
    string(JSON actual ERROR_VARIABLE error GET "${out}" ${path})
    if(error)
        message(FATAL_ERROR "${script}: ${key}: ${error}")
    endif()
    if(expected MATCHES "^\"(.*)\"$")
        set(expected "${CMAKE_MATCH_1}")
    elseif(expected MATCHES "^(-?[0-9.]+)\\.\\.(-?[0-9.]+)$")
        if(NOT actual MATCHES "^-?[0-9]" OR actual LESS CMAKE_MATCH_1
           OR actual GREATER CMAKE_MATCH_2)
            message(FATAL_ERROR "${script}: ${key} is ${actual}, expected ${expected}")
        endif()
        return()
    endif()
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${script}: ${key} is '${actual}', expected '${expected}'")
    endif()
endfunction()

foreach(script IN LISTS scripts)
    get_filename_component(name "${script}" NAME)
    file(STRINGS "${script}" lines)
    set(set_name "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^#set (.+)$")
            set(set_name "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            "${INSPECT}" --scene "--thousands-separator=," --script "${script}"
                            "${DATA_DIR}/${set_name}.txt"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "${name} on '${set_name}': exit ${status}: ${err}")
    endif()
    set(checks 0)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#expect (.+) = (.*)$")
            check_value("${name}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${out}")
            math(EXPR checks "${checks} + 1")
        endif()
    endforeach()
    if(checks EQUAL 0)
        message(FATAL_ERROR "${name}: no #expect lines")
    endif()
    message(STATUS "${name} on '${set_name}': ${checks} values as expected")
endforeach()
