#include "drive/Gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "base/Strings.h"
#include "colorrace/ColorRaceService.h"
#include "colorrace/dev/ColorRaceDevControls.h"
#include "drive/Bands.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "model/Codes.h"
#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalPlatform.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Basics.h"
#include "ui/kit/Frames.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Completion.h"

namespace pellow {
namespace {

constexpr int LevelsCompleted = 124;
constexpr int SheetColumns = 7;
constexpr int SheetRows = 2;
/// The most height that a full screen may leave empty at its foot or between two of its parts.
constexpr float MostBand = 120;
/// A gap between two rows of a screen on a taller window may be this much wider than at 9:16.
constexpr float MostWidening = kit::Margin;
/// How long a screen takes to follow a change of the window's shape.
constexpr Seconds SpacingsSettled = 0.3s;
/// The screens that still leave a band at their foot on a tall window, until their layouts take the height. The reward
/// calendar stays here for good, for its layout rule places every band and keeps one at its foot: of the first 165
/// design units of spare height, 14 lower everything and only 41 widen the gaps, so the foot grows from 24 to 134, and
/// all the height beyond goes above and below the calendar in equal shares, which leaves the foot at 134 however tall
/// the window is.
constexpr std::string_view LeavesABand[] = {"A stand-in ad", "Splash", "DailyRewardManager"};
/// The authoring scenes, which keep their board in the middle of the window between their bars, may part it from them
/// on a taller window.
constexpr std::string_view PartsItsRows[] = {"Test", "AdBreak_Test"};
/// The screens that still leave a band between two of their parts, as between a list and the buttons at the foot, until
/// their parts keep together.
constexpr std::string_view LeavesABandBetween[] = {"A stand-in ad", "Splash"};
/// How long a dialog's card takes to grow in.
constexpr Seconds CardSettled = 1s;
/// The day whose challenge the sample player has just finished: the week before the driver's first day, which the
/// other pictures do not show.
constexpr auto FinishedChallenge = "2026-02-23";
/// A step of a way that stands for what a player reaches only through a whole challenge.
constexpr std::string_view EndTheChallenge = "end the challenge";
/// Steps that stand for what a player reaches only through a whole race, or a week: the developer's race commands.
constexpr std::string_view ClearTheRace = "clear the race";
constexpr std::string_view SolveARaceLevel = "solve a race level";
constexpr std::string_view WinTheRace = "win the race";
constexpr std::string_view FinishTheRaceLast = "finish the race last";
constexpr std::string_view CloseTheRacesEvent = "close the race's event";

struct Exhibit {
    std::string name;
    /// Driver commands, separated by semicolons, that lead there from Home.
    std::string way;
    /// A setting that picks an older variant of a screen.
    std::string variant;
    /// How long to wait at the end of the way.
    Seconds settling = 2.5s;
};

/// A race of its own, on its board.
std::string raceBoard() {
    return fmt::format("{}; wait 1; open ColorRaceMainScreen; wait 3; ", ClearTheRace);
}

/// The board away from which three of the others have finished, without the ad that a return may bring.
std::string raceLostToTheOthers() {
    return raceBoard() + "set ads.fill=false; background 10800; set ads.fill=true";
}

/// The race's board and result in the states that a whole race leads to. Each begins a race of its own; the last
/// leaves one running.
void addRaceStates(std::vector<Exhibit>& all) {
    const std::string race = fmt::format("{}; wait 1; ", ClearTheRace);
    const std::string board = raceBoard();
    const auto thenBoard = [&](std::string_view step) {
        return fmt::format("{}back; wait 0.5; {}; open ColorRaceMainScreen", board, step);
    };
    const std::string lostLate = fmt::format("{}; {}", FinishTheRaceLast, CloseTheRacesEvent);
    all.push_back({"A race won", thenBoard(WinTheRace)});
    all.push_back({"A race's prize", thenBoard(WinTheRace) + "; wait 2; tap ShowResult"});
    all.push_back({"A race lost", thenBoard(FinishTheRaceLast)});
    all.push_back({"A race's loss", thenBoard(FinishTheRaceLast) + "; wait 2; tap ShowResult"});
    all.push_back({"A race's loss after its event", thenBoard(lostLate) + "; wait 2; tap ShowResult"});
    all.push_back({"A race lost to the others", raceLostToTheOthers()});
    all.push_back(
        {"A race past its event", thenBoard(fmt::format("{0}; {0}; {1}", SolveARaceLevel, CloseTheRacesEvent))});
    all.push_back({"The race's rules", board + "tap OpenInfo"});
    all.push_back({"Searching for opponents",
                   race + "tap OpenEventScreen; wait 1; tap OnStartClick; wait 1; tap OnAvatarTileClick2; "
                          "tap OnAvatarContinueClick; until text Searching for opponents",
                   "", 1s});
}

std::vector<Exhibit> exhibits() {
    const std::string tournament =
        "tap onBtnTournamentClick; wait 3; tap onBtnPlayClick; wait 2; load Levels; wait 1; ";
    const std::string designGrid =
        "tap onBtnDesignerClick; wait 2; tap onBtnDesignLevelClick; wait 2; tap onBtnOkClick; wait 2; ";
    std::vector<Exhibit> all = {
        {"Splash", "restart", "", 0.6s},
        {"Home", ""},
        {"Second Home", "", "ui.bannerHome"},
        {"Level 1", "level 1"},
        {"A solved level with a bridge", "level 2024; solve", "", 0s},
        {"A three-colour dot", "level 101"},
        {"The last level", "level 4440"},
        {"LevelsEnhancedScroller", "tap onBtnFreePlayClick"},
        {"Levels", tournament},
        {"DailyChallenges", "tap onBtnDailyChallengesClick"},
        {"Tournament", "tap onBtnTournamentClick"},
        {"MazeGame", tournament + "tap Level 2"},
        {"MiniGame", tournament + "tap Level 3"},
        {"The global leaderboard", "tap tabRank; wait 2; tap onBtnGlobalClick"},
        {"A stand-in ad", "open VideoAd"},
        {"LevelDesigner", "tap onBtnDesignerClick"},
        {"A design", designGrid + "stroke 0 1 2 7 12 17; stroke 10 11 12 13 18"},
        {"FriendChallenges", "load FriendChallenges"},
        {"LevelPacks", "load LevelPacks"},
        {"Older settings", "open SettingScreen", "ui.olderSettings"},
        {"Older prompt", "open AdsPopup", "ui.olderPrompt"},
        {"Older daily reward", "open DailyRewardManager", "ui.olderDailyReward"},
        {"Older completion", "open NormalLevelCompletionScreen", "ui.olderLevelCompletion"},
        {"PrefabBuilder", "load PrefabBuilder"},
        {"Test", "load Test"},
        {"AdBreak_Test", "load AdBreak_Test"},
    };
    for (const ScreenRegistryRow& row : ScreenRegistry::instance().rows()) {
        const std::string name(screenName(row.type));
        // These soon lie behind the video that they start.
        const bool startsVideo = row.type == ScreenType::VideoAd || row.type == ScreenType::VideoAdStatusBack ||
                                 row.type == ScreenType::OfferWallManager;
        // The island's screen offers its button only once the island has come together.
        const Seconds settling = startsVideo ? 0.2s : row.type == ScreenType::MetaVerseManager ? 5s : 2.5s;
        std::string way = "open " + name;
        if (row.type == ScreenType::SaveLevel) {
            // A level is saved from the grid it was drawn on, not from the designer's menu.
            way = designGrid + way;
        } else if (row.type == ScreenType::ColorRaceOptInScreen) {
            // A player finds the way into a race only while none is on, for a running one opens its board; the race
            // states of the shape before leave one running.
            way = fmt::format("{}; wait 1; {}", ClearTheRace, way);
        } else if (row.type == ScreenType::ColorRaceResultScreen) {
            // It opens by itself, over Home, once a race is lost to the others, and otherwise only from a board whose
            // race has ended.
            way = raceLostToTheOthers() + "; tap Close; until screen ColorRaceResultScreen";
        }
        all.push_back({name, way, "", settling});
    }
    // The fullest result: the challenge's total, the rank of the day and a full friends board.
    all.push_back(
        {"A finished challenge's alternative result",
         fmt::format("level {}; {}; open AdNormalLevelCompletionScreen", LevelsCompleted + 1, EndTheChallenge)});
    addRaceStates(all);
    return all;
}

/// The last level of the challenge is solved: the day's total is stored and no level is left to play. The friends
/// that the result's board lists finished the same day, so the rank of the day counts them as the game's would.
void endTheChallenge() {
    constexpr int TotalTime = 225;
    DatabaseManager::instance().dbConn().insertOrReplace(
        DailyChallengeDef{.challengeId = FinishedChallenge, .time = TotalTime});
    const std::any sample = ScreenRegistry::instance().row(ScreenType::AdNormalLevelCompletionScreen).sample();
    platform::LocalDocumentStore& cloud = platform::LocalPlatform::instance().localDocuments();
    for (const LeaderBoard& friendsTime : std::any_cast<const LevelCompletionData&>(sample).topScorer) {
        cloud.write("DailyChallengeStats", std::string(FinishedChallenge) + friendsTime.userId,
                    {{"challengeId", FinishedChallenge},
                     {"userId", friendsTime.userId},
                     {"firstName", friendsTime.firstName},
                     {"avatar", friendsTime.avatar},
                     {"time", friendsTime.score},
                     {"hideMe", Status::NO}});
    }
    GameState& state = *globals().currentGameState;
    state.gamePlayMode = GamePlayMode::DAILY_CHALLENGE;
    state.challengeId = FinishedChallenge;
    state.levelDetail.clear();
}

void seedRivals() {
    constexpr std::pair<const char*, const char*> Rivals[] = {{"Ingrid", "Norway"},
                                                              {"Mateo", "Peru"},
                                                              {"Aiko", "Japan"},
                                                              {"Wanjiru", "Kenya"},
                                                              {"Zoë", "France"},
                                                              {"Ravi", "India"},
                                                              {"Maximiliana von Puzzlestein", "Germany"},
                                                              {"Noor", "Jordan"},
                                                              {"Tomás", "Portugal"},
                                                              {"Olena", "Ukraine"}};
    platform::LocalDocumentStore& cloud = platform::LocalPlatform::instance().localDocuments();
    const std::string today = DateTime::today().format("yyyy-MM-dd");
    int place = 0;
    for (const auto& [name, country] : Rivals) {
        ++place;
        const Json rival = {{"userId", name},       {"firstName", name},
                            {"country", country},   {"avatar", place},
                            {"hideMe", Status::NO}, {"normalGameLevelsCompleted", 2400 / place},
                            {"challengeId", today}, {"time", 60 + 17 * place}};
        cloud.write("UserProfile", name, rival);
        cloud.write("DailyChallengeStats", name, rival);
    }
}

/// A level of the race solved as a player solves one, in twenty seconds of play and of the clock, while the
/// opponents race on.
void solveARaceLevel(Driver& driver, ColorRaceService& race) {
    constexpr int SolvingMs = 20'000;
    driver.wait(std::chrono::milliseconds(SolvingMs));
    race.DebugAwardStep(SolvingMs);
}

/// Runs a step that stands for a whole race, and answers whether it was one.
bool raceStep(Driver& driver, std::string_view step) {
    ColorRaceService* race = ColorRaceService::find();
    if (step != ClearTheRace && step != SolveARaceLevel && step != WinTheRace && step != FinishTheRaceLast &&
        step != CloseTheRacesEvent) {
        return false;
    }
    if (!race) {
        throw DriverError("the race has not been installed");
    }
    if (step == ClearTheRace) {
        ColorRaceDevControls::instance().ClearAllOverrides();
        race->ResetPlayerProgress();
    } else if (step == SolveARaceLevel) {
        solveARaceLevel(driver, *race);
    } else if (step == WinTheRace) {
        while (race->IsRacing()) {
            solveARaceLevel(driver, *race);
        }
    } else if (step == FinishTheRaceLast) {
        race->DebugSetProgress(1, 600'000);
        race->DebugForceRank(5);
        race->DebugFinishAttempt();
    } else {
        // Inside the grace time that lets a running race go on.
        race->DebugSetWindowEnd(DateTime::utcNow());
        race->Refresh();
    }
    return true;
}

void follow(Driver& driver, const std::string& way) {
    for (const std::string& command : split(way, ";")) {
        if (trim(command).empty()) {
            continue;
        }
        if (trim(command) == EndTheChallenge) {
            endTheChallenge();
            continue;
        }
        if (raceStep(driver, trim(command))) {
            continue;
        }
        // The tournament's later levels would have to be earned first.
        DatabaseManager::instance().dbConn().execute("UPDATE TournamentLevel SET isLocked = ?", {Status::NO});
        if (const Json answer = runCommand(driver, command); !answer["ok"].get<bool>()) {
            throw DriverError(answer["error"].get<std::string>());
        }
    }
}

void goHome(Driver& driver) {
    // An exhibit may have gone far ahead in the campaign.
    DatabaseManager::instance().dbConn().execute("UPDATE GameLevel SET isLocked = ? WHERE levelNo > ? AND isLocked = ?",
                                                 {Status::YES, LevelsCompleted + 1, Status::NO});
    // Only the exhibit that shows a finished challenge has one.
    DatabaseManager::instance().dbConn().execute("DELETE FROM DailyChallengeDef WHERE challengeId = ?",
                                                 {std::string(FinishedChallenge)});
    driver.restart();
    driver.untilScene("Home");
    driver.wait(1.5s);
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    driver.wait(0.3s);
}

/// A dialog's card in view: where it lies in window pixels, and the names of the parts showing in it.
struct SeenCard {
    Rect rect;
    std::string parts;
};

bool isWithin(const Node& node, const Node& outer) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (up == &outer) {
            return true;
        }
    }
    return false;
}

std::vector<SeenCard> dialogCards() {
    std::vector<SeenCard> cards;
    // A page may name its body as the kit names a dialog's card.
    if (!showsADialog()) {
        return cards;
    }
    std::vector<const Node*> cardNodes;
    for (const SeenNode& seen : seenNodes()) {
        if (seen.name() == kit::DialogCardName) {
            cards.push_back({seen.pixelRect(), ""});
            cardNodes.push_back(seen.node);
            continue;
        }
        for (std::size_t i = 0; i < cardNodes.size(); ++i) {
            if (isWithin(*seen.node, *cardNodes[i])) {
                cards[i].parts += seen.name() + "/";
            }
        }
    }
    return cards;
}

bool sameParts(const std::vector<SeenCard>& a, const std::vector<SeenCard>& b) {
    return std::ranges::equal(a, b, [](const SeenCard& x, const SeenCard& y) { return x.parts == y.parts; });
}

bool sameSize(const std::vector<SeenCard>& a, const std::vector<SeenCard>& b) {
    constexpr float Tolerance = 1.5F;
    return std::ranges::equal(a, b, [](const SeenCard& x, const SeenCard& y) {
        return std::abs(x.rect.width - y.rect.width) <= Tolerance &&
               std::abs(x.rect.height - y.rect.height) <= Tolerance;
    });
}

struct Shot {
    std::string name;
    Picture picture;
};

void saveSheet(std::span<const Shot> shots, const Path& file) {
    constexpr float CaptionHeight = 56;
    constexpr float Gap = 12;
    const Vec2 size = shots.front().picture.size();
    const Vec2 cell = size + Vec2{Gap, CaptionHeight};
    Node& sheet =
        engine().persistent().addChild("Sheet").setActive(false).setSize(cell * Vec2{SheetColumns, SheetRows});
    for (int i = 0; i < std::ssize(shots); ++i) {
        Node& shown = sheet.spawn<Image>("Shot", shots[i].picture).node();
        shown.place(Anchor::TopLeft, cell * Vec2{i % SheetColumns, -(i / SheetColumns)} + Vec2{Gap / 2, -CaptionHeight},
                    size);
        kit::label(shown, shots[i].name, kit::TextSize::Caption, Color::Black)
            .node()
            .dockTop(CaptionHeight, -CaptionHeight);
    }
    Graphics::instance().capture(sheet, 1, Color::hex(0xDDDDDD)).savePng(file);
    sheet.destroy();
}

}  // namespace

