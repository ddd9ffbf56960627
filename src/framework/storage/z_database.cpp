/*
 * Keeps typed values in the engine's stored settings, either plain or enciphered. Enciphered
 * values are first made into text, then pass through the one cipher that `Crypt` holds. A vector
 * takes one entry for each component under prefixed keys, and a texture is a PNG in Base64 with
 * its size beside it. Each write ends in `Prefs::Save`. Nothing stored tells the plain form from
 * the enciphered one, so a key must be read by the counterpart of the method that wrote it.
 */
#include "framework/storage/z_database.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/storage/prefs.h"
#include "framework/basic/picture/texture_custom.h"
#include "framework/storage/base64.h"
#include "framework/storage/storage_secrets.h"

using engine::Prefs;

namespace {

constexpr std::string_view STR_PrefixFormat = "{0}{1}";
// Stored keys depend on these prefixes: the second component of "pos" lies under "V2_pos".
constexpr std::string_view PrefixV1 = "V1_";
constexpr std::string_view PrefixV2 = "V2_";
constexpr std::string_view PrefixV3 = "V3_";
constexpr std::string_view PrefixV4 = "V4_";
constexpr std::string_view PrefixT2DHeight = "T2DH_";
constexpr std::string_view PrefixT2DWidth = "T2DW_";

std::string Prefixed(std::string_view prefix, ZDatabase::Key key) {
    return fmt::format(STR_PrefixFormat, prefix, key);
}

// `axis` counts from 0 and must stay below 4, the number of prefixes.
std::string ComponentKey(int axis, ZDatabase::Key key) {
    constexpr std::string_view kPrefixes[] = {PrefixV1, PrefixV2, PrefixV3, PrefixV4};
    return Prefixed(kPrefixes[axis], key);
}

// Up to seven significant digits without trailing zeros: 0.1f becomes "0.1".
std::string FloatText(float value) {
    return fmt::format("{:.7G}", value);
}

template <class Number>
Number Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12abc" stops at the "a" and throws, as do an empty
    // text and a value out of range.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The stored value is not a number of that kind");
    return number;
}

/// One save for all the components: a crash must not leave half of a vector.
template <class Vector>
void WriteVector(ZDatabase::Key key, Vector value) {
    for (int axis = 0; axis < Vector::length(); ++axis)
        Prefs::SetFloat(ComponentKey(axis, key), value[axis]);
    Prefs::Save();
}

template <class Vector>
bool HasVector(ZDatabase::Key key) {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (!Prefs::Has(ComponentKey(axis, key)))
            return false;
    }
    return true;
}

template <class Vector>
Vector ReadVector(ZDatabase::Key key, const auto& readComponent) {
    Vector vector(0);
    // One missing component makes the whole vector zero, rather than a mix of stored and default
    // values. Where only two components are stored, reading three gives zero.
    if (HasVector<Vector>(key)) {
        for (int axis = 0; axis < Vector::length(); ++axis)
            vector[axis] = readComponent(ComponentKey(axis, key), 0);
    }
    return vector;
}

}  // namespace

std::string ZDatabase::DBKeyStr() {
    return StorageSecrets::KeyText();
}

void ZDatabase::ChangeDBKey(const Bytes& newKey) {
    // This comes before `emplace`, so a short key leaves the present cipher in place. Values
    // already stored are not enciphered anew under the new key.
    if (newKey.size() < Aes::kKeyBytes)
        throw std::invalid_argument("Database key must be at least 32 bytes");
    crypt.emplace(newKey);
}

const RijndaelCrypt& ZDatabase::Crypt() const {
    // The cipher is made on first use, so plain values need no key text in the settings. After
    // `ChangeDBKey` the settings are not asked.
    if (!crypt)
        crypt.emplace(DBKeyStr());
    return *crypt;
}

void ZDatabase::Write(Key key, std::string_view value) {
    Prefs::SetString(key, std::string(value));
    Prefs::Save();
}

