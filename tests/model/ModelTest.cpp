#include "model/Model.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/scene/Engine.h"
#include "model/AbbreviationUtility.h"
#include "model/DataTypeExtension.h"
#include "model/RemoteConfigKeys.h"
#include "model/SceneExtensions.h"
#include "model/Utillites.h"
#include "model/records/Authoring.h"
#include "model/records/Designer.h"
#include "model/records/Server.h"
#include "model/records/Tracking.h"
#include "platform/Prefs.h"
#include "platform/local/LocalPlatform.h"
#include "support/TempDir.h"

namespace pellow {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ModelTest : public testing::Test, public Owner {
protected:
    test::TempDir folder_;
    VirtualClock clock_{DateTime(2026, 3, 2, 9), 2h};
    GameRandom random_{1};
    platform::LocalPlatform platform_{{.dataDir = folder_.path(), .recordOnly = true}};
    std::optional<Model> model_{std::in_place};
};

TEST_F(ModelTest, TheVersionIsShownWithOneDigitAField) {
    EXPECT_EQ(globals().AppVersion, "2.5.7");
    model_.reset();
    platform_.set("app.version", "2.10.3");
    model_.emplace();
    EXPECT_EQ(globals().AppVersion, "2.1.0.3");
    EXPECT_EQ(globals().AppVersionNumeric, 2103);
}

TEST_F(ModelTest, StoredSwitchesHaveTheirDefaultsAndOnlyOneMeansOn) {
    EXPECT_EQ(globals().ColorRaceABTest(), -1);
    EXPECT_TRUE(globals().UseServerDateTime());
    for (const auto& [stored, read] : {std::pair{-1, 0}, {1, 1}, {2, 0}}) {
        prefs().setInt("Game_Levels_AB_Test", stored);
        EXPECT_EQ(globals().GameLevelsABTest(), read);
    }
    globals().SetAfLevelEventLogged(12);
    EXPECT_EQ(prefs().getInt("Af_Level_Event_Logged_12"), 1);
    EXPECT_FALSE(globals().IsAfLevelEventLogged(1));
}

TEST_F(ModelTest, TheFirstLoadStoresTheDefaultSettingsAndAppliesTheBlackTheme) {
    int musicEvents = 0;
    EventBusManager::subscribe(EvtType::MusicSettingChange, *this, [&] { ++musicEvents; });
    prefs().setInt("vibrate", 2);
    uiGlobals().gameTheme = {};

    Utillites::loadSettings();

    const GameSettings& settings = globals().gameSettings;
    EXPECT_TRUE(settings.sounds);
    EXPECT_FALSE(settings.music || settings.colorBlind || settings.vibrate);
    EXPECT_EQ(prefs().getInt("music", -1), 0);
    EXPECT_EQ(prefs().getInt("theme"), 702);
    EXPECT_EQ(uiGlobals().gameTheme.gameDotColors.size(), 33u);
    EXPECT_EQ(uiGlobals().gameTheme.dotColor(1), (Color{0, 149, 255, 255}));
    for (int number = 33; number <= 35; ++number) {
        EXPECT_NE(uiGlobals().gameTheme.dotColor(number), uiGlobals().gameTheme.dotColor(number - 33));
    }
    EXPECT_EQ(musicEvents, 1);
}

TEST_F(ModelTest, AChosenThemeOutlastsReloadsOfTheSettings) {
    uiGlobals().findTheme = {*this, [](int id, std::optional<Theme>& theme) {
                                 theme = Theme::parse(id == 703 ? R"({"gameBoardColor":{"r":9,"a":255}})" : "plain");
                             }};
    globals().gameSettings.selectedThemeId = 703;
    globals().gameSettings.music = true;
    Utillites::saveSettings();
    Utillites::loadSettings();
    Utillites::loadSettings();
    EXPECT_EQ(uiGlobals().gameTheme.gameBoardColor, (Color{9, 0, 0, 255}));
    EXPECT_TRUE(globals().gameSettings.music);
}

TEST_F(ModelTest, ListenersRunInOrderAndChangesCountFromTheNextEvent) {
    std::string calls;
    Owner once;
    Owner removed;
    auto gone = std::make_unique<Owner>();
    EventBusManager::subscribe(EvtType::ThemeChange, once, [&] {
        calls += 'a';
        EventBusManager::unSubscribe(EvtType::ThemeChange, once);
        EventBusManager::unSubscribe(EvtType::ThemeChange, removed);
        gone.reset();
    });
    EventBusManager::subscribe(EvtType::ThemeChange, removed, [&] { calls += 'r'; });
    EventBusManager::subscribe(EvtType::ThemeChange, *gone, [&] { calls += 'x'; });
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [&] { calls += 'b'; });
    EventBusManager::subscribe(EvtType::AnyScreenOpened, once,
                               [&](EventArgument screen) { calls += std::to_string(static_cast<int>(*screen)); });

