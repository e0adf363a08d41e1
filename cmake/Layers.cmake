# oru_sources(<variable> <folder>...): every C++ source below the folders.
function(oru_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# oru_layer(<name> SHARED|OBJECT <folder>...): one layer of the design.
# A SHARED layer is libORU<name>.so; an OBJECT layer is part of libORUcalc.so.
function(oru_layer name kind)
  oru_sources(sources ${ARGN})
  add_library(${name} ${kind} ${sources})
  if(kind STREQUAL SHARED)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ORU${name})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  else()
    target_include_directories(${name} PRIVATE include src)
    target_link_libraries(${name} PRIVATE model)
    target_sources(ORUcalc PRIVATE $<TARGET_OBJECTS:${name}>)
  endif()
endfunction()
