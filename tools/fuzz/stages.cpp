/*
 * Parses the bytes as stage data and drops the result.
 */
#include "core/world/stage_data_extra.h"
#include "fuzz/readers.h"

void fuzz::ReadStages(std::string_view bytes) {
    StageDataExtra::Parse(bytes);
}
