#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "engine/device/log.h"
#include "support/temp_dir.h"

namespace support {

/// A test that plays the real game in a data folder of its own, and fails on any fault that the game logs.
class Play : public testing::Test {
protected:
    /// Starts the game, or starts it again on the same data folder, and lets it settle.
    drive::Driver& Start(const std::string& scene = {}) {
        game.reset();
        options.game = {.dataDir = folder / "data", .configFile = folder / "settings.toml", .scene = scene};
        std::ofstream(options.game.configFile) << settings;
        game.emplace(options).Settle();
        return *game;
    }

    void TearDown() override {
        game.reset();
        EXPECT_THAT(engine::Log::Faults(), testing::IsEmpty());
    }

    TempDir folder;
    std::string settings = "[device]\ncountry = \"US\"\n";  ///< The text of settings.toml.
    drive::Options options;
    std::optional<drive::Driver> game;
};

}  // namespace support
