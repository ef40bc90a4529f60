/*
 * Sends one form post or picture upload to the backend and reports the outcome through a callback.
 * The constructor does it all: it picks the request by operation name, fills the form from the
 * current profile and sign-in, and hands it to the HTTP service. When the response arrives,
 * resultOf checks the envelope and lets applyLegacyAnswer store its data. An empty optional stands
 * for failure all along this path, both for a request that could not be built and for an answer
 * that could not be used.
 */
#include "services/cloud/ZOBUHttpRequest.h"

#include "base/Log.h"
#include "engine/draw/Picture.h"
#include "model/Globals.h"
#include "model/Utillites.h"
#include "model/records/Server.h"
#include "platform/Http.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "services/cloud/LegacyAnswers.h"

namespace pellow {

namespace {

using platform::HttpMethod;
using platform::HttpRequest;
using Form = std::vector<platform::FormField>;

constexpr Seconds Timeout = 20s;
/// The server hands on what other players sent, such as gifts and designed packs: a longer answer counts as none.
constexpr std::size_t MostAnswerBytes = 8 << 20;
/// What the log keeps of an answer that could not be read.
constexpr std::size_t LoggedAnswerLength = 200;

void append(Form& form, const Form& more) {
    form.insert(form.end(), more.begin(), more.end());
}

Form playerFields(const UserProfilePtr& profile) {
    if (!profile) {
        // Without a profile the fields are still sent, with NA as their value, except firstName,
        // which is left out.
        return {{"userId", "NA"}, {"country", "NA"}, {"pushDeviceToken", "NA"}, {"hideMe", "NA"}};
    }
    return {{"userId", profile->userId},
            {"firstName", profile->firstName},
            {"country", profile->country},
            {"pushDeviceToken", profile->pushDeviceToken.value_or("null")},
            {"hideMe", std::to_string(profile->hideMe)}};
}

Form loginFields(const UserProfilePtr& profile) {
    const std::string email = profile ? profile->emailId : "";
    // A connected Facebook account takes precedence over the login type in the profile, and only
    // this form carries encryptId.
    if (const auto account = platform::facebook().account()) {
        return {{"loginType", LoginTypes::Facebook},
                {"fbAccessToken", ""},
                {"facebookId", account->id},
                {"encryptId", AppManager::instance().Encrypt(account->id)},
                {"emailId", email}};
    }
    return {{"loginType", profile ? profile->loginType : LoginTypes::Non},
            {"emailId", email},
            {"fbAccessToken", ""},
            {"facebookId", ""}};
}

HttpRequest callRequest(const std::string& name, const std::string& subType, const std::string& data) {
    Form form = {{"data", data}, {"apiSubType", subType}};
    // The profile and sign-in are read when the request is built, so later changes to them do not
    // affect a call already made.
    append(form, playerFields(globals().userProfile));
    append(form, {{"appVersion", std::to_string(globals().AppVersionNumeric)}, {"os", globals().os}});
    append(form, loginFields(globals().userProfile));
    return {.url = Constants::ZOBUAPIServerURL() + name,
            .method = HttpMethod::PostForm,
            .form = std::move(form),
            .connectTimeout = Timeout,
            .timeout = Timeout,
            .maxBytes = MostAnswerBytes};
}

std::optional<HttpRequest> uploadRequest(const Path& file, const std::string& name) {
    const Picture picture = Picture::fromFile(file);
    if (!picture) {
        logError("Texture is Nullable File Path incorrect");
        return std::nullopt;
    }
    // The field name occurs twice: once as the PNG file and once as plain text. For the name p1
    // the file is called p1.png and the text is p1.
    Form form = {{"uploadFile", picture.encodePng(), name + ".png", "image/png"}, {"uploadFile", name}};
    if (globals().userProfile) {
        form.push_back({"userId", globals().userProfile->userId});
    }
    return HttpRequest{
        .url = Constants::ZOBUContentServer(), .method = HttpMethod::PostMultipart, .form = std::move(form)};
}

/// Nothing when the call has failed.
std::optional<std::any> resultOf(int code, const platform::HttpResponse& response) {
    if (!response.received()) {
        return std::nullopt;
    }
    try {
        const auto envelope = fromJsonText<std::optional<ZOBUResponse>>(response.body);
        if (envelope && envelope->status == Constants::Success) {
            // Built in place so that an empty std::any still counts as a result. A successful
            // answer that carries nothing is thereby told apart from nullopt, which means failure.
            return std::optional<std::any>(std::in_place, applyLegacyAnswer(code, *envelope));
        }
        logError("Unable to DeserializeObject to ServerResponse Object:{}",
                 response.body.substr(0, LoggedAnswerLength));
    } catch (const std::exception& error) {
        // Exceptions from parsing and from storing both end here and become a failure, so none of
        // them reaches the HTTP service's callback.
        logError("{}", error.what());
    }
    return std::nullopt;
}

}  // namespace

ZOBUHttpRequest::ZOBUHttpRequest(const CallBackDelegate& callBackMethod, int callBackType, const std::string& APIName,
                                 const std::string& APISubType, const std::string& data) {
    std::optional<HttpRequest> request;
    // Offline or in the background no request is built.
    if (Utillites::isInternetAvailable() && globals().IsAppInFG) {
        request = APIName == UploadFile ? uploadRequest(APISubType, data) : callRequest(APIName, APISubType, data);
    }
    if (!request) {
        // This runs inside the constructor, so the caller must be ready for the callback before it
        // creates the object.
        callBackMethod(Constants::Failure, {});
        return;
    }
    // Captures copies and nothing of this object, which may be gone when the answer arrives.
    const auto report = [callBackMethod, callBackType](const platform::HttpResponse& response) {
        const auto resObj = resultOf(callBackType, response);
        callBackMethod(resObj ? Constants::Success : Constants::Failure, resObj.value_or(std::any()));
    };
    // The callback is bound to AppManager instead of the caller, so the answer is still processed
    // after the caller has gone.
    platform::http().send(std::move(*request), {AppManager::instance(), report});
}

}  // namespace pellow
