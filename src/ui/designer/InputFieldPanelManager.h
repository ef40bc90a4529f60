#pragma once

#include "base/Callback.h"
#include "ui/kit/Inputs.h"

namespace pellow {

/// A panel that asks for the name of a pack, for use outside the stack of screens. It slides away once it is answered.
class InputFieldPanelManager : public Component {
public:
    void init(std::string title, std::string infoMsg, const std::string& placeHolderMsg, int maxCharLimit,
              int minCharLimit, Callback<> onCancel, Callback<const std::string&> onOk);

private:
    void onCreate() override;
    void onBtnOkClick();
    void onBtnCancelClick();
    void slideOut(Seconds delay);

    Node* dialogPanel_ = nullptr;
    Text* titleText_ = nullptr;
    Text* infoText_ = nullptr;
    TextInput* inputFieldPackName_ = nullptr;
    int minChLimit_ = 0;
    std::string infoMsgString_;
    Callback<> cancel_;
    Callback<const std::string&> ok_;
};

}  // namespace pellow
