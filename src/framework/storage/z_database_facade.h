#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <exception>
#include <typeinfo>

#include "framework/storage/z_database.h"

namespace Harrowmere::Basic::Data {

/// Saves any value in the plain forms of `::ZDatabase`. A type that has no form there is stored as JSON, by
/// its `to_json` and `from_json`. What goes wrong with the JSON is logged, not thrown.
class ZDatabase {
public:
    using Key = ::ZDatabase::Key;

    /// The value may be behind a pointer or an optional; an empty one stores nothing.
    template <class T>
    static void Save(Key key, const T& data) {
        if (key.empty())
            Debug::Log("keyが設定されていません。");
        SaveValue(key, data);
    }

    template <class T>
    static T Load(Key key, T fallback) {
        const std::string json = LoadString(key);
        try {
            return json.empty() ? fallback : nlohmann::json::parse(json).get<T>();
        } catch (const std::exception&) {
            Debug::Log("読み込みに失敗しました。");
            return fallback;
        }
    }

    static bool LoadBool(Key key, bool fallback) { return Store().ReadBool(key, fallback); }
    static std::optional<Bytes> LoadBytes(Key key) { return Store().ReadBytes(key); }
    static float LoadFloat(Key key, float fallback) { return Store().ReadFloat(key, fallback); }
    static int LoadInt(Key key, int fallback) { return Store().ReadInt(key, fallback); }
    static std::string LoadString(Key key) { return Store().ReadString(key); }
    static std::shared_ptr<engine::Texture> LoadEngineTexture2D(Key key) {
        return Store().ReadTexture2D(key);
    }
    static engine::Vec2 LoadVector2(Key key) { return Store().ReadVector2(key); }
    static engine::Vec3 LoadVector3(Key key) { return Store().ReadVector3(key); }
    static glm::vec4 LoadVector4(Key key) { return Store().ReadVector4(key); }

private:
    template <class T, class... Types>
    static constexpr bool kIsOneOf = (std::same_as<T, Types> || ...);

    static ::ZDatabase& Store() { return *::ZDatabase::instance(); }

    template <class T>
    static void SaveValue(Key key, const T& data) {
        if constexpr (kIsOneOf<T, bool, int, float> || std::convertible_to<T, std::string_view>) {
            Write(key, data, fmt::format("{}", data));
        } else if constexpr (kIsOneOf<T, engine::Vec2, engine::Vec3, glm::vec4>) {
            Write(key, data, fmt::format("({})", fmt::join(&data.x, &data.x + T::length(), ", ")));
        } else if constexpr (std::same_as<T, Bytes>) {
            Write(key, data, fmt::format("{} bytes", data.size()));
        } else if constexpr (std::same_as<T, engine::Texture>) {
            Write(key, data, fmt::format("{}x{} texture", data.Width(), data.Height()));
        } else if constexpr (requires { *data; }) {
            if (data)
                SaveValue(key, *data);
            else
                Debug::Log("dataが設定されていません。");
        } else if (typeid(data) == typeid(T)) {  // A subclass would lose its own fields.
            SaveJson(key, data);
        }
    }

    static void SaveJson(Key key, const auto& data) {
        try {
            const nlohmann::json json = data;
            if (json.is_null()) {
                Debug::Log("jsonの生成に失敗しました。");
                return;
            }
            const std::string text = json.dump();
            Write(key, text, text);
        } catch (const std::exception&) {
            Debug::Log("dataの保存に失敗しました。");
        }
    }

    static void Write(Key key, const auto& value, const std::string& textForm) {
        Store().Write(key, value);
        Debug::Log(fmt::format("Key : {}\nSave : {}", key, textForm));
    }
};

}  // namespace Harrowmere::Basic::Data
