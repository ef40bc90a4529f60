#pragma once

#include <array>
#include <span>

#include "ui/kit/Gauges.h"
#include "ui/social/ListViewItemDesc.h"

namespace pellow {

/// The first three of a ranking on their steps. Its places are the nodes "firstPlace", "secondPlace" and "thirdPlace".
class Podium : public Component {
public:
    static constexpr std::size_t Places = 3;

    /// Takes the first rows; a place without one is left empty.
    void PopulatePodium(std::span<const ListViewItemDesc> rows);

private:
    struct Slot {
        Node* container = nullptr;
        kit::Avatar* avatar = nullptr;
        Icon* flag = nullptr;
        Text* name = nullptr;
        Text* score = nullptr;
        Owner pictureLoad;
    };

    void onCreate() override;
    void buildPlace(std::size_t index);
    static void SetPodiumSlot(Slot& slot, const ListViewItemDesc* player);

    std::array<Slot, Places> slots_;
};

}  // namespace pellow
