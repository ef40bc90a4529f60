#pragma once

#include "engine/scene/Component.h"

namespace pellow {

class DotsLoader;
class Drawing;
namespace kit {
class ProgressBar;
}

/// The look of the splash: the logo, the bar, and a small puzzle that solves itself as the bar fills.
class SplashView : public Component {
public:
    /// From 0 to 1.
    void setFill(float fill);
    float fill() const;
    DotsLoader& loader() const { return *loader_; }

private:
    void onCreate() override;

    Drawing* puzzle_ = nullptr;
    kit::ProgressBar* bar_ = nullptr;
    DotsLoader* loader_ = nullptr;
};

}  // namespace pellow
