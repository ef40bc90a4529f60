#pragma once

#include <string>

#include "base/Files.h"
#include "platform/Platform.h"

namespace pellow::platform {

enum class Haptic { LightImpact, MediumImpact };

/// Facts about the machine the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The folder for everything the game keeps.
    virtual Path dataDir() const = 0;
    /// The game's version, such as "2.5.7".
    virtual std::string appVersion() const = 0;
    /// Whether any network can be reached.
    virtual bool isOnline() const = 0;

    /// False on iOS.
    virtual bool isAndroid() const = 0;
    /// Android's SDK level.
    virtual int apiLevel() const = 0;
    /// Such as "Android OS 13 / API-33".
    virtual std::string operatingSystem() const = 0;
    virtual std::string model() const = 0;
    virtual bool isTablet() const = 0;
    virtual int memoryMegabytes() const = 0;
    /// The English name of the system language.
    virtual std::string language() const = 0;
    virtual std::string uniqueId() = 0;
    /// Changes when the device restarts; empty when that cannot be told.
    virtual std::string bootId() const = 0;

    virtual void pulse(Haptic haptic) = 0;
};

}  // namespace pellow::platform
