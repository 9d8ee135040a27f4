set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Light optimisation keeps the tests and the game quick enough to play, and a debugger still shows every name.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wconversion -Wno-sign-conversion -Woverloaded-virtual)
# Option structs are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# The game's single-precision rules must give the same answer on every machine.
add_compile_options(-ffp-contract=off)

option(KORRINO_FUZZ "Build the fuzz targets of fuzz/, which need clang and libFuzzer" OFF)
if(KORRINO_FUZZ)
    # Clang 14 cannot emit the function check for code that libFuzzer instruments; the targets add that themselves.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all -g1
                        -Wno-unknown-warning-option)
    add_link_options(-fsanitize=address,undefined)
endif()

option(KORRINO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KORRINO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -Og -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})

    add_library(sanitizer_support INTERFACE)
    target_sources(sanitizer_support INTERFACE ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_support>)
endif()
