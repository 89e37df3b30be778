# Compiler settings shared by every target, and the two functions that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# -Wrestrict fires inside GCC 12's own std::string.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -pthread)
# ./check turns warnings into errors. Elsewhere they stay warnings, since other compilers and flags (GCC 12 at -O3, say)
# warn falsely where this code is sound.
option(BRIMTIDE_WERROR "Treat every compiler warning as an error" OFF)
if(BRIMTIDE_WERROR)
  add_compile_options(-Werror)
endif()

option(BRIMTIDE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BRIMTIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # A kernel that scatters programs widely now and then puts one where this address sanitizer keeps its heap.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# What every target shares: the include root, the header libraries and one precompiled header.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_precompile_headers(common PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source below the given folders, less any main.cpp.
function(brimtide_library name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC common)
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

function(brimtide_program name)
  add_executable(${name} ${ARGN})
  if(BRIMTIDE_SANITIZE)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitizer_settings.cpp)
  endif()
  target_link_libraries(${name} PRIVATE common)
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()
