/*
 * Command-line entry to the content tools. describe() binds the options to one Options object and
 * gives each subcommand a callback, which runs while main() is still inside app.parse(). The
 * commands report failure by throwing, and main() turns that into a message and an exit code. The
 * numbered levels pass between commands through levels.txt: generate writes it, while verify and
 * sheet read it back.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "content/levels/Campaign.h"
#include "content/levels/ContactSheet.h"
#include "content/minigames/MiniGames.h"
#include "content/pack/Packer.h"
#include "content/sounds/Sounds.h"
#include "model/Constants.h"

namespace pellow::content {
namespace {

struct Options {
    Path contentDir = "content";
    Path output;
    std::uint64_t seed = 1;
    // hardware_concurrency() may return 0 when the number is not known, hence the lower limit of
    // 1.
    int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    int count = Constants::MaxNormalGameLevelNo;
    // Level numbers, not wave numbers: each one stands for the whole wave it lies in.
    std::vector<int> waves{1, 21, 101, 501, 2001, 4431};

    Path levelsFile() const { return contentDir / "levels.txt"; }
};

// The callback keeps the bare `activity` pointer, so the text must outlive the workers; the
// callers pass literals. Progress goes to stderr, apart from the result that verify prints to
// stdout.
Workers workersFor(const Options& options, const char* activity) {
    return {options.threads, [activity](int done, int total) {
                if (done % WaveLength == 0 || done == total) {
                    fmt::print(stderr, "\r{} level {} of {}{}", activity, done, total, done == total ? "\n" : "");
                }
            }};
}

void generate(const Options& options) {
    const std::vector<ListedLevel> levels =
        generateCampaign(options.count, options.seed, workersFor(options, "Making"));
    replaceFile(options.levelsFile(), levelListText(levels));
}

void verify(const Options& options) {
    const std::vector<ListedLevel> levels = readLevelList(options.levelsFile());
    std::vector<std::string> faults = findFlaws(levels);
    // Proving waits until the list has no flaws, since prove() demands a level without one.
    if (faults.empty()) {
        faults = findAmbiguities(levels, workersFor(options, "Proving"));
    }
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
    fmt::print("All {} levels keep the rules, differ from each other and have one solution.\n", levels.size());
}

void drawSheet(const Options& options) {
    std::vector<ListedLevel> levels = readLevelList(options.levelsFile());
    std::erase_if(levels, [&](const ListedLevel& level) {
        // Level numbers begin at 1, so one is taken off before dividing. If a wave had 20 levels,
        // 1 to 20 would give 0 and 21 would give 1.
        const auto shares = [&](int levelNo) { return (levelNo - 1) / WaveLength == (level.levelNo - 1) / WaveLength; };
        return std::ranges::none_of(options.waves, shares);
    });
    replaceFile(options.output, contactSheet(levels));
}

void describe(CLI::App& app, Options& options) {
    // These settings must come before the options and subcommands are added, which take them over
    // when created. Falling through lets a shared option such as --seed stand after the
    // subcommand's name.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    app.add_option("--content", options.contentDir, "The folder of the sources");
    app.add_option("--seed", options.seed, "Decides everything that is generated");
    app.add_option("--threads", options.threads, "Changes the speed, never the result")->check(CLI::PositiveNumber);

    // The callback refers to `options` instead of copying it, so it sees the parsed values. `run`
    // is a plain function pointer, so the lambdas given below cannot capture anything.
    const auto command = [&](const char* name, const char* summary, void (*run)(const Options&)) {
        return app.add_subcommand(name, summary)->callback([&options, run] { run(options); });
    };
    command("generate", "Replace the numbered levels with new ones", generate)
        ->add_option("--count", options.count, "How many")
        ->check(CLI::PositiveNumber);
    command("verify", "Check every numbered level and prove that it has one solution", verify);
    CLI::App* sheet = command("sheet", "Draw some waves of levels with their solutions", drawSheet);
    // Several subcommands store their target in `output`. They cannot clash, because exactly one
    // subcommand is required.
    sheet->add_option("file", options.output, "The SVG file to write")->required();
    sheet->add_option("levels", options.waves, "A level of each wave to draw");
    command("minigames", "Replace the mazes and the number-order levels",
            [](const Options& given) { writeMiniGames(given.contentDir / "config/minigames", given.seed); });
    command("pack", "Build the packaged database and the remote list of configuration rows",
            [](const Options& given) { pack(given.contentDir, given.output); })
        ->add_option("folder", options.output, "The folder of the packaged data")
        ->required();
    command("sounds", "Synthesise the effects and the music", [](const Options& given) { writeSounds(given.output); })
        ->add_option("folder", options.output, "The folder for the WAV files")
        ->required();
}

}  // namespace
}  // namespace pellow::content

int main(int argc, char** argv) {
    CLI::App app("Makes, checks and packs Pellow's levels, configuration and sounds.", "pellow-content");
    pellow::content::Options options;
    try {
        pellow::content::describe(app, options);
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // This handler must stand before the general one, as ParseError is a std::exception too. A
        // call for help also arrives here, and exit() prints the help and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
