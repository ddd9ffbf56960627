#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/type_name.h"

namespace Harrowmere::Basic::Data {

/// Whole objects, enciphered, in the file-backed key-value store. An object lists its fields in one method:
///
///     void serialize(auto& archive) { archive(name, stars); }
class Serialize {
public:
    enum class Key { SaveData, StageStarsData };

    /// The object reaches the file with the next `Commit`. Null stores nothing.
    template <class T>
    static void Save(const std::string& key, const T* serializableObject) {
        Writer write;
        if (serializableObject)
            write = [&](auto& archive) { archive(*serializableObject); };
        Write(key, engine::TypeName(typeid(T)), write);
    }

    /// Nothing for an unknown key. Throws when the entry is damaged or holds another type.
    template <class T>
    static std::optional<T> Load(const std::string& key) {
        std::optional<T> object;
        Read(key, engine::TypeName(typeid(T)), [&](auto& archive) { archive(object.emplace()); });
        return object;
    }

    static void Commit();

private:
    using Writer = std::function<void(cereal::PortableBinaryOutputArchive&)>;
    using Reader = std::function<void(cereal::PortableBinaryInputArchive&)>;

    static void Write(const std::string& key, const std::string& type, const Writer& write);
    static void Read(const std::string& key, const std::string& type, const Reader& read);
};

}  // namespace Harrowmere::Basic::Data
