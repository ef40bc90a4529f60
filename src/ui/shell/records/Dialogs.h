#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/draw/Align.h"

// The init records of the loader and the standard dialogs. A dialog runs a callback first and closes afterwards, so a
// callback cannot open the same type of dialog again.
namespace pellow {

enum class ButtonColor { Green, Red, Facebook, Blue };

/// Opens Loader.
struct LoaderData {
    /// Called with true when the player gives up waiting.
    Callback<bool> onPop;
};

/// Opens InfoDialog and InfoDialogSmall.
struct InfoData {
    std::string title;
    std::string infoText;
    Align textAlignment = Align::MiddleCenter;
    /// InfoDialog reports true. InfoDialogSmall reports false, or true for the daily reward's double-by-video button.
    Callback<bool> onPop;
};

/// Opens ChoiceDialog, with up to six buttons. The three lists must be of one length.
struct ChoiceDialogData {
    std::string title;
    std::string message;
    std::vector<std::string> buttonTexts;
    std::vector<ButtonColor> buttonColors;
    std::vector<Callback<bool>> buttonCallbacks;
    /// Called only when the dialog is left without a choice.
    Callback<bool> onPop;
};

/// Opens ChoiceDialogSmall.
struct ChoiceDialogSmallData {
    std::string title;
    std::string message;
    std::string buttonText;
    ButtonColor buttonColor = ButtonColor::Green;
    Callback<> buttonCallback;
    /// Called however the dialog is left.
    Callback<bool> onPop;
};

/// Opens ChoiceDialogSmallSingleBtn.
struct ChoiceDialogSmallSingleBtnData {
    /// Adds a video button, which then runs `buttonCallback` in place of the plain one.
    bool isVideoAd = false;
    /// The coins that the dialog shows.
    int hintsCount = 0;
    std::string title;
    std::string message;
    std::string buttonText;
    ButtonColor buttonColor = ButtonColor::Green;
    Callback<> buttonCallback;
    /// Not called after the video button.
    Callback<bool> onPop;
};

/// Opens ChoiceDialogTallTwoBtns, with one or two buttons. The three lists must be of one length.
struct ChoiceDialogSmallTwoBtnsData {
    std::string title;
    std::string message;
    std::vector<std::string> buttonTexts;
    std::vector<ButtonColor> buttonColors;
    std::vector<Callback<>> buttonCallbacks;
    /// Called only when the dialog is left without a choice.
    Callback<> onPop;
};

/// Opens InputDialogSmall.
struct InputDialogData {
    std::string title;
    std::string placeHolder;
    /// Spaces do not count towards either limit.
    int minCharLimit = 0;
    int maxCharLimit = 0;
    std::vector<std::string> invalidVals;
    Callback<const std::string&> onSave;
    /// Called only on cancelling.
    Callback<> onPop;
    std::string inputFieldText;
    /// Shows dots in place of what is typed.
    bool isSecret = false;
};

/// Opens GDPRScreen.
struct GDPRScreenData {
    Callback<> acceptBtnCallback;
};

/// Opens Help. The text may hold markup.
struct HelpData {
    std::string title;
    std::string helpText;
};

}  // namespace pellow
