# bramble_library(NAME LAYER core|gui|widgets [CLASS_INCLUDES prefix] [DEPS targets...])
# One static library from every source file of the calling folder and its subfolders, except
# subfolders that are libraries of their own (they have a CMakeLists.txt). LAYER says which Qt
# modules the folder may use; the layer check refuses includes from above it.
# CLASS_INCLUDES: the library's classes live in family folders and are included by library and
# class name, "prefix/Class.h" (or "Class.h" from a class of the same library), whichever family
# folder holds them.
function(bramble_library name)
  cmake_parse_arguments(ARG "" "LAYER;CLASS_INCLUDES" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  file(GLOB_RECURSE own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|c)$")
  if(NOT compiled)
    return() # a folder whose code has not arrived yet
  endif()
  add_library(${name} STATIC ${sources})
  # A re-glob that found new headers must run moc again; autogen alone does not notice.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_CLASS_INCLUDES)
    set(headers ${sources})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    bramble_class_includes(${name} ${ARG_CLASS_INCLUDES} ${ARG_LAYER} ${headers})
  endif()
  # A folder library that has no code yet is left out of the links.
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  set(pch <QtCore/QString> <QtCore/QList> <QtCore/QVariant> <QtCore/QHash>)
  if(ARG_LAYER STREQUAL "gui")
    list(APPEND pch <QtGui/QPainter>)
  elseif(ARG_LAYER STREQUAL "widgets")
    list(APPEND pch <QtGui/QPainter> <QtWidgets/QWidget>)
  elseif(NOT ARG_LAYER STREQUAL "core")
    message(FATAL_ERROR "bramble_library(${name}): LAYER core, gui or widgets")
  endif()
  target_precompile_headers(${name} PRIVATE ${pch})
  if(ARG_LAYER STREQUAL "core")
    bramble_check_layer(${name} ${sources})
  endif()
endfunction()

# The include spelling "prefix/Class.h" of every header of a library in family folders: one
# forwarding header each under the build folder, and the family folders on the include path for
# "Class.h". The spellings of widget libraries are listed for the layer check.
function(bramble_class_includes name prefix layer)
  set(root ${CMAKE_BINARY_DIR}/class_includes/${name})
  set(written "")
  set(folders "")
  foreach(header ${ARGN})
    get_filename_component(folder ${header} DIRECTORY)
    get_filename_component(file_name ${header} NAME)
    list(APPEND folders ${folder})
    if(NOT layer STREQUAL "core")
      set_property(GLOBAL APPEND PROPERTY BRAMBLE_WIDGET_HEADERS ${prefix}/${file_name} ${file_name})
    endif()
    if(folder STREQUAL "${CMAKE_SOURCE_DIR}/${prefix}")
      continue() # found where it is spelled
    endif()
    set(forward ${root}/${prefix}/${file_name})
    get_filename_component(forward_folder ${forward} DIRECTORY)
    file(RELATIVE_PATH target ${forward_folder} ${header})
    file(CONFIGURE OUTPUT ${forward} CONTENT "#pragma once\n#include \"${target}\"\n" @ONLY)
    list(APPEND written ${forward})
  endforeach()
  file(GLOB_RECURSE present ${root}/*)
  foreach(old ${present})
    if(NOT old IN_LIST written)
      file(REMOVE ${old})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${name} PUBLIC ${root} ${folders})
endfunction()

# The list the layer check refuses besides Qt's own: the class headers of the widget libraries
# in their include spellings. Written once every library is configured; read at build time.
function(bramble_write_widget_headers)
  get_property(names GLOBAL PROPERTY BRAMBLE_WIDGET_HEADERS)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/widget_class_headers.txt CONTENT "${names}" @ONLY)
endfunction()

# The build fails when a file of a Qt-Core-only library includes anything of Qt Gui or
# Widgets (in any spelling) or a header of a higher layer.
function(bramble_check_layer name)
  if(NOT BRAMBLE_QT_GUI_HEADERS)
    # The class headers of Qt Gui and Widgets (QColor, QWidget ...), so a bare include is caught
    # too, whatever the include path.
    set(names "")
    foreach(dir ${Qt6Gui_INCLUDE_DIRS} ${Qt6Widgets_INCLUDE_DIRS})
      if(dir MATCHES "/Qt(Gui|Widgets)$")
        file(GLOB headers RELATIVE ${dir} ${dir}/Q*)
        list(APPEND names ${headers})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(BRAMBLE_QT_GUI_HEADERS ${CMAKE_BINARY_DIR}/qt_gui_headers.txt CACHE INTERNAL "")
    file(WRITE ${BRAMBLE_QT_GUI_HEADERS} "${names}")
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer.stamp)
  set(file_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_layer_files.txt)
  file(WRITE ${file_list} "${ARGN}")
  file(RELATIVE_PATH own ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(widget_headers ${CMAKE_BINARY_DIR}/widget_class_headers.txt)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} -DFILE_LIST=${file_list} -DQT_HEADERS=${BRAMBLE_QT_GUI_HEADERS}
            -DWIDGET_HEADERS=${widget_headers} -DOWN=${own} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayer.cmake
    DEPENDS ${ARGN} ${widget_headers} ${CMAKE_SOURCE_DIR}/cmake/CheckLayer.cmake
    COMMENT "Checking the includes of ${name} against its layer"
    VERBATIM)
  add_custom_target(${name}_layer DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layer)
endfunction()

# bramble_test(NAME SOURCES_DIR dir LIBS targets...)
# One GoogleTest program from every .cpp of a test folder; each test case becomes a CTest test.
function(bramble_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    TEST_FIXTURE_DIR="${ARG_DIR}/fixtures")
  target_precompile_headers(${name} REUSE_FROM test_support)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_NUMERIC=C")
endfunction()

# bramble_executable(NAME SOURCES... LIBS targets...)
# A program of ours: it carries the version marker that GetFileVersionNumber reads.
function(bramble_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/VersionMarker.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp @ONLY)
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
