#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

class Text;

/// A row of pulsing dots over a percent text.
class DotsLoader : public Component {
public:
    /// Does nothing while the dots are pulsing.
    void showLoader();
    void stopLoader();
    void SetLoaderText(std::string text);

private:
    void onCreate() override;

    Text* loaderText_ = nullptr;
    std::vector<Node*> screenLoaderDots_;
    bool isScreenLoaderStarted_ = false;
};

}  // namespace pellow
