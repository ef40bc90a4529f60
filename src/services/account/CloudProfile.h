#pragma once

#include "model/Delegates.h"
#include "model/records/Profile.h"
#include "services/AppManager.h"

namespace pellow {

namespace platform {
struct Query;
}

/// The cloud's copy of the profile. The local row is the truth; the document follows it about once a day.
class CloudProfile : public Owner {
public:
    /// The stored setting that holds the time of the last write, whatever came of it.
    static constexpr auto LastWriteKey = "lastUserProfileSyncDt";

    /// Replaces the document by the stored row. Fails when the write is skipped too.
    void write(const std::string& userId, UserUpdateEndPoint reason, const StatusCallBackDelegate& written);
    void remove(const std::string& userId, const StatusCallBackDelegate& removed);

    /// Finding none is a success with a null profile, and finding one that is not a profile is Unreadable. Of several,
    /// the one with the most levels is taken: while an account's document has expired, a sign-in on another device
    /// makes a second one for the same identity.
    void find(const platform::Query& query, const Callback<int, UserProfilePtr>& found);

private:
    /// A document that is being deleted, or has been, must not come back with the next save.
    int deletions_ = 0;
};

}  // namespace pellow
