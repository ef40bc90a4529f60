// The few operations that records have.

#include "base/Random.h"
#include "model/Globals.h"
#include "model/SocialPicture.h"
#include "model/Utillites.h"
#include "model/records/Designer.h"
#include "model/records/Server.h"
#include "model/records/Theme.h"
#include "platform/Device.h"

namespace pellow {

// Builds picture addresses, fills records with defaults or copied results, and reads themes. The
// profile and leaderboard image getters both end in socialPicture, which takes the id by value
// because decryption rewrites it in place, and which gives an empty address when no id is left.
// The populate methods overwrite the record they are called on, while linkDesignedLevels and
// Theme::parse build new objects.
std::string socialPicture(std::string facebookId, std::string_view query) {
    globals().decryptFacebookId(facebookId);
    if (facebookId.empty()) {
        return "";
    }
    std::string address = Constants::socialPictureUrl();
    if (!address.ends_with('/')) {
        address += '/';
    }
    return address + urlEncode(facebookId) + "/picture?" + std::string(query);
}

std::string BaseProfile::getImageUrl() const {
    // A Facebook id takes precedence over userImgUrl. Without one, a stored "0" counts as no
    // picture, just as a missing value does.
    if (!isNullOrEmpty(facebookId)) {
        return socialPicture(*facebookId, "type=large");
    }
    return userImgUrl == "0" ? "" : userImgUrl.value_or("");
}

void UserProfile::populateDefaultValues() {
    *this = {};
    // Comes after the reset above, which would otherwise wipe it. Each call makes a new id, so
    // calling this on an existing profile changes its identity.
    userId = newId();
    emailId = "NA";
    firstName = "Guest " + std::to_string(Utillites::GetUnixTimestamp());
    loginType = LoginTypes::Non;
    country = Constants::UnknownCountry;
    careerRank = CareerRank::DEFAULT;
    skillLevel = SkillLevel::ROOKIE;

    coins = 100;
    lives = 3;
    remainingHints = 1;
    remainingPauses = 1;

    abTestId = abTest = "default";
    lastDRAvailedDT = createdAt = Constants::DefaultDateTime;
    installDt = "2001-01-01";
    appVersion = installVersion = globals().AppVersionNumeric;
    currentOS = globals().os;
    deviceUID = platform::device().uniqueId();

    hideMe = Status::NO;
    adConsent = Status::YES;
    adRev = "0.0";
}

void GameLevel::populateJsonGameLevel(const JsonGameLevel& level) {
    id = level.id;
    levelNo = level.levelNo;
    levelDetail = level.levelDetail;
    levelSolution = level.levelSolution;
    star1Time = level.star1Time;
    star2Time = level.star2Time;
    star3Time = level.star3Time;
    difficultyLevel = level.difficultyLevel;
    score = level.score;
    moves = level.moves;
    time = level.time;
    stars = level.stars;
    updatedAt = level.updatedAt;
    isSynced = level.isSynced;
    hintUsed = level.hintUsed;
    hintPurchased = level.hintPurchased;
    RVShown = level.RVShown;

    // Only level 1 starts open, whatever lock state the source holds.
    isLocked = levelNo == 1 ? Status::NO : Status::YES;
    status = GameLevelStatus::FREEZE;
    ts = 0;
}

void FrndChallengeUserLevel::populateLevelStats(const LevelStats& stats) {
    levelId = stats.levelId;
    challengeId = stats.challengeId;
    score = stats.score;
    time = stats.time;
    moves = stats.moves;
    stars = stats.stars;
    ts = stats.ts;
    // Set here rather than taken from stats. The fields userId, challengeTs and challengeCompleted
    // keep their values.
    status = GameLevelStatus::FREEZE;
}

std::shared_ptr<DesignedLevelNode> linkDesignedLevels(const std::vector<DesignedLevel>& levels) {
    std::shared_ptr<DesignedLevelNode> first;
    // Walks backwards so that each node can take its already built successor: for A, B, C it makes
    // C, then B to C, then A to B. An empty list gives null.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        first = std::make_shared<DesignedLevelNode>(DesignedLevelNode{*level, first});
    }
    return first;
}

std::string socialThumbnailUrl(const std::string& facebookId) {
    return socialPicture(facebookId, "height=128&width=128");
}

std::string DesignedLevelLeaderBoard::getImageUrl() const {
    return socialThumbnailUrl(facebookId);
}

std::optional<Theme> Theme::parse(std::string_view json) {
    if (!Utillites::IsJson(json)) {
        return std::nullopt;
    }
    // Valid JSON can still fail to fit a theme, and that too ends as nullopt.
    try {
        return fromJsonText<Theme>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Color Theme::dotColor(int number) const {
    if (gameDotColors.empty()) {
        return Color::White;
    }
    // The designer's last three lines lie beyond the 33 colours that a theme holds.
    constexpr int FirstExtra = 33;
    constexpr Color Extras[] = {{255, 138, 101}, {179, 157, 219}, {198, 228, 65}};
    // The list's own colours win. With 33 colours, 34 gives Extras[1]; with 35, it gives the
    // list's last.
    if (number >= std::ssize(gameDotColors) && number >= FirstExtra && number < FirstExtra + std::ssize(Extras)) {
        return Extras[number - FirstExtra];
    }
    // With 33 colours, 36 gives index 3. The unsigned cast keeps a negative number from producing
    // a negative index.
    return gameDotColors[static_cast<unsigned>(number) % gameDotColors.size()];
}

}  // namespace pellow
