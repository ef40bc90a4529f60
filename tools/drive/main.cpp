/*
 * Turns the command line into options, builds one driver from them and feeds it the standard input
 * until that ends. The exit status is success only when the driver could be set up and each
 * answer's "ok" was true.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "base/Random.h"
#include "base/Strings.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace pellow {
namespace {

/// Answers each line of the standard input, and tells whether every command was carried out.
bool answerCommands(Driver& driver) {
    // An answer that is not ok does not end the loop; later lines are still run, and only the
    // final result turns false.
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (!trim(line).empty()) {
            const Json answer = runCommand(driver, line);
            allOk = allOk && answer["ok"].get<bool>();
            // The flush matters: a program that waits for this answer through a pipe would
            // otherwise hang before sending its next command.
            std::cout << jsonText(answer) << std::endl;
        }
    }
    return allOk;
}

}  // namespace
}  // namespace pellow

int main(int argc, char** argv) {
    using namespace pellow;

    ApplicationOptions options{.seed = GameRandom::freshSeed()};
    std::string size = "1080x1920";
    std::string now = "2026-03-02T09:00:00Z";
    CLI::App command("Plays Pellow without a window: one command a line in, one line of JSON out.", "pellow-drive");
    command.add_option("--data-dir", options.dataDir, "The player's data folder")->type_name("DIR")->required();
    command.add_option("--size", size, "The window's size in pixels")->capture_default_str();
    command.add_option("--now", now, "Where the virtual clock starts")->capture_default_str();
    command.add_option("--seed", options.seed, "The same seed plays the same game");
    command.add_option("--set", options.settings, "Changes a setting")->type_name("KEY=VALUE");
    // The macro returns from main itself after a parse error or `--help`, so nothing below runs
    // then.
    CLI11_PARSE(command, argc, argv);

    try {
        const auto start = DateTime::parse(now);
        if (!start) {
            throw DriverError("'" + now + "' is not a date such as 2026-03-02T09:00:00Z");
        }
        options.windowSize = parseWindowSize(size);
        Driver driver(options, *start);
        return answerCommands(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "Pellow cannot start. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
