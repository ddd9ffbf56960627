#pragma once

#include <optional>
#include <string>

namespace Harrow {

/// The game's ids at each ad company. An absent text and an empty one reach the plug-in differently.
struct AdInfomation {
    using Text = std::optional<std::string>;

    struct Mediation {
        struct Unit {
            Text adUnitId = "";
        } banner, interstitial;
    } mediation;

    struct AdMob {
        enum class Size { Banner, MediumRectangle, FullBanner, Leaderboad, SmartBanner };

        Mediation::Unit interstitial;
        struct Dialog {
            Text adUnitId = "";
            Size size = Size::MediumRectangle;
        } dialog;
    } adMob;

    struct Nend {
        struct Spot {
            Text apiKey;
            int spotID = 0;
        } banner, interstitial, icon, dialog;
    } nend;

    struct Aster {
        struct Icon {
            Text mediaCode = "";
        } icon;
    } aster;

    struct GameFeat {
        Text androidManifest;
        Text siteId = "";
        struct Icon {
            int span = 30;
        } icon;
    } gameFeat;

    struct DirectTap {
        struct Icon {
            Text appCode;
        } icon;
    } directTap;

    struct AppliPromotion {
        struct Interstitial {
            Text androidAppKey;
        } interstitial;
    } appliPromotion;

    struct InMobi {
        struct Banner {
            Text appId;
        } banner;
    } inMobi;

    struct iMobile {
        struct Interstitial {
            Text publisherID;
            Text mediaId;
            Text spotId;
        } interstitial;
    } imobile;

    struct Zucks {
        struct Interstitial {
            Text mediaId;
        } interstitial;
    } zucks;
};

}  // namespace Harrow
