set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)

if(EMSCRIPTEN)
    # Every browser that offers WebGL 2 also runs these: conversions from floating point to whole numbers without a
    # guard around each, memory copied and filled by single instructions, and sign extension in one.
    set(wasm_features -fwasm-exceptions -mnontrapping-fptoint -mbulk-memory -msign-ext)
    add_compile_options(${wasm_features})
    add_link_options(${wasm_features})
    # Every call from the page's frame into the program runs through layers of small functions in other files, which
    # the whole program's optimisation folds together.
    add_compile_options($<$<CONFIG:Release>:-flto>)
    add_link_options($<$<CONFIG:Release>:-flto>)

    # Debian's Emscripten looks for its JavaScript parser among Debian's modules, where only Debian's own Node.js looks.
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

if(VOSTRAND_TESTS)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Werror -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Neither is needed, but both shorten the wait where they are installed.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()
