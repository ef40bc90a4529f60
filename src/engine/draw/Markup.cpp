/*
 * Turns text into characters paired one to one with styles, so that the two lists keep equal
 * length. Plain text gets default styles throughout. For rich text, a scan passes what stands
 * between "<" and the next ">" to a stack of open tags. If the stack takes it, the brackets vanish
 * and the style in force changes; if not, the "<" is kept as a character and reading goes on right
 * behind it.
 */
#include "engine/draw/Markup.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace pellow {
namespace {

/// The style in force while reading rich text. Closing a tag brings back what held before it was opened.
class TagStack {
public:
    explicit TagStack(float size) : size_(size) {}

    /// Takes what stands between the brackets; false when that is no tag.
    bool apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return close(tag.substr(1));
        }
        const std::size_t equals = tag.find('=');
        const std::string name(tag.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? "" : replaceAll(tag.substr(equals + 1), "\"", "");
        // Tried before it is stored: a name or value that is refused leaves the style as it was,
        // since the branches write after their value has parsed.
        if (!applyTo(style_, name, value)) {
            return false;
        }
        open_.push_back({name, value});
        return true;
    }

    const CharStyle& style() const { return style_; }

private:
    struct Tag {
        std::string name;
        std::string value;
    };

    bool close(std::string_view name) {
        // Searches from the innermost tag outwards, but tags need not close in order: "</b>" after
        // "<b><size=50%>" removes the b and leaves the size open.
        const auto tag = std::ranges::find(open_.rbegin(), open_.rend(), name, &Tag::name);
        if (tag == open_.rend()) {
            return false;
        }
        open_.erase(std::prev(tag.base()));
        // No earlier values are stored, so the tags still open are replayed from the default,
        // oldest first. After "<size=50%><size=200%></size>" the scale is 0.5 again.
        style_ = {};
        for (const Tag& other : open_) {
            applyTo(style_, other.name, other.value);
        }
        return true;
    }

    bool applyTo(CharStyle& style, const std::string& name, const std::string& value) const {
        if (name == "b") {
            style.bold = true;
        } else if (name == "nobr") {
            style.noBreak = true;
        } else if (const auto color = name == "color" ? Color::parse(value) : std::nullopt) {
            style.color = color;
            // A colour brings its own alpha, so an alpha tag counts over it only when opened
            // later.
            style.alpha = color->a;
        } else if (const auto clear = name == "alpha" ? parseAlpha(value) : std::nullopt) {
            style.alpha = clear->a;
        } else if (const auto indent = name == "indent" ? parseFloat(value) : std::nullopt) {
            style.indent = *indent;
        } else if (const auto scale = name == "size" ? parseScale(value) : std::nullopt) {
            style.scale = *scale;
        } else {
            return false;
        }
        return true;
    }

    static std::optional<Color> parseAlpha(const std::string& value) {
        return value.starts_with('#') ? Color::parse("#000000" + value.substr(1)) : std::nullopt;
    }

    /// A size is given in units or as a percentage.
    std::optional<float> parseScale(std::string_view value) const {
        const bool percent = value.ends_with('%');
        const auto number = parseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
        // With a text size of 20, "30" gives 1.5 and "50%" gives 0.5. A missing number compares as
        // less than zero, so it is refused along with zero and negative sizes.
        return number > 0.0F ? std::optional(*number / (percent ? 100 : size_)) : std::nullopt;
    }

    float size_;
    CharStyle style_;
    std::vector<Tag> open_;
};

}  // namespace

StyledText StyledText::plain(std::string_view text) {
    StyledText styled{decodeUtf8(text)};
    styled.styles.resize(styled.characters.size());
    return styled;
}

StyledText StyledText::rich(std::string_view text, float size) {
    const std::u32string source = decodeUtf8(text);
    StyledText styled;
    TagStack tags(size);
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::size_t end = source[i] == U'<' ? source.find(U'>', i) : std::u32string::npos;
        if (end != std::u32string::npos && tags.apply(encodeUtf8(source.substr(i + 1, end - i - 1)))) {
            i = end;
        } else {
            styled.characters.push_back(source[i]);
            styled.styles.push_back(tags.style());
        }
    }
    return styled;
}

}  // namespace pellow
