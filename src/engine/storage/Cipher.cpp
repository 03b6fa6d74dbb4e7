/*
 * Seals text under a key hashed from a password, and opens it again. Encrypt puts room for the
 * nonce and the tag before the plain text, draws the nonce, has Transform encrypt in place and
 * writes the whole as Base64 behind the header. Decrypt takes the same steps backwards and returns
 * nothing if one of them fails.
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// The text is kHeader, then the Base64 of the nonce, the tag and the cipher text.
constexpr std::string_view kHeader = "aes-gcm:";
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kPrefixSize = kNonceSize + kTagSize;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* MutableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters: 28 bytes give (28 + 2) / 3 * 4 = 40. EVP_EncodeBlock
    // also writes a closing null, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(MutableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(MutableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // EVP_DecodeBlock counts padding as bytes: 40 characters ending in "==" give 30, less 2 is 28.
    // It returns -1 for malformed text, which is below even a padding of 0.
    if (size < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

/// Encrypts or decrypts, in place, what follows the nonce and the tag, and writes or checks the tag.
bool Transform(std::string& sealed, std::string_view password, bool encrypt) {
    // A plain hash is enough: the password ships with the game, so stretching it would protect nothing.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
    SHA256(Bytes(password), password.size(), key.data());

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    unsigned char* nonce = MutableBytes(sealed);
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* body = tag + kTagSize;
    int written = 0;
    // The order matters: decryption needs the expected tag before the final call, which checks it,
    // while encryption has a tag to read only after that call. The nonce size is GCM's default in
    // OpenSSL, so it isn't set. On failure the body may already be overwritten and must be
    // discarded.
    return context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), nonce, encrypt) == 1 &&
           EVP_CipherUpdate(context, body, &written, body, static_cast<int>(sealed.size() - kPrefixSize)) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(context, body + written, &written) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view password) {
    std::string sealed(kPrefixSize, '\0');
    sealed += plain;
    // The same password gives the same key, and GCM breaks down if a nonce repeats under one key,
    // so each call draws a new one.
    if (RAND_bytes(MutableBytes(sealed), kNonceSize) != 1 || !Transform(sealed, password, true)) {
        throw StorageError("the system's AES encryption is not available");
    }
    return std::string(kHeader) + ToBase64(sealed);
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view password) {
    if (!encrypted.starts_with(kHeader)) return std::nullopt;
    auto sealed = FromBase64(encrypted.substr(kHeader.size()));
    // The length must be checked before Transform, whose unsigned subtraction would wrap. Exactly
    // 28 bytes is valid and holds an empty text.
    if (!sealed || sealed->size() < kPrefixSize || !Transform(*sealed, password, false)) return std::nullopt;
    return sealed->substr(kPrefixSize);
}

}  // namespace engine
