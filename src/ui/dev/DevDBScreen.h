#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Dev.h"

namespace pellow {

class TextPane;

/// Dumps the daily challenges, the profile or the feature configuration as text, shows it and offers it for sharing.
/// Tokens are masked wherever the dump goes.
class DevDBScreen : public Screen<DevDBScreenData> {
private:
    void build() override;
    void Init(const DevDBScreenData& data) override;
    void showAndShare(const std::string& dump);

    TextPane* respText_ = nullptr;
};

}  // namespace pellow
