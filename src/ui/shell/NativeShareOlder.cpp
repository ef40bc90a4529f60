#include "ui/shell/NativeShareOlder.h"

#include "base/Strings.h"
#include "engine/draw/Picture.h"
#include "model/Constants.h"
#include "platform/Device.h"
#include "platform/Sharing.h"

namespace pellow::NativeShareOlder {

Path sharePictureFile() {
    Path file = platform::device().dataDir() / "shareImage.jpg";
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

}  // namespace pellow::NativeShareOlder
