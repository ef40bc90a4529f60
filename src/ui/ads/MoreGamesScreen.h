#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Settings.h"

namespace pellow {

/// Lists the maker's other games, from config/moreGames.json.
class MoreGamesScreen : public Screen<MoreGamesData> {
    void build() override;
    void Init(const MoreGamesData& data) override { onPop_ = data.onPop; }
    void OnBtnBack() override;

    Callback<> onPop_;
};

}  // namespace pellow