    EventBusManager::publishEvent(EvtType::ThemeChange);
    EventBusManager::publishEvent(EvtType::ThemeChange);
    EventBusManager::publishEvent(EvtType::AnyScreenOpened, ScreenType{17});
    model_.reset();
    EventBusManager::publishEvent(EvtType::ThemeChange);

    EXPECT_EQ(calls, "arbb17");
}

TEST_F(ModelTest, APictureAddressPrefersTheSocialIdAndNeverShowsItEncrypted) {
    globals().decryptFacebookId = {*this, [](std::string& id) { id = id == "secret==" ? "42" : ""; }};
    BaseProfile player;
    EXPECT_EQ(player.getImageUrl(), "");
    player.userImgUrl = "0";
    EXPECT_EQ(player.getImageUrl(), "");
    player.userImgUrl = "https://a.invalid/me";
    EXPECT_EQ(player.getImageUrl(), "https://a.invalid/me");
    player.facebookId = "secret==";
    EXPECT_THAT(player.getImageUrl(), EndsWith(".invalid/42/picture?type=large"));
    player.facebookId = "damaged==";
    EXPECT_EQ(player.getImageUrl(), "");

    EXPECT_THAT(DesignedLevelLeaderBoard{.facebookId = "secret=="}.getImageUrl(),
                EndsWith("/42/picture?height=128&width=128"));
    // Ids come from other players' records, so none may reach another address.
    globals().decryptFacebookId = {*this, [](std::string&) {}};
    EXPECT_THAT(socialThumbnailUrl("../me?x=1#"), EndsWith(".invalid/..%2Fme%3Fx%3D1%23/picture?height=128&width=128"));
}

TEST_F(ModelTest, OnlyTheFirstDownloadedLevelArrivesOpen) {
    GameLevel level;
    level.populateJsonGameLevel(
        fromJsonText<JsonGameLevel>(R"({"levelNo":2,"isLocked":-100,"status":100,"levelDetail":{"w": 5}})"));
    EXPECT_EQ(level.isLocked, Status::YES);
    EXPECT_EQ(level.status, GameLevelStatus::FREEZE);
    EXPECT_EQ(level.levelDetail, R"({"w":5})");
    level.populateJsonGameLevel({.levelNo = 1, .isLocked = Status::YES});
    EXPECT_EQ(level.isLocked, Status::NO);
}

