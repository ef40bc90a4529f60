/*
 * Wraps the platform's share sheet for plain text and for text with a picture. `shareGameLink`
 * combines them: it prepares the picture file, shares it with the store link and logs the event,
 * while an exception on the way ends in the log instead of reaching the menu.
 */
#include "ui/shell/NativeShareOlder.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/draw/Picture.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "platform/Device.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "services/MusicController.h"
#include "services/ads/AdsManager.h"

namespace pellow::NativeShareOlder {

Path sharePictureFile() {
    Path file = platform::device().dataDir() / "shareImage.jpg";
    // An existing file is reused as it is, so a changed "share_card" picture does not reach
    // devices that already saved one.
    if (!std::filesystem::exists(file)) {
        Picture::named("share_card").saveJpeg(file);
    }
    return file;
}

void imageShare(const std::string& shareText, const Path& imagePath) {
    platform::sharing().share({.title = Constants::AppName, .text = shareText, .file = imagePath});
}

void imageShareWrapper(const std::string& shareText, const Path& imagePath) {
    if (!contains(platform::device().model(), "iPad")) {
        imageShare(shareText, imagePath);
    }
}

void textShare(const std::string& shareText, const std::string& subject) {
    platform::sharing().share({.subject = subject, .text = shareText});
}

void shareGameLink() {
    // Must come before the sheet opens, since the sheet is what sends the game to the background.
    AdsManager::sendingPlayerAway();
    MusicController::playClickEffects();
    try {
        imageShareWrapper(Texts::shareText + Constants::storeRedirectUrl(), sharePictureFile());
        AppManager::instance().logAnalyticsEvents("Others_App Sharing", true);
    } catch (const std::exception& error) {
        logError("Exception in Share: {}", error.what());
    }
}

}  // namespace pellow::NativeShareOlder
