# Runs the inspector the way scripts do: every shipped sample must read cleanly (exit 0,
# one JSON object with its galaxies), and a malformed set must fail with the viewer's
# message as the first line on stderr, exit status 1 and nothing on stdout.

file(STRINGS "${DATA_DIR}/Orvanta List.txt" set_names)
list(LENGTH set_names set_count)
if(set_count LESS 4)
    message(FATAL_ERROR "expected at least four sample sets, found ${set_count}")
endif()

foreach(set_name IN LISTS set_names)
    string(REGEX REPLACE "\r$" "" set_name "${set_name}")
    execute_process(COMMAND "${INSPECT}" "--thousands-separator=," "${DATA_DIR}/${set_name}.txt"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${set_name}: exit ${status}: ${err}")
    endif()
    string(JSON galaxy_count GET "${out}" GalaxyCount)
    string(JSON listed LENGTH "${out}" Galaxies)
    string(JSON caption GET "${out}" GridCaption)
    if(galaxy_count LESS 1 OR NOT galaxy_count EQUAL listed)
        message(FATAL_ERROR "${set_name}: GalaxyCount ${galaxy_count}, ${listed} listed")
    endif()
    if(NOT caption MATCHES "^Base grid is parallel to .* plane, .* below the plane\\.  Each grid square measures ")
        message(FATAL_ERROR "${set_name}: unexpected caption '${caption}'")
    endif()
    message(STATUS "${set_name}: ${galaxy_count} galaxies")
endforeach()

# A malformed set: a coordinate written with a decimal comma.
set(bad "${CMAKE_CURRENT_BINARY_DIR}/inspect_bad_set.txt")
file(READ "${DATA_DIR}/Messier galaxies.txt" text)
string(REGEX REPLACE "(Right ascension[^\n]*[0-9])\\.([0-9])" "\\1,\\2" text "${text}")
file(WRITE "${bad}" "${text}")
execute_process(COMMAND "${INSPECT}" "${bad}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "^[^\n]*" first_line "${err}")
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT first_line MATCHES "^'[0-9]+,[0-9]+' is not a valid floating point value$")
    message(FATAL_ERROR "malformed set: exit ${status}, stdout '${out}', stderr '${err}'")
endif()
# The second line says where: the first record's right ascension.
string(REGEX MATCH "^[^\n]*\n([^\n]*)" second_line "${err}")
if(NOT CMAKE_MATCH_1 STREQUAL "inspect_bad_set.txt, line 31 (galaxy 1, M 31 Andromeda Galaxy)")
    message(FATAL_ERROR "malformed set: second line '${CMAKE_MATCH_1}'")
endif()

# A missing set file.
execute_process(COMMAND "${INSPECT}" "${DATA_DIR}/No such set.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "^Cannot open file \".*No such set.txt\"\\. ")
    message(FATAL_ERROR "missing set: exit ${status}, stderr '${err}'")
endif()

# A map picture cut off after 40 bytes: libpng complains on stderr by itself, but the
# inspector's message must still come first, and must say more than "Unknown error".
execute_process(COMMAND "${INSPECT}" "${FIXTURES_DIR}/cut-picture/set.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "^[^\n]*" first_line "${err}")
if(NOT status EQUAL 1 OR NOT out STREQUAL ""
   OR NOT first_line MATCHES "^Cannot load the picture \".*map.png\"\. The file is damaged")
    message(FATAL_ERROR "cut picture: exit ${status}, stderr '${err}'")
endif()

# The same set read in each of the nine input and display system pairs.
file(READ "${DATA_DIR}/Messier galaxies.txt" text)
foreach(input Equatorial Galactic Supergalactic)
    foreach(display Equatorial Galactic Supergalactic)
        string(REGEX REPLACE "(\nSky system of records[ ]*)[A-Za-z]+" "\\1${input}" pair "${text}")
        string(REGEX REPLACE "(\nSky system shown[ ]*)[A-Za-z]+" "\\1${display}" pair "${pair}")
        set(pair_file "${CMAKE_CURRENT_BINARY_DIR}/inspect_${input}_${display}.txt")
        file(WRITE "${pair_file}" "${pair}")
        execute_process(COMMAND "${INSPECT}" "${pair_file}"
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${input} to ${display}: exit ${status}: ${err}")
        endif()
        string(JSON in_system GET "${out}" InputSystem)
        string(JSON shown_system GET "${out}" DisplaySystem)
        string(JSON first_x GET "${out}" Galaxies 0 Position 0)
        string(JSON caption GET "${out}" GridCaption)
        if(NOT caption MATCHES "parallel to ${display} plane" OR first_x MATCHES "NaN|Infinity")
            message(FATAL_ERROR "${input} to ${display}: '${caption}', x ${first_x}")
        endif()
    endforeach()
endforeach()
