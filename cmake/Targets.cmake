# Every source below the given folders, which are relative to the calling list.
function(vostrand_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One top folder of src/ as a library that stands on the libraries named after it.
function(vostrand_library name)
    vostrand_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Makes the folder a web site for a WebAssembly program: the program, with the pages and bridges of web/ around it.
function(vostrand_site program folder)
    set_target_properties(${program} PROPERTIES OUTPUT_NAME vostrand RUNTIME_OUTPUT_DIRECTORY "${folder}")
    add_custom_target(${program}-pages COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/web" "${folder}")
    add_dependencies(${program} ${program}-pages)
endfunction()
