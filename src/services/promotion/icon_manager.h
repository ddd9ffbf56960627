#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/texture_view.h"

namespace Harrowmere::Behaviour::More {

/// The more-games icon. It downloads another game's picture and link; until both have arrived it shows a
/// default picture and leads to the maker's page.
class IconManager : public engine::Component {
public:
    enum class Mode { Init, Connect, Success, Failure, Complete };

    using UrlCallback = std::function<void(const std::string&)>;
    using IconCallback = std::function<void(const std::shared_ptr<engine::Texture>&)>;

    engine::Ref<engine::Object> button;       ///< All that is seen. It is hidden while it would open nothing.
    engine::Ref<engine::TextureView> view;    ///< Shows the downloaded picture.
    engine::Ref<engine::Object> defaultIcon;  ///< Shown in its place until then.
    bool isInit = false;                      ///< Without it, the icon downloads nothing by itself.

    /// The maker's page, which may be empty.
    static const std::string& Default();

    void OnClick() { OpenMore(); }
    void OpenMore();
    /// Opens the downloaded link once it has arrived with its picture, and `link` until then.
    void OpenMore(const std::string& link);
    static void OpenUrl(const std::string& link);

    // Each starts downloads, from the drawn variant's addresses unless it is given others.
    void GetMore(UrlCallback SetUrl = {}, IconCallback SetIcon = {});
    void GetMore(const std::string& urlAddress, const std::string& iconAddress);
    void GetMore(const std::string& urlAddress, UrlCallback SetUrl, const std::string& iconAddress,
                 IconCallback SetIcon);
    void GetUrl(const std::string& address, UrlCallback SetUrl);
    void GetIcon(const std::string& address, IconCallback SetIcon);

    void SetSuccess();

    static void Receivers(engine::ReceiverTable<IconManager>& on);
    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void Update() override { InitSetIconTexture(); }

    void Init();
    void InitSetIconTexture();
    void Show(std::shared_ptr<engine::Texture> picture);
    void Fail(std::string_view reason);
    bool HasArrived() const { return icon && !url.empty(); }

    std::string Url;  ///< The addresses of the drawn variant's two files.
    std::string Icon;
    std::string url;  ///< What they held.
    std::shared_ptr<engine::Texture> icon;
    Mode mode = Mode::Init;
};

}  // namespace Harrowmere::Behaviour::More
