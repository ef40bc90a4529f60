#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Instance.h"
#include "base/Record.h"
#include "base/Signal.h"
#include "model/RemoteConfigKeys.h"
#include "platform/DocumentStore.h"

namespace pellow {

struct UserDataRestoreDef;

enum class RemoteConfigStates { NA, Fetching, Failed, Successful };

/// Every key's text, "{}" where the server has none.
using RemoteConfigData = std::map<std::string, std::string>;

/// Starts the cloud services, hands out their document store once they are ready, and fetches the remote configuration.
class FirebaseManager : public Owner, public Instance<FirebaseManager> {
public:
    /// The state, the data (empty after a failure) and a message.
    using RemoteConfigCallback = Callback<RemoteConfigStates, const RemoteConfigData&, const std::string&>;

    /// Does nothing once the services are ready.
    void Init();
    /// Null until the services are ready, which may be never.
    static platform::DocumentStore* firestore();
    /// Raised once, when the services become ready.
    Signal<> OnFirebaseInit;

    /// Tells analytics and crash reports who is playing, and logs the start of the application.
    void setUserInfo();
    void setUserId();

    /// The server is asked until it has answered once; after that the answer comes at once from what it gave. Before
    /// the services are ready the request waits for them. Requests that wait with the same `token` count as one.
    void GetRemoteConfig(RemoteConfigCallback onComplete, std::string token = {});
    RemoteConfigStates remoteConfigState() const { return remoteConfigState_; }

    /// Replaces a document. The outcome is only logged.
    void SaveData(const std::string& collection, const std::string& id, const Json& data);
    static platform::Query CreateQuery(std::string collection,
                                       const NamedValues<platform::Query::Value>& whereEqual = {});

    /// The document must exist. Throws JsonError when it does not fit the record.
    template <class T>
    static T SnapshotToT(const platform::Document& document) {
        return fromJson<T>(*document.data);
    }

    /// Reads a player's restore grant, which is null when there is none. A failure is logged and not answered.
    void GetUserGift(const std::string& userId, Callback<const UserDataRestoreDef*> callback);
    void SetUserGiftAvailed(const std::string& userId, const UserDataRestoreDef& record);

private:
    struct Waiting {
        RemoteConfigCallback callback;
        std::string token;
    };

    void becomeReady();
    void setUserProperty();
    void FetchDataAsync();
    void FetchComplete(const platform::Outcome& outcome);
    void UpdateRemoteConfigState(RemoteConfigStates state, const RemoteConfigData& data, const std::string& message);

    RemoteConfigStates remoteConfigState_ = RemoteConfigStates::NA;
    RemoteConfigData remoteConfigData_;
    std::vector<Waiting> SavedCompleteFunctions_;
};

}  // namespace pellow
