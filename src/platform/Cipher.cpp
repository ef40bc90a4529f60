/*
 * Turns UTF-8 text into Base64 ciphertext and back with OpenSSL functions looked up at run time.
 * Encrypting runs toUtf16, transform and toBase64; decrypting undoes these steps in reverse order
 * and gives nothing once a step rejects its input. The constructor derives the key bytes that
 * transform reads later, and nothing changes them afterwards. The OpenSSL functions are reached
 * through crypto(), so constructing, encrypting and decrypting can each throw when the library is
 * unusable.
 */
#include "platform/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/Library.h"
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

/// libcrypto's functions. The library is opened when the first cipher is made, not before the game starts.
struct CryptoLibrary {
    // decltype takes the signature from OpenSSL's header without referring to the function itself,
    // so nothing has to be linked. A further function needs both a field here and an entry in the
    // constructor's list.
    decltype(&PKCS5_PBKDF2_HMAC_SHA1) deriveKey = nullptr;
    decltype(&EVP_aes_256_cbc) aes256Cbc = nullptr;
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_CipherInit_ex) cipherInit = nullptr;
    decltype(&EVP_CipherUpdate) cipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) cipherFinal = nullptr;
    decltype(&EVP_EncodeBlock) encodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) decodeBlock = nullptr;
    /// Why the library or one of its functions is missing; empty when all are there.
    std::string error;

    /// It stays loaded.
    CryptoLibrary() {
        error = openLibrary("libcrypto.so.3", {{"PKCS5_PBKDF2_HMAC_SHA1", deriveKey},
                                               {"EVP_aes_256_cbc", aes256Cbc},
                                               {"EVP_CIPHER_CTX_new", newContext},
                                               {"EVP_CIPHER_CTX_free", freeContext},
                                               {"EVP_CipherInit_ex", cipherInit},
                                               {"EVP_CipherUpdate", cipherUpdate},
                                               {"EVP_CipherFinal_ex", cipherFinal},
                                               {"EVP_EncodeBlock", encodeBlock},
                                               {"EVP_DecodeBlock", decodeBlock}});
    }
};

/// Throws when the library cannot be used.
const CryptoLibrary& crypto() {
    return usableLibraryTable<CryptoLibrary>("Nothing can be encrypted without the encryption library: ");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Writes the low byte of each unit first. U+1F600 less 0x10000 is 0xF600; its upper ten bits,
// 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00, so the bytes are 3D D8 00 DE.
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
            // 0x10000 has none of the lowest ten bits set, so they can be taken from c without the
            // subtraction.
            append(LowSurrogate + (c & SurrogateBits));
        }
    }
    return bytes;
}

std::string fromUtf16(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = bytesOf(bytes)[i] | bytesOf(bytes)[i + 1] << 8;
        // A low unit right after a high one completes a pair: 0xD83D and 0xDE00 become 0x10000 +
        // 0xF600. The joined value is at least 0x10000, so it cannot be taken for a high unit
        // again. An unpaired unit is passed on as it is.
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
    // Three bytes make four characters, rounded up, and EVP_EncodeBlock also writes a closing NUL:
    // 16 bytes need 24 + 1. It returns 24, so the resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(crypto().encodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = crypto().decodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // "==" passes both tests and counts 2. EVP_DecodeBlock includes padding in its length as zero
    // bytes: "QQ==" gives 3, and taking off 2 leaves the single byte "A".
    const int padding = text.ends_with("==") + text.ends_with('=');
    // Malformed Base64 gives -1, which is below every padding count, so the resize never gets a
    // negative size.
    if (length < padding) {
        return std::nullopt;
    }
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt) {
    // One derivation fills the whole array; transform splits it at KeyLength into key and IV.
    if (!crypto().deriveKey(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                            static_cast<int>(salt.size()), Rounds, static_cast<int>(keyAndIv_.size()),
                            keyAndIv_.data())) {
        throw std::runtime_error("The encryption key could not be derived");
    }
}

std::string Cipher::encrypt(std::string_view text) const {
    // If a cipher step fails, value() throws std::bad_optional_access.
    return toBase64(transform(toUtf16(text), true).value());
}

std::optional<std::string> Cipher::decrypt(std::string_view base64) const {
    const auto encrypted = fromBase64(base64);
    const auto clear = encrypted ? transform(*encrypted, false) : std::nullopt;
    // UTF-16 units take two bytes each, so an odd count cannot be text.
    if (!clear || clear->size() % 2 != 0) {
        return std::nullopt;
    }
    return fromUtf16(*clear);
}

std::optional<std::string> Cipher::transform(std::string_view bytes, bool encrypting) const {
    const CryptoLibrary& library = crypto();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(library.newContext(),
                                                                                  library.freeContext);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32. One spare block covers this
    // in both directions.
    std::string result(bytes.size() + BlockLength, '\0');
    int length = 0;
    int lastLength = 0;
    // The order matters: cipherUpdate sets the length at which cipherFinal goes on writing. When
    // decrypting, cipherFinal fails on wrong padding or an incomplete last block.
    const bool ok = context &&
                    library.cipherInit(context.get(), library.aes256Cbc(), nullptr, keyAndIv_.data(),
                                       keyAndIv_.data() + KeyLength, encrypting) &&
                    library.cipherUpdate(context.get(), writableBytesOf(result), &length, bytesOf(bytes),
                                         static_cast<int>(bytes.size())) &&
                    library.cipherFinal(context.get(), writableBytesOf(result) + length, &lastLength);
    if (!ok) {
        return std::nullopt;
    }
    result.resize(length + lastLength);
    return result;
}

}  // namespace pellow::platform
