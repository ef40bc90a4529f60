/*
 * Checks the clock that the event runs on, which ties a server's time to the time since boot and
 * counts on from there. The first tests give it a made-up boot and read HTTP headers. The others
 * start the game, shift the device's date and compare the event's time with the true one.
 */
#include "services/race/ColorRaceMobileClock.h"
#include "services/race/RaceFixture.h"

namespace pellow::test {
namespace {

TEST(TrustedClock, AnAnchorHoldsOnlyWithinItsBoot) {
    const DateTime noon(2026, 3, 2, 12, 0, 0, DateKind::Utc);
    std::string stored;
    // Each call builds a new clock on the same stored text, as a restart of the game would. Its
    // time since boot stands still at the given value.
    const auto clockAt = [&](double sinceBoot, const char* boot) {
        return ColorRaceTrustedClock([=] { return sinceBoot; }, boot, stored, [&](auto& json) { stored = json; });
    };
    auto first = clockAt(100, "7");
    // Times too early, too late or not marked as UTC are refused and set no anchor.
    first.Synchronize(DateTime(2019, 12, 31, 0, 0, 0, DateKind::Utc));
    first.Synchronize(DateTime(9999, 12, 31, 0, 0, 0, DateKind::Utc));
    first.Synchronize(noon.withKind(DateKind::Local));
    EXPECT_FALSE(first.IsReady());
    first.Synchronize(noon);

    // The anchor was set 100 seconds after boot, so at 160 it is one minute past noon.
    EXPECT_EQ(clockAt(160, "7").UtcNow(), noon + 1min);
    // Another boot makes the anchor useless, and so does a time since boot below the anchor's 100,
    // which can only follow a restart.
    EXPECT_FALSE(clockAt(160, "8").IsReady());
    EXPECT_FALSE(clockAt(99, "7").IsReady());
    clockAt(100, "").Synchronize(noon);
    EXPECT_FALSE(clockAt(160, "").IsReady());
}

TEST(TrustedClock, ReadsDateAndAgeHeaders) {
    constexpr auto Date = "Mon, 02 Mar 2026 09:00:00 GMT";
    EXPECT_EQ(ColorRaceTrustedClock::TryReadHttpUtc(Date, ""), DateTime(2026, 3, 2, 9));
    // The age is added to the date, up to one day. A second more is refused, not cut down, as are
    // signs, fractions and numbers too large.
    EXPECT_EQ(ColorRaceTrustedClock::TryReadHttpUtc(Date, "86400"), DateTime(2026, 3, 3, 9));
    for (const char* age : {"86401", "+1", "-1", "1.5", "99999999999"}) {
        EXPECT_FALSE(ColorRaceTrustedClock::TryReadHttpUtc(Date, age)) << age;
    }
    EXPECT_FALSE(ColorRaceTrustedClock::TryReadHttpUtc("Tue, 31 Dec 2019 09:00:00 GMT", ""));
}

class RaceClock : public RaceFixture {
protected:
    // Positive when the event's clock runs ahead of the true time.
    double secondsAhead() { return totalSeconds(ColorRaceBootstrap::DebugEffectiveUtcNow() - clock_.trueUtcNow()); }
};

TEST_F(RaceClock, APageStandsInForTheTimeService) {
    clock_.shiftDeviceDate(72h);
    startRace({"timeUrl=https://gone.pellow.invalid/"});
    EXPECT_EQ(VemmosColorRaceClock::Status(), "SERVER / ANCHORED");
    EXPECT_NEAR(secondsAhead(), 0, 1);
}

TEST_F(RaceClock, OfflineTheDeviceIsReadOnceUntilAServerAnswers) {
    clock_.shiftDeviceDate(1h);
    startRace({"online=false"});
    EXPECT_TRUE(VemmosColorRaceClock::Status().starts_with("DEVICE FALLBACK / ANCHORED: "));
    // The device's time was read once, an hour ahead, so moving its date again must not move the
    // event.
    clock_.shiftDeviceDate(72h);
    EXPECT_NEAR(secondsAhead(), 3600, 1);

    local().set("online", "true");
    sleep(30s);
    EXPECT_NEAR(secondsAhead(), 0, 1);
}

TEST_F(RaceClock, OnlyADeveloperCanChooseTheDevicesTime) {
    startRace();
    clock_.shiftDeviceDate(1h);
    ColorRaceBootstrap::SetDebugDeviceTime(true);
    EXPECT_FALSE(VemmosColorRaceClock::UseDeviceTime());

    local().set("developmentEnvironment", "true");
    ColorRaceBootstrap::SetDebugDeviceTime(true);
    EXPECT_NEAR(secondsAhead(), 3600, 1);
    // The choice ends with the developer environment, without being taken back by a call.
    local().set("developmentEnvironment", "false");
    EXPECT_NEAR(secondsAhead(), 0, 1);
}

}  // namespace
}  // namespace pellow::test
