#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/records/Challenges.h"
#include "model/records/Config.h"
#include "platform/Analytics.h"

/// Conversions from the cloud's shapes to rows, and small formats.
namespace pellow::DataTypeExtension {

/// The dates become date numbers, and a tag that holds JSON becomes its compact text. Throws JsonError for a date that
/// cannot be read.
FeaturesConfig ToFeatureConfig(const FeaturesConfigJson& entry);

/// Throws JsonError when the day is not written as yyyy-MM-dd.
DailyChallengeDef ToDailyChallengeDef(const DailyChallenge_Firestore& day);

/// 20240907 for 7 September 2024.
int ToIntDate(DateTime date);

/// "1d 2h 3m" from one day on, else "2h 3m 4s".
std::string FormatTimer(TimeSpan span);

platform::EventParameters ToFirebaseParameter(const platform::TextParameters& keyValues);

}  // namespace pellow::DataTypeExtension
