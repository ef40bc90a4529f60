#include "engine/draw/Graphics.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Damage.h"
#include "engine/draw/RasterCache.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"

namespace pellow {
namespace {

/// What shows beside the canvas in a wide window.
constexpr Color BarColor = Color::hex(0x07081A);

/// Maps a space with y up into pixels, with its origin at `origin`.
Transform flipped(Vec2 origin, float pixelsPerUnit) {
    return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, origin};
}

int wholePixels(float length) {
    return static_cast<int>(std::lround(length));
}

void paintNode(const Node& node, int index, Canvas& canvas, Damage* damage);

/// Paints in the node's own space. Anything may reach outside its node, so only clipping rules a whole tree out; the
/// canvas drops each shape that is out of sight. A window's frame tells `damage` what each node drew.
void paintContents(const Node& node, int index, Canvas& canvas, Damage* damage = nullptr) {
    if (node.clipping()) {
        if (!canvas.shows(node.rect())) {
            return;
        }
        canvas.clip(node.rect());
    }
    if (damage) {
        damage->enter(node, index, canvas.list(), canvas.state().clip);
    }
    for (const auto& component : node.components()) {
        if (component->enabled()) {
            const auto saved = canvas.save();
            guarded("drawing", [&] { component->draw(canvas); });
        }
    }
    if (damage) {
        damage->drawn(canvas.list());
    }
    int childIndex = 0;
    for (const auto& child : node.children()) {
        paintNode(*child, childIndex++, canvas, damage);
    }
    if (damage) {
        damage->leave();
    }
}

void paintNode(const Node& node, int index, Canvas& canvas, Damage* damage) {
    if (!node.active() || node.hidden() || node.alpha() <= 0 || node.scale().x == 0 || node.scale().y == 0) {
        return;
    }
    const auto saved = canvas.save();
    canvas.transform(node.localTransform());
    canvas.fade(node.alpha());
    paintContents(node, index, canvas, damage);
}

}  // namespace

Graphics::Graphics()
    : fonts_(std::make_unique<Fonts>()),
      cache_(std::make_unique<RasterCache>(*fonts_)),
      frame_(std::make_unique<DrawList>()),
      lastFrame_(std::make_unique<DrawList>()),
      damage_(std::make_unique<Damage>()) {}

Graphics::~Graphics() = default;

Picture Graphics::screenshot() {
    engine().root().layoutNow();
    DrawList list;
    paintWindow(list, true, nullptr);
    return render(list);
}

Picture Graphics::capture(Node& node, float pixelsPerUnit, Color background) {
    node.layoutNow();
    const Rect rect = node.rect();
    const auto draw = [&](Canvas& canvas) {
        canvas.transform(Transform::of(-rect.center() * pixelsPerUnit, {pixelsPerUnit, pixelsPerUnit}, 0));
        paintContents(node, 0, canvas);
    };
    return paint(wholePixels(rect.width * pixelsPerUnit), wholePixels(rect.height * pixelsPerUnit), draw, background);
}

Picture Graphics::paint(int width, int height, const std::function<void(Canvas&)>& draw, Color background) {
    DrawList list;
    list.reset(width, height, background);
    cache_->beginFrame(true);
    Canvas canvas(list, *cache_, flipped(Vec2{width, height} / 2, 1));
    draw(canvas);
    fonts_->trim(true);
    return render(list);
}

const DrawList& Graphics::buildFrame() {
    // The frame before stays as it was, for the new one to be compared with.
    std::swap(frame_, lastFrame_);
    paintWindow(*frame_, false, damage_.get());
    damage_->finish(*frame_);
    if (framesHoldingOldPages_ > 0 && --framesHoldingOldPages_ > 0) {
        engine().requestRedraw();
    }
    return *frame_;
}

bool Graphics::compactGlyphs() {
    if (!cache_->compactGlyphs()) {
        return false;
    }
    // The list of the last frame and of the one before still hold the old pages.
    framesHoldingOldPages_ = 2;
    engine().requestRedraw();
    return true;
}

void Graphics::redrawWhole() {
    damage_->invalidate();
}

bool Graphics::frameWasRough() const {
    return cache_->frameWasRough();
}

void Graphics::dropPictures() {
    cache_->dropPictures();
    damage_->invalidate();
}

std::size_t Graphics::cachedBytes() const {
    return cache_->bytes();
}

void Graphics::paintWindow(DrawList& list, bool exact, Damage* damage) {
    const Viewport& viewport = engine().viewport();
    const Vec2 window = viewport.windowSize();
    const bool hasBars = viewport.screenSize().x < window.x;
    list.reset(wholePixels(window.x), wholePixels(window.y), hasBars ? BarColor : engine().background());
    cache_->beginFrame(exact);
    Canvas canvas(list, *cache_, flipped(window / 2, viewport.scaleFactor()));
    if (damage) {
        damage->begin(list, engine().background());
    }
    if (hasBars) {
        const Rect area = Rect::around({}, viewport.canvasSize());
        canvas.clip(area);
        canvas.fillRect(area, engine().background());
    }
    paintNode(engine().root(), 0, canvas, damage);
    // A frame with every size at rest has no more use for what a tween kept. A rough one asks for another.
    fonts_->trim(exact || !cache_->frameWasRough());
}

Picture Graphics::render(const DrawList& list) {
    if (Window* window = Window::find()) {
        return Picture(window->renderer().render(list));
    }
    if (!offscreen_) {
        offscreen_ = std::make_unique<Renderer>();
    }
    return Picture(offscreen_->render(list));
}

}  // namespace pellow
