# The scene dump, run with no display at all: for every shipped sample it must list the
# fixed objects and one sphere, drop line and label per galaxy, one sphere and text per
# legend row and the two captions, with the panel's texts after the first render.

set(fixed_objects 14)
file(STRINGS "${DATA_DIR}/Orvanta List.txt" set_names)
foreach(set_name IN LISTS set_names)
    string(REGEX REPLACE "\r$" "" set_name "${set_name}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            "${INSPECT}" --scene "--thousands-separator=," "${DATA_DIR}/${set_name}.txt"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${set_name}: exit ${status}: ${err}")
    endif()
    string(JSON galaxies GET "${out}" Flags GalaxyCount)
    string(JSON legend GET "${out}" Flags LegendCount)
    string(JSON objects LENGTH "${out}" Objects)
    math(EXPR expected "${fixed_objects} + 3 * ${galaxies} + 2 * ${legend} + 2")
    if(NOT objects EQUAL expected OR galaxies LESS 1)
        message(FATAL_ERROR "${set_name}: ${objects} objects for ${galaxies} galaxies and ${legend} legend rows")
    endif()
    string(JSON first GET "${out}" Objects 0 Name)
    string(JSON rotation GET "${out}" Controls LbXRotValue)
    string(JSON zoom GET "${out}" Controls TBPositionZ)
    string(JSON zoom_text GET "${out}" Controls LbCameraZValue)
    string(JSON title_kind GET "${out}" Objects ${fixed_objects} Kind)
    string(JSON title_projection GET "${out}" Objects ${fixed_objects} Projection)
    if(NOT first STREQUAL "Light1" OR NOT rotation STREQUAL "270.00" OR NOT title_kind STREQUAL "Text3D"
       OR NOT title_projection STREQUAL "Screen" OR NOT zoom_text MATCHES "^-[0-9]+\\.[0-9][0-9]$")
        message(FATAL_ERROR "${set_name}: first ${first}, rotation ${rotation}, zoom ${zoom} '${zoom_text}', title ${title_kind} ${title_projection}")
    endif()
    message(STATUS "${set_name}: ${objects} objects")
endforeach()

# Errors behave as for the plain inspector.
execute_process(COMMAND "${INSPECT}" --scene "${DATA_DIR}/No such set.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^Cannot open file ")
    message(FATAL_ERROR "missing set: exit ${status}, stdout '${out}', stderr '${err}'")
endif()
