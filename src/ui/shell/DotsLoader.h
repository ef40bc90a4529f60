#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

class Text;

/// A row of pulsing dots over a percent text.
class DotsLoader : public Component {
public:
    /// `addDelay` is how far each dot lags behind the one before.
    explicit DotsLoader(Seconds addDelay = 0.2s) : addDelay_(addDelay) {}

    /// Does nothing while the dots are pulsing.
    void showLoader();
    void stopLoader();
    void SetLoaderText(std::string text);

private:
    void onCreate() override;

    Seconds addDelay_;
    Text* loaderText_ = nullptr;
    std::vector<Node*> screenLoaderDots_;
    bool isScreenLoaderStarted_ = false;
};

}  // namespace pellow
