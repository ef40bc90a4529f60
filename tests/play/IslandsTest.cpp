/*
 * Plays the island reward through the running game: levels are completed, screens opened and
 * tapped, and what an island shows is compared as a short text. The fixture starts a game at a
 * chosen level count, finds the reveal, the home tile and the gallery cards in the node tree, and
 * turns each into a string that holds its parts and its plate. Progress runs at five levels a
 * piece and six pieces an island, so level 35 is the first piece of the second island. Several
 * tests damage the stored art or withhold the connection before a screen opens, then check what
 * still shows. Timed waits matter, because parts and bars are compared in mid-animation as well as
 * at rest.
 */
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/Prefs.h"
#include "play/PlayTest.h"
#include "services/islands/IslandLayout.h"
#include "services/islands/MetaislandDownloader.h"
#include "store/DatabaseManager.h"
#include "support/HugePicture.h"
#include "ui/islands/BM_ParticleEffectScript.h"
#include "ui/islands/IslandBuilder.h"
#include "ui/islands/IslandHomeUi.h"
#include "ui/islands/IslandPlate.h"
#include "ui/islands/IslandUiElements.h"
#include "ui/kit/Surface.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

using testing::IsEmpty;

// Expected strings follow one sum: after L levels, L / 30 islands are complete and (L % 30) / 5
// pieces of the next are in colour. Level 100 gives three islands and two pieces, shown as
// "##....". The percentage drops its fraction: 1 of 6 is 16, 2 of 6 is 33, 5 of 6 is 83.
class Islands : public test::PlayTest {
protected:
    // Completes the levels without playing them one by one, then lets a second pass before the
    // test acts. Tests that call filesOf do so after this, since the island list has to be filled
    // by then.
    Driver& startAfter(int levels = 0, const std::string& player = "player", std::vector<std::string> settings = {}) {
        start(player, std::move(settings)).complete(levels);
        game().wait(1s);
        return game();
    }

    // For levels that earn a piece: it waits for the reveal to open. Tests in which the reveal is
    // left out tap the button themselves and wait for the text of the next level instead.
    void solveAndGoOn(int levelNo) {
        openLevel(levelNo);
        game().solve();
        tap("onBtnNextLevel");
        game().untilScreen("MetaVerseManager");
    }

    static Node& screen(ScreenType type) { return ScreensManager::instance().screen(type)->node(); }
    static Node& reveal(std::string_view area = "mainArea") { return *screen(ScreenType::MetaVerseManager).find(area); }
    // Searches the canvas on each call, so a call made after a scene load finds the tile of the
    // new scene.
    static Node& homeTile() { return *engine().canvas().find("onBtnIslandClick"); }
    static Node& card(std::string_view island) { return *screen(ScreenType::MetaDisplayScreenNew).find(island); }

    static bool hasFireworks() { return engine().canvas().find("fireworks") != nullptr; }

    // The list is indexed from zero in play order, 0 being Beacon Bay. at() throws when the island
    // is not in the list.
    static IslandFiles filesOf(int island) {
        const auto& downloader = MetaislandDownloader::instance();
        return downloader.filesOf(downloader.islandsData().at(island));
    }

    /// An island's parts, "#" in colour, "." in grey and "~" in between, followed by what its plate says of it.
    static std::string looks(const Node& island) {
        // With two of six pieces earned the result is "##.... Beacon Bay 33%". An island without
        // parts yields a string that begins with the blank before its name, and a label that is
        // switched off adds nothing.
        std::string text;
        for (const auto& part : island.find("Container")->children()) {
            // Exactly 1 and exactly 0 are the resting states, so a '~' means the part was caught
            // while changing.
            const float amount = part->get<Image>()->saturation();
            text += amount == 1 ? '#' : amount == 0 ? '.' : '~';
        }
        for (const char* name : {"IslandName", "IslandProgress", "IslandUnlock"}) {
            if (const Node* label = island.find(name); label->activeInTree()) {
                text += " " + label->get<Text>()->text();
            }
        }
        return text;
    }
};

