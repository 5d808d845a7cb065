# Shared compile settings for every target of the game.
add_library(tikkel_options INTERFACE)
target_compile_options(tikkel_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
# Debug information is kept compressed: the debug and sanitizer builds of every test otherwise fill gigabytes.
target_compile_options(tikkel_options INTERFACE $<$<CONFIG:Debug>:-gz>)
target_link_options(tikkel_options INTERFACE $<$<CONFIG:Debug>:-gz>)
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

# The layers in order, lowest first. A layer sees the shared layers below it; the game's subsystems do not
# see each other (they meet through events, singletons and the UI stack); scenes and the app see them all.
set(TIKKEL_SHARED_LAYERS engine framework data services)
set(TIKKEL_SUBSYSTEMS match minitasks runmode tutorial meta)

function(tikkel_visible_layers layer out)
  if(layer IN_LIST TIKKEL_SHARED_LAYERS)
    list(FIND TIKKEL_SHARED_LAYERS ${layer} last)
    list(SUBLIST TIKKEL_SHARED_LAYERS 0 ${last} visible)
    list(APPEND visible ${layer})
  elseif(layer IN_LIST TIKKEL_SUBSYSTEMS)
    set(visible ${TIKKEL_SHARED_LAYERS} ${layer})
  elseif(layer STREQUAL "scenes")
    set(visible ${TIKKEL_SHARED_LAYERS} ${TIKKEL_SUBSYSTEMS} scenes)
  elseif(layer STREQUAL "app")
    set(visible ${TIKKEL_SHARED_LAYERS} ${TIKKEL_SUBSYSTEMS} scenes app)
  else()
    message(FATAL_ERROR "'${layer}' is not one of the game's layers")
  endif()
  set(${out} ${visible} PARENT_SCOPE)
endfunction()

# tikkel_layer_includes(target layer): the target's include path is a folder of links to the layers it may
# see, so an include that points up the layer order does not compile.
function(tikkel_layer_includes target layer)
  set(root ${PROJECT_BINARY_DIR}/include/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  tikkel_visible_layers(${layer} visible)
  foreach(name ${visible})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${name})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tikkel_library(name SOURCES... DEPENDS...): one static library per layer folder, named tikkel_<layer>.
function(tikkel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  string(REGEX REPLACE "^tikkel_" "" layer ${name})
  tikkel_layer_includes(${name} ${layer})
  target_link_libraries(${name} PUBLIC tikkel_options ${ARG_DEPENDS})
endfunction()
