#pragma once

#include <string>

#include "base/Files.h"

/// Hands a text, or a text with a picture, to the device's share sheet. A link is shared as part of the text.
namespace pellow::NativeShareOlder {

/// The picture that goes with the game's link. It is written if it is missing, which may throw.
Path sharePictureFile();

void imageShare(const std::string& shareText, const Path& imagePath);
/// The same, but it does nothing on an iPad.
void imageShareWrapper(const std::string& shareText, const Path& imagePath);
void textShare(const std::string& shareText, const std::string& subject);

/// The game's link with its picture, as a menu's Share button hands it to the share sheet. The sheet sends the game to
/// the background, and coming back from it must neither hide the banner nor bring an interstitial.
void shareGameLink();

}  // namespace pellow::NativeShareOlder
