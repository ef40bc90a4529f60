#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Instance.h"
#include "base/Signal.h"
#include "base/Strings.h"
#include "model/Delegates.h"
#include "model/records/Levels.h"
#include "services/levels/LevelStart.h"

namespace pellow {

/// What the screens after a level show, as its end has booked it.
struct LevelEnding {
    /// The commit took. When it did not, nothing of the level was stored or is owed, the game state and the profile are
    /// as they were before, and everything below is left at its default.
    bool booked = false;
    /// The level closes a stage that was open, and the stage's screen follows.
    bool endsStage = false;
    /// What leaving the completion screen pays; 0 for a skip and after the last level of a daily challenge.
    int levelCoins = 0;
    /// What leaving the stage's screen pays.
    int stageCoins = 0;
    /// The level was the last of its daily challenge or tournament set: no next level is loaded.
    bool endsSet = false;
    /// The message of the reward that finishing a daily challenge or a tournament set on the board has paid.
    std::optional<std::string> rewardMessage;
    /// The daily reward is offered over the completion screen: once, to a player short of hints who has never taken
    /// one.
    bool offersDailyReward = false;
    /// The campaign's level earned an island piece, which Next shows.
    bool earnsIslandPiece = false;
    /// The level that Next starts; none when the set or the campaign is over.
    std::optional<LevelChoice> next;
};

/// Turns a solved or skipped level into progress, and pays the coins that the screens after it show. It keeps what
/// must outlive a screen: the rewards paid where no screen showed them, and what ColorRace has heard of an end that
/// was not booked. `AppManager` owns it.
class LevelEnd : public Instance<LevelEnd> {
public:
    /// The answers to a daily challenge that was played again; nothing is stored then.
    static constexpr int ChallengeAlreadyFinished = -110;
    static constexpr int ChallengeLevelAlreadyFinished = -120;

    /// The coins that the screen after a solved level offers for going on, and that its video multiplies.
    static constexpr int LevelCoins = 5;
    /// The sources of `OwedCoins`.
    static constexpr std::string_view LevelCoinsSource = "level";
    static constexpr std::string_view StageCoinsSource = "stage";
    /// The setting that marks the daily reward as offered at a level's end.
    static constexpr std::string_view DailyRewardOfferedKey = "DRLevelEnd";

    LevelEnd() = default;

    /// A level's end as it is committed, before anyone has heard of it.
    struct Booking {
        LevelEnding ending;
        /// What the running level becomes once the end is booked: the level that follows it, or the same one with no
        /// text when its set is over. It keeps what the level played has counted, which the screens after it show.
        GameState following;
        /// What the caller is answered; none for the modes that store no result.
        std::optional<int> answer;
        /// The level finished its daily challenge, whose time goes to the cloud.
        bool finishedChallenge = false;
        /// A campaign's level won, whose analytics `announce` logs; they write a setting to disk.
        struct LevelLog {
            int levelNo = 0;
            int time = 0;
            /// The profile's count before the end, by which a milestone is told.
            int levelsCompletedBefore = 0;
        };
        std::optional<LevelLog> levelLog;
    };

    /// Turns the end of `played`, solved or skipped, into progress, and answers the next level of its play mode. The
    /// result, the next level's unlock, the stage, the profile's counters, a skip's price, the reward for a finished
    /// set and the coins that the completion screens will show are committed together, before anything is shown; what
    /// an earlier level still owed is paid first. Besides what it commits, the profile by `editProfile`, it writes only
    /// the analytics' notes of the level: the running level is its owner's to move on, and the settings wait for
    /// `announce`. A commit that fails changes nothing, and says so in `booked`. A skip costs `skipPrice`, or the
    /// level's price `AppManager::levelSkipPrice` when it is not given.
    Booking book(const GameState& played, LevelStats levelStats, bool skipUsed,
                 std::optional<int> skipPrice = std::nullopt);
    /// Once the running level has moved on, tells of a booked end: the profile's daily copy and a finished challenge's
    /// time go to the cloud, the caller hears the answer, and the settings count the level and copy the stored counts.
    /// An end that was not booked tells nothing.
    void announce(const Booking& booking, const LevelStats& levelStats, const CallBackDelegate& callBackMethod);

    /// Pays the coins owed from this source, times `multiplier` for a video, and forgets them, in one commit. Answers
    /// the coins paid: 0 when nothing is owed, as after an earlier payment. What a level's end could not have booked
    /// (a negative amount, or more than it books) is forgotten unpaid.
    int collectOwedCoins(std::string_view source, int multiplier = 1);
    /// What `collectOwedCoins` would pay from this source without a multiplier; 0 when nothing is owed.
    int coinsOwed(std::string_view source) const;
    /// Pays everything that is still owed: at start-up, for a game that ended on a completion screen. A stage's reward
    /// that is paid so has not been shown by its screen, and waits in `takeUnseenRewards`.
    void settleOwedCoins();

    /// A stage's reward that was paid where no stage screen showed it.
    struct UnseenReward {
        int stageNo = 0;
        int coins = 0;
    };
    /// The unseen rewards paid since the last call, oldest first. Each is answered once, to be shown to the player.
    std::vector<UnseenReward> takeUnseenRewards() { return std::exchange(unseenRewards_, {}); }
    /// An unseen reward has been paid.
    Signal<> onUnseenReward;

    /// Copies the counters that a level's end keeps in the database into the settings of the same names.
    void copyStoredCounts();
    /// Call it before the profile is saved, which would make the level count as played before. A level's end logs
    /// its own once it is booked, with the count from before.
    void logEventOnLevelCompleted(int levelNo, int time);
    void syncUserSessionOnLevelComplete();
    /// Status::YES when no level of the challenge is left to solve, else Status::NO.
    int CheckAllDailyChallengeLevelsAreCompleted_Firestore(const std::string& challengeId) const;
    /// A day that holds a skipped level has no place among the others: the skip added no time.
    bool isDailyChallengeRanked(const std::string& challengeId) const;
    /// A word of praise, unless the level took over ten minutes.
    NullableText getLevelEndMsg(const LevelStats& ls) const;
    bool isGameCompleted() const;
    bool canGoToNextLevel(int levelNo) const;
    bool canGoToPreviousLevel(int levelNo) const;

    /// For ColorRace: a numbered level has ended. It carries this play's own result, whether the level was skipped, and
    /// whether it had been completed before.
    Signal<const LevelStats&, bool, bool> onNormalLevelCompleted;

private:
    /// The analytics of a won level, whose milestone is told by the levels completed before it.
    void logLevel(int levelNo, int time, int levelsCompletedBefore);

    /// A level's end that ColorRace has heard but whose commit failed: the level's id and whether it was a skip.
    /// ColorRace keeps what it heard, so booking the same end again must not tell it twice.
    std::optional<std::pair<int, bool>> raceHeardUnbooked_;
    std::vector<UnseenReward> unseenRewards_;
};

}  // namespace pellow
