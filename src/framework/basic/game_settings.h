#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/basic/ad_infomation.h"

/// What differs from one installation of the game to another. The host fills it before the first scene.
struct GameSettings {
    // Each server is a scheme and a host, with no slash at the end.
    std::string gameServer;
    std::string purchaseServer;
    std::string analyticsServer;
    std::string promotionServer;

    /// Names the game server for good, in what the record keeps of its presents: its address as the settings
    /// give it, or `kBuiltInServer` for the built-in stand-in, whose port changes at every launch.
    std::string gameServerName;
    static constexpr const char* kBuiltInServer = "built-in";

    // The promotion's files are in MORE_<access code>/<folder>/ on its server. The stand-in takes any code.
    std::string promotionAccessCode = "0000000000";
    std::string promotionFolder = "330_Gemfrolic";

    /// Where the more-games icon leads when it has no game to show. Empty hides it instead.
    std::string makerPage;

    std::filesystem::path saveFile;

    // The ciphers' secrets, which `StorageSecrets` hands out. Empty means not set.
    std::string storageKeyText;
    std::string storagePassPhrase;
    std::string storageSalt;

    /// A page that is no picture, to learn how such a reply looks. Empty means the game server's root.
    std::string samplePage;

    /// Where the house ads of the built-in ad table lead. Empty means nowhere.
    std::string promotionLink;
    Harrow::AdInfomation adInfomation;
    std::string rewardAdUnitId = "plinkett-reward";

    /// On these devices every stage is open, and the player's status is not reported.
    std::vector<std::string> debugDeviceIds{"47163925840617", "620491738264018", "47163925840617",
                                            "47163925840617", "47163925840617"};

    static GameSettings& Current();
};
