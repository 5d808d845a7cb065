# Shared compile settings for every target of the game.
add_library(tikkel_options INTERFACE)
target_compile_options(tikkel_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
if(TIKKEL_WERROR)
  target_compile_options(tikkel_options INTERFACE -Werror)
endif()
if(TIKKEL_SANITIZE)
  target_compile_options(tikkel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tikkel_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(tikkel_options INTERFACE
  TIKKEL_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
  TIKKEL_VERSION="${PROJECT_VERSION}")

# tikkel_library(name SOURCES... DEPENDS...): one static library per layer folder.
function(tikkel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC tikkel_options ${ARG_DEPENDS})
endfunction()
