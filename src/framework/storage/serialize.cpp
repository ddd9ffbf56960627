/*
 * Turns an object into a binary archive led by its type name, then into Base64, and enciphers that
 * for the file store. `Serialize::Read` undoes the steps in reverse and compares the type name
 * before it lets the caller read the fields.
 */
#include "framework/storage/serialize.h"

#include <sstream>
#include <stdexcept>

#include "engine/storage/file_store.h"
#include "framework/basic/debug.h"
#include "framework/storage/base64.h"
#include "framework/storage/security.h"

namespace Harrowmere::Basic::Data {

void Serialize::Commit() {
    engine::FileStore::Flush();
}

void Serialize::Write(const std::string& key, const std::string& type, const Writer& write) {
    if (!write)
        return Debug::Log("serializableObjectが設定されていません。");

    std::ostringstream bytes;
    cereal::PortableBinaryOutputArchive archive(bytes);
    archive(type);
    write(archive);
    engine::FileStore::Set(key, Security::EncryptString(Base64::Encode(bytes.str())));
}

void Serialize::Read(const std::string& key, const std::string& type, const Reader& read) {
    const std::optional<std::string> stored = engine::FileStore::Get(key);
    // `read` is not called for an unknown key, so the optional in `Load` stays empty.
    if (!stored)
        return;

    const std::string decoded = Base64::Decode(Security::DecryptString(*stored));
    std::istringstream bytes(decoded);
    // The decoded size is the limit for the lengths the archive meets, the type name's included.
    ObjectArchive archive(bytes, decoded.size());
    std::string storedType;
    archive(storedType);
    if (storedType != type)
        throw std::runtime_error(fmt::format("\"{}\" holds a {}, not a {}", key, storedType, type));
    read(archive);
}

}  // namespace Harrowmere::Basic::Data
