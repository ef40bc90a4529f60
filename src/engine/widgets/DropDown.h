#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/widgets/Button.h"

namespace pellow {

class Text;

/// Shows the chosen one of several texts, and offers them all in a list when it is tapped.
class DropDown : public Button {
public:
    struct Style {
        Color face;
        Color highlight;
        float radius;
        float textSize;
    };

    DropDown(std::vector<std::string> options, Style style) : options_(std::move(options)), style_(style) {}

    /// Selects the first.
    void setOptions(std::vector<std::string> options);
    int selected() const { return selected_; }
    /// Does not raise `onChanged`.
    void select(int index);
    /// The list opens above the field rather than below it, and is never taller than the room there.
    void setOpensUpwards(bool upwards) { upwards_ = upwards; }

    Signal<int> onChanged;

private:
    void onCreate() override;
    void onDisable() override { close(); }
    void showHeld(bool) override {}
    void open();
    void close();
    void addOption(Node& list, int index);

    std::vector<std::string> options_;
    Style style_;
    int selected_ = 0;
    bool upwards_ = false;
    Text* label_ = nullptr;
    Weak<Node> popup_;
};

}  // namespace pellow
