/*
 * Turns an island's layout file into pooled images under a scaled container. load() clears the
 * view and starts loadParts(), which waits for readLayout() to fill layout_, places the entries
 * over several frames and then calls back. loadNow() does the same reading and placing within one
 * call. Both go through place(), which sends a background to the main image and the rest to
 * addPart(), and clear() gives the images back.
 */
#include "ui/islands/IslandView.h"

#include <future>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/scene/ObjectPool.h"
#include "services/islands/IslandProgress.h"
#include "ui/islands/IslandBuilder.h"
#include "ui/islands/PartReveal.h"

namespace pellow {
namespace {

ObjectPool<Image>& imagePool() {
    return *ObjectPool<Image>::Instance([](Node& parent) -> Image& { return parent.spawn<Image>("Image"); }, 0,
                                        "Image");
}

/// On a virtual clock the frame waits for the task, so that how many frames it takes does not depend on the machine.
template <class T>
Routine finished(const std::future<T>* task) {
    const bool waits = dynamic_cast<const VirtualClock*>(Clock::find()) != nullptr;
    // At least one frame passes, even when the task is already done. On a virtual clock it is
    // exactly one, and the caller's get() then blocks until the result is there.
    do {
        co_await nextFrame();
    } while (!waits && task->wait_for(0s) != std::future_status::ready);
}

std::future<std::string> LoadJsonAsync(Path path) {
    // An unreadable file comes out as empty text, which readLayout() takes for a failure.
    return std::async(std::launch::async, [path = std::move(path)] { return readLayoutText(path).value_or(""); });
}

std::future<std::optional<BuildingData>> ParseJsonAsync(std::string json) {
    return std::async(std::launch::async, parseLayout, std::move(json));
}

/// Only a card tells of a picture that fails to decode.
Picture LoadSpriteAsync(const Path& pngFilePath, const LayoutRect& rect, IslandView::Kind kind) {
    try {
        // An entry without an area gets an empty picture and its file is not opened. A file that
        // fails to load ends in an empty picture too, so that it costs one part and not the whole
        // island.
        return rect.width > 0 && rect.height > 0 ? Picture::fromFile(pngFilePath) : Picture{};
    } catch (const std::exception& error) {
        if (kind == IslandView::Kind::Card) {
            logError("[LoadSpriteAsync] Exception: {}", error.what());
        }
        return {};
    }
}

}  // namespace

void IslandView::onCreate() {
    mainImage_ = &node().add<Image>();
    container_ = &node().addChild("Container").stretch();
}

void IslandView::layout() {
    // The node may be laid out before its file has been read. loadParts() and loadNow() therefore
    // call this again once layout_ is set.
    if (layout_) {
        container_->setScale(containerScale(*layout_, node().size()));
    }
}

void IslandView::load(IslandFiles files, Callback<> onLoaded) {
    clear();
    startRoutine(loading_, loadParts(std::move(files), std::move(onLoaded)));
}

void IslandView::clear() {
    // Comes first, because loadParts() walks through layout_->objectDetails across frames and must
    // not go on once the layout is reset.
    loading_.renew();
    layout_.reset();
    mainImage_->setPicture(Picture{});
    for (Image* part : std::exchange(parts_, {})) {
        // A waiting image in the pool should not hold on to its picture.
        part->setPicture(Picture{});
        // The pool goes with the engine's last nodes, perhaps before this one.
        if (auto* pool = ObjectPool<Image>::find()) {
            pool->ReturnObject(*part);
        }
    }
}

Routine IslandView::loadParts(IslandFiles files, Callback<> onLoaded) {
    co_await readLayout(files.layout);
    // readLayout() returns nothing, so an empty layout_ is the sign that reading or parsing
    // failed.
    if (!layout_) {
        co_return;
    }
    layout();
    for (const ObjectDetails& entry : layout_->objectDetails) {
        // Just an entry that became a part costs a frame. With a background and four parts, the
        // wait comes four times, and onLoaded runs in the frame after the last part.
        if (place(entry, files.spritesFolder)) {
            co_await nextFrame();
        }
    }
    onLoaded();
}

bool IslandView::loadNow(const IslandFiles& files) {
    clear();
    const auto json = readLayoutText(files.layout);
    layout_ = json ? parseLayout(*json) : std::nullopt;
    if (!layout_) {
        return false;
    }
    layout();
    for (const ObjectDetails& entry : layout_->objectDetails) {
        place(entry, files.spritesFolder);
    }
    return true;
}

bool IslandView::place(const ObjectDetails& entry, const Path& spritesFolder) {
    const Path file = spritePath(spritesFolder, entry);
    if (entry.isBackground()) {
        showBackground(entry, file);
        return false;
    }
    return addPart(entry, file);
}

Routine IslandView::readLayout(Path file) {
    auto reading = LoadJsonAsync(file);
    co_await finished(&reading);
    std::string json = reading.get();
    if (json.empty()) {
        if (kind_ == Kind::Card) {
            logError("[IslandUiElements] Failed to load JSON: {}", file.string());
        }
        co_return;
    }

    auto parsing = ParseJsonAsync(std::move(json));
    co_await finished(&parsing);
    layout_ = parsing.get();
    if (!layout_ && kind_ == Kind::Card) {
        logError("[IslandUiElements] Failed to parse JSON: {}", file.string());
    }
}

void IslandView::showBackground(const ObjectDetails& entry, const Path& file) {
    if (kind_ != Kind::Card) {
        return;
    }
    std::error_code unreadable;
    // With an error code, exists() does not throw: a path that cannot be checked counts as not
    // found.
    if (std::filesystem::exists(file, unreadable)) {
        mainImage_->setPicture(LoadSpriteAsync(file, entry.rect, kind_));
    } else {
        logError("[IslandUiElements] RefRact PNG not found: {}", file.string());
    }
}

bool IslandView::addPart(const ObjectDetails& entry, const Path& file) {
    Picture sprite = LoadSpriteAsync(file, entry.rect, kind_);
    // A card turns away a part without a picture. A tile takes it, but turns away whatever comes
    // once PiecesPerIsland parts are placed.
    if (kind_ == Kind::Card ? !sprite : std::ssize(parts_) == PiecesPerIsland) {
        return false;
    }
    Image& part = imagePool().GetObject();
    part.node().setParent(*container_);
    placePart(part.setPicture(std::move(sprite)), *layout_, entry);
    // An image from the pool may still carry the reveal of its last use, so it is set back to grey
    // here.
    setRevealAmount(part, 0);
    parts_.push_back(&part);
    return true;
}

}  // namespace pellow
