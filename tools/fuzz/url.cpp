#include "engine/net/url.h"
#include "fuzz/readers.h"

void fuzz::ReadUrl(std::string_view bytes) {
    // A server is known by its origin, so an origin must read back as itself.
    if (const auto url = engine::Url::Parse(bytes)) {
        const auto origin = engine::Url::Parse(url->Origin());
        if (!origin || origin->Origin() != url->Origin())
            __builtin_trap();
    }
}
