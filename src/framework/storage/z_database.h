#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"
#include "framework/basic/singleton.h"
#include "framework/storage/guid.h"
#include "framework/storage/rijndael_crypt.h"

/// Typed values in the stored settings, plain or enciphered. Both forms share their keys, and every write is
/// saved at once. A missing value reads as the default, as nothing, or as a zero vector; one that cannot be
/// deciphered or parsed throws.
class ZDatabase : public BehaviourSingleton<ZDatabase> {
public:
    using Key = std::string_view;

    /// The settings' key text. Only the enciphered forms need it.
    static std::string DBKeyStr();

    /// Uses another key until the game ends. What is stored already is not enciphered again.
    void ChangeDBKey(const Bytes& newKey);

    void Write(Key key, std::string_view value);
    void Write(Key key, const char* value) { Write(key, std::string_view(value)); }  // Or it would be a bool.
    void Write(Key key, int value);
    void Write(Key key, float value);
    void Write(Key key, bool value);
    void Write(Key key, const Bytes& value);
    void Write(Key key, const Guid& value);
    void Write(Key key, engine::Vec2 value);
    void Write(Key key, engine::Vec3 value);
    void Write(Key key, glm::vec4 value);
    void Write(Key key, const engine::Texture& value);

    std::string ReadString(Key key) const;
    int ReadInt(Key key, int fallback) const;
    float ReadFloat(Key key, float fallback) const;
    bool ReadBool(Key key, bool fallback) const;
    std::optional<Bytes> ReadBytes(Key key) const;
    std::optional<Guid> ReadGuid(Key key) const;
    engine::Vec2 ReadVector2(Key key) const;
    engine::Vec3 ReadVector3(Key key) const;
    glm::vec4 ReadVector4(Key key) const;
    std::shared_ptr<engine::Texture> ReadTexture2D(Key key) const;

    /// An empty text and empty bytes are refused. A float keeps seven significant digits.
    void WriteEnc(Key key, std::string_view value);
    void WriteEnc(Key key, const char* value) { WriteEnc(key, std::string_view(value)); }
    void WriteEnc(Key key, int value);
    void WriteEnc(Key key, float value);
    void WriteEnc(Key key, bool value);
    void WriteEnc(Key key, const Bytes& value);
    void WriteEnc(Key key, const Guid& value);
    void WriteEnc(Key key, engine::Vec2 value);
    void WriteEnc(Key key, engine::Vec3 value);
    void WriteEnc(Key key, glm::vec4 value);

    std::string ReadEncString(Key key) const;
    int ReadEncInt(Key key, int fallback) const;
    float ReadEncFloat(Key key, float fallback) const;
    bool ReadEncBool(Key key, bool fallback) const;
    std::optional<Bytes> ReadEncBytes(Key key) const;
    std::optional<Guid> ReadEncGuid(Key key) const;
    engine::Vec2 ReadEncVector2(Key key) const;
    engine::Vec3 ReadEncVector3(Key key) const;
    glm::vec4 ReadEncVector4(Key key) const;

private:
    /// Takes the place of the base's: the slot is filled only when `instance` is asked, and `Init` runs then.
    void OnCreate() override {}
    void Start() override { object().KeepAcrossScenes(); }

    const RijndaelCrypt& Crypt() const;

    template <class Vector>
    void WriteEncVector(Key key, Vector value);
    template <class Vector>
    Vector ReadEncVector(Key key) const;

    mutable std::optional<RijndaelCrypt> crypt;  ///< Made on first use, as the key text may not be set.
};
