#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace pellow {

/// The privacy actions that several screens offer. Each asks for confirmation, keeps the player on the loader with the
/// stack locked while it runs, and reports how it went. The caller plays the button's click.
class PrivacyActions : public Component {
public:
    /// Whether Home's tab bar is out of the way from an action's first dialog until its last.
    enum class Footer { Untouched, Hidden };

    explicit PrivacyActions(Footer footer = Footer::Untouched) : footer_(footer) {}

    /// Only asks: how the data reach the player is up to `confirmed`.
    void askToRequestData(Callback<> confirmed);
    /// Deletes the cloud profile, which ends play in this installation.
    void askToDeleteData();
    // `done` runs when the change has been made, just before it is reported.
    void askToHideData(Callback<> done);
    void askToShowData(Callback<> done);
    void askToTurnConsentOn(const std::string& title, Callback<> done);
    void askToTurnConsentOff(const std::string& title, Callback<> done);

private:
    /// Confirming is red when it takes something away.
    enum class Stakes { Gives, TakesAway };
    struct Change;

    void ask(const std::string& title, const std::string& message, Stakes stakes, Callback<> confirmed);
    void askToChange(const Change& change);
    void onChangeConfirmation(const Change& change);
    void changeCallback(const Change& change, int status);
    void onDeleteConfirmation();
    void accountDeleteCallback(int status);
    void report(const std::string& title, const std::string& message);
    Callback<> footerRestorer();

    Footer footer_;
    /// Runs for as long as the deletion awaits its answer.
    RoutineHandle deleteTimeoutCall_;
    /// From the confirmation to the answer or the timeout, whichever comes first.
    bool deleteCallbackPending_ = false;
};

}  // namespace pellow
