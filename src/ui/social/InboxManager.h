#pragma once

#include <vector>

#include "base/Instance.h"
#include "base/Signal.h"
#include "model/records/Social.h"
#include "ui/shell/NavigationController.h"

namespace pellow {

class ListViewZembra;
class Text;

/// The messages addressed to the player. It is no screen: it waits beside a node that covers the canvas, and slides its
/// panels in by name. Nothing in the game opens it at present.
class InboxManager : public Component, public Instance<InboxManager> {
public:
    enum class ErrorType { NoInternet, NoDataInInbox, InboxLoadFail };

    void loadInbox();
    /// Shows the answer that is awaited; the newest message comes first.
    void getInboxCallBack(int status, const std::vector<UserInbox>& messages);
    /// Does nothing while an error is on show.
    void showError(ErrorType errorType);
    void clearListViews();

    /// The player has left.
    Signal<> btnBackCallback;

private:
    void onCreate() override;
    void onBtnRetryClick();
    void onBtnBackClick();
    void askForMessages();
    void populateLVInbox(const std::vector<UserInbox>& messages);

    NavigationController navController_;
    ListViewZembra* listViewInbox_ = nullptr;
    Text* infoText_ = nullptr;
    /// Holds the back key while the inbox is open.
    Owner whileOpen_;
    bool awaitsMessages_ = false;
};

}  // namespace pellow
