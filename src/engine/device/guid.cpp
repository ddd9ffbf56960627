/*
 * Draws a random UUID with libuuid and returns its lower-case text.
 */
#include "engine/device/guid.h"

#include <uuid.h>

namespace engine {

std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace engine
