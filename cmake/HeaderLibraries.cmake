# The header-only libraries, offered through a folder of links: the WebAssembly compiler must not see the rest of the
# system's headers.
set(links "${PROJECT_BINARY_DIR}/header-libraries")
file(MAKE_DIRECTORY "${links}")

function(link_header_library name witness)
    find_path(VOSTRAND_${name}_PARENT "${witness}" PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK "${VOSTRAND_${name}_PARENT}/${name}" "${links}/${name}" SYMBOLIC)
endfunction()

link_header_library(nlohmann nlohmann/json.hpp)
link_header_library(rapidxml rapidxml/rapidxml.hpp)
link_header_library(stb stb/stb_image.h)
link_header_library(utf8cpp utf8cpp/utf8.h)

add_library(header-libraries INTERFACE)
target_include_directories(header-libraries SYSTEM INTERFACE "${links}")
