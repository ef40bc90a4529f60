#pragma once

#include "base/Log.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Race.h"

namespace pellow {

/// A screen of the event. Unlike other screens, it may be opened without a record.
template <class Data>
class RaceScreen : public IScreen {
public:
    using Record = Data;

    void Init(const std::any& data) final {
        if (const auto* record = std::any_cast<Data>(&data); record || !data.has_value()) {
            open(record ? *record : Data{});
        } else {
            logError("[ColorRace] {} screen received unexpected data.", logName_);
        }
    }

protected:
    explicit RaceScreen(const char* logName) : logName_(logName) {}

private:
    virtual void open(const Data& data) = 0;

    const char* logName_;
};

}  // namespace pellow
