#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "engine/scene/type_name.h"

namespace Harrowmere::Basic::Data {

/// Reads what `cereal::PortableBinaryOutputArchive` wrote, as the library's own input archive does, but
/// refuses a text or a list that says it is longer than the whole object before room is made for it: a
/// damaged length would otherwise ask for exabytes.
class ObjectArchive : public cereal::InputArchive<ObjectArchive, cereal::AllowEmptyClassElision> {
public:
    ObjectArchive(std::istream& stream, size_t bytes) : InputArchive(this), portable(stream), bytes(bytes) {}

    template <std::streamsize DataSize>
    void loadBinary(void* data, std::streamsize size) {
        portable.loadBinary<DataSize>(data, size);
    }

    /// Each element of a text or a list takes at least a byte.
    void ExpectWithin(size_t length) const {
        if (length > bytes)
            throw cereal::Exception("a length of " + std::to_string(length) + " in an object of " +
                                    std::to_string(bytes) + " bytes");
    }

private:
    cereal::PortableBinaryInputArchive portable;
    size_t bytes;
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> CEREAL_LOAD_FUNCTION_NAME(ObjectArchive& archive, T& value) {
    archive.loadBinary<sizeof(T)>(std::addressof(value), sizeof value);
}

template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(ObjectArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(ObjectArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    archive.ExpectWithin(tag.size);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(ObjectArchive& archive, cereal::BinaryData<T>& data) {
    archive.loadBinary<sizeof(std::remove_pointer_t<T>)>(data.data, static_cast<std::streamsize>(data.size));
}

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
    using Reader = std::function<void(ObjectArchive&)>;

    static void Write(const std::string& key, const std::string& type, const Writer& write);
    static void Read(const std::string& key, const std::string& type, const Reader& read);
};

}  // namespace Harrowmere::Basic::Data

CEREAL_REGISTER_ARCHIVE(Harrowmere::Basic::Data::ObjectArchive)