Gallery::Gallery(Driver& driver) : driver_(driver) {
    driver_.complete(LevelsCompleted);
    seedRivals();
    // Past the notes that only a first visit shows.
    goHome(driver_);
    follow(driver_, "tap onBtnTournamentClick; wait 3; open GridSelector; wait 2");
}

std::vector<std::string> Gallery::tour(const std::function<void(const std::string&)>& visit) {
    std::vector<std::string> faults;
    // Every shape begins with no race on, as the first does: the race states at the end of the shape before leave one
    // running, which would add its row to the results pictured before them.
    raceStep(driver_, ClearTheRace);
    for (const Exhibit& exhibit : exhibits()) {
        const auto setVariant = [&](bool on) {
            if (!exhibit.variant.empty()) {
                driver_.set(fmt::format("{}={}", exhibit.variant, on));
            }
        };
        const int errorsBefore = driver_.errors();
        std::vector<std::string> found;
        try {
            setVariant(true);
            goHome(driver_);
            follow(driver_, exhibit.way);
            driver_.wait(exhibit.settling);
            found = textFaults();
            for (std::string& fault : targetFaults(kit::Target)) {
                found.push_back(std::move(fault));
            }
            for (std::string& fault : smallTextFaults(kit::TextSize::Caption)) {
                found.push_back(std::move(fault));
            }
            std::ranges::move(badgeFaults(), std::back_inserter(found));
            // A screen that soon changes by itself, as one that starts a video, cannot be measured at two shapes.
            const bool keepsStill = exhibit.settling >= CardSettled;
            if (keepsStill && std::ranges::find(LeavesABandBetween, exhibit.name) == std::end(LeavesABandBetween) &&
                std::ranges::find(PartsItsRows, exhibit.name) == std::end(PartsItsRows)) {
                std::ranges::move(widenedGaps(driver_), std::back_inserter(found));
            }
            // What a taller window adds gathers over the foot's main action, or at the foot, when no part of the
            // screen can take it.
            BandFaults bands = bandFaults(MostBand, addedHeight());
            if (std::ranges::find(LeavesABand, exhibit.name) == std::end(LeavesABand)) {
                std::ranges::move(bands.atFoot, std::back_inserter(found));
            }
            if (std::ranges::find(LeavesABandBetween, exhibit.name) == std::end(LeavesABandBetween)) {
                std::ranges::move(bands.between, std::back_inserter(found));
            }
            if (visit) {
                visit(exhibit.name);
            }
            // A card that is still growing in cannot be measured.
            if (exhibit.settling >= CardSettled) {
                if (std::optional<std::string> fault = reopeningFault(exhibit.way, exhibit.settling)) {
                    found.push_back(std::move(*fault));
                }
            }
        } catch (const DriverError& error) {
            found.emplace_back(error.what());
        }
        setVariant(false);
        if (driver_.errors() > errorsBefore) {
            found.emplace_back("an exception escaped");
        }
        for (const std::string& fault : found) {
            faults.push_back(exhibit.name + ": " + fault);
        }
    }
    return faults;
}

