#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/texture_view.h"
#include "framework/basic/singleton.h"
#include "services/promotion/promotion_files.h"

namespace Harrowmere::Behaviour::More {

/// The full-screen promotion page. It opens once its files have arrived, goes on a tap or after a time, and
/// then destroys itself, as it does on any failure.
class PageManager : public Singleton::DontDestroySingleton<PageManager> {
public:
    enum class Mode { None, Init, Connect, Success, Failure, Open, Page, Close, Finish };

    /// The addresses of the drawn variant's files.
    struct Url {
        static inline std::string Send, Image, Open, Close, Option;
    };

    /// The keys of the options file.
    struct Option {
        static constexpr std::string_view Time = "time";
        static constexpr std::string_view Delay = "delay";
    };

    static constexpr char Split = ',';
    static constexpr float ConnectLimit = 10;  ///< Seconds that the files may take.
    static constexpr float WaitLimit = 10;     ///< Seconds that a page without a time of its own stays up.

    engine::Ref<engine::Object> offset;  ///< The root of all that is seen.
    engine::Ref<engine::TextureView> image;
    std::vector<engine::Ref<engine::Object>> sendStartMessage;    ///< Sent "StartMorePage".
    std::vector<engine::Ref<engine::Object>> sendFinishMessage;   ///< Sent "FinishMorePage".
    std::vector<engine::Ref<engine::Object>> ignoreSceneObjects;  ///< Hidden while the page is fully open.

    void Success() { mode = Mode::Open; }
    void Failure() { mode = Mode::Finish; }
    void Close();
    void None() {}

    /// Starts one download. `complete` is called only when it has succeeded.
    void Connect(const std::string& url, OnReply complete);

    void OpenComplete();
    void CloseComplete();

    static void Receivers(engine::ReceiverTable<PageManager>& on);
    void Describe(engine::Wiring& wiring) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void StartDownloads();
    void ConnectText(const std::string& url, std::function<void(const std::string&)> apply);
    void ApplyImage(const engine::WebRequest& reply);
    void ApplyOption(const std::string& text);
    bool HasEssentials() const { return isOpen && isClose && isImage && isSend; }

    void AwaitFiles();
    void Open();
    void AwaitTouch();
    void Finish();
    void Fail(std::string_view reason);
    void ScaleOffset(float scale, std::string whenDone);
    void ShowIgnored(bool shown) const;

    float time = 0;
    float delay = 0;
    Mode mode = Mode::None;
    engine::Rect open;  ///< The tap areas, from the screen's bottom left corner.
    engine::Rect close;
    std::string send;  ///< The link.
    bool isOpen = false;
    bool isClose = false;
    bool isImage = false;
    bool isSend = false;
    bool isOption = false;
    float connectTime = 0;
    float waitTime = 0;
};

}  // namespace Harrowmere::Behaviour::More
