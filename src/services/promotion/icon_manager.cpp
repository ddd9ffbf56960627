/*
 * Downloads a link and a picture separately and swaps the icon once both are there. OnCreate draws
 * the variant and notes its two addresses; each enabling shows the default again and, with isInit
 * set, starts both downloads. Their replies fill url and icon in either order, and the one that
 * completes the pair sets Success. The next Update then shows the picture and moves on to
 * Complete.
 */
#include "services/promotion/icon_manager.h"

#include "engine/device/application.h"
#include "engine/net/url.h"
#include "engine/scene/wiring.h"
#include "framework/basic/debug.h"
#include "framework/basic/game_settings.h"
#include "services/promotion/promotion_files.h"

namespace Harrowmere::Behaviour::More {

void IconManager::Receivers(engine::ReceiverTable<IconManager>& on) {
    on("OnClick", &IconManager::OnClick);
}

void IconManager::Describe(engine::Wiring& wiring) const {
    wiring.Needs(button, view, defaultIcon);
}

const std::string& IconManager::Default() {
    return GameSettings::Current().makerPage;
}

void IconManager::OnCreate() {
    // The file names are appended directly, so the folder has to end with its separator.
    const std::string folder = DrawVariantFolder("Icon");
    Url = folder + "url.txt";
    Icon = folder + "icon.png";
}

void IconManager::Init() {
    if (isInit) {
        // Set before the downloads start, because GetMore can fail at once on an empty address and
        // that Failure must not be overwritten.
        mode = Mode::Connect;
        GetMore();
    }
    Show(nullptr);
}

void IconManager::InitSetIconTexture() {
    // Without isInit, a picture fetched through GetMore is stored but not shown here. Complete
    // keeps the swap from running again in each Update.
    if (isInit && mode == Mode::Success) {
        Show(icon);
        mode = Mode::Complete;
    }
}

void IconManager::Show(std::shared_ptr<engine::Texture> picture) {
    // The picture is tested before it is moved into the view, since the move leaves it null.
    button->SetActive(picture || !Default().empty());
    defaultIcon->SetActive(!picture);
    view->texture = std::move(picture);
}

void IconManager::OpenMore() {
    // A downloaded link needs no maker's page to fall back on.
    OpenMore(HasArrived() ? url : Default());
}

void IconManager::OpenMore(const std::string& link) {
    // An empty link stays empty and opens nothing, even when a downloaded one has arrived.
    OpenUrl(!link.empty() && HasArrived() ? url : link);
}

void IconManager::OpenUrl(const std::string& link) {
    if (link.empty())
        Debug::Log(kNoUrl);
    else
        engine::Application::OpenLink(link);
}

void IconManager::GetMore(UrlCallback SetUrl, IconCallback SetIcon) {
    GetMore(Url, std::move(SetUrl), Icon, std::move(SetIcon));
}

void IconManager::GetMore(const std::string& urlAddress, const std::string& iconAddress) {
    GetMore(urlAddress, {}, iconAddress, {});
}

void IconManager::GetMore(const std::string& urlAddress, UrlCallback SetUrl, const std::string& iconAddress,
                          IconCallback SetIcon) {
    GetUrl(urlAddress, std::move(SetUrl));
    GetIcon(iconAddress, std::move(SetIcon));
}

void IconManager::GetUrl(const std::string& address, UrlCallback SetUrl) {
    if (address.empty())
        return Fail(kNoUrl);
    StartRoutine(Download(address, [this, SetUrl = std::move(SetUrl)](const engine::WebRequest& reply) {
        if (!reply.Error().empty() || !engine::Url::Parse(reply.Text()))
            return Fail("URLの取得に失敗しました。");
        // Stored before SetSuccess, which looks at both halves. The callback gets the link even if
        // the picture is still on its way.
        url = reply.Text();
        SetSuccess();
        if (SetUrl)
            SetUrl(url);
    }));
}

void IconManager::GetIcon(const std::string& address, IconCallback SetIcon) {
    if (address.empty())
        return Fail("iconが設定されていません。");
    StartRoutine(Download(address, [this, SetIcon = std::move(SetIcon)](const engine::WebRequest& reply) {
        const auto picture = reply.Error().empty() ? PictureOf(reply) : nullptr;
        // A failed request and an unusable picture end alike, and a picture from an earlier
        // download is kept.
        if (!picture)
            return Fail("アイコンの取得に失敗しました。");
        icon = picture;
        SetSuccess();
        if (SetIcon)
            SetIcon(icon);
    }));
}

void IconManager::SetSuccess() {
    if (HasArrived())
        mode = Mode::Success;
}

void IconManager::Fail(std::string_view reason) {
    mode = Mode::Failure;
    Debug::Log(reason);
}

}  // namespace Harrowmere::Behaviour::More