float Gallery::addedHeight() {
    const Vec2 shape = engine().viewport().windowSize();
    return std::max(engine().canvas().worldRect().height * (1 - shape.x * 16 / 9 / shape.y), 0.0F);
}

std::vector<std::string> Gallery::widenedGaps(Driver& driver) {
    const Vec2 shape = engine().viewport().windowSize();
    const Vec2 made{shape.x, std::round(shape.x * 16 / 9)};
    if (shape.y <= made.y + 1) {
        return {};
    }
    const std::vector<Spacing> taller = spacings();
    driver.resize(made);
    driver.wait(SpacingsSettled);
    const std::vector<Spacing> atMade = spacings();
    driver.resize(shape);
    driver.wait(SpacingsSettled);
    return widenedSpacings(atMade, taller, MostWidening);
}

std::optional<std::string> Gallery::reopeningFault(const std::string& way, Seconds settling) {
    constexpr int Tries = 3;
    std::vector<SeenCard> here = dialogCards();
    if (here.empty()) {
        return std::nullopt;
    }
    for (int tried = 0; tried < Tries; ++tried) {
        reopenElsewhere(way, settling);
        const std::vector<SeenCard> there = dialogCards();
        if (sameParts(here, there)) {
            if (sameSize(here, there)) {
                return std::nullopt;
            }
            return "a dialog has another size when the window took its shape after it opened";
        }
        // A part that shows only at times, such as the race's row while a race is on, came or went between the two
        // openings. Sizes are only compared between openings that show the same.
        goHome(driver_);
        follow(driver_, way);
        driver_.wait(settling);
        here = dialogCards();
    }
    return "a dialog shows other parts each time it opens, so its size cannot be compared";
}

