/*
 * Records the processor time of each measured step together with the drawing that follows it.
 * Input and idle frames both go through measure(), which appends to costs_, and percentile() reads
 * from there. Drags need a loaded board, because a cell's pixel is looked up afresh for each press
 * or move.
 */
#include "bench/MeasuredGame.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "engine/draw/Graphics.h"
#include "engine/scene/Engine.h"
#include "ui/board/BoardView.h"
#include "ui/game/board/GridScript.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Vec2 pixelOf(int cell) {
    return engine().viewport().toPixel(GridScript::find()->view().cell(cell).worldPosition());
}

}  // namespace

MeasuredGame::MeasuredGame(int levelsCompleted, int height)
    : driver_({.dataDir = folder_ / "player", .windowSize = {height * 9 / 16, height}}) {
    driver_.watchAds(true);
    drawIfChanged();
    driver_.complete(levelsCompleted);
    driver_.load("Home");
    run(1.5s);
    closeScreens();
    // The frames run above were measured too, so the clearing comes last.
    forgetFrames();
}

void MeasuredGame::measure(const std::function<void()>& step) {
    const double began = threadMilliseconds();
    step();
    drawIfChanged();
    costs_.push_back(threadMilliseconds() - began);
}

void MeasuredGame::run(Seconds length) {
    for (long left = std::lround(length / Driver::FrameTime); left > 0; --left) {
        measure([this] { driver_.frame(); });
    }
}

void MeasuredGame::dragThrough(const std::vector<int>& cells, Seconds step) {
    measure([&] { driver_.down(pixelOf(cells.front())); });
    for (const int cell : std::span(cells).subspan(1)) {
        // The move below takes a frame itself, so the wait is one frame shorter and the cells
        // follow each other at `step`.
        run(step - Driver::FrameTime);
        measure([&] { driver_.move(pixelOf(cell)); });
    }
}

void MeasuredGame::stroke(const std::vector<int>& cells) {
    dragThrough(cells, 0.15s);
    measure([this] { driver_.up(); });
}

void MeasuredGame::closeScreens() {
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    run(0.5s);
}

double MeasuredGame::percentile(double share) const {
    std::vector<double> sorted = costs_;
    std::ranges::sort(sorted);
    // Nearest rank: of 5 frames, a share of 0.5 gives ceil(2.5) - 1 = index 2, the median. With no
    // frames, or a share of 0, the index wraps round and at() throws.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

void drawIfChanged() {
    if (!engine().needsRedraw()) {
        return;
    }
    // Cleared before the build, so that the request below survives for the next frame.
    engine().markDrawn();
    Graphics::instance().buildFrame();
    if (Graphics::instance().frameWasRough()) {
        engine().requestRedraw();
    }
}

double residentMegabytes(int processId) {
    double allPages = 0;
    double residentPages = 0;
    // A file that cannot be read leaves both at 0, so the result is 0 MB.
    std::ifstream(fmt::format("/proc/{}/statm", processId)) >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace pellow
