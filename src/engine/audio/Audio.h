#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Instance.h"
#include "base/Time.h"

namespace pellow {

class Speaker;

/// Plays the packaged sounds, "sounds/<name>.wav", and one looping piece of music. Volumes run from 0 to 1.
///
/// Timing comes from the Clock, so the game behaves the same whether or not anything can be heard.
class Audio : public Instance<Audio> {
public:
    enum class Output {
        Device,  ///< The machine's speakers, if it has any.
        Silent,
    };

    explicit Audio(Output output = Output::Silent, Path folder = packageDir() / "sounds");
    ~Audio();

    /// Starts opening the device on another thread. Until then, the first sound opens it and waits for it.
    void openDevice();

    void play(const std::string& name, float volume = 1);
    void stop(const std::string& name);
    bool isPlaying(const std::string& name) const;
    /// Zero for a sound that is missing.
    Seconds length(const std::string& name);

    /// Starts the music from its beginning.
    void playMusic(const std::string& name);
    void stopMusic();
    /// The name of the music that is playing; empty when there is none.
    const std::string& music() const { return music_; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// Silences everything without stopping it.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    /// The names of the latest sounds and pieces of music started, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

private:
    Path fileOf(const std::string& name) const;
    void record(const std::string& name);
    void applyVolumes();

    Path folder_;
    std::unique_ptr<Speaker> speaker_;
    std::map<std::string, Seconds> lengths_;
    std::map<std::string, Seconds> endTimes_;
    std::vector<std::string> played_;
    std::string music_;
    float musicVolume_ = 1;
    bool muted_ = false;
};

}  // namespace pellow
