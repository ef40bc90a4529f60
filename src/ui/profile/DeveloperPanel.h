#pragma once

#include <string>

#include "ui/kit/Buttons.h"

namespace pellow {

/// The profile's way into the developer tools, and the hidden unlock that shows it. Add it to a card that is a column.
class DeveloperPanel : public Component {
public:
    /// Shows the panel, folded, to a developer, and hides it from everyone else.
    void RefreshDevSection();
    /// The hidden control: from the eleventh tap on, it asks for the access code.
    void onBtnEnableDevMode();
    /// Throws, to show what becomes of an error that nobody handles.
    static void onBtnTestException();

private:
    void onCreate() override;
    void onPasswordVarification(const std::string& text);
    void onBtnDevPanel();
    void onBtnLevelTest();
    void onBtnDebug();

    Node* devBtns_ = nullptr;
    kit::ExButton* lvlTxt_ = nullptr;
    kit::ExButton* debugBtn_ = nullptr;
    int counter_ = 0;
    // What the two switches show. They start at "old" and "live", whatever is stored.
    bool showsNewLevels_ = false;
    bool showsDebugConfig_ = false;
};

}  // namespace pellow
