#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "engine/storage/file.h"
#include "fuzz/readers.h"

namespace fuzz {

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

}  // namespace fuzz

namespace {

class Corpus : public testing::TestWithParam<fuzz::Reader> {};

/// Each input that a fuzzer found a fault with, and each seed of its corpus, is read as the game reads it. A
/// crash or a sanitizer's report fails the test; in the release the input must at least be read to its end.
TEST_P(Corpus, EveryInputIsReadAsTheGameReadsItWithoutAFault) {
    const std::filesystem::path folder = std::filesystem::path(PLINKETT_CORPUS) / GetParam().name;
    std::set<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        inputs.insert(entry.path());
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        GetParam().read(engine::ReadFile(input));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, Corpus, testing::ValuesIn(fuzz::kReaders),
                         [](const testing::TestParamInfo<fuzz::Reader>& reader) {
                             return std::string(reader.param.name);
                         });

}  // namespace
