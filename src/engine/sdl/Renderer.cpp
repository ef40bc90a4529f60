#include "engine/sdl/Renderer.h"

#include <SDL_syswm.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/draw/Covers.h"
#include "engine/sdl/QuietLibraries.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr int MinWindowWidth = static_cast<int>(Renderer::MinimumWindowSize.x);
constexpr int MinWindowHeight = static_cast<int>(Renderer::MinimumWindowSize.y);
/// The share of the desktop's height that a new window takes.
constexpr float DesktopShare = 0.9F;
/// A frame that draws a quarter of the window or more leaves a rasteriser on the processor holding a megabyte or more.
constexpr double LargeDrawingShare = 4;

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// Whether the area covers some of the bitmap's pixels and nothing outside them.
bool holds(const Bitmap& bitmap, const SDL_Rect& area) {
    return area.x >= 0 && area.y >= 0 && area.w > 0 && area.h > 0 && area.x + area.w <= bitmap.width &&
           area.y + area.h <= bitmap.height &&
           bitmap.pixels.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height;
}

SDL_Color toSdl(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The largest 9:16 window that sits comfortably on the desktop.
SDL_Point firstWindowSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int step = std::min(static_cast<int>(desktop.h * DesktopShare) / 16, desktop.w / 9);
    return {std::max(9 * step, MinWindowWidth), std::max(16 * step, MinWindowHeight)};
}

