#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Encrypts with AES-256-GCM under a fresh nonce. The result is printable ASCII.
std::string Encrypt(std::string_view plain, std::string_view password);

/// What Encrypt was given, or nothing when the text was cut, altered, never encrypted or has another password.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view password);

}  // namespace engine
