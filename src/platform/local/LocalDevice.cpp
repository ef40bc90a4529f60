/*
 * Answers questions about the device from the shared context's options and settings, keeping
 * nothing here but the count of pulses.
 */
#include "platform/local/LocalDevice.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "base/Clock.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

Path LocalDevice::dataDir() const {
    return context_.options.dataDir;
}

std::string LocalDevice::appVersion() const {
    return context_.settings.text("app.version");
}

bool LocalDevice::isOnline() const {
    return context_.settings.flag("online");
}

bool LocalDevice::isAndroid() const {
    return context_.settings.flag("device.android");
}

int LocalDevice::apiLevel() const {
    return context_.settings.integer("device.apiLevel");
}

std::string LocalDevice::operatingSystem() const {
    // The API level shows for Android only: level 30 gives "Android OS / API-30".
    return isAndroid() ? fmt::format("Android OS / API-{}", apiLevel()) : "iOS";
}

std::string LocalDevice::model() const {
    return context_.settings.text("device.model");
}

bool LocalDevice::isTablet() const {
    return context_.settings.flag("device.tablet");
}

int LocalDevice::memoryMegabytes() const {
    return context_.settings.integer("device.memory");
}

std::string LocalDevice::language() const {
    return context_.settings.text("device.language");
}

std::string LocalDevice::uniqueId() {
    // The random id is kept under this name, so renaming the key would give an existing
    // installation a new id.
    return context_.persistentId("device.id");
}

std::string LocalDevice::bootId() const {
    // A boot id in the settings wins over both fallbacks below.
    std::string id = context_.settings.text("device.bootId");
    if (!id.empty()) {
        return id;
    }
    // The time since boot of a virtual clock has nothing to do with this machine's boot.
    if (dynamic_cast<const VirtualClock*>(Clock::find())) {
        return "virtual";
    }
    // Reading stops at whitespace, so the line's end stays out of the id. Where the file cannot be
    // read, the id stays empty.
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

void LocalDevice::pulse(Haptic) {
    // Checked before counting, so a refused pulse leaves the count as it was. The kind of haptic
    // makes no difference.
    if (!context_.settings.flag("device.vibrator")) {
        throw std::runtime_error("This device cannot vibrate");
    }
    ++pulses_;
}

}  // namespace pellow::platform
