/*
 * Requests a review ticket in advance, then spends it on one launch of the review sheet. A loss of
 * focus or the `onShown` signal counts as proof that the sheet appeared; without either, a timer
 * opens the store page.
 */
#include "ui/shell/InAppReviewAndroid.h"

#include "model/Constants.h"
#include "platform/Sharing.h"

namespace pellow {
namespace {

constexpr Seconds SheetTimeout = 10s;

}  // namespace

void InAppReviewAndroid::onCreate() {
    platform::review().onShown.connect(*this, [this] { onFocus(false); });
}

void InAppReviewAndroid::initFlow() {
    if (std::exchange(requestSend_, true)) {
        return;
    }
    const auto keep = [this](const platform::Result<std::string>& ticket) {
        if (ticket.ok()) {
            reviewInfo_ = ticket.value;
        }
    };
    platform::review().request({*this, keep});
}

void InAppReviewAndroid::showNativeDialog() {
    // Taking the ticket out empties the field, so a second call returns early.
    const auto ticket = std::exchange(reviewInfo_, std::nullopt);
    if (!ticket) {
        return;
    }
    isWaitingForDialog_ = true;
    after(SheetTimeout, [this] { openStoreUnlessShown(); });
    const auto launched = [this](const platform::Outcome& outcome) {
        if (!outcome.ok()) {
            // Marked as shown so that the timer does not open the store page a second time.
            isDialogShown_ = true;
            platform::sharing().openUrl(Constants::playStoreAppUrl());
        }
    };
    platform::review().launch(*ticket, {*this, launched});
}

void InAppReviewAndroid::onFocus(bool focused) {
    // Once set it stays set, and focus lost before the launch does not count.
    isDialogShown_ = isDialogShown_ || (isWaitingForDialog_ && !focused);
}

void InAppReviewAndroid::openStoreUnlessShown() {
    if (!isDialogShown_) {
        platform::sharing().openUrl(Constants::playStoreAppUrl());
    }
}

}  // namespace pellow
