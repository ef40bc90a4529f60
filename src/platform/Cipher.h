#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pellow::platform {

/// Encrypts short texts so that equal texts stay equal and can be looked up.
///
/// The text's UTF-16 little-endian bytes go through AES-256 in CBC mode with PKCS#7 padding. Key and IV are the first
/// 32 and the next 16 bytes of PBKDF2 (HMAC-SHA1, 1,000 rounds), which takes a millisecond: keep the object.
class Cipher {
public:
    /// Throws std::runtime_error when the encryption library is missing.
    Cipher(std::string_view password, std::string_view salt);

    /// In Base64.
    std::string encrypt(std::string_view text) const;
    /// Nothing when `base64` did not come from `encrypt`.
    std::optional<std::string> decrypt(std::string_view base64) const;

private:
    std::optional<std::string> transform(std::string_view bytes, bool encrypting) const;

    std::array<unsigned char, 48> keyAndIv_{};
};

}  // namespace pellow::platform
