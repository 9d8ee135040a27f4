# korrino_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# A library of every source file in and below the current folder, apart from a program's main.cpp.
function(korrino_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} ${ARGN})
endfunction()

# korrino_program(<name> <libraries>)
# The current folder's main.cpp as a program at the top of the build folder, beside its resources.
function(korrino_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    add_dependencies(${name} resources)
endfunction()

# What the build bakes from assets/ goes here, named by its resource path.
set(KORRINO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)
add_custom_target(resources)

# korrino_resources(<name> <files>)
# Has the build make these files, which custom commands of the current folder produce.
function(korrino_resources name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(resources ${name})
endfunction()

# korrino_copy_resource(<list> <source> <resource file>)
# Copies a file as it is, and appends the copy to the list variable.
function(korrino_copy_resource list source resource)
    set(copy ${KORRINO_RESOURCE_DIR}/${resource})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy} DEPENDS ${source} VERBATIM)
    set(${list} ${${list}} ${copy} PARENT_SCOPE)
endfunction()
