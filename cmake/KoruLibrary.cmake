# koru_library(NAME [SOURCES file...] [EXCLUDE file...] [ALONE file...] DEPENDS lib...): one static
# library of a folder, by default of every source below it but those EXCLUDE names (built by a
# library of their own), with the project's warnings. Screen headers include their
# generated ui_*.h, so the folders of generated headers are published to the library's users.
# Its files compile in batches (cmake/KoruBatches.cmake) but those ALONE names.
# Each ui_*.h is made from its .ui alone (AUTOUIC made them all anew whenever any file of the
# library changed, and every file that includes a screen header was compiled again).
# A folder with no sources yet gives an interface library that only passes its DEPENDS on.
function(koru_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;EXCLUDE;ALONE;DEPENDS" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  endif()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    koru_precompile(${name})
    return()
  endif()
  set(uiDir ${CMAKE_CURRENT_BINARY_DIR}/${name}_ui)
  set(uiHeaders "")
  foreach(ui IN LISTS srcs)
    if(ui MATCHES "\\.ui$")
      get_filename_component(base ${ui} NAME_WE)
      # SOURCES may name the forms relative to the folder; uic runs in the build folder.
      get_filename_component(form ${ui} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      add_custom_command(OUTPUT ${uiDir}/ui_${base}.h
        COMMAND Qt6::uic -o ${uiDir}/ui_${base}.h ${form}
        MAIN_DEPENDENCY ${form} COMMENT "Generating ui_${base}.h" VERBATIM)
      list(APPEND uiHeaders ${uiDir}/ui_${base}.h)
    endif()
  endforeach()
  add_library(${name} STATIC ${srcs} ${uiHeaders})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE koru_warnings)
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include> $<BUILD_INTERFACE:${uiDir}>)
  # A precompiled header pays off across files; a one-file library (money, below the engine
  # that makes the core group's) goes without.
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(LENGTH srcs files)
  if(files GREATER 1)
    koru_precompile(${name})
  endif()
  koru_batches(${name} ALONE ${ARG_ALONE})
endfunction()