TEST_F(Islands, AFreshInstallRevealsAPieceAtLevelFiveAndGoesOn) {
    startAfter(4);
    solveAndGoOn(5);
    EXPECT_FALSE(hasFireworks());
    game().untilTappable("OnNextBtnClick");
    game().wait(0.1s);
    EXPECT_EQ(looks(reveal()), "#..... Beacon Bay 16%");
    tap("OnNextBtnClick");
    game().untilText("LEVEL 6");
    EXPECT_THAT(game().screens(), IsEmpty());
}

// The piece is stored with the level that earns it, before any screen shows it, so that a game ended on the completion
// screen has it as surely as the level; the reveal and the home tile then show what was stored.
TEST_F(Islands, APieceIsStoredWithTheLevelThatEarnsItAndShownAfterARestart) {
    startAfter(4);
    openLevel(5);
    game().solve();
    game().untilTappable("onBtnNextLevel");
    // Checked while the completion screen is still up, before the tap that would open the reveal.
    // Pieces count from 0, so 0 is the first piece.
    EXPECT_EQ(DatabaseManager::instance().storedCount("CurrentPieceIndex"), 0);
    // The default of -9 sets a missing key apart from a stored 0.
    EXPECT_EQ(prefs().getInt("CurrentPieceIndex", -9), 0);

    play("restart");
    game().awaitStartUp();
    game().wait(1s);
    EXPECT_EQ(looks(homeTile()), "#..... Beacon Bay 16%");
    solveAndGoOn(10);
    game().untilTappable("OnNextBtnClick");
    game().wait(0.1s);
    EXPECT_EQ(looks(reveal()), "##.... Beacon Bay 33%");
}

TEST_F(Islands, LevelThirtyCompletesAnIslandAndThenTheStage) {
    startAfter(29);
    solveAndGoOn(30);
    // The last piece of an island puts this button ahead of the usual one, and the fireworks are
    // looked for between the two taps.
    tap("OnNextUnlockBtnClick");
    EXPECT_TRUE(hasFireworks());
    tap("OnNextBtnClick");
    game().untilScreen("StageCompletion");
    EXPECT_FALSE(hasFireworks());
    EXPECT_THAT(game().screens(), testing::ElementsAre("StageCompletion"));

    play("load Home\n wait 2");
    // Thirty levels use up the first island, so the tile moves on to the second, with no piece of
    // it earned yet.
    EXPECT_EQ(looks(homeTile()), "...... Palm Cove 0%");
    tap("onBtnIslandClick");
    play("until screen MetaDisplayScreenNew\n wait 2");
    EXPECT_EQ(looks(card("Beacon Bay")), "###### Beacon Bay 100%");
    tap("OnBtnBack");
    game().untilTappable("onBtnIslandClick");
}

