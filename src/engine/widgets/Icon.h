#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace pellow {

/// Shows a Material icon by its name, such as "settings" or "chevron_right", in the middle of its node. An emoji or a
/// flag may stand in place of the name.
class Icon : public Graphic {
public:
    /// With no size, the icon is as large as the node's shorter side.
    explicit Icon(std::string name = {}, Color color = Color::White, float size = 0)
        : Graphic(color), name_(std::move(name)), size_(size) {}

    Icon& setIcon(std::string name) { return set(*this, name_, std::move(name)); }
    Icon& setColor(Color color) { return set(*this, color_, color); }
    Icon& setSize(float size) { return set(*this, size_, size); }

    const std::string& icon() const { return name_; }
    /// Whether it has a name that no font knows, and so draws nothing.
    bool hasMissingGlyph() const;

    void draw(Canvas& canvas) const override;

private:
    std::string name_;
    float size_;
};

}  // namespace pellow
