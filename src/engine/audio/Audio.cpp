/*
 * Remembers what was started and until when it sounds, and passes each request on to a Speaker if
 * the output is a device. play() derives an end time from the clock and the file's length, and
 * isPlaying() compares the two without asking the speaker. Volume and muting are held here and
 * pushed to the speaker after each change.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/sdl/Speaker.h"

namespace pellow {
namespace {

constexpr std::size_t MaxRecorded = 256;

}  // namespace

Audio::Audio(Output output, Path folder) : folder_(std::move(folder)) {
    if (output == Output::Device) {
        speaker_ = std::make_unique<Speaker>();
        applyVolumes();
    }
}

Audio::~Audio() = default;

void Audio::openDevice() {
    if (speaker_) {
        speaker_->open();
    }
}

void Audio::play(const std::string& name, float volume) {
    record(name);
    // A repeated name overwrites its end time, so isPlaying() follows the latest start. A missing
    // sound has length zero and is over at once.
    endTimes_[name] = Clock::instance().monotonic() + length(name);
    if (speaker_) {
        speaker_->play(fileOf(name), std::clamp(volume, 0.0F, 1.0F));
    }
}

void Audio::stop(const std::string& name) {
    endTimes_.erase(name);
    if (speaker_) {
        speaker_->stop(fileOf(name));
    }
}

bool Audio::isPlaying(const std::string& name) const {
    const auto end = endTimes_.find(name);
    return end != endTimes_.end() && Clock::instance().monotonic() < end->second;
}

Seconds Audio::length(const std::string& name) {
    const auto [entry, isNew] = lengths_.try_emplace(name);
    if (isNew) {
        // A missing sound is remembered as zero too, so its file is looked up, and its warning
        // logged, just once.
        entry->second = Speaker::lengthOf(fileOf(name));
        if (entry->second == Seconds::zero()) {
            logWarning("There is no sound named \"{}\"", name);
        }
    }
    return entry->second;
}

void Audio::playMusic(const std::string& name) {
    record(name);
    music_ = name;
    if (speaker_) {
        speaker_->playMusic(fileOf(name));
    }
}

void Audio::stopMusic() {
    music_.clear();
    if (speaker_) {
        speaker_->stopMusic();
    }
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void Audio::setMuted(bool muted) {
    muted_ = muted;
    applyVolumes();
}

Path Audio::fileOf(const std::string& name) const {
    return folder_ / (name + ".wav");
}

void Audio::record(const std::string& name) {
    if (played_.size() == MaxRecorded) {
        played_.erase(played_.begin());
    }
    played_.push_back(name);
}

void Audio::applyVolumes() {
    if (speaker_) {
        // Muting leaves musicVolume_ alone, so unmuting brings the old volume back.
        speaker_->setVolumes(muted_ ? 0 : 1, muted_ ? 0 : musicVolume_);
    }
}

}  // namespace pellow
