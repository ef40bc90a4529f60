#pragma once

#include <functional>
#include <utility>

#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"

namespace pellow {

/// Draws by a function, in its node's space. Call `redraw` when something that the function reads has changed.
class Drawing : public Component {
public:
    using Function = std::function<void(Canvas&)>;

    explicit Drawing(Function function = {}) : function_(std::move(function)) {}

    Drawing& setFunction(Function function) {
        function_ = std::move(function);
        redraw();
        return *this;
    }
    void redraw() { changed(); }

    void draw(Canvas& canvas) const override {
        if (function_) {
            function_(canvas);
        }
    }

private:
    Function function_;
};

}  // namespace pellow
