#pragma once

#include "ui/shell/Screen.h"

namespace pellow {

class TextInput;
class TextPane;
namespace kit {
class Tabs;
}

/// Shows this run's log in colour, filters and searches it, and mails it or the previous run's.
class ConsoleLogsScreen : public IScreen {
public:
    /// Takes no record.
    void Init(const std::any& data) override;

private:
    /// The first four are in the order of their tabs.
    enum class Filter { All, Messages, Warnings, Errors, Search };

    void build() override;
    void OnButtonClick_Filter(Filter index);
    void show(Filter index);
    std::string selection(Filter index) const;

    TextPane* consoleText_ = nullptr;
    TextInput* searchField_ = nullptr;
    kit::Tabs* tabs_ = nullptr;
    Filter filterIndex_ = Filter::All;
};

}  // namespace pellow