/// SDL falls back on drivers that show nothing when it finds no display.
bool fellBackOnNoDisplay() {
    return !videoDriverHasDisplay() && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The few calls of OpenGL on X that show part of a window's back buffer in the window. They are looked up at run time,
/// so that the game needs neither their headers nor their library where SDL does not use them.
struct GlxCalls {
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    void (*copySubBuffer)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

template <typename Function>
Function glxCall(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool hasWord(std::string_view words, std::string_view word) {
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) {
            return true;
        }
    }
    return false;
}

/// The calls to show only what changed, where that is better than a swap: SDL draws with OpenGL on X, which can copy
/// part of the back buffer to the window, and rasterises on the processor. There a swap is itself a copy of the whole
/// frame by the processor, with no display to wait for, so copying only the areas that changed loses nothing. With a
/// graphics card the swap stays, and its wait for the display.
std::optional<GlxCalls> partialShowing(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
        return std::nullopt;
    }
    constexpr int Screen = 0x800C;
    constexpr int Accelerated = 0x8186;
    const auto currentContext = glxCall<void* (*)()>("glXGetCurrentContext");
    const auto queryContext = glxCall<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto queryExtensions = glxCall<const char* (*)(void*, int)>("glXQueryExtensionsString");
    const auto queryRenderer = glxCall<int (*)(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    GlxCalls calls{glxCall<void* (*)()>("glXGetCurrentDisplay"), glxCall<unsigned long (*)()>("glXGetCurrentDrawable"),
                   glxCall<decltype(GlxCalls::copySubBuffer)>("glXCopySubBufferMESA")};
    if (!currentContext || !queryContext || !queryExtensions || !calls.currentDisplay || !calls.currentDrawable) {
        return std::nullopt;
    }
    // SDL leaves the renderer's context current once it has made it.
    void* display = calls.currentDisplay();
    void* context = currentContext();
    int screen = 0;
    if (!display || !context || queryContext(display, context, Screen, &screen) != 0) {
        return std::nullopt;
    }
    const char* extensions = queryExtensions(display, screen);
    if (!extensions || !hasWord(extensions, "GLX_MESA_copy_sub_buffer") ||
        !hasWord(extensions, "GLX_MESA_query_renderer") || !calls.copySubBuffer || !queryRenderer) {
        return std::nullopt;
    }
    unsigned accelerated = 1;
    if (!queryRenderer(Accelerated, &accelerated) || accelerated != 0) {
        return std::nullopt;
    }
    return calls;
}

/// Where OpenGL rasterises on the processor, its library shares each frame among as many threads as it is told to
/// before it starts, one for each core unless told, and wakes them all for every frame however little of it changed.
/// A still screen changes a few tiles of the window: on Home at rest, two threads cost about a quarter less of a core
/// than fifteen, and still draw a whole frame of a 513 x 912 window in under 10 ms. A graphics card's driver reads no
/// such setting, and one that the player set stands.
void chooseRasteriserThreads() {
    constexpr auto Threads = "LP_NUM_THREADS";
    if (!SDL_getenv(Threads)) {
        SDL_setenv(Threads, "2", 0);
    }
}

/// Whether it is SDL's own renderer, which draws with the processor.
bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

/// SDL's objects, in the order they are made.
struct Renderer::Device {
    struct Copy {
        TextureHandle texture;
        std::size_t updatesSeen = 0;
        /// Of the copy, which may be less than a texture filled from the top will have.
        int height = 0;
        /// What the texture's coordinates are multiplied by to find the same pixels in the copy.
        float heightScale = 1;
    };

    std::optional<Subsystem> video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    SurfaceHandle softwareTarget;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies;
    /// A window's renderer is the only one in its process, so what it has a copy of need not be kept twice.
    bool dropsPixels = false;

    TextureHandle createTexture(int access, int width, int height) const {
        TextureHandle texture(SDL_CreateTexture(renderer.get(), BitmapFormat, access, width, height));
        if (!texture) {
            throwSdlError("Cannot create a texture");
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    /// The renderer's copy of a texture, brought up to date. Null for one that has no pixels. Throws std::logic_error
    /// rather than read pixels that the texture does not hold: those that another renderer let go, or an update
    /// outside them, after which the copy is forgotten.
    ///
    /// A texture that is filled from the top, such as a page of glyphs, has a copy only as tall as the least power of
    /// two that holds its rows, which is made anew, at the power of two that holds them, when they outgrow it: a
    /// software rasteriser clears all of a texture's memory when it is made, and a page that is filled a third of the
    /// way down would take three times what it shows.
    const Copy* copyOf(const std::shared_ptr<const Texture>& texture) {
        const Bitmap& bitmap = texture->bitmap;
        const auto known = copies.find(texture);
        if (known == copies.end() && bitmap.width * bitmap.height == 0) {
            return nullptr;
        }
        Copy& copy = known != copies.end() ? known->second : copies[texture];
        if (!copy.texture || copy.height < bitmap.height) {
            const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
            if (!holds(bitmap, area)) {
                copies.erase(texture);
                throw std::logic_error("A texture's pixels were let go before this renderer had its copy.");
            }
            const int height = std::max(bitmap.height, texture->fullHeight);
            copy.height = height;
            if (texture->fullHeight > bitmap.height) {
                copy.height = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(bitmap.height))), height);
            }
            // By a power of two, or by one, which leaves every coordinate exact.
            copy.heightScale = static_cast<float>(height) / static_cast<float>(copy.height);
            copy.texture = createTexture(SDL_TEXTUREACCESS_STATIC, bitmap.width, copy.height);
            SDL_UpdateTexture(copy.texture.get(), &area, bitmap.pixels.data(), pitchOf(bitmap));
            if (dropsPixels && texture->canDropPixels) {
                // The caches that make such textures hold them as their own, and never read the pixels again.
                std::vector<Color>().swap(const_cast<Texture&>(*texture).bitmap.pixels);
            }
        } else {
            for (const Rect& update : std::span(texture->updates).subspan(copy.updatesSeen)) {
                const SDL_Rect area = toSdl(update);
                if (!holds(bitmap, area)) {
                    // Without the update the copy is not the texture, so the next frame makes it anew.
                    copies.erase(known);
                    throw std::logic_error(fmt::format("A texture of {} x {} pixels was updated at {}, {}, {} x {}.",
                                                       bitmap.width, bitmap.height, area.x, area.y, area.w, area.h));
                }
                SDL_UpdateTexture(copy.texture.get(), &area, &bitmap.pixels[area.y * bitmap.width + area.x],
                                  pitchOf(bitmap));
            }
        }
        copy.updatesSeen = texture->updates.size();
        return &copy;
    }

    /// The batch's texture coordinates, in its copy of a texture that is shorter than the texture will be.
    std::span<const float> scaledCoordinates(const DrawList& list, const Batch& batch, const Batch& next, float scale) {
        scaled.clear();
        for (int i = batch.firstVertex; i < next.firstVertex; ++i) {
            const Vec2 uv = list.vertices[i].uv;
            scaled.push_back(uv.x);
            scaled.push_back(uv.y * scale);
        }
        return scaled;
    }

    /// Reused from one batch to the next.
    std::vector<float> scaled;

    /// White, for plain shapes. Drawn as a texture, they take the same program as everything else, so that a
    /// software rasteriser compiles one program the fewer for the first frame: about 7 ms. Its texels are white
    /// whatever the filter, and white times a colour is that colour, so nothing drawn changes.
    TextureHandle plain;
    /// SDL's own software renderer has no programs to compile, and rounds a colour times a texel otherwise than the
    /// colour alone, so there plain shapes stay untextured.
    bool plainIsTextured = false;

    /// Null where plain shapes are drawn without a texture.
    SDL_Texture* plainTexture(SDL_BlendMode blending) {
        if (!plainIsTextured) {
            return nullptr;
        }
        if (!plain) {
            plain = createTexture(SDL_TEXTUREACCESS_STATIC, 1, 1);
            const Color white = Color::White;
            SDL_UpdateTexture(plain.get(), nullptr, &white, sizeof white);
            // One texel is as white between texels as on one, and the nearest costs the rasteriser a quarter of the
            // reads of a blend of four, for every pixel of a plain shape.
            SDL_SetTextureScaleMode(plain.get(), SDL_ScaleModeNearest);
        }
        // Each drawing takes the blend mode that its texture has when it is asked for.
        SDL_SetTextureBlendMode(plain.get(), blending);
        return plain.get();
    }

    /// Covers an area with a colour, whatever was there.
    void fill(const SDL_Rect& area, Color color) {
        SDL_Texture* white = plainTexture(SDL_BLENDMODE_NONE);
        if (!white) {
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer.get(), &area);
            return;
        }
        const auto left = static_cast<float>(area.x);
        const auto top = static_cast<float>(area.y);
        const auto right = static_cast<float>(area.x + area.w);
        const auto bottom = static_cast<float>(area.y + area.h);
        const SDL_Color paint = toSdl(color);
        const std::array<SDL_Vertex, 4> corners{SDL_Vertex{{left, top}, paint, {}}, SDL_Vertex{{right, top}, paint, {}},
                                                SDL_Vertex{{right, bottom}, paint, {}},
                                                SDL_Vertex{{left, bottom}, paint, {}}};
        constexpr std::array Indices{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), white, corners.data(), static_cast<int>(corners.size()), Indices.data(),
                           static_cast<int>(Indices.size()));
    }

    /// The last frame shown in the window, which the next one only changes. Where the back buffer is never swapped,
    /// it holds that frame itself, and no texture is kept.
    TextureHandle kept;
    /// Of the frame kept, in the texture or the back buffer; none until a frame has been drawn whole.
    SDL_Point keptSize{};
    /// Set where only the areas that changed are drawn, straight into a back buffer that is never swapped, and copied
    /// from there to the window.
    std::optional<GlxCalls> glx;
    SDL_Point shownSize{};
    std::vector<SDL_Rect> areas;
    /// Whether a large part of the window was drawn since the renderer last rested, which the rasteriser may still
    /// hold what it sorted of, or has let go of since.
    bool drewLarge = false;

    void draw(const DrawList& list, Color background) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer.get());
        drawBatches(list, Rect::between({}, {list.width, list.height}));
    }

    /// Draws what falls in `area` on what was there, from `start` on. For part of the frame, only the triangles that
    /// reach into it are sent: the rasteriser would shade and set up every triangle of a batch only to clip most of
    /// them away.
    void drawBatches(const DrawList& list, const Rect& area, DrawStart start = {}) {
        std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        const bool whole =
            area.width >= static_cast<float>(list.width) && area.height >= static_cast<float>(list.height);
        const Batch end{{}, {}, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())};
        for (std::size_t i = start.batch; i < list.batches.size(); ++i) {
            const Batch& batch = list.batches[i];
            const Batch& next = i + 1 < list.batches.size() ? list.batches[i + 1] : end;
            const Rect clipped = batch.clip.intersection(area);
            if (clipped.empty()) {
                continue;
            }
            const int from = batch.firstIndex + (i == start.batch ? start.index : 0);
            std::span<const int> indices(&list.indices[from], next.firstIndex - from);
            if (!whole) {
                indices = trianglesMeeting(list, batch, indices, clipped);
                if (indices.empty()) {
                    continue;
                }
            }
            const Vertex& first = list.vertices[batch.firstVertex];
            const float* uv = &first.uv.x;
            int uvStride = sizeof(Vertex);
            SDL_Texture* texture = nullptr;
            if (!batch.texture) {
                texture = plainTexture(SDL_BLENDMODE_BLEND);
            } else if (const Copy* copy = copyOf(batch.texture)) {
                texture = copy->texture.get();
                if (copy->heightScale != 1) {
                    uv = scaledCoordinates(list, batch, next, copy->heightScale).data();
                    uvStride = 2 * sizeof(float);
                }
            } else {
                continue;
            }
            const SDL_Rect clip = toSdl(clipped);
            SDL_RenderSetClipRect(renderer.get(), &clip);
            const auto drawRun = [&](SDL_Texture* from, std::span<const int> run) {
                SDL_RenderGeometryRaw(renderer.get(), from, &first.position.x, sizeof(Vertex),
                                      reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), uv, uvStride,
                                      next.firstVertex - batch.firstVertex, run.data(), static_cast<int>(run.size()),
                                      sizeof(int));
            };
            if (!batch.texture || !batch.texture->hasWhiteCorner || !plainIsTextured) {
                drawRun(texture, indices);
                continue;
            }
            // Shapes that share a page of glyphs show its white corner, as white as the plain texture, which is
            // sampled at the nearest texel and so costs the rasteriser a quarter of the reads for each of their
            // pixels.
            SDL_Texture* white = plainTexture(SDL_BLENDMODE_BLEND);
            const Vertex* vertices = &first;
            const auto isPlain = [&](std::size_t at) {
                return vertices[indices[at]].uv == Vec2{} && vertices[indices[at + 1]].uv == Vec2{} &&
                       vertices[indices[at + 2]].uv == Vec2{};
            };
            for (std::size_t runStart = 0; runStart < indices.size();) {
                const bool shapes = isPlain(runStart);
                std::size_t runEnd = runStart + 3;
                while (runEnd < indices.size() && isPlain(runEnd) == shapes) {
                    runEnd += 3;
                }
                drawRun(shapes ? white : texture, indices.subspan(runStart, runEnd - runStart));
                runStart = runEnd;
            }
        }
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    }

    /// The batch's triangles whose bounds reach into `area`, in their order. A triangle paints only pixels whose
    /// centres lie within its corners' bounds, so those outside leave the area as it was.
    std::span<const int> trianglesMeeting(const DrawList& list, const Batch& batch, std::span<const int> indices,
                                          const Rect& area) {
        meeting.clear();
        const Vertex* vertices = &list.vertices[batch.firstVertex];
        const float right = area.x + area.width;
        const float bottom = area.y + area.height;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec2 a = vertices[indices[i]].position;
            const Vec2 b = vertices[indices[i + 1]].position;
            const Vec2 c = vertices[indices[i + 2]].position;
            if (std::max({a.x, b.x, c.x}) > area.x && std::min({a.x, b.x, c.x}) < right &&
                std::max({a.y, b.y, c.y}) > area.y && std::min({a.y, b.y, c.y}) < bottom) {
                meeting.insert(meeting.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                               indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
            }
        }
        return meeting;
    }

    /// Reused from one batch to the next.
    std::vector<int> meeting;
    Covers covers;

    /// Brings the kept frame up to the list into the current target, drawing only what changed; false when nothing
    /// did.
    bool update(const DrawList& list, bool whole) {
        if (!whole && list.changes.empty()) {
            return false;
        }
        if (whole) {
            draw(list, list.background);
        } else {
            for (const Rect& area : list.changes) {
                // Beneath a shape that paints all of the area, neither what was there nor what the list draws first
                // can show.
                const std::optional<DrawStart> start = covers.find(list, area);
                if (!start) {
                    fill(toSdl(area), list.background);
                }
                drawBatches(list, area, start.value_or(DrawStart{}));
            }
        }
        keptSize = {list.width, list.height};
        return true;
    }

    bool keeps(const DrawList& list) const { return keptSize.x == list.width && keptSize.y == list.height; }

    /// Keeps the frame in a texture, and shows it whole in the window with a swap, which may wait for the display.
    void presentKept(const DrawList& list) {
        bool whole = list.allChanged;
        if (!kept || !keeps(list)) {
            kept = createTexture(SDL_TEXTUREACCESS_TARGET, list.width, list.height);
            SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
            // It is shown pixel for pixel, which the nearest texel does at less cost than a blend of four.
            SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
            whole = true;
        }
        SDL_SetRenderTarget(renderer.get(), kept.get());
        const bool drawn = update(list, whole);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        if (drawn) {
            SDL_RenderCopy(renderer.get(), kept.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer.get());
        }
    }

    /// The window's size as X has it now, which may be ahead of what SDL last told of; none where that cannot be asked.
    std::optional<SDL_Point> sizeInX() const {
#if defined(SDL_VIDEO_DRIVER_X11)
        SDL_SysWMinfo info{};
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window.get(), &info) || info.subsystem != SDL_SYSWM_X11) {
            return std::nullopt;
        }
        // SDL has loaded the library already.
        static void* const library = SDL_LoadObject("libX11.so.6");
        using GetGeometry =
            int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
        static const auto getGeometry =
            library ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(library, "XGetGeometry")) : nullptr;
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (!getGeometry || !getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                                         &border, &depth)) {
            return std::nullopt;
        }
        return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
