#pragma once

#include <utility>

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace pellow {

/// A component that draws something in a colour, which tweens can fade and change.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    Graphic& setColor(Color color) { return set(*this, color_, color); }
    /// The colour's opacity, from 0 to 1.
    float alpha() const { return color_.a / 255.0F; }
    Graphic& setAlpha(float alpha) { return setColor(color_.withAlpha(alpha)); }

protected:
    explicit Graphic(Color color = Color::White) : color_(color) {}

    /// The body of a chainable setter: it asks for a new frame only when the value differs.
    template <class Self, class T>
    static Self& set(Self& self, T& field, std::type_identity_t<T> value) {
        if (!(field == value)) {
            field = std::move(value);
            static_cast<Graphic&>(self).changed();
        }
        return self;
    }

    Color color_;
};

}  // namespace pellow
