/*
 * Runs the legacy backend's requests against an HTTP server on the loopback address, which answers
 * with the text of one file. A test hands its answer to call(), which writes that file, waits for
 * the callback, keeps the result and returns the status; receive() wraps data in a successful
 * answer and expects success. The effects are then read from the database, the preferences or the
 * globals, and the form that was sent from the server's recorded requests.
 */
#include <gmock/gmock.h>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"
#include "model/records/Designer.h"
#include "model/records/Server.h"
#include "services/ServicesFixture.h"
#include "services/cloud/ZOBUHttpRequest.h"
#include "support/LoopbackServer.h"

namespace pellow::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class LegacyBackendTest : public ServicesFixture {
protected:
    LegacyBackendTest() {
        launch({"ZOBUAPIServerURL=" + server_.url("/api/"), "ZOBUContentServer=" + server_.url("/upload")});
        app().setupUserProfile();
    }

    /// The status that a call reports when the server answers with this body.
    int call(int code, const std::string& body, const std::string& name = "Name", const std::string& subType = "sub") {
        replaceFile(folder_ / "body", body);
        return statusOf([&](StatusCallBackDelegate done) {
            const auto keep = [this, done](int status, const std::any& result) {
                // Stored before done() reports the status, so the result is there when statusOf
                // returns.
                result_ = result;
                done(status);
            };
            // The ampersand in the data separates form fields, so a form has to carry it as a%26b.
            // For an upload the same text becomes the file name.
            ZOBUHttpRequest({*this, keep}, code, name, subType, "a&b");
        });
    }

    void receive(int code, const std::string& data) {
        EXPECT_EQ(call(code, R"({"status": 100, "data": )" + data + "}"), Constants::Success) << data;
    }

    // The base class and this member are built before the constructor's body runs, so folder_
    // exists for the handler and the address is known when the settings are passed. The file is
    // read anew for each request.
    LoopbackServer server_{[this](const std::string&) { return LoopbackServer::answer(*readFile(folder_ / "body")); }};
    // The type inside depends on the call code, and std::any_cast throws unless a test names
    // exactly that type.
    std::any result_;
};

TEST_F(LegacyBackendTest, TheFormSaysWhoIsCalling) {
    receive(Constants::Simple, "null");
    EXPECT_THAT(server_.requests().at(0), AllOf(StartsWith("POST /api/Name "),
                                                HasSubstr("\r\ndata=a%26b&apiSubType=sub&userId=" + profile().userId),
                                                HasSubstr("&hideMe=-100&appVersion=257&os=android&loginType=NA&")));
    // Without a profile the fields are still sent, with NA as their value.
    globals().userProfile = nullptr;
    receive(Constants::Simple, "null");
    EXPECT_THAT(server_.requests().at(1), HasSubstr("&userId=NA&country=NA&pushDeviceToken=NA&hideMe=NA&"));
}

TEST_F(LegacyBackendTest, EveryFailureIsReportedAndStoresNothing) {
    // A wrong status beside good data, a bare null, a page that is not JSON, and a good row
    // followed by a short one. The last shows that rows are checked before storing: level 17 must
    // stay untouched although its own row is valid.
    for (const char* body : {R"({"status": 200, "data": ["17,999000,12,3,0,0,1,0"]})", "null", "<html>",
                             R"({"status": 100, "data": ["17,999000,12,3,0,0,1,0", "18,1"]})"}) {
        EXPECT_EQ(call(Constants::GetUserLevels, body), Constants::Failure) << body;
    }
    EXPECT_EQ(database().GetLevelById(17)->score, 0);

    EXPECT_EQ(call(Constants::UploadImageToCloud, "", "UploadFile", folder_ / "missing.png"), Constants::Failure);
    globals().IsAppInFG = false;
    EXPECT_EQ(call(Constants::Simple, R"({"status": 100})"), Constants::Failure);
    // Only the four bodies above reached the server; the missing picture and the call made in the
    // background failed before anything was sent.
    EXPECT_EQ(server_.requests().size(), 4u);
}

TEST_F(LegacyBackendTest, AnAnswerPastItsBoundCountsAsNoneAndTheLogKeepsOnlyItsStart) {
    std::vector<std::string> lines;
    log_.onMessage.connect(*this, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(call(Constants::Simple, "<html>" + std::string(2'000'000, 'x')), Constants::Failure);
    // The bound lies between the two sizes tried: 9 << 20 is 9,437,184 characters and fails, 1 <<
    // 20 is 1,048,576 and passes. Both bodies are well-formed, so only the length decides.
    EXPECT_EQ(call(Constants::Simple, R"({"status": 100, "data": ")" + std::string(9 << 20, 'x') + "\"}"),
              Constants::Failure);
    EXPECT_TRUE(std::ranges::all_of(lines, [](const std::string& line) { return line.size() < 1000; }));
    EXPECT_EQ(call(Constants::Simple, R"({"status": 100, "data": ")" + std::string(1 << 20, 'x') + "\"}"),
              Constants::Success);
}