#else
        return std::nullopt;
#endif
    }

    /// Where a swap costs a copy of the whole frame by the processor anyway, the areas that changed are drawn straight
    /// into the back buffer, which is then never swapped and so keeps the frame, and copied from there to the window.
    void presentInParts(const DrawList& list) {
        SDL_Point output{};
        SDL_GetRendererOutputSize(renderer.get(), &output.x, &output.y);
        const bool resized = output.x != shownSize.x || output.y != shownSize.y;
        if (resized) {
            // The back buffer takes the window's new size only at a swap, after which it holds nothing to keep.
            SDL_RenderPresent(renderer.get());
            keptSize = {};
        }
        shownSize = output;
        const bool whole = list.allChanged || !keeps(list) || output.x != list.width || output.y != list.height;
        if (!update(list, whole)) {
            return;
        }
        areas.clear();
        if (whole) {
            areas.push_back({0, 0, output.x, output.y});
        } else {
            for (const Rect& area : list.changes) {
                areas.push_back(toSdl(area));
            }
        }
        double drawn = 0;
        for (const SDL_Rect& area : areas) {
            drawn += static_cast<double>(area.w) * area.h;
        }
        drewLarge = drewLarge || drawn * LargeDrawingShare >= static_cast<double>(output.x) * output.y;
        SDL_RenderFlush(renderer.get());
        if (const std::optional<SDL_Point> now = sizeInX(); now && (now->x != output.x || now->y != output.y)) {
            // The window took another size while the frame was drawn, before SDL told of it, and the back buffer may
            // have taken it too: a copy counted for the size SDL gave could reach outside it, which X refuses by
            // ending the process. A swap shows what was drawn, and the next frame is drawn whole.
            SDL_RenderPresent(renderer.get());
            keptSize = {};
            return;
        }
        // SDL has made its context current to draw; the copy flushes what is left of its drawing.
        void* display = glx->currentDisplay();
        const unsigned long drawable = glx->currentDrawable();
        for (const SDL_Rect& area : areas) {
            // Counted from the bottom left.
            glx->copySubBuffer(display, drawable, area.x, output.y - area.y - area.h, area.w, area.h);
        }
    }
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {
    Device& device = *device_;
    // The program that asked for a picture keeps its own handling of Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (device.video.emplace(SDL_INIT_VIDEO)) {
        device.window.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (device.window) {
        device.renderer.reset(SDL_CreateRenderer(device.window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!device.renderer) {
        device.softwareTarget.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, BitmapFormat));
        device.renderer.reset(SDL_CreateSoftwareRenderer(device.softwareTarget.get()));
    }
    if (!device.renderer) {
        throwSdlError("Cannot start a renderer");
    }
    device.plainIsTextured = !drawsInSoftware(device.renderer.get());
}

