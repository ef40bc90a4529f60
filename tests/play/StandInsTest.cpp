#include "ui/standins/StandIns.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "platform/Ads.h"
#include "platform/Sharing.h"
#include "play/PlayTest.h"

namespace pellow::test {
namespace {

using StandInsTest = PlayTest;

TEST_F(StandInsTest, AnAdCoversTheGameAndTakesTheBackKey) {
    startOnHome().watchAds(false);
    platform::ads().load(platform::AdFormat::Interstitial, "unit");
    play("wait 0.5");
    platform::ads().show(platform::AdFormat::Interstitial, "test");
    play("until tappable closeAd");
    // game().tap() throws when its target cannot be reached, which shows here that the ad covers
    // the tab; the same tap works after back.
    EXPECT_ANY_THROW(game().tap("tabProfile"));

    play("back\nwait 0.5");
    EXPECT_NO_THROW(game().tap("tabProfile"));
}

// The driver only records shares, so the sheet is opened here by hand.
TEST_F(StandInsTest, TheShareSheetOffersItsTextForTheClipboard) {
    startOnHome();
    StandIns standIns;
    standIns.showShareSheet({.text = "Can you solve this one?"});

    tap("copyShare");
    EXPECT_EQ(engine().keyboard().clipboard(), "Can you solve this one?");
    tap("closeShare");
    play("until tappable tabProfile");
}

}  // namespace
}  // namespace pellow::test
