/*
 * Checks that the push token and the source of an install reach the stored profile and the
 * attribution service, whichever of the two sides is ready first. Tests that use launch leave out
 * the start-up sequence and call the needed steps themselves, to control their order. The others
 * use start and then let frames run.
 */
#include "platform/Push.h"
#include "services/ServicesFixture.h"
#include "services/cloud/AppsFlyerInit.h"
#include "services/cloud/PushNotificationsManager.h"

namespace pellow::test {
namespace {

using PushTest = ServicesFixture;
using AttributionTest = ServicesFixture;

TEST_F(PushTest, TheTokenIsStoredAndThePermissionAskedOnlyWhereItExists) {
    for (const int apiLevel : {32, 33}) {
        // The API level doubles as the device name, so each round has its own data folder and
        // finds nothing stored by the other. Both devices get a token, but only level 33 ends with
        // a permission.
        start({"push.askPermission=true", fmt::format("device.apiLevel={}", apiLevel)}, std::to_string(apiLevel));
        run(2s);
        EXPECT_EQ(platform::push().hasPermission(), apiLevel == 33);
        EXPECT_FALSE(isNullOrEmpty(database().GetUserProfile()->pushDeviceToken));
        EXPECT_EQ(prefs().getString("isAPNSRegistered"), "yes");
    }
}

TEST_F(PushTest, AFailedRegistrationIsRetriedAndTheTokenHandedOverOnce) {
    start({"cloud.fail=true"});
    run(5s);
    EXPECT_FALSE(prefs().hasKey("isAPNSRegistered"));
    local().set("cloud.fail", "false");
    // Long enough for the registration to be tried again now that the cloud answers. The count
    // below shows that the failed attempt did not hand the token over a second time.
    run(70s);
    EXPECT_TRUE(prefs().hasKey("isAPNSRegistered"));
    EXPECT_EQ(logged("attribution", "uninstallToken"), 1);
}

TEST_F(PushTest, AnEarlyTokenWaitsForTheAttributionService) {
    launch();
    app().setupUserProfile();
    // The attribution service has not been initialised yet, so the token is held back, and init
    // passes it on. The second init must send neither the token nor the start again.
    PushNotificationsManager::instance().HandleFirebaseToken("token");
    EXPECT_EQ(logged("attribution", "uninstallToken"), 0);
    AppsFlyerInit::instance().init();
    AppsFlyerInit::instance().init();
    EXPECT_EQ(logged("attribution", "uninstallToken"), 1);
    EXPECT_EQ(logged("attribution", "start"), 1);
}

TEST_F(PushTest, TheRewardScreenIsOfferedAfterTwoMinutesAndItsYesRegisters) {
    launch();
    app().CreateStoredSettings();
    app().setupUserProfile();
    // Set by hand, because the start-up sequence is not run here.
    globals().isFirebaseInit = true;
    auto& push = PushNotificationsManager::instance();
    Callback<bool> closeScreen;
    // Stands in for the screen by keeping its closing callback. Registration waits for this
    // callback, so the test can look at the state before the player says yes.
    push.showNotificationRewardScreen = {*this, [&](Callback<bool> onPop) { closeScreen = onPop; }};

    EXPECT_FALSE(push.checkForNotification());
    clock_.advance(121s);
    EXPECT_TRUE(push.checkForNotification());
    EXPECT_FALSE(push.isInitDone());
    closeScreen(true);
    EXPECT_TRUE(push.isInitDone());
}

TEST_F(AttributionTest, TheInstallsSourceIsKeptInTheProfile) {
    const auto source = [] {
        const UserProfilePtr stored = database().GetUserProfile();
        return fmt::format("{}/{}/{}", stored->network, stored->campaign, stored->siteId);
    };
    // The site id arrives as a number and is stored as text.
    start({R"(attribution.data={"af_status": "Paid", "media_source": "web", "campaign": "spring", "af_siteid": 7})"});
    EXPECT_EQ(source(), "web/spring/7");
    EXPECT_FALSE(profile().afId.empty());

    auto& attribution = AppsFlyerInit::instance();
    // A message that leaves out the campaign and the site keeps the stored ones and changes only
    // the network. Data without a status, or that is no JSON, changes nothing, while an organic
    // install clears campaign and site.
    attribution.onAppOpenAttribution(R"({"af_status": "Paid", "media_source": "mail"})");
    EXPECT_EQ(source(), "mail/spring/7");
    attribution.onConversionDataSuccess(R"({"media_source": "no status"})");
    attribution.onConversionDataSuccess("not JSON");
    EXPECT_EQ(source(), "mail/spring/7");
    attribution.onConversionDataSuccess(R"({"af_status": "Organic"})");
    EXPECT_EQ(source(), "Organic//");
}

}  // namespace
}  // namespace pellow::test
