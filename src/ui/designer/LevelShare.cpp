/*
 * Shows a saved level's picture and, on a tap, posts it. Init stores the data and forgets the last
 * uploaded address. A player who is not signed in to Facebook gets the phone's own share sheet
 * with the image file. Otherwise the framed picture is uploaded behind a loader, and its answer
 * leads on to the link dialog. The address is kept, so a second tap on the same level skips the
 * upload.
 */
#include "ui/designer/LevelShare.h"

#include "base/Log.h"
#include "engine/draw/Bitmap.h"
#include "platform/Device.h"
#include "platform/SignIn.h"
#include "ui/shell/NativeShareOlder.h"

namespace pellow {
namespace {

constexpr float PictureHeight = 1000;

void onBtnShareClick() {
    MusicController::playClickEffects();
}

}  // namespace

void LevelShare::build() {
    const kit::Dialog card = kit::dialog(node(), "", kit::Violet);
    panel_ = &card.panel;
    titleText_ = &card.title;
    kit::closeButton(card, "OnBtnBack", [this] { OnBtnBack(); });
    Node& frame = kit::well(card.body).node().setHeight(PictureHeight);
    shareImage_ = &frame.spawn<Image>("shareImage").setRadius(kit::Gap);
    shareImage_->node().stretch(Insets::all(kit::Gap));
    kit::buttonRow(card.body, {{"onBtnShareClick", Texts::share, kit::Slate, onBtnShareClick},
                               {"onBtnPostFBClick", Texts::postOnFB, kit::Blue, [this] { onBtnPostFBClick(); }}});
}

void LevelShare::Init(const LevelShareData& data) {
    data_ = data;
    imageUrl_.clear();
    titleText_->setText(data.title);
    shareImage_->setPicture(data.screenshotTex);
    Utillites::AnimateSmallScreen(node(), *panel_);
}

// onPop runs before close(), while data_ still holds the callback; CleanUp empties it.
void LevelShare::OnBtnBack() {
    MusicController::playClickEffects();
    data_.onPop();
    close();
}

void LevelShare::CleanUp() {
    waitingForResponse_ = false;
    data_.onPop = {};
}

Path LevelShare::imagePath() const {
    return platform::device().dataDir() / (data_.currentLevelId + ".jpg");
}

void LevelShare::onBtnPostFBClick() {
    MusicController::playClickEffects();
    if (!data_.screenshotTex) {
        // The picture could not be taken when the level was saved.
        designer::showInfo("", Texts::fbLoginFailMsg);
        return;
    }
    if (!platform::facebook().isLoggedIn()) {
        data_.screenshotTex.saveJpeg(imagePath());
        NativeShareOlder::imageShare(Texts::ldShareText + (" \n" + Constants::storeRedirectUrl()), imagePath());
    } else if (!imageUrl_.empty()) {
        shareLink();
    } else {
        designer::showLoader({*this, [this] { waitingForResponse_ = false; }});
        // While this is true the loader belongs to this screen. Cancelling the loader clears it,
        // and a late answer is then dropped.
        waitingForResponse_ = true;
        createImageForSharing();
        AppManager::instance().uploadImageToCloud(
            imagePath().string(), data_.currentLevelId,
            {*this, [this](int status, const std::string& resp) { screenshotUploadCallback(status, resp); }});
    }
}

// Shrinks the picture to a quarter and centres it on a white sheet 7/5 as wide. A shot of 1000 x
// 1000 becomes 250 x 250, pasted at x = 50 on a sheet of 350 x 250, which leaves 50 white pixels
// on either side.
void LevelShare::createImageForSharing() const {
    const Picture& shot = data_.screenshotTex;
    const Bitmap quarter = shot.pixels().resized(shot.width() / 4, shot.height() / 4);
    Bitmap framed(quarter.width * 7 / 5, quarter.height, Color::White);
    framed.paste(quarter, quarter.width / 5, 0);
    Picture(std::move(framed)).saveJpeg(imagePath());
}

void LevelShare::screenshotUploadCallback(int status, const std::string& resp) {
    std::error_code error;
    // The file goes before the flag is checked, so a cancelled wait leaves none behind either. The
    // error code keeps a failed removal from throwing.
    if (std::filesystem::remove(imagePath(), error); error) {
        logError("Exception deleting file : {}", error.message());
    }
    if (!waitingForResponse_) {
        return;
    }
    logInfo("Status = {} resp = {}", status, resp);
    if (status == Constants::Success) {
        imageUrl_ = resp;
        // The flag stays set here, so the loader covers the link dialog until FbShareCallback
        // takes it down.
        shareLink();
    } else {
        popScreen(ScreenType::Loader);
        waitingForResponse_ = false;
        designer::showInfoUnlessOffline("", Texts::fbLoginFailMsg);
    }
}

void LevelShare::shareLink() {
    platform::facebook().shareLink({Constants::storeRedirectUrl(), Texts::myGameLevel, Texts::ldShareText, imageUrl_},
                                   {*this, [this](const platform::LinkShareResult&) { FbShareCallback(); }});
}

void LevelShare::FbShareCallback() {
    // With an address already kept, no loader was opened and the flag is false; popping then would
    // remove some other screen.
    if (std::exchange(waitingForResponse_, false)) {
        popScreen(ScreenType::Loader);
    }
}

}  // namespace pellow
