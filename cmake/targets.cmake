# Every executable of the product is built into one folder, where they find each other.
set(KAVLO_BIN ${PROJECT_BINARY_DIR}/bin)
add_custom_target(product)

# kavlo_library(NAME [libraries it stands on...]): the sources in and below the current folder, but for main.cpp.
function(kavlo_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kavlo_executable(NAME [libraries...]): the current folder's main.cpp.
function(kavlo_executable name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KAVLO_BIN})
  add_dependencies(product ${name})
endfunction()

# kavlo_program(NAME [libraries...]): the executable NAME, and its code as the lower-case library that tests link.
function(kavlo_program name)
  string(TOLOWER ${name} library)
  kavlo_library(${library} ${ARGN})
  kavlo_executable(${name} ${library})
endfunction()

# kavlo_help_file(NAME): puts help/NAME.HLP beside the executable NAME, which looks for it there.
function(kavlo_help_file name)
  configure_file(${PROJECT_SOURCE_DIR}/help/${name}.HLP ${KAVLO_BIN}/${name}.HLP COPYONLY)
endfunction()

# Adds each folder below the current one that has a CMakeLists.txt.
function(kavlo_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
