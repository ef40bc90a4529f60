/*
 * Turns local records into "name: value" lines and sends them to the page, the log and the share
 * function. A dump button plays the click, runs its dump function and passes the text to
 * showAndShare(). propertyLines() does the work common to the three dumps by walking a record's
 * fields, so no dump lists field names itself. build() must run before Init(), which already uses
 * respText_.
 */
#include "ui/dev/DevDBScreen.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/records/Challenges.h"
#include "platform/Prefs.h"
#include "store/DatabaseManager.h"
#include "ui/dev/Parts.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr auto Mask = "********";

// Text stays without JSON quotes, and a nullable value is unwrapped by calling this again, so an
// absent one leaves nothing after the colon. Other kinds are written as JSON.
std::string valueText(ValueRef value) {
    switch (value.kind()) {
        case ValueRef::Kind::Bool:
            return boolText(value.as<bool>());
        case ValueRef::Kind::Text:
            return value.as<std::string>();
        case ValueRef::Kind::Nullable:
            return value.size() == 0 ? "" : valueText(value.at(0));
        default:
            return valueToJsonText(value, -1);
    }
}

enum class Logging { Off, EachLine };

std::string propertyLines(ValueRef record, Logging logging) {
    std::string lines;
    for (const Fields::Field& field : Fields::of(record)) {
        // The choice goes by field name alone, and the mask replaces the value before the line is
        // logged or kept. A further field to be hidden must be named here.
        const bool secret = field.name == "fbAccessToken" || field.name == "pushDeviceToken";
        const std::string line = fmt::format("{}: {}", field.name, secret ? Mask : valueText(field.value));
        if (logging == Logging::EachLine) {
            logInfo("{}", line);
        }
        lines += line + "\n";
    }
    return lines;
}

std::string dumpDailyChallenges() {
    std::string dump;
    for (DailyChallengeDef& challenge : DatabaseManager::instance().GetDailyChallenges_Firestore()) {
        dump += propertyLines(ValueRef(challenge), Logging::Off) + "----------DC----------\n";
    }
    // Logged once as a whole, which is why the lines above are made with Logging::Off; otherwise
    // each would be in the log twice.
    logInfo("DC : {}", dump);
    return dump;
}

std::string dumpProfile() {
    const auto profile = DatabaseManager::instance().GetUserProfile();
    const std::string lines = profile ? propertyLines(ValueRef(*profile), Logging::EachLine) : "";
    // Tells only whether a token is stored: nothing, or the mask.
    const char* token = prefs().getString("iOSPushToken").empty() ? "" : Mask;
    logInfo("DevDBScreen: {}", token);
    return fmt::format("{}iOSPushToken: {}\n", lines, token);
}

std::string dumpFeatures() {
    // A copy, so that sorting leaves the order in globals() alone. Types come in descending order,
    // and rows of one type keep their configured order.
    std::vector<FeaturesConfig> rows = globals().fc;
    std::ranges::stable_sort(rows, std::greater{}, &FeaturesConfig::type);
    std::string dump;
    for (FeaturesConfig& row : rows) {
        dump += propertyLines(ValueRef(row), Logging::EachLine) + "-----------------\n";
    }
    return dump;
}

/// Nothing is done with the answer.
void OnBtnQueryClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::InputDialogSmall,
               InputDialogData{
                   .minCharLimit = 4, .maxCharLimit = 200, .invalidVals = {"err"}, .inputFieldText = "Like 1,12,2"});
}

}  // namespace

void DevDBScreen::build() {
    const auto [controls, output] =
        dev::console(dev::page(node(), "Local Data", [this] { OnBtnBack(); }), TextPane::Markup::Plain);
    respText_ = &output;
    const auto dumping = [this](std::string (*dump)()) {
        return [this, dump] {
            MusicController::playClickEffects();
            showAndShare(dump());
        };
    };
    dev::buttonGrid(controls, 3,
                    {{"OnBtnDCClick", "Challenges", kit::Blue, dumping(dumpDailyChallenges)},
                     {"OnBtnProfileClick", "Profile", kit::Blue, dumping(dumpProfile)},
                     {"OnBtnFcClick", "Features", kit::Blue, dumping(dumpFeatures)},
                     {"OnBtGameParamClick", "Parameters", kit::Slate, {}},
                     {"OnBtnQueryClick", "Query", kit::Slate, OnBtnQueryClick},
                     {"OnBtnClearClick", "Clear", kit::Red, [this] { respText_->setText(""); }}});
}

void DevDBScreen::Init(const DevDBScreenData&) {
    respText_->setText("");
}

void DevDBScreen::showAndShare(const std::string& dump) {
    respText_->setText(dump);
    NativeShareOlder::textShare(dump, "");
}

}  // namespace pellow
