#pragma once

#include "ui/designer/DesignerScreens.h"

namespace pellow {

/// Shows the picture of a level that has just been saved, and offers to post it.
class LevelShare : public Screen<LevelShareData> {
public:
    /// The answer of the picture's upload; on success `resp` is its address.
    void screenshotUploadCallback(int status, const std::string& resp);

private:
    void build() override;
    void Init(const LevelShareData& data) override;
    void OnBtnBack() override;
    void CleanUp() override;

    void onBtnPostFBClick();
    void createImageForSharing() const;
    void shareLink();
    void FbShareCallback();
    Path imagePath() const;

    LevelShareData data_;
    Node* panel_ = nullptr;
    Text* titleText_ = nullptr;
    Image* shareImage_ = nullptr;
    /// Empty until the picture has been uploaded.
    std::string imageUrl_;
    bool waitingForResponse_ = false;
};

}  // namespace pellow
