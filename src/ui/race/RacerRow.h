#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "ui/race/Artwork.h"

namespace pellow {

class Box;
class Text;
struct RacerView;

/// One racer as a card: portrait, name, play time, rank and a bar of steps. The player's own carries the rank on a
/// plate.
class RacerRow : public Component {
public:
    enum class Kind { Opponent, Own };

    static constexpr float Height = 148;

    explicit RacerRow(Kind kind) : own_(kind == Kind::Own) {}

    void show(const RacerView& racer, int targetSteps);
    /// Takes fractions, for a count-up: the bar glides, and the number rounds half to even.
    void showSteps(float steps);
    void showTime(std::int64_t playMs);
    /// Shows nothing for a rank below 1.
    void showRank(int rank);
    /// Tints the rank for a rise or a fall; `settled` goes from 0, the full tint, to 1, none.
    void flashRank(bool improved, float settled);

    /// Dresses the player's row in a league's pictures. An empty name keeps the present one.
    void setPlates(const std::string& rankPlate, const std::string& stepBar);
    void setAccent(Color color);

private:
    void onCreate() override;
    void buildDetails(Node& details);

    bool own_;
    int targetSteps_ = 0;
    ColorRaceAvatarLibrary avatarLibrary_ = ColorRaceAvatarLibrary::packaged();
    Box* card_ = nullptr;
    Image* portrait_ = nullptr;
    Image* rankBackground_ = nullptr;
    Image* bar_ = nullptr;
    Text* nameLabel_ = nullptr;
    Text* rankLabel_ = nullptr;
    Text* timeLabel_ = nullptr;
    Text* stepsLabel_ = nullptr;
};

/// The player's entry of a board; an empty racer when there is none.
RacerView playerAmong(const std::vector<RacerView>& standings);
/// Both ranks are known, and they differ.
inline bool rankMoved(int from, int to) {
    return from > 0 && to > 0 && from != to;
}

}  // namespace pellow