void Gallery::reopenElsewhere(const std::string& way, Seconds settling) {
    const Vec2 shape = engine().viewport().windowSize();
    driver_.resize(shape == WindowSizes[1] ? WindowSizes[0] : WindowSizes[1]);
    goHome(driver_);
    follow(driver_, way);
    // Both views are taken as long after the exhibit opened, for some screens move or leave by themselves.
    driver_.resize(shape);
    driver_.wait(settling);
}

std::vector<std::string> Gallery::saveSheets(const Path& folder) {
    constexpr std::size_t ShotsASheet = SheetColumns * SheetRows;
    std::vector<std::string> faults;
    for (const Vec2 size : WindowSizes) {
        driver_.resize(size);
        const std::string sizeName = fmt::format("{}x{}", size.x, size.y);
        std::vector<Shot> shots;
        for (const std::string& fault : tour([&](const std::string& name) {
                 shots.push_back({name, Graphics::instance().screenshot()});
             })) {
            faults.push_back(sizeName + " " + fault);
        }
        for (std::size_t first = 0; first < shots.size(); first += ShotsASheet) {
            saveSheet(std::span(shots).subspan(first, std::min(ShotsASheet, shots.size() - first)),
                      folder / fmt::format("{}-{}.png", sizeName, first / ShotsASheet + 1));
        }
    }
    return faults;
}

}  // namespace pellow
