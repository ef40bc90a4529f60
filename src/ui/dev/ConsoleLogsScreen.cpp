/*
 * Shows the recorded log under four filter tabs and a search, and mails it from two buttons. Tabs
 * and search both end in `show`, which remembers the filter, marks the tab and replaces the text
 * with a fresh selection from `ConsoleLogManager`. The text is a snapshot, so later entries appear
 * only with the next `show`.
 */
#include "ui/dev/ConsoleLogsScreen.h"

#include "model/Constants.h"
#include "platform/Settings.h"
#include "ui/dev/ConsoleLogManager.h"
#include "ui/dev/EmailComposer.h"
#include "ui/dev/Parts.h"
#include "ui/kit/Inputs.h"

namespace pellow {
namespace {

void mail(const std::string& body, const Path& attachment) {
    EmailComposer::ComposeEmailWithAttachment(setting("developerLogEmail"),
                                              fmt::format("{} Crash Report", Constants::AppName), body, attachment);
}

void OnButtonClick_SendCurrent() {
    const auto& log = ConsoleLogManager::Instance();
    // The body holds only errors and exceptions, while the attached file has entries of every
    // type.
    mail(log.GetCurrentLog(), log.CurrentFileName());
}

void OnButtonClick_SendPreviouse() {
    const auto& log = ConsoleLogManager::Instance();
    mail(log.GetPreviouseLog(), log.PreviousFileName());
}

}  // namespace

void ConsoleLogsScreen::build() {
    const auto [controls, output] =
        dev::console(dev::page(node(), "Logs", [this] { OnBtnBack(); }), TextPane::Markup::Colors);
    consoleText_ = &output;

    tabs_ = &kit::tabs(controls);
    // The position of a label is cast to its `Filter`, so the labels must keep the order of the
    // enum's values.
    for (int index = 0; const std::string text : {"All", "Messages", "Warnings", "Errors"}) {
        tabs_->addTab("OnButtonClick_Filter:" + text, text,
                      [this, filter = static_cast<Filter>(index++)] { OnButtonClick_Filter(filter); });
    }

    Node& search = kit::row(controls, 130);
    searchField_ = &kit::input(search, "SearchField", "Search");
    kit::grow(searchField_->node());
    searchField_->onSubmit.connect(*this, [this](const std::string&) { show(Filter::Search); });
    kit::iconButton(search, "OnButtonClick_Search", "search", kit::Blue, [this] { show(Filter::Search); });

    dev::buttonGrid(controls, 2,
                    {{"OnButtonClick_SendCurrent", "Mail the errors", kit::Slate, OnButtonClick_SendCurrent},
                     {"OnButtonClick_SendPreviouse", "Mail the last run", kit::Slate, OnButtonClick_SendPreviouse}});
}

void ConsoleLogsScreen::Init(const std::any&) {
    // Calls `show` directly, because `OnButtonClick_Filter` would skip the refresh if All were
    // already the current filter.
    show(Filter::All);
}

void ConsoleLogsScreen::OnButtonClick_Filter(Filter index) {
    if (index != filterIndex_) {
        show(index);
    }
}

void ConsoleLogsScreen::show(Filter index) {
    filterIndex_ = index;
    // Search has no tab of its own, so it passes -1 in place of a tab's index.
    tabs_->select(index == Filter::Search ? -1 : static_cast<int>(index));
    consoleText_->setText(selection(index));
}

std::string ConsoleLogsScreen::selection(Filter index) const {
    const auto& log = ConsoleLogManager::Instance();
    switch (index) {
        case Filter::Messages:
            return log.GetFormatedText(LogLevel::Info);
        case Filter::Warnings:
            return log.GetFormatedText(LogLevel::Warning);
        case Filter::Errors:
            return log.GetFormatedError();
        case Filter::Search:
            return log.GetFormatedSearch(searchField_->text());
        case Filter::All:
            // All leaves the switch for the return below it, which gives the whole log.
            break;
    }
    return log.GetFormatedText();
}

}  // namespace pellow
