/*
 * Plays the ranking screens in the running game and checks who is listed, in what order and with
 * which own row. A typical test starts a player, writes other people straight into the cloud's
 * "UserProfile" records, opens the board by a tap and reads podium(), listed() and ownRow() back.
 * The start has to come first, because the seeded people copy the install day of the profile in
 * play. On the league board the podium holds the first three places and listed() begins at the
 * fourth, while ownRow() gives rank and score or an empty text. The later tests push the time
 * board and the friends' league themselves and answer them through their callbacks.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "drive/Sight.h"
#include "engine/draw/Bitmap.h"
#include "play/SocialFixture.h"
#include "services/AppManager.h"
#include "services/cloud/ImageCacheManager.h"
#include "services/social/Rankings.h"
#include "support/LoopbackServer.h"
#include "ui/social/FriendsLeagueScreen.h"
#include "ui/social/Players.h"
#include "ui/social/TourLB.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Under the podium of a board that lists nobody past it.
constexpr auto NobodyElse = "Nobody else is on this board yet.";

// Keeps the player and the seeded people apart by country: startWith() puts the player in Germany
// and seed() puts people in Japan unless a test says otherwise, so the country tab shows the
// player and those whom a test moves to Germany.
class LeaderboardTest : public SocialFixture {
protected:
    /// A visible player of the same league; `changes` may remove a field with null.
    static void seed(const std::string& name, const Json& levels, const Json& changes = Json::object()) {
        // The install day is read from the profile at the moment of seeding, and sharing it is
        // what puts the two in one league. The name is user id and record key at once, so seeding
        // a name again writes to the same record.
        Json document{{"userId", name},     {"firstName", name},    {"normalGameLevelsCompleted", levels},
                      {"country", "Japan"}, {"hideMe", Status::NO}, {"installDt", profile().installDt}};
        // A JSON merge patch replaces a field that is there, adds a new one and drops one whose
        // new value is null, so {"country", nullptr} leaves a document without a country rather
        // than with an empty one.
        document.merge_patch(changes);
        cloud().write("UserProfile", name, document);
    }

    /// "P1" has `best` levels, and each of the others ten fewer than the one before.
    static void seedMany(int count, int best) {
        // Picked by the place modulo five: P1 is from Brazil, P2 from Russia, P4 from "Atlantis",
        // which is no country, and P5 from Japan. Nobody is from Germany, the player's country.
        const char* countries[] = {"Japan", "Brazil", "Russia", "Kenya", "Atlantis"};
        // `best` has to exceed 10 * (count - 1), or the last ones are left without a completed
        // level, and such people are not ranked. 300 for 30 players gives P30 300 - 290 = 10, and
        // 1500 for 150 gives P150 10 as well.
        for (int place = 1; place <= count; ++place) {
            seed(fmt::format("P{}", place), best - 10 * (place - 1),
                 {{"country", countries[place % 5]}, {"avatar", std::to_string(place % 9)}});
        }
    }

    void startWith(int levels) { startOnHome(levels, "player", {"location.country=Germany"}); }
    // The wait lets the load answer and the first rows appear. A test that watches the rows come
    // in taps tabRank itself.
    void openBoard() { play("tap tabRank\n wait 1.5"); }
    // The button's name is put together from the tab's, so "Global" taps onBtnGlobalClick.
    void openTab(const std::string& tab) { play("tap onBtn" + tab + "Click\n wait 1"); }
};

// A lone player stands on the podium and in the own row at once, and the room for the fourth place
// onwards shows the NobodyElse line. "DE" follows from the location that startWith() sets.
TEST_F(LeaderboardTest, APlayerAloneLeadsAndHasAnOwnRowWithTheGoldMedal) {
    startWith(7);
    openBoard();
    EXPECT_THAT(podium(), ElementsAre(profile().firstName));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_TRUE(game().shows(NobodyElse));
    EXPECT_EQ(ownRow(), "1 7");
    EXPECT_TRUE(ranking().userLb().rightImage->picture());
    EXPECT_TRUE(game().shows("DE"));
    EXPECT_FALSE(game().canTap("onBtnGroupClick"));
}

// The first start leaves ada's profile in the cloud, so the second start, as "player", meets her
// there with 9 levels against 7. Both are in Germany, which is why the same two stand on each of
// the three tabs.
TEST_F(LeaderboardTest, TwoPlayersOnOnePodiumAreNotToldThatNobodyElseIsThere) {
    startOnHome(9, "ada", {"location.country=Germany"});
    // Kept before the second start, after which profile() is the other player's.
    const std::string ada = profile().firstName;
    openBoard();
    EXPECT_THAT(podium(), ElementsAre(ada));
    EXPECT_TRUE(game().shows(NobodyElse));

    startWith(7);
    openBoard();
    // The empty name stands for the tab on which the board opens, where there is nothing to tap.
    for (const std::string tab : {"", "Global", "Country"}) {
        if (!tab.empty()) {
            openTab(tab);
        }
        EXPECT_THAT(podium(), ElementsAre(ada, profile().firstName)) << tab;
        EXPECT_FALSE(game().shows(NobodyElse)) << tab;
    }
}

// The same 25 levels rank third, fourth and second. The league has Ada and Bo ahead, the global
// tab adds Veteran, who installed on another day, and the country tab keeps Ada alone. Hidden and
// Idle, who has completed no level, appear on none of them, though Hidden's 99 would lead.
TEST_F(LeaderboardTest, EachTabShowsItsOwnPeopleAndNothingOfTheTabBefore) {
    startWith(25);
    seed("Ada", 50, {{"country", "Germany"}});
    seed("Bo", 40);
    seed("Veteran", 90, {{"installDt", "2025-01-01 10:00:00"}});
    seed("Hidden", 99, {{"hideMe", Status::YES}});
    seed("Idle", 0);
    const std::string me = profile().firstName;
    openBoard();
    EXPECT_THAT(podium(), ElementsAre("Ada", "Bo", me));
    EXPECT_EQ(ownRow(), "3 25");

    openTab("Global");
    EXPECT_THAT(podium(), ElementsAre("Veteran", "Ada", "Bo"));
    // Fourth on this tab, the player moves from the podium to the first row of the list.
    EXPECT_THAT(listed(), ElementsAre("4 " + me + " 25"));
    EXPECT_FALSE(game().shows(NobodyElse));
    EXPECT_EQ(ownRow(), "4 25");

    openTab("Country");
    EXPECT_THAT(podium(), ElementsAre("Ada", me));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(ownRow(), "2 25");
}

// Five of the thirty, with 300 down to 260, are ahead of 255, so the player's rank is 6 although
// the sixth place shown belongs to P6. The podium takes three of the thirty and leaves 27 rows,
// which end with P30.
TEST_F(LeaderboardTest, AHiddenPlayerIsNotListedAmongThirtyButStillHasARank) {
    startWith(255);
    seedMany(30, 300);
    AppManager::instance().updateHideMeStatus(Status::YES);
    openBoard();
    game().wait(1s);
    ASSERT_THAT(listed(), SizeIs(27));
    EXPECT_EQ(listed().back(), "30 P30 10");
    EXPECT_EQ(ownRow(), "6 255");
    const auto& rows = ranking().list().itemList();
    // The rows begin at the fourth place: rows[0] is P4 from "Atlantis", which has no code and
    // gets the flag of an empty one, and rows[3] is P7, from Russia as 7 % 5 is 2.
    EXPECT_EQ(rows[0]->flagImage->icon(), kit::flag(""));
    EXPECT_EQ(rows[3]->flagImage->icon(), kit::flag("RU"));
}

// Hides the player by the way through the profile and its privacy page, where the test before
// calls updateHideMeStatus() directly. An answer without anybody in it must leave the board open,
// with the place still counted.
TEST_F(LeaderboardTest, AHiddenPlayerAloneSeesAnEmptyBoardWithTheirOwnPlace) {
    startWith(20);
    play("tap tabProfile\n until screen Profile\n scroll onBtnPrivacy\n tap onBtnPrivacy\n until screen PublicPolicy");
    play("tap Hide My Data\n wait 0.6\n tap Confirm\n until text Visibility disabled!\n wait 0.6\n tap OK\n wait 0.5");
    play("back\n wait 0.5\n back\n wait 0.5");
    openBoard();
    for (const std::string tab : {"", "Global", "Country"}) {
        if (!tab.empty()) {
            openTab(tab);
        }
        EXPECT_THAT(game().screens(), ElementsAre("NormalLeaderBoard")) << tab;
        EXPECT_THAT(podium(), IsEmpty()) << tab;
        EXPECT_TRUE(game().shows(NobodyElse)) << tab;
        EXPECT_EQ(ownRow(), "1 20") << tab;
    }
    // The weekly tab gives the hidden player no place, and its empty answer does not close the
    // board either.
    openTab("Weekly");
    EXPECT_THAT(game().screens(), ElementsAre("NormalLeaderBoard"));
    EXPECT_EQ(ownRow(), "");
}

// The board shows a hundred at most, 97 of them below the podium. P120 has 1500 - 1190 = 310
// levels and P121 has 300, so 120 people are ahead of 305 and the rank is 121, beyond the last row
// shown.
TEST_F(LeaderboardTest, AHundredOfManyComeInBatchesAndTheOwnRankIsCountedBeyondThem) {
    startWith(305);
    seedMany(150, 1500);
    // Not openBoard(), whose wait would run past the first batches: 20 rows are there at once and
    // 30 after 0.3 seconds.
    tap("tabRank");
    game().until([] { return !listed().empty(); }, "rows");
    EXPECT_THAT(listed(), SizeIs(20));
    game().wait(0.3s);
    EXPECT_THAT(listed(), SizeIs(30));
    game().wait(2s);
    EXPECT_THAT(listed(), SizeIs(97));
    EXPECT_EQ(ownRow(), "121 305");

    // The weekly list starts with the same fourth place, but a player beyond the rows shown gets
    // no own row there.
    openTab("Weekly");
    EXPECT_EQ(listed().front(), "4 P4 1470");
    EXPECT_EQ(ownRow(), "");
}

// The own row stands at the foot of the board however few its rows, which keep the room above it as their own, and a
// mark over it tells of the ranks between the last row shown and the player's.
TEST_F(LeaderboardTest, TheOwnRowStandsAtTheFootWithAMarkForTheRanksBetween) {
    // Four people with 1500 to 1470 put the player fifth. The two rows are P4 and the player, so
    // no rank lies between the last row and the own one and the mark stays off.
    startWith(305);
    seedMany(4, 1500);
    openBoard();
    game().wait(1s);
    ASSERT_THAT(listed(), SizeIs(2));
    // Held by reference through the changes of size and tab, so the node has to live on while its
    // active state changes.
    const Node& between = *ranking().node().find("RanksBetween");
    // World y grows upwards, so this is the room between the board's foot and the own row's.
    const auto ownRowRise = [&] { return ranking().userLb().node().worldRect().y - ranking().node().worldRect().y; };
    for (const char* size : {"540x960", "540x1200"}) {
        play(fmt::format("size {}\nwait 1", size));
        EXPECT_LT(ownRowRise(), kit::Margin) << size;
        EXPECT_FALSE(between.active()) << size;
    }

    // Writes P1 to P4 again with the same counts and adds 146 more. The rows now end at place 100
    // and the player is 121st, which brings up the mark.
    seedMany(150, 1500);
    openTab("Global");
    game().wait(3s);
    EXPECT_EQ(ownRow(), "121 305");
    EXPECT_LT(ownRowRise(), kit::Margin);
    EXPECT_TRUE(between.active());
    // From the top come the list, the mark and the own row. The mark may reach into the list by
    // one unit at most, into the own row not at all.
    EXPECT_GE(ranking().list().node().worldRect().y, between.worldRect().max().y - 1);
    EXPECT_GE(between.worldRect().y, ranking().userLb().node().worldRect().max().y);
}

// What a failed load does depends on whether the board has shown anything yet: the first one
// closes the screen with its dialog, a later one leaves the podium as it was and the tab's button
// ready for another try.
TEST_F(LeaderboardTest, OfflineAFirstLoadClosesTheScreenAndALaterOneKeepsTheRows) {
    startWith(5);
    play("set online=false");
    openBoard();
    EXPECT_TRUE(game().shows("Connectivity Issue"));
    play("tap onBtnOK\n wait 1");
    EXPECT_THAT(game().screens(), IsEmpty());

    play("set online=true");
    openBoard();
    play("set online=false");
    openTab("Global");
    play("tap onBtnOK\n wait 0.5");
    EXPECT_THAT(podium(), SizeIs(1));
    EXPECT_TRUE(game().canTap("onBtnGlobalClick"));
}

// With two seconds of latency the global answer falls due while the country tab is loading, about
// a second after its tap. Ada, with 50 levels and from Japan, would then lead the podium, so the
// player standing there alone shows that the late answer was dropped.
TEST_F(LeaderboardTest, AnAnswerThatWasGivenUpOnDoesNotLandOnTheNextTab) {
    startWith(5);
    seed("Ada", 50);
    openBoard();
    play("set services.latency=2\n tap onBtnGlobalClick\n wait 0.5\n back\n wait 0.5\n tap onBtnCountryClick\n wait 3");
    EXPECT_THAT(podium(), ElementsAre(profile().firstName));
}

// Going back from the invitation to sign in must leave the board open and the friends tab ready to
// be tapped again.
TEST_F(LeaderboardTest, TheFriendsTabNeedsASignInAndTheOwnPortraitOpensTheProfile) {
    startWith(5);
    openBoard();
    openTab("Friends");
    EXPECT_TRUE(game().shows("see your Friend's Ranking"));
    play("back\n wait 1");
    EXPECT_THAT(game().screens(), ElementsAre("NormalLeaderBoard"));
    EXPECT_TRUE(game().canTap("onBtnFriendsClick"));

    // A portrait's button has the user id after a colon in its name, which picks the player's own
    // among those on the board.
    play("tap onLeftImageClick:" + profile().userId + "\n until screen Profile\n back\n wait 1");
    EXPECT_THAT(game().screens(), ElementsAre("NormalLeaderBoard"));
}

// Fields of a wrong kind, size or content must neither close the board nor push others off it. A
// record without a userId takes no place, or "anonymous" would lead with 99, and neither do level
// counts that are a text, a fraction, negative or beyond 32 bits.
TEST_F(LeaderboardTest, HostileDocumentsHarmNothing) {
    startOnHome(1, "player", {"location.country=Atlantis"});
    const Path secret = dataDir() / "secret.png";
    // A real picture on the disk, so that the two records linking to it, one by a file link and
    // one by a bare path, would show something if the links were followed.
    game().shot(secret);
    seed("nameless", 90, {{"firstName", nullptr}, {"country", nullptr}, {"avatar", "-7"}});
    seed("huge", 80, {{"firstName", std::string(200'000, 'W')}, {"avatar", 1e30}});
    seed("file", 70, {{"userImgUrl", "file://" + secret.string()}, {"avatar", "99999"}});
    seed("markup", 60, {{"firstName", "<size=900><b>x\n\n\ny"}, {"avatar", Json::array({1})}});
    seed("path", 50, {{"firstName", ""}, {"userImgUrl", secret.string()}, {"country", 5}});
    seed("escape", 40, {{"facebookId", AppManager::instance().Encrypt("../../escape")}});
    seed("damaged", 30, {{"facebookId", "../x"}});
    seed("anonymous", 99, {{"userId", nullptr}});
    for (const Json& levels : {Json("many"), Json(7.5), Json(1LL << 40), Json(-3)}) {
        seed("count " + levels.dump(), levels);
    }
    openBoard();

    EXPECT_THAT(game().screens(), ElementsAre("NormalLeaderBoard"));
    // A missing name becomes a guest's, and 200,000 letters are cut to 64.
    EXPECT_THAT(podium(), ElementsAre("Guest12345678900", std::string(64, 'W'), "file"));
    // Markup shows as typed, and each of the three line breaks becomes a space. The last element
    // is the player, eighth with a single level.
    EXPECT_THAT(listed(), ElementsAre("4 <size=900><b>x   y 60", "5 Guest12345678900 50", "6 escape 40", "7 damaged 30",
                                      testing::_));
    // The third place is "file", and the row at index 1, fifth on the board, is "path". Neither
    // may show the picture from the disk.
    EXPECT_FALSE(ranking().node().find("thirdPlace")->getInChildren<Image>()->picture());
    EXPECT_FALSE(ranking().list().itemList()[1]->leftImage->node().getInChildren<Image>()->picture());
    // The row at index 2 is "escape", whose id climbs out of a folder, so its link gets no cache
    // file at all.
    EXPECT_FALSE(ImageCacheManager::cacheFileOf(ranking().list().itemList()[2]->leftImage1Url));
    EXPECT_FALSE(game().shows("NL"));
}

/// Every line that the game logs while it lives.
struct LoggedLines : Owner {
    // Collects from its making on, so a test makes it after the start to leave the start's own
    // lines out of its counts.
    LoggedLines() {
        Log::instance().onMessage.connect(*this, [this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // Counts lines, not finds: a line that holds the part twice counts once.
    long countOf(std::string_view part) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> lines;
};

// Two things decide whether a picture is asked for: its host must be named in pictureHosts, and
// its link must not be overlong. Even with the host named, the link of a million letters makes no
// request, hence one request for two pictures.
TEST_F(LeaderboardTest, APictureFromAHostThatNoSettingNamesIsNeverAsked) {
    const std::string jpeg = Picture(Bitmap(400, 400)).encodeJpeg();
    const LoopbackServer server([&](const std::string&) { return LoopbackServer::answer(jpeg); });
    const std::string host = server.url("").substr(std::string_view("http://").size());
    // The unnamed pass has to come first, as the server and its list of requests outlive both: 0
    // after the first pass and 1 after the second.
    for (const bool named : {false, true}) {
        startOnHome(1, "player", {"log=true"});
        if (named) {
            game().set("pictureHosts=" + host);
        }
        const LoggedLines logged;
        seed("Near", 90, {{"userImgUrl", server.url("/avatar.jpg")}});
        seed("Long", 80, {{"userImgUrl", server.url("/" + std::string(1 << 20, 'a'))}});
        openBoard();
        play("wait 1.5");

        EXPECT_THAT(podium(), ElementsAre("Near", "Long", profile().firstName));
        EXPECT_EQ(ranking().node().find("firstPlace")->getInChildren<Image>()->picture().width(), named ? 400 : 0);
        EXPECT_EQ(server.requests().size(), named ? 1u : 0u);
        EXPECT_EQ(logged.countOf("no setting names"), named ? 0 : 2);
        // A log line that quoted the long link in full would pass this bound a thousandfold.
        EXPECT_TRUE(std::ranges::all_of(logged.lines, [](const std::string& line) { return line.size() < 1000; }));
    }
}

// Each link would reach the listener, or make a request, were the named hosts matched by less than "scheme://host/":
// a login before the host, a named host's name at the start of another's, in the path, query or fragment, or a
// numeric host written another way.
TEST_F(LeaderboardTest, APictureLinkDressedAsANamedHostReachesNoOtherMachine) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::answer("x"); });
    const std::string port = server.url("").substr(server.url("").rfind(':') + 1);
    // The "{}" takes the listener's port, so a link followed to this machine would show up among
    // the server's requests.
    const std::string tricks[] = {
        "http://pics.invalid@127.0.0.1:{}/login.jpg",
        "http://pics.invalid:80@127.0.0.1:{}/password.jpg",
        "https://pictures.pellow.invalid@127.0.0.1:{}/login.jpg",
        "http://pictures.pellow.invalid\\@127.0.0.1:{}/backslash.jpg",
        "https://pictures.pellow.invalid%2F@127.0.0.1:{}/encoded.jpg",
        "http://pics.invalid.localhost:{}/longer.jpg",
        "http://pics.invalid:{}/port.jpg",
        "http://127.0.0.1:{}/http://pics.invalid/path.jpg",
        "http://127.0.0.1:{}?https://pictures.pellow.invalid/query.jpg",
        "http://127.0.0.1:{}#https://pictures.pellow.invalid/fragment.jpg",
        "HTTP://127.0.0.1:{}/upper.jpg",
        "http://127.1:{}/short.jpg",
        "http://0x7f.0.0.1:{}/hex.jpg",
        "http://0177.0.0.1:{}/octal.jpg",
        "http://2130706433:{}/whole.jpg",
        "http://[::ffff:127.0.0.1]:{}/mapped.jpg",
        "http://127.0.0.1.:{}/dot.jpg",
        "http://localhost:{}/name.jpg",
    };
    startOnHome(1, "player", {"log=true", "pictureHosts=pics.invalid"});
    const LoggedLines logged;
    for (std::size_t i = 0; i < std::size(tricks); ++i) {
        // The pattern comes from an array, which fmt cannot check while compiling; runtime()
        // leaves the check to the call.
        const std::string link = fmt::format(fmt::runtime(tricks[i]), port);
        // The counts run from 90 down to 73, all above the player's single level.
        seed(fmt::format("T{}", i), 90 - static_cast<int>(i), {{"userImgUrl", link}});
    }
    openBoard();
    play("wait 1.5");

    // One refusal for each link tells that each was looked at. An empty list of requests alone
    // would also come from pictures that were never tried.
    EXPECT_EQ(logged.countOf("no setting names"), std::ssize(tricks));
    EXPECT_THAT(server.requests(), IsEmpty());
}

// Two documents, some 3 million characters, fit into an answer and a third, at 4.5 million, does
// not. The own rank does not depend on them: six people are ahead, so it is 7 although two are
// shown.
TEST_F(LeaderboardTest, DocumentsThatTogetherPassTheBoundOfAnAnswerLeaveTheRestOut) {
    startOnHome(1, "player", {"log=true"});
    const LoggedLines logged;
    for (int place = 1; place <= 6; ++place) {
        seed(fmt::format("P{}", place), 100 - place, {{"padding", std::string(1'500'000, 'x')}});
    }
    openBoard();
    EXPECT_THAT(podium(), ElementsAre("P1", "P2"));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(ownRow(), "7 1");
    // A board opened again and again says so once, rather than a line each time.
    for (const std::string tab : {"Global", "Weekly", "Monthly"}) {
        openTab(tab);
        EXPECT_THAT(podium(), ElementsAre("P1", "P2")) << tab;
    }
    EXPECT_EQ(logged.countOf("the rest is left out"), 1);
}

TEST_F(LeaderboardTest, NamesInChineseJapaneseAndKoreanShowAsTyped) {
    startWith(5);
    const Lines names{"李小龍", "さくら", "김민준", "Zoë"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Falling counts keep the order of the names, so the first three stand on the podium and
        // the fourth, with 47, leads the list.
        seed(names[i], 50 - static_cast<int>(i));
    }
    openBoard();
    openTab("Global");
    EXPECT_THAT(podium(), ElementsAre(names[0], names[1], names[2]));
    EXPECT_THAT(listed().front(), testing::HasSubstr(names[3]));
    EXPECT_THAT(textFaults(), IsEmpty());
}

TEST_F(LeaderboardTest, NamesShowWithoutTheControlsThatWouldReorderThem) {
    startWith(5);
    // U+202E turns the text after it right to left, so that "gnp.exe" would read as "exe.png".
    // U+2067 and U+2069 open and close a stretch of such text.
    seed("Ada\u202Egnp.exe", 50);
    seed("\u2067Bob\u2069", 40);
    openBoard();
    openTab("Global");
    EXPECT_THAT(podium(), ElementsAre("Adagnp.exe", "Bob", profile().firstName));
}

TEST_F(LeaderboardTest, ALeagueReachesBackAsFarAsTheInstallDayLiesBehind) {
    start().awaitStartUp();
    // The league ends on the install day and starts one, ten or thirty days before it, the longer
    // the earlier that day is. A text that is no date puts the end on the calendar's first day and
    // leaves the start as in the first case.
    const std::tuple<const char*, const char*, const char*> windows[] = {
        {"2026-03-02 01:00:00", "2026-03-01", "2026-03-02"},
        {"2026-02-20 23:00:00", "2026-02-10", "2026-02-20"},
        {"2026-01-21 12:00:00", "2025-12-22", "2026-01-21"},
        {"never", "2026-03-01", "0001-01-01"}};
    for (const auto& [installed, first, last] : windows) {
        profile().installDt = installed;
        EXPECT_EQ(Rankings::getLeagueStartDt().format("yyyy-MM-dd"), first);
        EXPECT_EQ(Rankings::getLeagueEndDt().format("yyyy-MM-dd"), last);
    }
}

TEST_F(LeaderboardTest, TheCountryTableKnowsEveryNameThatALocationCanHave) {
    start();
    // The names are split at "$" and the codes at ",", and both lists have to come to the same
    // number of entries.
    EXPECT_THAT(split(UIGlobals::countryNameList, "$"), SizeIs(251));
    EXPECT_THAT(split(UIGlobals::countryShortNameList, ","), SizeIs(251));
    const Json territories = parseJson(readFile(packageDir() / "config/territories.json").value());
    for (const auto& [code, name] : territories.items()) {
        EXPECT_EQ(countryCode(name.get<std::string>()), code);
    }
    EXPECT_EQ(countryCode("The Netherlands"), "NL");
    EXPECT_EQ(countryCode("Russian Federation"), "RU");
    // The lookup minds the case of letters, and a name that it does not find gives an empty code.
    EXPECT_EQ(countryCode("germany"), "");
}

// No source answers this board, so the test does it by calling getLeaderBoardCallback(). The first
// answer comes after the player has gone back from the loading, and its rows must not be listed.
// Each of the two steps back calls onPop once.
TEST_F(LeaderboardTest, ATimeBoardWaitsUntilItIsGivenUpOnAndShowsAnAnswerInOrder) {
    startWith(1);
    int pops = 0;
    const TourLBData data{.onPop = {*this, [&] { ++pops; }}, .tourId = 4};
    pushScreen(ScreenType::TourLB, data);
    play("wait 5\n back\n wait 0.5");
    auto& board = screen<TourLB>(ScreenType::TourLB);
    // Scores are seconds: 754 is 12 * 60 + 34, shown as "12:34", and 3725 is 62 * 60 + 5, shown as
    // "62:05" without turning into hours.
    const std::vector<LeaderBoard> rows{
        {.userId = "a", .firstName = "Ada", .score = 754, .rank = 1, .careerRank = "Pro"},
        {.userId = profile().userId, .firstName = "Me", .score = 3725, .rank = 2}};
    board.getLeaderBoardCallback(Status::YES, rows);
    EXPECT_THAT(listed(), IsEmpty());
    play("back\n wait 0.5");
    EXPECT_EQ(pops, 2);

    pushScreen(ScreenType::TourLB, data);
    board.getLeaderBoardCallback(Status::YES, rows);
    game().wait(1.5s);
    EXPECT_THAT(listed(), ElementsAre("1 Ada 12:34", "2 Me 62:05"));
    EXPECT_EQ(ownRow(), "2 62:05");

    // Without a sign-in the friends tab gives way to the global one, which is not loaded again.
    openTab("Friends");
    play("back\n wait 1");
    EXPECT_THAT(game().screens(), ElementsAre("TourLB"));
    EXPECT_EQ(board.node().getInChildren<kit::Tabs>()->selected(), 0);
    EXPECT_EQ(ownRow(), "2 62:05");

    signInToFacebook();
    openTab("Friends");
    // This answer holds Ada alone, so there is no row to take the own one from.
    board.getLeaderBoardCallback(Status::YES, {rows[0]});
    game().wait(0.5s);
    openTab("Global");
    board.getLeaderBoardCallback(Status::YES, {rows[0]});
    EXPECT_EQ(ownRow(), "");

    game().wait(0.5s);
    openTab("Friends");
    // An empty answer brings up a message, and its OK closes the board.
    board.getLeaderBoardCallback(Status::YES, {});
    game().untilText("No data is available.");
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), IsEmpty());
}

// The error stands as a dialog over the screen, and its one OK closes both and calls onPop once.
TEST_F(LeaderboardTest, TheFriendsLeagueHasNoSourceAndClosesWithItsError) {
    startWith(1);
    signInToFacebook();
    int pops = 0;
    pushScreen(ScreenType::FriendsLeagueScreen, FriendLeagueData{{*this, [&](bool) { ++pops; }}});
    EXPECT_THAT(game().screens(), ElementsAre("FriendsLeagueScreen", "InfoDialog"));
    tap("onBtnOK");
    EXPECT_THAT(game().screens(), IsEmpty());
    EXPECT_EQ(pops, 1);
}

TEST_F(LeaderboardTest, AmongFriendsWithEqualCountsThePlayerLeadsAndThenTheLaterOne) {
    startWith(12);
    std::vector<UserProfile> friends;
    for (const auto& [name, levels] : {std::pair{"Ada", 30}, {"Bo", 12}, {"Cy", 12}}) {
        friends.emplace_back().firstName = name;
        friends.back().normalGameLevelsCompleted = levels;
    }
    // The profile holds the id encrypted, while the picture's link below carries it in plain.
    friends[0].facebookId = AppManager::instance().Encrypt("1234");
    pushScreen(ScreenType::FriendsLeagueScreen, FriendLeagueData{});
    screen<FriendsLeagueScreen>(ScreenType::FriendsLeagueScreen).getFriendsProfileCallback(Status::YES, friends);
    // Equal counts do not share a place: the player comes before the others with 12, and those
    // follow from the end of the answer backwards, Cy before Bo.
    EXPECT_THAT(listed(), ElementsAre("1 Ada 30", "2 " + profile().firstName + " 12", "3 Cy 12", "4 Bo 12"));
    EXPECT_THAT(ranking().list().itemList()[0]->leftImage1Url, testing::HasSubstr("/1234/picture?"));
}

TEST_F(LeaderboardTest, TheSamplesOfScreensWithoutASourceShowThemFilled) {
    startWith(1);
    // The script's open command fills these screens with sample people, where pushScreen() in the
    // tests above leaves them without rows.
    for (const std::string name : {"TourLB", "FriendsLeagueScreen", "GiftsManager"}) {
        play("open " + name + "\n wait 1");
        EXPECT_THAT(game().screens(), ElementsAre(name));
        EXPECT_TRUE(game().shows("Ann Marie")) << name;
        play("back\n wait 0.5");
    }
}

}  // namespace
}  // namespace pellow::test
