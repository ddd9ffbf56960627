#include <stdexcept>

#include "fuzz/readers.h"
#include "host/store/ledger.h"

void fuzz::ReadLedger(std::string_view bytes) {
    try {
        host::Ledger::Read(bytes, "store.txt");
    } catch (const std::runtime_error&) {
        // Told as damaged, and left as it is.
    }
}
