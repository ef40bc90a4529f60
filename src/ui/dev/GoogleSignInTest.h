#pragma once

#include <string>
#include <vector>

#include "ui/shell/Screen.h"
#include "ui/shell/records/Dev.h"

namespace pellow {

class TextPane;

/// Tries the Google sign-in with one of three client ids and shows what happened. The profile is left as it is.
class GoogleSignInTest : public Screen<DevMenuData> {
private:
    void build() override;
    void Init(const DevMenuData&) override {}
    void signInWithGoogle(const std::string& webClientId);
    void SignOut();
    void AddStatusText(const std::string& text);

    TextPane* statusText_ = nullptr;
    std::vector<std::string> messages_;
};

}  // namespace pellow
