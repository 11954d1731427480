# koru_batches(TARGET [ANONYMOUS_ALONE] [ALONE file...]): TARGET compiles its .cpp files in
# batches, one compile for eight files in the order the target lists them: the headers (and the
# precompiled header) and the templates they share are compiled once, which takes a third to a half
# of the time of the files alone. The libraries and the test programs both build so.
# - A file with a class for moc (Q_OBJECT in a .cpp) is compiled alone: moc's output is included
#   by that file. So is one that includes the X headers, whose macros (None, Bool, Status) would
#   reach the files after it. ALONE names more files, from the target's folder, compiled alone.
# - A library file's anonymous namespace goes into its batch: its names are to be unique within the
#   library, since the batch a file lands in moves as files come and go.
# - A test file keeps its own names in "namespace KORU_FILE_NS {", a namespace of its own in a batch
#   and an anonymous one alone; ANONYMOUS_ALONE compiles a file with an anonymous namespace of its
#   own ("namespace {") alone, so that its names never meet another file's.
# - Generated sources (moc, uic, rcc) are left as CMake makes them: they are added after this runs
#   and are compiled by CMake's own rules.
# The batch files are written into the build folder and name their files from the top of the tree,
# so that they read the same in every checkout (ccache shares them). KORU_UNITY=OFF compiles every
# file alone.
function(koru_batches name)
  cmake_parse_arguments(ARG "ANONYMOUS_ALONE" "" "ALONE" ${ARGN})
  list(TRANSFORM ARG_ALONE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(aloneIf "Q_OBJECT|^#include <X11/")
  if(ARG_ANONYMOUS_ALONE)
    target_compile_definitions(${name} PRIVATE KORU_FILE_NS=)
    string(APPEND aloneIf "|^[ \t]*namespace[ \t]*{")
  endif()
  if(NOT KORU_UNITY)
    return()
  endif()
  get_target_property(srcs ${name} SOURCES)
  set(batch "")
  set(n 0)
  foreach(src IN LISTS srcs)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(src ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(generated ${src} GENERATED)
    if(generated)
      continue()
    endif()
    file(STRINGS ${src} alone REGEX "${aloneIf}")
    if(NOT alone AND NOT src IN_LIST ARG_ALONE)
      list(APPEND batch ${src})
    endif()
    list(LENGTH batch size)
    if(size EQUAL 8)
      koru_batch_file(${name} ${n} ${batch})
      set(batch "")
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
  if(batch)
    koru_batch_file(${name} ${n} ${batch})
  endif()
endfunction()

# koru_batch_file(TARGET N file...): the Nth batch of TARGET, compiled in place of its files.
function(koru_batch_file name n)
  set(text "// Made by cmake/KoruBatches.cmake: files of ${name} compiled together.\n")
  foreach(file IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${file})
    string(MD5 id ${relative})
    string(APPEND text "#undef KORU_FILE_NS\n#define KORU_FILE_NS koru_file_${id}\n#include \"${relative}\"\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches/batch_${n}.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
  target_sources(${name} PRIVATE ${out})
  # GCC takes an included .cpp for a header and warns of its classes that hold a type of its
  # anonymous namespace, which is sound in a file of its own.
  set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
