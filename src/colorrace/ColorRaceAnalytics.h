/*
 * Holds the vocabulary of the race's analytics: one group of constants names events, the other
 * names the keys of their parameters, and a map type carries the values. An event is described by
 * one name from the first group and a ColorRaceParameters map whose keys come from the second. The
 * map holds one value per key, in key order, whatever the order of insertion. Nothing here ties a
 * key to an event or to one of the variant's types, so the code that fills the map has to keep
 * those consistent.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace pellow {

/// What an analytics event of the race carries, by key.
using ColorRaceParameters = std::map<std::string, std::variant<std::string, int, std::int64_t, float, bool>>;

namespace ColorRaceAnalyticsEvents {
// Every event name starts with "color_race_", which sets it apart from the parameter keys below.
// The compiler notices a renamed constant, but not a changed string.
inline constexpr const char* Impression = "color_race_impression";
inline constexpr const char* Open = "color_race_open";
inline constexpr const char* Join = "color_race_join";
inline constexpr const char* EntryPaid = "color_race_entry_paid";
inline constexpr const char* InsufficientCoins = "color_race_insufficient_coins";
inline constexpr const char* MatchCreated = "color_race_match_created";
inline constexpr const char* LevelProgress = "color_race_level_progress";
inline constexpr const char* ReplayNoProgress = "color_race_replay_no_progress";
inline constexpr const char* HintUsed = "color_race_hint_used";
inline constexpr const char* SkipProgressUsed = "color_race_skip_progress_used";
inline constexpr const char* RankChanged = "color_race_rank_changed";
inline constexpr const char* LeagueWin = "color_race_league_win";
inline constexpr const char* RewardClaimed = "color_race_reward_claimed";
inline constexpr const char* PromoteJoin = "color_race_promote_join";
inline constexpr const char* LeagueFail = "color_race_league_fail";
inline constexpr const char* Recorded = "color_race_recorded";
inline constexpr const char* PurpleReplay = "color_race_purple_replay";
inline constexpr const char* EventExpired = "color_race_event_expired";
}  // namespace ColorRaceAnalyticsEvents

namespace ColorRaceAnalyticsParams {
// The keys carry no event prefix, so several events can share one. They convert to the std::string
// keys of ColorRaceParameters.
inline constexpr const char* EventId = "event_id";
inline constexpr const char* RunIndex = "run_index";
inline constexpr const char* UserId = "user_id";
inline constexpr const char* AttemptId = "attempt_id";
inline constexpr const char* StartLevelNumber = "start_level_number";
// Milliseconds outgrow a 32-bit int after about 24.8 days (2,147,483,647 ms); the variant's
// std::int64_t holds longer times.
inline constexpr const char* ElapsedTimeMs = "elapsed_time_ms";
inline constexpr const char* TargetCompleted = "target_completed";
inline constexpr const char* ResultReason = "result_reason";
inline constexpr const char* League = "league";
inline constexpr const char* Category = "category";
inline constexpr const char* LevelNumber = "level_number";
inline constexpr const char* Progress = "progress";
inline constexpr const char* Target = "target";
inline constexpr const char* CurrentRank = "current_rank";
inline constexpr const char* ResultRank = "result_rank";
inline constexpr const char* PlayTimeMs = "play_time_ms";
inline constexpr const char* CumulativePlayTimeMs = "cumulative_play_time_ms";
inline constexpr const char* PaceRatio = "pace_ratio";
inline constexpr const char* AveragePace = "average_pace";
inline constexpr const char* PaceBucket = "pace_bucket";
inline constexpr const char* ParticipantCount = "participant_count";
inline constexpr const char* RealCount = "real_count";
inline constexpr const char* BotCount = "bot_count";
inline constexpr const char* EntryCost = "entry_cost";
inline constexpr const char* RewardAmount = "reward_amount";
inline constexpr const char* Promoted = "promoted";
inline constexpr const char* SkipUsed = "skip_used";
inline constexpr const char* HintCount = "hint_count";
inline constexpr const char* RetryMethod = "retry_method";
}  // namespace ColorRaceAnalyticsParams

}  // namespace pellow