void ZDatabase::Write(Key key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

void ZDatabase::Write(Key key, float value) {
    Prefs::SetFloat(key, value);
    Prefs::Save();
}

void ZDatabase::Write(Key key, bool value) {
    Write(key, value ? 1 : 0);
}
void ZDatabase::Write(Key key, const Bytes& value) {
    Write(key, Base64::Encode(ViewOf(value)));
}
void ZDatabase::Write(Key key, const Guid& value) {
    Write(key, value.Text());
}
void ZDatabase::Write(Key key, engine::Vec2 value) {
    WriteVector(key, value);
}
void ZDatabase::Write(Key key, engine::Vec3 value) {
    WriteVector(key, value);
}
void ZDatabase::Write(Key key, glm::vec4 value) {
    WriteVector(key, value);
}

void ZDatabase::Write(Key key, const engine::Texture& value) {
    const std::string png = value.Pixels().EncodePng();
    // The sizes go in first, so that the save inside `Write` covers all three entries.
    Prefs::SetInt(Prefixed(PrefixT2DHeight, key), value.Height());
    Prefs::SetInt(Prefixed(PrefixT2DWidth, key), value.Width());
    Write(key, Base64::Encode(png));
}

std::string ZDatabase::ReadString(Key key) const {
    return Prefs::GetString(key);
}
int ZDatabase::ReadInt(Key key, int fallback) const {
    return Prefs::GetInt(key, fallback);
}
float ZDatabase::ReadFloat(Key key, float fallback) const {
    return Prefs::GetFloat(key, fallback);
}
bool ZDatabase::ReadBool(Key key, bool fallback) const {
    // Only 1 counts as true: a stored 2 reads as false.
    return ReadInt(key, fallback ? 1 : 0) == 1;
}

std::optional<Bytes> ZDatabase::ReadBytes(Key key) const {
    // The key's presence decides, so a stored empty array comes back as an empty array and not as
    // nothing.
    return Prefs::Has(key) ? std::optional(ToBytes(Base64::Decode(ReadString(key)))) : std::nullopt;
}

std::optional<Guid> ZDatabase::ReadGuid(Key key) const {
    return Prefs::Has(key) ? std::optional(Guid(ReadString(key))) : std::nullopt;
}

engine::Vec2 ZDatabase::ReadVector2(Key key) const {
    return ReadVector<engine::Vec2>(key, Prefs::GetFloat);
}
engine::Vec3 ZDatabase::ReadVector3(Key key) const {
    return ReadVector<engine::Vec3>(key, Prefs::GetFloat);
}
glm::vec4 ZDatabase::ReadVector4(Key key) const {
    return ReadVector<glm::vec4>(key, Prefs::GetFloat);
}

std::shared_ptr<engine::Texture> ZDatabase::ReadTexture2D(Key key) const {
    // The picture's own size holds over the one stored beside it.
    return Harrow::TextureCustom::BytesToTexture2D(Base64::Decode(ReadString(key)),
                                                   engine::Texture::Filter::Bilinear);
}

// Each component becomes a ciphertext of its own: for "pos", the vector (1.5, 2) is stored as the
// enciphered "1.5" under "V1_pos" and "2" under "V2_pos".
template <class Vector>
void ZDatabase::WriteEncVector(Key key, Vector value) {
    for (int axis = 0; axis < Vector::length(); ++axis)
        Prefs::SetString(ComponentKey(axis, key), Crypt().EncryptToString(FloatText(value[axis])));
    Prefs::Save();
}

// The overloads for single values end up here with their text. An empty text throws in the cipher,
// before anything is stored.
void ZDatabase::WriteEnc(Key key, std::string_view value) {
    Write(key, Crypt().EncryptToString(value));
}
void ZDatabase::WriteEnc(Key key, int value) {
    WriteEnc(key, std::to_string(value));
}
void ZDatabase::WriteEnc(Key key, float value) {
    WriteEnc(key, FloatText(value));
}
void ZDatabase::WriteEnc(Key key, bool value) {
    // The conditional is an `int`, so this reaches the `int` overload, and true becomes the
    // enciphered "1".
    WriteEnc(key, value ? 1 : 0);
}
void ZDatabase::WriteEnc(Key key, const Bytes& value) {
    // Base64 is applied twice: here to make the bytes a text, and again to the ciphertext.
    WriteEnc(key, Base64::Encode(ViewOf(value)));
}
void ZDatabase::WriteEnc(Key key, const Guid& value) {
    WriteEnc(key, value.Text());
}
void ZDatabase::WriteEnc(Key key, engine::Vec2 value) {
    WriteEncVector(key, value);
}
void ZDatabase::WriteEnc(Key key, engine::Vec3 value) {
    WriteEncVector(key, value);
}
void ZDatabase::WriteEnc(Key key, glm::vec4 value) {
    WriteEncVector(key, value);
}

std::string ZDatabase::ReadEncString(Key key) const {
    // An unknown key is answered without `Crypt`, and so without a key text in the settings.
    return Prefs::Has(key) ? Crypt().DecryptToString(ReadString(key)) : "";
}

int ZDatabase::ReadEncInt(Key key, int fallback) const {
    // The fallback stands in for a missing entry only; one that does not decipher, or is not a
    // number, throws.
    return Prefs::Has(key) ? Parse<int>(ReadEncString(key)) : fallback;
}

float ZDatabase::ReadEncFloat(Key key, float fallback) const {
    return Prefs::Has(key) ? Parse<float>(ReadEncString(key)) : fallback;
}

bool ZDatabase::ReadEncBool(Key key, bool fallback) const {
    return ReadEncInt(key, fallback ? 1 : 0) == 1;
}

std::optional<Bytes> ZDatabase::ReadEncBytes(Key key) const {
    // `ReadEncString` removes the outer Base64 with the cipher, and this call removes the inner
    // one.
    return Prefs::Has(key) ? std::optional(ToBytes(Base64::Decode(ReadEncString(key)))) : std::nullopt;
}

std::optional<Guid> ZDatabase::ReadEncGuid(Key key) const {
    return Prefs::Has(key) ? std::optional(Guid(ReadEncString(key))) : std::nullopt;
}

template <class Vector>
Vector ZDatabase::ReadEncVector(Key key) const {
    // `ReadVector` has already checked that the components exist, so the fallback of 0 does not
    // come into play.
    return ReadVector<Vector>(key, [this](Key part, float fallback) { return ReadEncFloat(part, fallback); });
}

engine::Vec2 ZDatabase::ReadEncVector2(Key key) const {
    return ReadEncVector<engine::Vec2>(key);
}
engine::Vec3 ZDatabase::ReadEncVector3(Key key) const {
    return ReadEncVector<engine::Vec3>(key);
}
glm::vec4 ZDatabase::ReadEncVector4(Key key) const {
    return ReadEncVector<glm::vec4>(key);
}
