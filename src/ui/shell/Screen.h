#pragma once

#include <any>

#include "engine/scene/Node.h"
#include "ui/shell/ScreenType.h"

namespace pellow {

/// A screen or dialog. The ScreensManager creates it when it is first opened, on a node that covers the canvas.
///
/// A closed or covered screen is only moved aside: it stays active, and its routines, timers and subscriptions go on.
/// Tie whatever should end with the closing to `whileOpen()`.
class IScreen : public Component {
public:
    /// Called at each opening, once the screen is on the stack.
    virtual void Init(const std::any& data) = 0;
    /// Called at each closing, once the screen is off the stack.
    virtual void CleanUp() {}
    /// The back key, while this screen is on top. Unless overridden, it clicks and closes the screen.
    virtual void OnBtnBack();

    ScreenType type() const { return type_; }
    bool isOpen() const;
    /// Safe in the screen's own handlers. Does nothing while the stack is locked.
    void close();

protected:
    /// An owner that is renewed at each closing, just after `CleanUp`.
    const Owner& whileOpen() const { return whileOpen_; }
    static void logWrongRecord();

private:
    friend class ScreensManager;

    /// Makes the screen's parts under `node()`; called once, before the first `Init`.
    virtual void build() = 0;
    void onCreate() final { build(); }

    ScreenType type_{};
    Owner whileOpen_;
};

/// A screen that is opened with a record of the type Data. Any other record is logged and leaves the screen as it was.
///
///     class Help : public Screen<HelpData> {
///         void build() override { text_ = &kit::paragraph(kit::dialog(node(), "Help").body); }
///         void Init(const HelpData& data) override { text_->setText(data.helpText); }
///     };
template <class Data>
class Screen : public IScreen {
public:
    using Record = Data;

    void Init(const std::any& data) override {
        if (const auto* record = std::any_cast<Data>(&data)) {
            Init(*record);
        } else {
            logWrongRecord();
        }
    }

private:
    virtual void Init(const Data& data) = 0;
};

}  // namespace pellow