TEST_F(Islands, ABrokenArchiveCostsOnlyTheRevealAndTheNextStartMendsIt) {
    const Path archive = dataDir("services") / "filestore/islands_1.zip";
    // Cuts the stored archive to its first 100,000 bytes before the game starts, so the file
    // exists but cannot be unpacked whole.
    replaceFile(archive, readFile(packageDir() / "filestore/islands_1.zip").value().substr(0, 100'000));
    startAfter(4);
    openLevel(5);
    game().solve();
    tap("onBtnNextLevel");
    // The game goes straight to the next level with no reveal in between; the piece itself is
    // still earned, as the home tile shows after the restart.
    game().untilText("LEVEL 6");

    std::filesystem::remove(archive);
    play("restart\n until scene Home\n wait 2");
    EXPECT_EQ(looks(homeTile()), "#..... Beacon Bay 16%");
}

TEST_F(Islands, PiecesEarnedBeforeTheFirstConnectionAreKept) {
    startAfter(4, "player", {"online=false"});
    openLevel(5);
    game().solve();
    tap("onBtnNextLevel");
    game().untilText("LEVEL 6");

    // Starts again without the offline setting, so the art can arrive while the piece comes from
    // what the first run stored.
    start();
    play("until scene Home\n wait 2");
    EXPECT_EQ(looks(homeTile()), "#..... Beacon Bay 16%");
}

TEST_F(Islands, TheBackKeyLeavesTheRevealForHome) {
    startAfter(9);
    solveAndGoOn(10);
    // Leaves before the reveal has been tapped through. The second piece still counts, because it
    // was stored with the level.
    play("back\n until scene Home\n wait 2");
    EXPECT_EQ(looks(homeTile()), "##.... Beacon Bay 33%");
}

TEST_F(Islands, TheNewPieceTurnsFromGreyToColourAsTheBarFills) {
    startAfter(15).open("MetaVerseManager");
    // Three moments of one animation: at 1.3 s the old state still stands, at 2 s the third part
    // is between grey and colour with the bar in the forties on its way from 33 to 50, and at 3 s
    // both have arrived. Next cannot be tapped before the end.
    game().wait(1.3s);
    EXPECT_EQ(looks(reveal()), "##.... Beacon Bay 33%");
    game().wait(0.7s);
    EXPECT_THAT(looks(reveal()), testing::StartsWith("##~... Beacon Bay 4"));
    EXPECT_FALSE(game().canTap("Next"));
    game().wait(1s);
    EXPECT_EQ(looks(reveal()), "###... Beacon Bay 50%");
    tap("Next");
    EXPECT_THAT(game().screens(), IsEmpty());
}

TEST_F(Islands, ASixthPieceCompletesItsIslandAndUnlocksTheNext) {
    // Between two pieces the stored piece is still -1, but the level is no island's last.
    for (const int levels : {90, 93}) {
        // Each level count plays under its own player name. Both 90 and 93 must replay the sixth
        // piece of the third island, from 83% to 100%.
        startAfter(levels, std::to_string(levels)).open("MetaVerseManager");
        EXPECT_EQ(looks(reveal()), "#####. Windmill Farm 83%");
        game().untilText("Island Completed");
        game().wait(2s);
        EXPECT_EQ(looks(reveal()), "###### Windmill Farm 100%");
        EXPECT_FALSE(game().canTap("Next"));
        tap("OnNextUnlockBtnClick");
        game().untilTappable("Next");
        EXPECT_EQ(looks(reveal("newIslandUnlockedArea")), "...... Frosty Floe 0%");
        // The key is absent while islands remain; it is set once the last piece of the last island
        // has been shown.
        EXPECT_FALSE(prefs().hasKey("LastIteration"));
    }
}

TEST_F(Islands, TheRevealStandsOnItsIslandsSkyAndItsBarInTheKitsTone) {
    startAfter(93).open("MetaVerseManager");
    game().untilText("Island Completed");
    game().wait(2s);
    const Bitmap shot = Graphics::instance().screenshot().pixels();
    // Compares the channel that differs most. The sky gets a slack of 12, the flat bar colour a
    // slack of 3.
    const auto near = [](Color a, Color b, int slack) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= slack;
    };
    const Node& bar = *reveal().find("IslandProgress")->parent();
    // A tenth of the way along the bar, at half its height: well inside the filled part, as the
    // island is at 100% by now.
    const Vec2 filled = engine().viewport().toPixel(bar.worldRect().pointAt({0.1F, 0.5F}));
    const std::string& name = reveal().find("IslandName")->get<Text>()->text();
    const auto& islands = MetaislandDownloader::instance().islandsData();
    // The reveal carries a name and no index, so the island's entry is found through its name.
    const auto island = std::ranges::find(islands, name, &MetaIslandsDef::islandName);
    ASSERT_NE(island, islands.end());
    // Not the theme's page: the island's own sky, in the kit's navy.
    EXPECT_TRUE(near(shot.at(2, 2), skyOf(*island).top, 12));
    // Keeps the check above meaningful: it would prove little if the theme's page were close to
    // the same colour.
    EXPECT_FALSE(near(shot.at(2, 2), kit::themedSurface().backgroundTop, 12));
    EXPECT_TRUE(near(shot.at(static_cast<int>(filled.x), static_cast<int>(filled.y)),
                     kit::nearestTone(island->progressbarColor.color()).face, 3));
}

TEST_F(Islands, TheLastPieceEndsTheGameAndLeavesEveryCardComplete) {
    // At thirty levels an island, 600 levels complete twenty islands, and Moon Base is the last of
    // them.
    startAfter(600).open("MetaVerseManager");
    tap("Next");
    EXPECT_EQ(prefs().getInt("LastIteration"), 100);
    play("open MetaDisplayScreenNew\n until text Moon Base\n wait 1");
    EXPECT_EQ(looks(card("Moon Base")), "###### Moon Base 100%");
}

TEST_F(Islands, APictureThatDeclaresAHugeSizeIsLeftOutAndTheGameStartsAndPlays) {
    startAfter(10);
    play("load Home\n wait 3");
    // A lighthouse of 30,000 pixels a side, as an archive may bring it: 3.5 GB once unpacked.
    const Path lighthouse = filesOf(0).spritesFolder / "lighthouse.png";
    replaceFile(lighthouse, test::hugePng(30'000, 30'000));
    play("restart\n until scene Home\n wait 2");
    std::vector<std::string> logged;
    // Declared after the vector, so it is destroyed before the lines it listens for lose their
    // place.
    const Owner listening;
    Log::instance().setForced(true);
    Log::instance().setEcho(false);
    Log::instance().onMessage.connect(listening, [&](LogLevel, const std::string& line) { logged.push_back(line); });
    play("load Home\n wait 3");
    // Loading Home tries the picture again, and the refusal must be logged once, not once for
    // every use.
    EXPECT_EQ(
        std::ranges::count_if(logged, [&](const std::string& line) { return contains(line, lighthouse.string()); }), 1);

    // The island shows as it would without that picture, which stays where it was.
    EXPECT_EQ(looks(homeTile()), "##.... Beacon Bay 33%");
    const auto& parts = homeTile().find("Container")->children();
    // The refused picture leaves its part in place with no picture, so the container still holds
    // six. The template keyword is needed because the type of part depends on the lambda's auto
    // parameter.
    EXPECT_EQ(std::ranges::count_if(parts, [](const auto& part) { return !part->template get<Image>()->picture(); }),
              1);
    EXPECT_EQ(std::ssize(parts), 6);
    EXPECT_EQ(readFile(lighthouse)->size(), test::hugePng(30'000, 30'000).size());
    openLevel(11);
    game().solve();
    game().untilTappable("onBtnNextLevel");
}

TEST_F(Islands, ALayoutLongerThanAnyIslandsIsNotReadAndTheIslandShowsWithoutItsParts) {
    startAfter(10);
    const Path layout = filesOf(0).layout;
    // Puts 2 MiB of blanks in front of the real layout. Blanks are valid in JSON, so length alone
    // is what gets it refused.
    replaceFile(layout, std::string(2 << 20, ' ') + readFile(layout).value());
    play("load Home\n wait 3");
    // As an island whose art is not there yet.
    EXPECT_EQ(looks(homeTile()), " Beacon Bay 0%");
}

TEST_F(Islands, TheRevealOffersNextWhenTheArtIsDamaged) {
    startAfter(25);
    // The damages add up, each coming on top of the one before. The empty list has to be last,
    // because filesOf(0) needs an entry to look up.
    const std::function<void()> damages[] = {
        [] {
            std::filesystem::remove(filesOf(0).spritesFolder / "pines.png");
            replaceFile(filesOf(0).spritesFolder / "jetty.png", "not a picture");
        },
        [] { replaceFile(filesOf(0).layout, "{\"objectDetails\": [{"); },
        [] { MetaislandDownloader::instance().SetIslandData({}); },
    };
    for (const auto& damage : damages) {
        damage();
        play("open MetaVerseManager\n wait 1\n tap Next\n wait 1");
        EXPECT_THAT(game().screens(), IsEmpty());
    }
}

TEST_F(Islands, TheGalleryOpensAtTheCurrentIslandAndACardThatFailsWaitsAlone) {
    startAfter(100);
    // Two kinds of loss: without its layout Palm Cove keeps its spinner, while without one picture
    // Windmill Farm shows five parts and still reads 100%. The neighbouring cards are unaffected.
    std::filesystem::remove(filesOf(1).layout);
    std::filesystem::remove(filesOf(2).spritesFolder / "cow.png");
    play("open MetaDisplayScreenNew\n wait 2");
    EXPECT_TRUE(game().shows("Frosty Floe"));
    EXPECT_FALSE(game().shows("Beacon Bay"));
    EXPECT_EQ(looks(card("Beacon Bay")), "###### Beacon Bay 100%");
    EXPECT_TRUE(card("Palm Cove").find("Spinner")->activeInTree());
    EXPECT_EQ(looks(card("Windmill Farm")), "##### Windmill Farm 100%");
    // 100 levels are 90 for three islands and 10 more, which make two pieces of the fourth. The
    // fifth opens at 120.
    EXPECT_EQ(looks(card("Frosty Floe")), "##.... Frosty Floe 33%");
    EXPECT_EQ(looks(card("Golden Dunes")), "...... Golden Dunes Unlock at Level 120");
    const Box& sky = *screen(ScreenType::MetaDisplayScreenNew).getInChildren<Box>();
    EXPECT_EQ(sky.color(), skyOf(MetaislandDownloader::instance().islandsData()[3]).top);

    game().wheel({270, 480}, 1000);
    game().wait(2s);
    EXPECT_TRUE(game().shows("Moon Base"));
    // The sky follows the island in view.
    EXPECT_EQ(sky.color(), skyOf(MetaislandDownloader::instance().islandsData().back()).top);
}

TEST_F(Islands, CardsGiveTheirImagesBackHoweverSoonTheGalleryIsLeft) {
    startAfter();
    play("open MetaDisplayScreenNew\n wait 2\n tap OnBtnBack\n wait 2");
    // The first visit fills the pool and sets the mark. Every later visit must return to exactly
    // this number: fewer would mean images kept, more would mean extra ones made. Six parts on
    // each of twenty islands come to 120.
    const std::size_t pooled = ObjectPool<Image>::instance().availableCount();
    EXPECT_GE(pooled, 120u);
    // Short stays leave the gallery while its cards may still be filling in.
    for (const Seconds stay : {0.1s, 0.4s, 0.6s}) {
        game().open("MetaDisplayScreenNew");
        game().wait(stay);
        play("back\n wait 2");
        EXPECT_EQ(ObjectPool<Image>::instance().availableCount(), pooled);
    }
}

TEST_F(Islands, ATileFillsInWhenTheDownloadArrivesAndIgnoresSurplusParts) {
    startAfter(155, "player", {"online=false"});
    auto& tile = engine().canvas().spawn<IslandHomeUi>("Tile");
    game().wait(1s);
    // Without the configuration the tile falls back to the first island at 0%, although 155 levels
    // are complete.
    EXPECT_EQ(looks(tile.node()), " Beacon Bay 0%");

    game().set("online=true");
    MetaislandDownloader::instance().FetchConfig();
    game().wait(2s);
    // 155 is 150 for five islands and 5 more, so the tile changes to the sixth island with one
    // piece.
    EXPECT_EQ(looks(tile.node()), "#..... Blossom Garden 16%");

    auto layout = parseLayout(readFile(filesOf(0).layout).value()).value();
    std::ranges::reverse(layout.objectDetails);
    // Makes seven entries out of six by repeating the first one after the reversal; the tile must
    // still show six parts.
    layout.objectDetails.push_back(layout.objectDetails.front());
    replaceFile(filesOf(0).layout, toJsonText(layout));
    tile.SetupIsland(0);
    game().wait(1s);
    EXPECT_EQ(looks(tile.node()), "###### Beacon Bay 100%");
}

TEST_F(Islands, StoredArtIsOnHomeFromItsFirstFrameAndStaysThroughTheStart) {
    startAfter(10);
    play("load Home\n wait 3");
    // The configuration then comes after Home has appeared, as over a slow network.
    play("set services.latency=1.5\n restart");
    game().untilScene("Home");
    // Found once, so the loop watches the same node through all its frames, including those before
    // the late configuration arrives.
    const Node& parts = *homeTile().find("Parts");
    for (int frame = 0; frame < 300; ++frame) {
        // ASSERT ends the test at the first bad frame and names it, where EXPECT would report each
        // one.
        ASSERT_TRUE(parts.activeInTree()) << "frame " << frame;
        ASSERT_EQ(parts.find("Container")->childCount(), 6) << "frame " << frame;
        game().frame();
    }
    EXPECT_EQ(looks(homeTile()), "##.... Beacon Bay 33%");
}

TEST_F(Islands, ThePagedViewerTurnsBothWaysAndStopsAtTheFirstIsland) {
    startAfter(35).open("MetaDisplayScreen");
    const auto page = [this](std::string_view commands) {
        play(commands);
        game().wait(1s);
        return looks(screen(ScreenType::MetaDisplayScreen));
    };
    EXPECT_EQ(page(""), "#..... Palm Cove 16%");
    EXPECT_EQ(page("tap onNextClick"), "...... Windmill Farm Unlock at Level 60");
    // Two taps lead from the third island back to the first, and the third tap has no page to turn
    // to. A complete island shows no percentage here, unlike its card in the gallery.
    EXPECT_EQ(page("tap onPreClick\n tap onPreClick\n tap onPreClick"), "###### Beacon Bay");
}

TEST_F(Islands, ACardPreviewsItsPiecesInTurn) {
    startAfter(30);
    play("open MetaDisplayScreenNew\n wait 2");
    auto& preview = *card("Beacon Bay").get<IslandUiElements>();
    // The island is complete after 30 levels, so its colours have to be hidden first or all six
    // parts would already read '#'. The calls that follow leave two parts in colour and a third in
    // between.
    preview.HideColorIslandParts();
    preview.RevealPartColor();
    game().wait(3.1s);
    preview.ApplyColorOnIslandPart();
    game().wait(5.1s);
    preview.ShowColorPartially();
    EXPECT_THAT(looks(preview.node()), testing::StartsWith("##~..."));
}

TEST_F(Islands, LayeredBuildingsKeepTheirLayersInOrder) {
    namespace Creator = BuildingMetaObjectPlacementJsonCreator;
    startAfter();
    const IslandFiles files = filesOf(0);
    const std::string json = readFile(files.layout).value();
    auto& parent = engine().canvas().spawn<Image>("Building");
    // Just two of the layout's objects pass the filter, hence the size of 2 below.
    const std::set<std::string> filter{"sailboat", "ground"};
    EXPECT_EQ(
        Creator::CreateBuildingMeta(engine().canvas(), parent, json, files.spritesFolder, filter, RefRectSide::right)
            .size(),
        2u);
    // (1080 - 1920) / 2 is -420, the offset expected for a building aligned to the right.
    EXPECT_NEAR(parent.node().position().x, (1080 - 1920) / 2, 0.01);
    const Image* cottage =
        Creator::GenerateImage(json, parent.node(), "cottage", files.spritesFolder, RefRectSide::left);
    ASSERT_TRUE(cottage);
    // The cottage goes beneath the parent's second child, not directly beneath the parent.
    EXPECT_EQ(cottage->node().parent(), &parent.node().child(1));
    EXPECT_EQ(parent.node().child(2).name(), "6");
}

TEST_F(Islands, TheSparkleReportsWhenItHasEnded) {
    startAfter();
    auto& sparkle = engine().canvas().spawn<BM_ParticleEffectScript>("Sparkle");
    int completions = 0;
    sparkle.OnParticleSystemCompleted.connect(sparkle, [&] { ++completions; });
    sparkle.Play();
    sparkle.StopEffect(0.5s);
    // The checks at 0.4 s and 0.6 s stand on either side of the 0.5 s given to StopEffect; the
    // signal must come between them, and once.
    game().wait(0.4s);
    EXPECT_EQ(completions, 0);
    game().wait(0.2s);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace pellow
