/*
 * Writes an SVG text with a fixed-size slot for each level, ten slots to a row. contactSheet sizes
 * the picture and adds the slots in order; drawSlot places a caption and a scaled group, which
 * drawBoard fills in units of one cell. SVG paints in document order, so the order in which shapes
 * are appended decides what covers what.
 */
#include "content/levels/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/levels/Campaign.h"

namespace pellow::content {
namespace {

constexpr int SlotWidth = 190;
constexpr int SlotHeight = 230;
constexpr int Margin = 8;
constexpr int CaptionHeight = 20;

// A route's index picks its colour, so a level may have at most MaxLines routes. Were MaxLines
// above the 19 colours here, the rest would be null pointers.
constexpr const char* Palette[Blueprint::MaxLines] = {
    "#0095ff", "#04fc08", "#ae5bff", "#ff0000", "#ffff00", "#ff7d00", "#40ffff", "#ff007e", "#ffffff", "#ff00ff",
    "#c8915f", "#fff195", "#804000", "#008889", "#038200", "#0024ff", "#eeb3c5", "#2fe9a5", "#880e4f"};

/// In units of one cell, with row 0 at the bottom and cell centres on whole numbers.
std::string drawBoard(const Blueprint& level) {
    std::string svg;
    const std::vector<int> bridges = level.bridgeTiles();
    for (int tile = 0; tile < level.tileCount(); ++tile) {
        // The binary search needs bridgeTiles in ascending order. Rows are negated because y grows
        // downwards in SVG.
        svg += fmt::format(R"(<rect x="{}" y="{}" width="0.94" height="0.94" fill="{}"/>)", level.col(tile) - 0.47,
                           -level.row(tile) - 0.47, std::ranges::binary_search(bridges, tile) ? "#a9b0e8" : "#20233a");
    }
    for (std::size_t line = 0; line < level.routes.size(); ++line) {
        const Route& route = level.routes[line];
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="0.2" points=")", Palette[line]);
        for (const int tile : route) {
            svg += fmt::format("{},{} ", level.col(tile), -level.row(tile));
        }
        svg += R"("/>)";
        for (const int tile : {route.front(), route.back()}) {
            svg += fmt::format(R"(<circle cx="{}" cy="{}" r="0.35" fill="{}"/>)", level.col(tile), -level.row(tile),
                               Palette[line]);
        }
    }
    // Comes last so that this disc of radius 0.4 hides the coloured route ends of radius 0.35.
    for (const int tile : level.multiDotTiles()) {
        svg += fmt::format(R"(<circle cx="{}" cy="{}" r="0.4" fill="black" stroke="white" stroke-width="0.16"/>)",
                           level.col(tile), -level.row(tile));
    }
    return svg;
}

std::string drawSlot(const ListedLevel& level, int slot) {
    const Blueprint& board = level.blueprint;
    const int left = slot % WaveLength * SlotWidth + Margin;
    const int top = slot / WaveLength * SlotHeight + CaptionHeight;
    // The largest whole number of pixels that fits both ways: a 5 by 5 board gets min(174 / 5, 202
    // / 5) = 34.
    const int cell =
        std::min((SlotWidth - 2 * Margin) / board.width, (SlotHeight - CaptionHeight - Margin) / board.height);
    // The group's origin is the centre of the bottom left cell, hence the half cells.
    return fmt::format(R"(<text x="{}" y="{}">{}: difficulty {}</text>)", left, top - 4, level.levelNo,
                       level.difficulty) +
           fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", left + cell * 0.5,
                       top + cell * (board.height - 0.5), cell, drawBoard(board));
}

}  // namespace

std::string contactSheet(std::span<const ListedLevel> levels) {
    const int count = static_cast<int>(levels.size());
    // Rows are rounded up: 23 levels give (23 + 9) / 10 = 3 rows.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" fill="white" font-family="sans-serif" font-size="13">)"
        R"(<rect width="{0}" height="{1}" fill="black"/>)",
        WaveLength * SlotWidth, (count + WaveLength - 1) / WaveLength * SlotHeight);
    for (int slot = 0; slot < count; ++slot) {
        svg += drawSlot(levels[slot], slot) + "\n";
    }
    return svg + "</svg>\n";
}

}  // namespace pellow::content
