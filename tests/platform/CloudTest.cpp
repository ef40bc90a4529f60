#include <fmt/format.h>
#include <unistd.h>

#include "platform/PlatformTest.h"
#include "platform/Push.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalRemoteConfig.h"

namespace pellow::platform {
namespace {

using testing::ElementsAre;

class CloudTest : public PlatformTest {
protected:
    Outcome set(const std::string& id, const Json& data) {
        return await<Outcome>([&](auto& done) { documents().set("players", id, data, done); });
    }

    Result<Document> get(const std::string& id) {
        return await<Result<Document>>([&](auto& done) { documents().get("players", id, done); });
    }

    std::vector<std::string> idsOf(const Query& query) {
        const auto found = await<Result<std::vector<Document>>>([&](auto& done) { documents().find(query, done); });
        std::vector<std::string> ids;
        for (const Document& document : found.value) {
            ids.push_back(document.id);
        }
        return ids;
    }

    Outcome fetch() {
        return await<Outcome>([](auto& done) { remoteConfig().fetchAndActivate(done); });
    }
};

TEST_F(CloudTest, DocumentsKeepEveryKindOfValueAcrossARestart) {
    const std::string id = "'; DROP TABLE documents; ../..";
    const DateTime written = clock.trueUtcNow();
    clock.shiftDeviceDate(48h);
    set(id, {{"none", nullptr}, {"big", 9007199254740993}, {"list", {1.5, 2.0}}, {"at", serverTimestamp()}});
    restart();

    const Json data = *get(id).value.data;
    EXPECT_TRUE(data.at("none").is_null());
    EXPECT_EQ(data.at("big").get<std::int64_t>(), 9007199254740993);
    EXPECT_EQ(data.at("list"), Json({1.5, 2.0}));
    EXPECT_EQ(readTimestamp(data.at("at")), written);

    documents().remove("players", id);
    EXPECT_TRUE(get(id).ok());
    EXPECT_FALSE(get(id).value.exists());
}

TEST_F(CloudTest, QueriesFilterOrderAndBreakTiesById) {
    set("d", {{"hideMe", -100}, {"levels", 7}, {"since", "2026-01-05"}});
    set("b", {{"hideMe", -100}, {"levels", 7}, {"since", "2026-02-01"}});
    set("c", {{"hideMe", -100}, {"levels", 30}, {"since", "2026-01-20"}});
    set("hidden", {{"hideMe", 100}, {"levels", 99}});
    set("unranked", {{"hideMe", -100}});
    set("text", {{"hideMe", "-100"}, {"levels", "50"}});
    const Query board = Query{"players"}.whereEqual("hideMe", -100).orderBy("levels", Order::Descending);

    EXPECT_THAT(idsOf(board), ElementsAre("c", "b", "d"));
    EXPECT_THAT(idsOf(Query(board).limit(2)), ElementsAre("c", "b"));
    EXPECT_THAT(idsOf(Query(board)
                          .where("since", Compare::GreaterOrEqual, "2026-01-05")
                          .where("since", Compare::Less, "2026-02-01")),
                ElementsAre("c", "d"));
    const Query ahead = Query{"players"}.where("levels", Compare::Greater, 7);
    EXPECT_EQ(await<Result<int>>([&](auto& done) { documents().count(ahead, done); }).value, 2);
}

TEST_F(CloudTest, ADocumentExpiresAtItsTimeToLive) {
    set("a", {{"TTL", timestamp(DateTime::utcNow().addDays(14))}});
    clock.advance(13 * 24h);
    EXPECT_TRUE(get("a").value.exists());
    clock.advance(2 * 24h);
    EXPECT_FALSE(get("a").value.exists());
}

TEST_F(CloudTest, GamesThatShareTheServicesFolderSeeEachOther) {
    options.settings = {"services.dir=" + (folder / "shared").string()};
    restart();
    LocalPlatform other({.dataDir = folder / "other", .settings = options.settings});
    local->localDocuments().write("players", "first", Json::object());
    other.localDocuments().write("players", "second", Json::object());
    EXPECT_EQ(local->localDocuments().select({"players"}).size(), 2u);
    EXPECT_EQ(other.localDocuments().select({"players"}).size(), 2u);
}

TEST_F(CloudTest, ALinkPlantedInPlaceOfTheSharedDocumentsIsRefusedNotFollowed) {
    const Path shared = folder / "shared";
    std::filesystem::create_directories(shared);
    // An empty file is a database that would gladly be filled.
    replaceFile(folder / "victim.sqlite", "");
    std::filesystem::create_symlink(folder / "victim.sqlite", shared / "documents.sqlite");
    options.settings = {"services.dir=" + shared.string(), "services.latency=0"};
    restart();
    EXPECT_FALSE(set("a", Json::object()).ok());
    EXPECT_EQ(std::filesystem::file_size(folder / "victim.sqlite"), 0U);
}

TEST_F(CloudTest, TheSwitchesMakeCallsFailWithoutEffect) {
    for (const char* failing : {"online=false", "cloud.fail=true"}) {
        options.settings = {failing, "services.latency=0"};
        restart();
        EXPECT_FALSE(set("a", Json::object()).ok());
        EXPECT_FALSE(get("a").ok());
        EXPECT_FALSE(fetch().ok());
        EXPECT_FALSE(local->localDocuments().read("players", "a").exists());
    }
}

TEST_F(CloudTest, AnswersTakeTheLatencyAndSpareAnOwnerThatHasGone) {
    local->set("services.latency", "3");
    Answers<Outcome> waiting;
    Answers<Outcome> gone;
    documents().set("players", "a", Json::object(), waiting);
    documents().set("players", "b", Json::object(), gone);
    gone.renew();
    run(2.9s);
    EXPECT_TRUE(waiting.all.empty());
    run(0.2s);
    EXPECT_EQ(waiting.all.size(), 1u);
    EXPECT_TRUE(gone.all.empty());
    EXPECT_TRUE(local->localDocuments().read("players", "b").exists());
}

TEST_F(CloudTest, PublishedContentFollowsTheDateUntilItIsOverridden) {
    local->localDocuments().publish("players", [](const std::string&, DateTime now) {
        return Json{{"day", now.day()}};
    });
    local->localRemoteConfig().publish("calendar", [](const std::string&, DateTime now) { return now.format("d"); });
    remoteConfig().setDefaults({{"calendar", "{}"}, {"other", "{}"}});
    EXPECT_EQ(remoteConfig().value("calendar"), "{}");

    clock.advance(24h);
    EXPECT_TRUE(fetch().ok());
    EXPECT_EQ(remoteConfig().value("calendar"), "3");
    EXPECT_EQ(remoteConfig().value("other"), "{}");
    EXPECT_EQ(get("a").value.data->at("day"), 3);

    replaceFile(options.dataDir / "services/remote/calendar.json", "[]");
    set("a", {{"day", 0}});
    fetch();
    EXPECT_EQ(remoteConfig().value("calendar"), "[]");
    EXPECT_EQ(get("a").value.data->at("day"), 0);
}

TEST_F(CloudTest, JournalsRecordEventsAndStayBounded) {
    analytics().setUserId("me");
    analytics().logEvent("RV", {{"levelNo", 4}, {"note", "two\nlines"}});
    const Json record = parseJson(local->journal("analytics").at(0));
    EXPECT_EQ(record.at("user"), "me");
    EXPECT_EQ(record.at("values"), Json({{"levelNo", 4}, {"note", "two\nlines"}}));

    for (int i = 0; i < 200; ++i) {
        crashReports().log(std::string(10'000, 'x'));
    }
    EXPECT_LT(std::filesystem::file_size(options.dataDir / "services/crashes.jsonl"), Journal::MaxBytes + 11'000);
}

TEST_F(CloudTest, PushMessagesForThisDevicesTokenArriveOnce) {
    const auto requestToken = [&] { return await<Result<std::string>>([](auto& done) { push().requestToken(done); }); };
    const std::string token = requestToken().value;
    restart();
    EXPECT_EQ(requestToken().value, token);

    replaceFile(options.dataDir / "services/push" / token / "maker.txt", "Hello");
    std::vector<std::string> heard;
    push().onToken.connect(player, [&](const std::string& announced) { heard.push_back(announced); });
    push().onMessage.connect(player, [&](const PushMessage& message) { heard.push_back(message.from + message.text); });
    push().start();
    run(20s);
    EXPECT_THAT(heard, ElementsAre(token, "makerHello"));
}

TEST_F(CloudTest, WhatOthersLeaveInTheSharedFolderIsReadABoundedPartAtATime) {
    const std::string token = await<Result<std::string>>([](auto& done) { push().requestToken(done); }).value;
    for (int index = 0; index < 30; ++index) {
        replaceFile(options.dataDir / "services/push" / token / fmt::format("sender{}.txt", index), "Hello");
    }
    // Messages too long to be read stay where they are, and hold none of the others back.
    for (int index = 0; index < 25; ++index) {
        replaceFile(options.dataDir / "services/push" / token / fmt::format("long{}.txt", index),
                    std::string((64 << 10) + 1, 'x'));
    }
    int heard = 0;
    push().onMessage.connect(player, [&](const PushMessage&) { ++heard; });
    push().start();
    run(1s);
    EXPECT_EQ(heard, 20);
    run(6s);
    EXPECT_EQ(heard, 30);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(options.dataDir / "services/push" / token)),
              25);

    // Values of a million bytes each, every one of them within the bound of one.
    for (int index = 0; index < 12; ++index) {
        replaceFile(options.dataDir / fmt::format("services/remote/key{:02}.json", index),
                    "\"" + std::string(1'000'000, 'v') + "\"");
    }
    EXPECT_TRUE(fetch().ok());
    int read = 0;
    for (int index = 0; index < 12; ++index) {
        read += remoteConfig().value(fmt::format("key{:02}", index)).empty() ? 0 : 1;
    }
    EXPECT_EQ(read, 8);
}

// Players who share the services' folder can plant links in it, to files and folders of the player's own.
TEST_F(CloudTest, LinkedConfigurationAndDraftsInTheSharedFolderAreNotFollowed) {
    const Path services = options.dataDir / "services";
    const Path outside = folder / "outside";
    replaceFile(outside / "mine.txt", "mine");
    replaceFile(outside / "calendar.json", "[\"planted\"]");
    std::filesystem::remove_all(services / "remote");
    std::filesystem::create_directory_symlink(outside, services / "remote");
    fetch();
    EXPECT_NE(remoteConfig().value("calendar"), "[\"planted\"]");

    // A draft of a replaced file never writes through a link left under its name.
    const Path draft = fmt::format("{}.{}.tmp", (services / "state.json").string(), getpid());
    std::filesystem::create_symlink(outside / "mine.txt", draft);
    replaceFile(services / "state.json", "{}");
    EXPECT_EQ(readFile(outside / "mine.txt"), "mine");
    EXPECT_EQ(readFile(services / "state.json"), "{}");
}

TEST_F(CloudTest, APlayerWhoRefusesNotificationsTwiceIsNotAskedAgain) {
    local->set("push.askPermission", "true");
    const auto ask = [&](bool reply) {
        return await<Permission>([&](auto& done) {
            push().requestPermission(done);
            std::exchange(player.reply, nullptr)(reply);
        });
    };
    EXPECT_EQ(ask(false), Permission::Denied);
    EXPECT_EQ(ask(false), Permission::DeniedForGood);
    EXPECT_EQ(ask(true), Permission::DeniedForGood);
    EXPECT_FALSE(push().hasPermission());
}

}  // namespace
}  // namespace pellow::platform
