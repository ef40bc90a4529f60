#include "platform/local/LocalSites.h"

#include <fmt/format.h>
#include <zlib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>

#include "base/Clock.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "platform/local/Address.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

HttpResponse ok(std::string contentType, std::string body) {
    return {200, "OK", {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpResponse okJson(const Json& json) {
    return ok("application/json", jsonText(json));
}

HttpResponse notFound() {
    return {404, "Not Found"};
}

std::uint32_t checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

HttpResponse worldTime() {
    const DateTime now = Clock::instance().trueUtcNow();
    const std::string text = now.format("yyyy-MM-dd'T'HH:mm:ss.ffffff") + "+00:00";
    return okJson({{"abbreviation", "UTC"},
                   {"datetime", text},
                   {"day_of_week", static_cast<int>(now.dayOfWeek())},
                   {"day_of_year", now.dayOfYear()},
                   {"timezone", "UTC"},
                   {"unixtime", (now - DateTime::unixEpoch()).count() / TicksPerSecond},
                   {"utc_datetime", text},
                   {"utc_offset", "+00:00"},
                   {"week_number", now.isoWeek()}});
}

HttpResponse probe(const Address& address) {
    return address.path == "/generate_204" ? HttpResponse{204, "No Content"} : ok("text/html", "Success");
}

/// "DE" for the locale "de_DE.UTF-8"; empty when the locale names none.
std::string localeTerritory() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (const auto mark = locale.find('_'); mark != std::string_view::npos) {
            return std::string(locale.substr(mark + 1, 2));
        }
    }
    return "";
}

HttpResponse location(const LocalContext& context) {
    std::string country = context.settings.text("location.country");
    if (country.empty()) {
        const Json names = parseJson(readFile(context.options.packageDir / "config/territories.json").value_or("{}"));
        country = names.value(localeTerritory(), "United States");
    }
    return okJson(
        {{"status", "success"}, {"country", country}, {"regionName", context.settings.text("location.region")}});
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(data.size()) + type + data + bigEndian(checksum(type + data));
}

/// `rows` holds, for each row, a zero byte and then red, green and blue for each pixel.
std::string squarePng(int size, const std::string& rows) {
    uLongf length = compressBound(rows.size());
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(length);
    const std::string eightBitRgb{8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(size) + bigEndian(size) + eightBitRgb) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

/// A white head and shoulders on a colour that the account's id decides.
HttpResponse portrait(const Address& address) {
    constexpr int Size = 128;
    constexpr std::array Grounds = {0xE5534B, 0xF08C2E, 0x3FB06B, 0x22A7B8, 0x3F7FE0, 0x8C62DB, 0xDB5CA4};
    if (!address.path.ends_with("/picture")) {
        return notFound();
    }
    const Color ground = Color::hex(Grounds[checksum(address.path) % Grounds.size()]);
    std::string rows;
    for (int y = 0; y < Size; ++y) {
        rows += '\0';
        for (int x = 0; x < Size; ++x) {
            const float intoHead = 24 - (Vec2(x, y) - Vec2(64, 48)).length();
            const float intoShoulders = 46 - (Vec2(x, y) - Vec2(64, 126)).length();
            const Color pixel = lerp(ground, Color::White, std::max(intoHead, intoShoulders));
            rows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)};
        }
    }
    return ok("image/png", squarePng(Size, rows));
}

/// The services folder may be shared, and an object there as large as anyone likes: no more is read than an answer
/// may hold.
std::optional<std::string> readObject(const LocalContext& context, std::string_view name) {
    const std::size_t maxBytes = HttpRequest{}.maxBytes;
    if (const auto file = safeJoin(context.servicesDir / "filestore", name);
        file && !passesLink(context.servicesDir, *file)) {
        if (auto bytes = readPlainFile(*file, maxBytes)) {
            return bytes;
        }
    }
    const auto file = safeJoin(context.options.packageDir / "filestore", name);
    return file ? readFile(*file, maxBytes) : std::nullopt;
}

/// An object's address gives its description, which holds the token that its content is asked for with.
HttpResponse fileStore(const LocalContext& context, const Address& address) {
    constexpr std::string_view Base = "/o/";
    if (!context.cloudError().empty()) {
        return {503, "Service Unavailable"};
    }
    const std::string name = address.path.starts_with(Base) ? address.path.substr(Base.size()) : "";
    auto bytes = readObject(context, name);
    if (!bytes) {
        return notFound();
    }
    const std::string token = fmt::format("{:08x}", checksum(*bytes));
    if (address.query.empty()) {
        return okJson({{"name", name}, {"size", std::to_string(bytes->size())}, {"downloadTokens", token}});
    }
    if (address.query != "alt=media&token=" + token) {
        return {403, "Forbidden"};
    }
    return ok("application/octet-stream", std::move(*bytes));
}

HttpResponse route(const LocalContext& context, const Address& address) {
    if (address.host == "time.pellow.invalid") {
        return worldTime();
    }
    if (address.host == "probe.pellow.invalid") {
        return probe(address);
    }
    if (address.host == "location.pellow.invalid") {
        return location(context);
    }
    if (address.host == "pictures.pellow.invalid") {
        return portrait(address);
    }
    if (address.host == "files.pellow.invalid") {
        return fileStore(context, address);
    }
    return {.message = "Couldn't resolve host name"};
}

}  // namespace

HttpResponse answerInProcess(const LocalContext& context, const Address& address) {
    try {
        HttpResponse response = route(context, address);
        if (response.received()) {
            response.headers.emplace_back("Date",
                                          Clock::instance().trueUtcNow().format("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
        }
        return response;
    } catch (const std::exception&) {
        return {500, "Internal Server Error"};
    }
}

}  // namespace pellow::platform
