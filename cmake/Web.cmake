# The browser build, configured through Emscripten's toolchain:
#   emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
# Debian's Emscripten builds none of its ports offline, so the engine and the game use no
# SDL, FreeType, libpng, zlib or SQLite here: the store is the browser one of
# src/platform/web/, and programs that run under Node (the headless run, the swarm timing)
# read and write the host's files straight through Node.
set(GATEHOLD_DESKTOP OFF CACHE BOOL "" FORCE)
set(GATEHOLD_BENCH OFF CACHE BOOL "" FORCE)

# Header-only GLM comes from the host; only its own folder goes on the include path, so
# no host C library header can be picked up in place of Emscripten's.
set(web_host_headers ${CMAKE_BINARY_DIR}/host-headers)
find_path(GLM_HOST_DIR glm/glm.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${web_host_headers})
file(CREATE_LINK ${GLM_HOST_DIR}/glm ${web_host_headers}/glm SYMBOLIC)
set(GLM_INCLUDE_DIR ${web_host_headers} CACHE PATH "" FORCE)

# Emscripten's JavaScript optimiser needs the acorn module (Debian's node-acorn), which
# a Node.js not from Debian does not look for in Debian's module folder.
find_path(WEB_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs NO_CMAKE_FIND_ROOT_PATH)
if(NOT WEB_NODE_MODULES)
  message(FATAL_ERROR "the web build needs Debian's node-acorn (apt-get install node-acorn)")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${WEB_NODE_MODULES})

# The game throws and catches its own errors (tables, scripts, store). (Emscripten's
# exceptions go through JavaScript; built without them, the swarm runs no faster.) The
# physics grid is written with SSE intrinsics, which Emscripten maps onto WebAssembly SIMD.
add_compile_options(-fexceptions -msimd128)
add_link_options(-fexceptions)
# Clang 14 warns that its experimental coroutine support, the only one its libc++ has, is
# going; and it flags the physics grid's deliberate branch-free '&' and '|' of booleans.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-bitwise-instead-of-logical)
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# A program run with Node like a native command: its arguments, the host's files, its
# exit code, and its output flushed when it ends.
function(gatehold_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0)
endfunction()

# Standard headers that Emscripten's libc++ 13 lacks or has only in part, searched before
# its own (src/platform/web/compat/ says what each adds).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