TEST_F(ModelTest, RemoteTagsBecomeTextsThatTheirReadersCanParse) {
    const auto row = DataTypeExtension::ToFeatureConfig(fromJsonText<FeaturesConfigJson>(
        R"({"type":80,"tag1":[{"a": 1}],"tag2":5,"tag3":"{\"b\": 2}","tag4":"[soon]","actDt":"2024-09-07T10:00:00"})"));
    EXPECT_THAT((std::array{row.tag1, row.tag2, row.tag3, row.tag4, row.tag5}),
                ElementsAre(R"([{"a":1}])", "5", R"({"b":2})", "[soon]", ""));
    EXPECT_EQ(DateTime::fromBinaryText(row.actDt), DateTime(2024, 9, 7, 10));
    EXPECT_EQ(row.dt, "0");
}

TEST_F(ModelTest, ACloudDayBecomesAnUnplayedChallenge) {
    const auto day = DataTypeExtension::ToDailyChallengeDef({"2024-09-07", "1,2,3"});
    EXPECT_EQ(day.dayOfWeek, "Saturday");
    EXPECT_EQ(day.isSynced, Status::NO);
    EXPECT_THROW(DataTypeExtension::ToDailyChallengeDef({"7 September", ""}), JsonError);
}

enum class Shade { Light, Dark };

constexpr auto membersOf(Shade) {
    return std::to_array<EnumMember<Shade>>({{Shade::Light, "Light"}, {Shade::Dark, "Dark", "Nearly black"}});
}

TEST_F(ModelTest, AnEnumerationMemberIsDescribedOrElseNamed) {
    using namespace DataTypeExtension;
    EXPECT_THAT(GetEnumValues<Shade>(), ElementsAre(Shade::Light, Shade::Dark));
    EXPECT_EQ(GetDescription(Shade::Light), "Light");
    EXPECT_EQ(ToString(Shade::Dark), "Nearly black");
    EXPECT_EQ(GetDescription(RemoteConfigKeys::IslandConfig_Live), "Android_Island_Config_Live");
}

TEST_F(ModelTest, ExchangedRecordsKeepTheKeysThatTheirPeersSpell) {
    EXPECT_EQ(fromJsonText<MoreGames>(R"({"anroidUrl":"market://a"})").anroidUrl, "market://a");
    EXPECT_THAT(fromJsonText<DesignLevelData>(R"({"mazeData":[8,5]})").mazeData, ElementsAre(8, 5));
    EXPECT_EQ(fromJsonText<DesignLevelMazeData>(R"({"T":1,"L":1})"), MazeData::fromWallValue(0b1001));
    EXPECT_EQ(toJsonText(EvtDef{.id = 1, .name = "first"}),
              R"({"id":1,"title":"","name":"first","levelNo":0,"day":0})");
}

TEST_F(ModelTest, TimeStampsAndTimers) {
    EXPECT_EQ(Utillites::GetUnixTimestamp(), 1'772'442'000);
    EXPECT_EQ(Utillites::GetTimestamp(), "1772449200");
    EXPECT_EQ(Utillites::GetUTCDateTime(), "2026-03-02T09:00:00.000Z");
    EXPECT_EQ(DataTypeExtension::FormatTimer(26h + 3min + 4s), "1d 2h 3m");
    EXPECT_EQ(DataTypeExtension::FormatTimer(2h + 3min + 4s), "2h 3m 4s");
}

TEST_F(ModelTest, JsonFilesRoundTripAndAMissingOneGivesTheDefault) {
    const Path file = folder_ / "new/folder/grant.json";
    EXPECT_EQ(Utillites::GenerateTFromFile<UserDataRestoreDef>(file).coins, -100);
    Utillites::GenerateAndSaveJson(file, UserDataRestoreDef{.coins = 5});
    EXPECT_EQ(Utillites::GenerateTFromFile<UserDataRestoreDef>(file).coins, 5);
    EXPECT_TRUE(Utillites::IsJson(" [1,2]\n"));
    EXPECT_FALSE(Utillites::IsJson("{") || Utillites::IsJson("[}"));
}

TEST_F(ModelTest, CountryNamesAndCodesLineUp) {
    const auto names = split(UIGlobals::countryNameList, "$");
    const auto codes = split(UIGlobals::countryShortNameList, ",");
    ASSERT_EQ(names.size(), 251u);
    ASSERT_EQ(codes.size(), 251u);
    for (const auto& [name, code] : {std::pair{"Åland Islands", "AX"}, {"Russia", "RU"}, {"United States", "US"}}) {
        EXPECT_EQ(codes.at(std::ranges::find(names, name) - names.begin()), code);
    }
}

TEST_F(ModelTest, InterfaceLookupsSkipInactiveNodes) {
    struct Marker {
        virtual ~Marker() = default;
        virtual void mark() = 0;
    };
    struct Marked : Component, Marker {
        void mark() override {}
    };
    Engine engine;
    Node& parent = engine.canvas().addChild();
    parent.spawn<Marked>("hidden").node().setActive(false);
    Marker* shown = &parent.addChild().spawn<Marked>("shown");

    EXPECT_EQ(GetInterface<Marker>(parent), nullptr);
    EXPECT_THAT(GetInterfacesInChildren<Marker>(parent), ElementsAre(shown));
}

TEST_F(ModelTest, NumbersAreAbbreviated) {
    using namespace AbbreviationUtility;
    for (const auto& [value, text] : {std::pair{9999.5, "9999.5"},
                                      {999'999, "999K"},
                                      {1e6, "1M"},
                                      {2.5e12, "2a"},
                                      {2.5e45, "2L"},
                                      {2.5e90, "2aa"}}) {
        EXPECT_EQ(AbbreviateNumberInSideText(value), text);
    }
    EXPECT_EQ(AbbreviateScore(123'456'789, 4), "123<space=.07em>M");
    EXPECT_EQ(AbbreviateScore("9999", 4), "9,999");
    EXPECT_EQ(ScoreBigIntToString("42"), std::string(254, '0') + "42");

    globals().isNewBlockTextAbbreviation = false;
    globals().blockNumberCorrection = true;
    EXPECT_EQ(AbbreviateNumber(12'345), "8<space=.07em>K");
    EXPECT_EQ(AbbreviateNumberForShareText(12'345), "12K");
    EXPECT_EQ(AbbreviateScore("1" + std::string(36, '0'), 3), "1<space=.15em>i");
    EXPECT_THROW(AbbreviateScore(std::string(400, '9'), 3), std::out_of_range);
}

}  // namespace
}  // namespace pellow
