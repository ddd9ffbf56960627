#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/label.h"
#include "framework/basic/call_method.h"

/// The dialog of every screen. It opens and closes its window with a motion, dims what is behind it, and
/// sends its hooks when a motion ends. A request that comes during a motion is dropped.
class MessageWindow : public engine::Component {
public:
    /// A slide is named after the side that the window comes from, or leaves to.
    enum class TweenType { None, Scale, Slide_Right, Slide_Up, Slide_Left, Slide_Down, OpenY };

    static constexpr float OutScreenX = 480;
    static constexpr float OutScreenY = 800;

    engine::Ref<engine::Object> window;  ///< Without one, this component's own object.
    engine::Ref<engine::Label> titleLabel;
    std::string titleJp;
    std::string titleEn;
    engine::Ref<engine::Label> textMesh;
    engine::Ref<engine::Object> fillter;       ///< Dims the screen while it is open.
    engine::Ref<engine::Object> endMyFillter;  ///< Blocks all input while it moves.
    TweenType openTweenType = TweenType::None;
    TweenType closeTweenType = TweenType::None;
    std::vector<engine::Ref<engine::Object>> tweenInvisibleObjects;  ///< Shown only while it stands open.
    std::vector<Harrow::CallMethod> openFinishMethodList;
    std::vector<Harrow::CallMethod> closeFinishMethodList;
    float tweenTime = 0.5f;
    float autoCloseTime = 0;  ///< Seconds that it stays open; 0 is until it is closed.

    /// The state that was last asked for.
    bool openFlag();
    void openFlag(bool open);
    void Open() { openFlag(true); }
    void Close() { openFlag(false); }

    const std::string& text() const { return textMesh->Text(); }
    void text(std::string_view value) { textMesh->SetText(value); }

    bool fillterFlag() const { return fillter && fillter->IsActive(); }
    void fillterFlag(bool shown);

    bool GetWindowActiveInHierarchy() { return Window().IsActiveInScene(); }
    bool IsMoving() const;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<MessageWindow>& on);

private:
    void Update() override;

    engine::Object& Window();
    void StartOpening();
    void StartClosing();
    void OpenTweenComplete();
    void CloseTweenComplete();
    void ShowTitle();

    engine::Vec3 defaultScale{1};
    engine::Vec3 defaultPosition{0};
    bool first = true;  ///< The two defaults are still to be taken.
    bool openFlagValue = false;
    float autoCloseTimer = 0;
};