TEST_F(LegacyBackendTest, AListOfGiftsCountsOnTheInboxBadgeOnlyWhenTheInboxWasAskedFor) {
    const std::pair<int, int> cases[] = {{GiftTypes::GIFT_SENT, 5}, {GiftTypes::GIFT_INBOX, 2}};
    for (const auto& [asked, count] : cases) {
        // The answer lists two gifts, so a 5 afterwards means the badge was left alone and a 2
        // means it was counted anew.
        globals().GiftInboxCount = 5;
        globals().CurrentGiftFetchType = asked;
        receive(Constants::GetGifts, R"([{"_id": "a", "status": 210}, {"_id": "b", "status": 200}])");
        EXPECT_EQ(globals().GiftInboxCount, count) << asked;
    }
}

TEST_F(LegacyBackendTest, APictureIsUploadedAsPng) {
    Picture(Bitmap(4, 4)).saveJpeg(folder_ / "shot.jpg");
    call(Constants::UploadImageToCloud, R"({"status": 100, "data": "address"})", "UploadFile", folder_ / "shot.jpg");
    // The source is a JPEG, so the PNG signature in the body proves a conversion and not just a
    // new file name.
    EXPECT_THAT(server_.requests().at(0),
                AllOf(StartsWith("POST /upload "), HasSubstr("filename=\"a&b.png\""), HasSubstr("\x89PNG")));
    EXPECT_EQ(std::any_cast<std::string>(result_), "address");
}

TEST_F(LegacyBackendTest, LevelResultsAreStoredAndOutliveNewContent) {
    receive(Constants::GetUserLevels,
            R"(["17,999000,12,3,0,0,1,0", "18,999000,12,3,0,0,1,75", "99999,1,1,1,1,1,1,1"])");
    // Apart from the id, the rows for 17 and 18 differ only in the last field: 75 is stored as the
    // time, while 0 leads to 1000.
    EXPECT_EQ(database().GetLevelById(17)->time, 1000);
    EXPECT_EQ(database().GetLevelById(18)->time, 75);

    // The new content carries no time, so the 75 from the player's result has to survive the
    // update.
    receive(Constants::GetGameLevels, R"([{"id": 18, "levelNo": 18, "levelDetail": {"a": 1}}])");
    EXPECT_EQ(database().GetLevelById(18)->time, 75);

    const std::string email = profile().emailId;
    receive(Constants::GetGameLevelBucket, R"([{"id": 17, "bucketId": 3, "levelDetail": {"b": 2}}])");
    EXPECT_EQ(database().GetLevelById(17)->levelDetail, R"({"b":2})");
    EXPECT_EQ(prefs().getInt("bucketId"), 3);
    // Storing the bucket must not wipe the rest of the profile.
    EXPECT_EQ(database().GetUserProfile()->emailId, email);
}

TEST_F(LegacyBackendTest, ConfigurationRowsAreStoredAndOneCarriesTheServersTime) {
    receive(Constants::GetConfigs, R"([{"type": 80, "tag1": "7"}, {"type": -1, "tag1": "2026-01-02 03:04:05"}])");
    EXPECT_EQ(database().GetFeaturesConfig(80)->tag1, "7");
    // The row of type -1 sets the server's clock from its tag1.
    EXPECT_EQ(globals().ServerDateTime.format(), "2026-01-02 03:04:05");
}

TEST_F(LegacyBackendTest, AServersStatementsAreNeverRun) {
    receive(Constants::GetSqlsDef, R"([{"sql": "DELETE FROM GameLevel"}])");
    // The call succeeds, yet level 17 is still there, so the DELETE had no effect.
    EXPECT_TRUE(database().GetLevelById(17));
}

TEST_F(LegacyBackendTest, AFriendsLevelKeepsTheBetterResultAndTheFirstIsOpen) {
    const auto level = [](int time) {
        return fmt::format(R"([{{"_id": "a", "packId": "p", "levelNo": 1, "isLocked": 100, "time": {}}}])", time);
    };
    // The lower time is the better one, so 20 outlasts the later 50. Both answers say the level is
    // locked, but as number 1 it is stored as open.
    receive(Constants::GetFriendDesignedLevels, level(20));
    receive(Constants::GetFriendDesignedLevels, level(50));
    EXPECT_EQ(database().GetDesignedLevelById("a")->time, 20);
    EXPECT_EQ(database().GetDesignedLevelById("a")->isLocked, Status::NO);
}

TEST_F(LegacyBackendTest, ANewTournamentReplacesTheOldButAnEmptyListChangesNothing) {
    receive(Constants::GetTournament, R"([{"_id": 1}, {"_id": 2, "tourTitle": "Spring"}])");
    // Of two tournaments in the list, the last one is handed to the callback.
    EXPECT_EQ(std::any_cast<Tournament>(result_).tourTitle, "Spring");

    receive(Constants::GetTournamentLevels, R"([{"id": 5, "tourId": 1, "levelNo": 1}])");
    receive(Constants::GetTournamentLevels, "[]");
    EXPECT_EQ(database().GetLevelsByTournamentId(1).size(), 1u);
    // Levels of tournament 2 push out those of tournament 1, which the empty list before had left
    // in place.
    receive(Constants::GetTournamentLevels, R"([{"id": 6, "tourId": 2, "levelNo": 1}])");
    EXPECT_TRUE(database().GetLevelsByTournamentId(1).empty());
}

}  // namespace
}  // namespace pellow::test
