#pragma once

#include <any>
#include <string>
#include <vector>

#include "model/Delegates.h"
#include "model/Texts.h"

// The dialogs and screens that every ranking and the gifts open in the same way.
namespace pellow::social {

/// `onPop` is called when the player gives up waiting.
void showLoader(Callback<bool> onPop);
void showInfo(std::string title, std::string text, Callback<bool> onPop);
void showConnectivityError(Callback<bool> onPop);
void showNoData(Callback<bool> onPop);
/// For an answer without rows: one of the two above, by its status.
void showEmptyAnswer(int status, Callback<bool> onPop);

bool isFacebookLoggedIn();
/// `onPop` is called whether or not the player has signed in.
void askForFacebookLogin(Callback<bool> onPop, std::string message = Texts::lbFbLoginMsg);

void loadUserProfile(const std::string& userId);
/// What a tap on a portrait does.
void clickProfile(const std::string& userId);

/// For a request whose result is a list of T. Any other result counts as an empty list.
template <class T, class Handler>
CallBackDelegate listAnswer(const Owner& owner, Handler handler) {
    return {owner, [handler](int status, const std::any& result) {
                const auto* list = std::any_cast<std::vector<T>>(&result);
                handler(status, list ? *list : std::vector<T>());
            }};
}

}  // namespace pellow::social
