#pragma once

#include <string_view>

/// Each reader of bytes from outside the game, called as the game calls it. A reader refuses what it cannot
/// read as the game does, and returns; a crash, a leak, a hang or a sanitizer's report is a fault.
namespace fuzz {

void ReadSettings(std::string_view bytes);  ///< settings.toml, and its reading into the settings.
void ReadContent(std::string_view bytes);   ///< The stand-in server's content file.
void ReadStages(std::string_view bytes);    ///< A stages file.
void ReadPrefs(std::string_view bytes);     ///< prefs.json.
void ReadObjects(std::string_view bytes);   ///< A saved object, as it is once deciphered.
void ReadLedger(std::string_view bytes);    ///< The stand-in store's store.txt.
void ReadReply(std::string_view bytes);     ///< A server's reply, as each kind of record, and as a picture.
void ReadRequest(std::string_view bytes);   ///< An HTTP request to the stand-in server, as a client sends it.
void ReadUrl(std::string_view bytes);       ///< An address in the settings.

struct Reader {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

/// By the names of their corpus folders, which `scripts/fuzz` takes too.
constexpr Reader kReaders[] = {
    {"settings", ReadSettings}, {"content", ReadContent}, {"stages", ReadStages},
    {"prefs", ReadPrefs},       {"objects", ReadObjects}, {"ledger", ReadLedger},
    {"reply", ReadReply},       {"request", ReadRequest}, {"url", ReadUrl},
};

}  // namespace fuzz
