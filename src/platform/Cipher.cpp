#include "platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/Strings.h"

namespace pellow::platform {

namespace {

constexpr int Rounds = 1000;
constexpr std::size_t KeyLength = 32;
constexpr std::size_t BlockLength = 16;

constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t SurrogateBits = 0x3FF;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toUtf16(std::string_view text) {
    std::string bytes;
    const auto append = [&](char32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    };
    for (const char32_t c : decodeUtf8(text)) {
        if (c < FirstPaired) {
            append(c);
        } else {
            append(HighSurrogate + ((c - FirstPaired) >> 10));
            append(LowSurrogate + (c & SurrogateBits));
        }
    }
    return bytes;
}

std::string fromUtf16(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = bytesOf(bytes)[i] | bytesOf(bytes)[i + 1] << 8;
        if ((unit & ~SurrogateBits) == LowSurrogate && !text.empty() &&
            (text.back() & ~SurrogateBits) == HighSurrogate) {
            text.back() = FirstPaired + ((text.back() & SurrogateBits) << 10 | (unit & SurrogateBits));
        } else {
            text += unit;
        }
    }
    return encodeUtf8(text);
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") + text.ends_with('=');
    if (length < padding) {
        return std::nullopt;
    }
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt) {
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                                static_cast<int>(salt.size()), Rounds, static_cast<int>(keyAndIv_.size()),
                                keyAndIv_.data())) {
        throw std::runtime_error("The encryption key could not be derived");
    }
}

std::string Cipher::encrypt(std::string_view text) const {
    return toBase64(transform(toUtf16(text), true).value());
}

std::optional<std::string> Cipher::decrypt(std::string_view base64) const {
    const auto encrypted = fromBase64(base64);
    const auto clear = encrypted ? transform(*encrypted, false) : std::nullopt;
    if (!clear || clear->size() % 2 != 0) {
        return std::nullopt;
    }
    return fromUtf16(*clear);
}

std::optional<std::string> Cipher::transform(std::string_view bytes, bool encrypting) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + BlockLength, '\0');
    int length = 0;
    int lastLength = 0;
    const bool ok = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndIv_.data(),
                                      keyAndIv_.data() + KeyLength, encrypting) &&
                    EVP_CipherUpdate(context.get(), writableBytesOf(result), &length, bytesOf(bytes),
                                     static_cast<int>(bytes.size())) &&
                    EVP_CipherFinal_ex(context.get(), writableBytesOf(result) + length, &lastLength);
    if (!ok) {
        return std::nullopt;
    }
    result.resize(length + lastLength);
    return result;
}

}  // namespace pellow::platform
