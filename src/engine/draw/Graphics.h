#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Color.h"
#include "base/Instance.h"
#include "engine/draw/Picture.h"

namespace pellow {

class Canvas;
class Damage;
class Fonts;
class Node;
class RasterCache;
class Renderer;
struct DrawList;

/// Owns the fonts and the caches, and paints the engine's nodes. Making one costs nothing: fonts are opened when text
/// is first measured, and a renderer is started when a picture is first asked for. Create it before the Engine.
class Graphics : public Instance<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// The whole window as it looks now.
    Picture screenshot();
    /// A node's rectangle with the node and its children drawn on `background`. The node need not be on screen or
    /// active, and its own scale, rotation and alpha are left out.
    Picture capture(Node& node, float pixelsPerUnit = 1, Color background = Color::Clear);
    /// A picture of what `draw` puts on a canvas whose origin is in the middle, one unit a pixel.
    Picture paint(int width, int height, const std::function<void(Canvas&)>& draw, Color background = Color::Clear);

    /// Builds the triangles of the window's next frame, with no renderer. They last until the next call. The list
    /// tells where it differs from the one built before, which a renderer that keeps its last frame draws alone.
    const DrawList& buildFrame();
    /// Marks all of the next frame as changed: after a renderer lost what it kept, or the window was uncovered.
    void redrawWhole();
    /// Whether that frame stretched glyphs or pictures whose size was changing, so that one more would be sharper.
    bool frameWasRough() const;

    /// Rasterises every picture again as it is next shown, for a renderer that has lost its copies: a window's
    /// renderer keeps no others.
    void dropPictures();

    /// Lets the glyph pages keep only what the window shows, packed anew, where that takes fewer rows: those that the
    /// tweens of a screen coming in, or screens gone, left are seldom wanted again. Call it once a screen has come
    /// in. Nothing shown changes; the next two frames are built, after which the old pages are gone. False when
    /// nothing changed.
    bool compactGlyphs();

    /// The memory that rasterised glyphs and pictures take.
    std::size_t cachedBytes() const;

    Fonts& fonts() { return *fonts_; }

private:
    friend class Picture;

    void paintWindow(DrawList& list, bool exact, Damage* damage);
    Picture render(const DrawList& list);

    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<RasterCache> cache_;
    std::unique_ptr<DrawList> frame_;
    std::unique_ptr<DrawList> lastFrame_;
    std::unique_ptr<Damage> damage_;
    /// Frames still to be built before the lists no longer hold glyph pages that were packed anew.
    int framesHoldingOldPages_ = 0;
    std::unique_ptr<Renderer> offscreen_;
    std::map<std::string, Picture, std::less<>> packagedPictures_;
};

}  // namespace pellow
