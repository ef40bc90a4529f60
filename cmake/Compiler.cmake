set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Race timelines must come out the same on every machine, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off)

# Init records are filled with designated initialisers that leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these from inside the standard library once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                    -Wno-array-bounds -Wno-free-nonheap-object)

# SDL's flags define these; the precompiled header is only usable if every target agrees on them.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)

if(PELLOW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The compiler stops passing this once sanitizing, and then every library named on the line would be loaded at
    # each start, as the game's and the tests' other builds do not.
    add_link_options(LINKER:--as-needed)

    add_library(keep_libraries_loaded OBJECT tools/sanitize/KeepLibrariesLoaded.cpp tools/sanitize/SanitizerOptions.cpp)
    link_libraries($<TARGET_OBJECTS:keep_libraries_loaded>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A release build gives each function and object a section of its own, so that the game's programs can be linked with
# their functions in a given order, and without what nothing uses (pellow_hot_first). mold cannot take an order; ld.lld
# can.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_compile_options(-ffunction-sections -fdata-sections)
    find_program(LLD ld.lld)
endif()

# The cache is shared between checkouts. It must go on refusing to remember a compilation during which a header it
# read was changed, by a checkout or a rebase while the build runs: it hashes the headers once the compiler is done, so
# it would file the object made from the old header under the new one, and hand that to every later build. One such
# object laid out a struct as it stood before a member changed its size, and read the wrong fields.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
