/*
 * Hands four paths to the packager and returns 0 for success, 1 for a failure and 2 for a wrong
 * number of arguments.
 */
#include <fmt/format.h>

#include <cstdio>
#include <exception>

#include "islands/Packager.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "Usage: pellow-islands CATALOGUE DRAWINGS_DIR WORK_DIR PACKAGE_DIR\n");
        return 2;
    }
    try {
        pellow::packageIslands({argv[1], argv[2]}, argv[3], argv[4]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellow-islands: {}\n", error.what());
        return 1;
    }
}
