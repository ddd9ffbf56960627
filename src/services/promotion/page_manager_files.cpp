/*
 * Fetches the page's five files and turns them into its tap areas, picture, link and timing.
 * StartDownloads sends each through Connect, which holds back failed replies, and the text files
 * also through ConnectText, which refuses empty ones. A handler raises its flag only when it could
 * use the content, and AwaitFiles polls these flags. A bad number therefore leaves a flag down
 * until the time limit, while Fail ends the page without that wait.
 */
#include <locale>
#include <map>
#include <optional>
#include <sstream>

#include <glm/common.hpp>

#include "engine/device/application.h"
#include "services/promotion/page_manager.h"

namespace Harrowmere::Behaviour::More {
namespace {

constexpr std::string_view kBadContent = "www.textの中身が正しくありません。";

/// Key, value, key, value and so on, in lower case.
std::vector<std::string> PartsOf(const std::string& text) {
    // Starts with one part so that back() is valid. The text "x,0.1" gives two parts, and a comma
    // at its end adds an empty third, which makes the count odd.
    std::vector<std::string> parts(1);
    for (const char letter : Basic::String::ToLower(text)) {
        if (letter == PageManager::Split)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

/// A decimal number, with nothing but white space around it.
std::optional<float> NumberOf(const std::string& text) {
    std::istringstream stream(text);
    // Keeps the point as the decimal sign whatever the global locale is. The second read has to
    // fail: "0.5 " passes and "0.5x" does not.
    stream.imbue(std::locale::classic());
    float number = 0;
    char rest = 0;
    return stream >> number && !(stream >> rest) ? std::optional(number) : std::nullopt;
}

/// Reads fractions of the screen, counted from its top left corner. False when one of them is no number.
bool ReadArea(const std::string& text, engine::Rect& area) {
    const std::vector<std::string> parts = PartsOf(text);
    // A key that the text leaves out stays 0, and of a repeated key the last value counts.
    std::map<std::string, float> share{{"x", 0}, {"y", 0}, {"w", 0}, {"h", 0}};
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!share.contains(parts[i]))
            continue;
        const std::optional<float> value = NumberOf(parts[i + 1]);
        if (!value)
            return false;
        share[parts[i]] = *value;
    }
    if (parts.size() % 2 != 0)
        Debug::Log(kBadContent);

    const engine::Vec2 screen = engine::Application::ScreenSize();
    // Turns y round to count from the bottom: with y 0.75 and h 0.125 on a screen 1920 high, the
    // lower edge is at 0.125 * 1920 = 240.
    area = {share["x"] * screen.x, (1 - share["y"] - share["h"]) * screen.y, share["w"] * screen.x,
            share["h"] * screen.y};
    return true;
}

/// Whether a tap can reach some of the area, which a page must be able to close by.
bool IsWithinReach(const engine::Rect& area) {
    const engine::Vec2 screen = engine::Application::ScreenSize();
    const engine::Vec2 low = glm::max(area.Min(), engine::Vec2(0));
    const engine::Vec2 high = glm::min(area.Max(), screen);
    // An area wholly off the screen has its high corner below the low one on some axis. Raising it
    // to the low one makes the rectangle empty instead of negative.
    return !engine::Rect::Between(low, glm::max(low, high)).IsEmpty();
}

}  // namespace

void PageManager::StartDownloads() {
    // Set first, because Connect fails at once on an empty address and that Failure must not be
    // overwritten.
    mode = Mode::Connect;
    ConnectText(Url::Open, [this](const std::string& text) { isOpen = ReadArea(text, open); });
    ConnectText(Url::Close,
                [this](const std::string& text) { isClose = ReadArea(text, close) && IsWithinReach(close); });
    Connect(Url::Image, [this](const engine::WebRequest& reply) { ApplyImage(reply); });
    ConnectText(Url::Send, [this](const std::string& text) {
        send = text;
        isSend = true;
    });
    ConnectText(Url::Option, [this](const std::string& text) { ApplyOption(text); });
}

void PageManager::Connect(const std::string& url, OnReply complete) {
    if (url.empty())
        return Fail(kNoUrl);
    StartRoutine(Download(url, [this, complete = std::move(complete)](const engine::WebRequest& reply) {
        if (mode == Mode::Failure)
            return;
        if (reply.Error().empty())
            return complete(reply);
        Debug::Log("通信エラー：" + reply.Url());
        if (reply.Url() != Url::Option)  // The page can do without its options.
            mode = Mode::Failure;
    }));
}

void PageManager::ConnectText(const std::string& url, std::function<void(const std::string&)> apply) {
    Connect(url, [this, apply = std::move(apply)](const engine::WebRequest& reply) {
        if (reply.Text().empty())
            return Fail("www.textが空です。");
        apply(reply.Text());
    });
}

void PageManager::ApplyImage(const engine::WebRequest& reply) {
    const auto picture = PictureOf(reply);
    if (!picture)
        return Fail("www.textureが無効です。");
    if (!image)
        return Fail("imageが設定されていません。");
    image->texture = picture;
    isImage = true;
}

void PageManager::ApplyOption(const std::string& text) {
    std::vector<std::string> parts = PartsOf(text);
    if (parts.size() % 2 != 0) {
        Debug::Log(kBadContent);
        // Without pairs the loop below does nothing, so the timing stays as it is, yet the options
        // count as arrived.
        parts.clear();
    }

    // Both values are applied together or, on a bad number, not at all. A delay of 3 that arrives
    // after 1 second gives -1 + 3 = 2 seconds left, so it is measured from the start of the
    // downloads.
    float newTime = time;
    float newDelay = delay;  // It has been counting down since the downloads began.
    for (size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i] != Option::Time && parts[i] != Option::Delay)
            continue;
        const std::optional<float> value = NumberOf(parts[i + 1]);
        if (!value)
            return;
        if (parts[i] == Option::Time)
            newTime = *value;
        else
            newDelay += *value;
    }
    time = newTime;
    delay = newDelay;
    isOption = true;
}

}  // namespace Harrowmere::Behaviour::More
