#pragma once

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"

namespace pellow {

/// An engine with graphics, in a window half the canvas's size.
class DrawingFixture : public testing::Test {
protected:
    template <class T, class... Args>
    T& show(Vec2 position, Vec2 size, Args&&... args) {
        return stage.canvas().addChild().setPosition(position).setSize(size).add<T>(std::forward<Args>(args)...);
    }

    void runFor(Seconds length) {
        for (Seconds done{}; done < length - 1ms; done += 10ms) {
            clock.advance(10ms);
            stage.frame();
        }
    }

    /// The colour that a screenshot has at a point of the world.
    Color colorAt(const Bitmap& shot, Vec2 world) const {
        const Vec2 pixel = stage.viewport().toPixel(world);
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    VirtualClock clock;
    GameRandom random{1};
    Graphics graphics;
    Engine stage{{540, 960}};
};

}  // namespace pellow
