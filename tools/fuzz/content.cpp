#include <stdexcept>

#include "fuzz/readers.h"
#include "server/content.h"

void fuzz::ReadContent(std::string_view bytes) {
    using namespace std::chrono;
    try {
        server::Content::Read(bytes, "/content", server::LocalDay(year(2025) / July / 20));
    } catch (const std::exception&) {
        // Refused with the key at fault, as the server stops with it.
    }
}
