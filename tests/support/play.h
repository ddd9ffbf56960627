#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    drive::Driver& Start(const std::string& scene = {});

    /// What the built-in server has been sent in this launch, at the paths that end so.
    std::vector<server::Request> Sent(std::string_view pathEnd) {
        return game->Game().StandIn().Received(pathEnd);
    }

    std::filesystem::path SaveFile() const { return folder / dataFolder / "save.db"; }

    void TearDown() override {
        game.reset();
        EXPECT_THAT(engine::Log::Faults(), testing::IsEmpty());
    }

    TempDir folder;
    std::filesystem::path dataFolder = "data";              ///< As given, within `folder`.
    std::string settings = "[device]\ncountry = \"US\"\n";  ///< The text of settings.toml.
    bool withLoginBonus = false;     ///< It would stand in the way of every first visit to the map.
    bool withInterstitials = false;  ///< Whether the title has one depends on how soon the ad table comes.
    drive::Options options;
    std::optional<drive::Driver> game;
};

}  // namespace support