Renderer::Renderer(const std::string& windowTitle, const std::function<void()>& onDisplayOpen)
    : device_(std::make_unique<Device>()) {
    Device& device = *device_;
    SDL_SetHint(SDL_HINT_APP_NAME, windowTitle.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    quietDisplayLibrary();
    chooseRasteriserThreads();
    if (!device.video.emplace(SDL_INIT_VIDEO) || fellBackOnNoDisplay()) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    if (onDisplayOpen) {
        onDisplayOpen();
    }
    const SDL_Point size = firstWindowSize();
    device.window.reset(SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!device.window) {
        throwSdlError("Cannot open a window");
    }
    device.dropsPixels = true;
    device.renderer.reset(
        SDL_CreateRenderer(device.window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!device.renderer) {
        throwSdlError("Cannot start a renderer");
    }
    // Set once the renderer is made: a renderer that needs another kind of window makes the window again, and the
    // window made first takes its size limits with it, so the window manager would never hear of them.
    SDL_SetWindowMinimumSize(device.window.get(), MinWindowWidth, MinWindowHeight);
    device.plainIsTextured = !drawsInSoftware(device.renderer.get());
    device.glx = partialShowing(device.renderer.get());
    // Made with the renderer, the back buffer has the window's size until that changes.
    SDL_GetRendererOutputSize(device.renderer.get(), &device.shownSize.x, &device.shownSize.y);
}

Renderer::~Renderer() = default;

Bitmap Renderer::render(const DrawList& list) {
    Bitmap bitmap(list.width, list.height);
    if (bitmap.empty()) {
        return bitmap;
    }
    SDL_Renderer* renderer = device_->renderer.get();
    const TextureHandle target = device_->createTexture(SDL_TEXTUREACCESS_TARGET, list.width, list.height);
    SDL_SetRenderTarget(renderer, target.get());
    // Blending leaves colours multiplied by their alpha, so the background has to start out that way.
    Color background = lerp(Color::Black, list.background, list.background.a / 255.0F);
    background.a = list.background.a;
    device_->draw(list, background);
    const int status = SDL_RenderReadPixels(renderer, nullptr, BitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0) {
        throwSdlError("Cannot read a picture back");
    }
    if (background.a != 255) {
        bitmap.unpremultiply();
    }
    return bitmap;
}

void Renderer::present(const DrawList& list) {
    if (device_->glx) {
        device_->presentInParts(list);
    } else {
        device_->presentKept(list);
    }
}

Bitmap Renderer::keptFrame() const {
    Bitmap bitmap(device_->keptSize.x, device_->keptSize.y);
    if (bitmap.empty()) {
        return bitmap;
    }
    SDL_Renderer* renderer = device_->renderer.get();
    // Without a texture, the frame is kept in the back buffer, which is read when no texture is the target.
    SDL_SetRenderTarget(renderer, device_->kept.get());
    const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    const int status = SDL_RenderReadPixels(renderer, &area, BitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0) {
        throwSdlError("Cannot read the frame back");
    }
    return bitmap;
}

Bitmap Renderer::shownFrame() const {
    Bitmap bitmap(device_->keptSize.x, device_->keptSize.y);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (bitmap.empty() || !SDL_GetWindowWMInfo(device_->window.get(), &info) || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    // SDL has loaded the library already.
    static void* const library = SDL_LoadObject("libX11.so.6");
    using GetImage = XImage* (*)(Display*, Window, int, int, unsigned, unsigned, unsigned long, int);
    const auto getImage = library ? reinterpret_cast<GetImage>(SDL_LoadFunction(library, "XGetImage")) : nullptr;
    XImage* image = getImage ? getImage(info.info.x11.display, info.info.x11.window, 0, 0, bitmap.width, bitmap.height,
                                        AllPlanes, ZPixmap)
                             : nullptr;
    if (!image) {
        return {};
    }
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const unsigned long pixel = image->f.get_pixel(image, x, y);
            bitmap.pixels[y * bitmap.width + x] =
                Color{channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                      channel(pixel, image->blue_mask), 255};
        }
    }
    image->f.destroy_image(image);
    return bitmap;
#else
    return {};
#endif
}

void Renderer::forgetTextures() {
    device_->copies.clear();
    device_->plain.reset();
    forgetFrame();
}

/// The rasteriser sorts each frame's triangles into the window's tiles, and keeps what it sorted, several megabytes for
/// a frame drawn whole, until it starts on the next frame. A triangle whose corners meet covers no pixel, but starts
/// the next one, and so lets the last go. It takes the program and the state that every frame draws with, so nothing
/// new is compiled.
bool Renderer::rest() {
    Device& device = *device_;
    if (!device.glx || !device.drewLarge) {
        return false;
    }
    device.drewLarge = false;
    const SDL_Vertex point{{0, 0}, {0, 0, 0, 0}, {0, 0}};
    const std::array<SDL_Vertex, 3> corners{point, point, point};
    SDL_RenderGeometry(device.renderer.get(), device.plainTexture(SDL_BLENDMODE_BLEND), corners.data(),
                       static_cast<int>(corners.size()), nullptr, 0);
    SDL_RenderFlush(device.renderer.get());
    return true;
}

void Renderer::forgetFrame() {
    device_->kept.reset();
    device_->keptSize = {};
}

SDL_Window* Renderer::window() const {
    return device_->window.get();
}

void Renderer::showWindow(Vec2 size) {
    SDL_SetWindowSize(device_->window.get(), static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_ShowWindow(device_->window.get());
    SDL_PumpEvents();
}

Vec2 Renderer::pixelSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(device_->renderer.get(), &size.x, &size.y);
    return {size.x, size.y};
}

}  // namespace pellow
