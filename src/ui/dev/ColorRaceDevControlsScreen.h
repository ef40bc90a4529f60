#pragma once

#include <functional>
#include <string>

#include "ui/shell/Screen.h"
#include "ui/shell/records/Race.h"

namespace pellow {

class Text;
class TextPane;
namespace dev {
class Stepper;
}

/// The event's developer screen: its live state, a button for each developer command, and what the command logged.
class ColorRaceDevControlsScreen : public Screen<ColorRaceDevControlsData> {
public:
    static bool HasAccess();
    /// Does nothing without access.
    static void Open(Callback<> onPop = {});

    void CleanUp() override { onPop_ = {}; }
    void OnBtnBack() override;

    /// Puts a text into the output block.
    void Report(const std::string& text);
    void RefreshStatus();

private:
    using Command = std::function<void()>;

    void Init(const ColorRaceDevControlsData& data) override;
    void onEnable() override { start(tick()); }
    Routine tick();
    /// Runs a command, and reports the event's log lines that it wrote or the error that it ended in.
    void Do(const Command& command);
    void switchConfig();
    void useDeviceTime(bool use);
    void flipOpponentLogs();

    // ColorRaceDevControlsLayout.cpp
    void build() override;
    void addSourceControls();
    void addWindowControls();
    void addProgressControls();
    void addFieldControls();
    void addCoinControls();
    void addOpponentControls();
    void addScenarioControls();
    /// A button's action that goes through `Do`.
    Command run(Command command);

    Callback<> onPop_;
    Node* content_ = nullptr;
    Text* status_ = nullptr;
    Text* clockLabel_ = nullptr;
    Text* configLabel_ = nullptr;
    TextPane* output_ = nullptr;
    dev::Stepper* days_ = nullptr;
    dev::Stepper* hours_ = nullptr;
    dev::Stepper* minutes_ = nullptr;
    dev::Stepper* steps_ = nullptr;
    dev::Stepper* seconds_ = nullptr;
    dev::Stepper* rank_ = nullptr;
    dev::Stepper* coins_ = nullptr;
};

}  // namespace pellow
