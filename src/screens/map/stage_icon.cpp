/*
 * Sets up the icon of one stage on the map and answers its click. Init derives the stage's number
 * from the names of the object and the loaded scene, then looks up the stars of this stage and the
 * one before. The drawing steps read those results, so they have to come after. An unlocked icon
 * has its TouchMessage aimed at LoadStage, which opens the ready window.
 */
#include "screens/map/stage_icon.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "core/dialog/touch_message.h"
#include "core/world/world_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/map/stage_select_manager.h"
#include "services/analytics/analytics_button.h"

namespace {

using Mode = WorldManager::Mode;

constexpr int kNormalLooks = 4;

/// The x of each digit, from the ones up, in a number of one, two and three digits. Four are the template's.
constexpr std::array<std::array<float, 3>, 3> kDigitPlaces{{{0}, {12, -12}, {25, 0, -25}}};

/// The number that ends a name; 0 without one.
int NumberIn(std::string_view name) {
    // A name such as "icon12" is cut to "12". If the name is all digits the search gives npos, and
    // npos + 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

int StarsOf(int stage) {
    // A stage outside the list counts as having no stars, which also keeps the stage after it
    // locked.
    const bool listed = stage >= 1 && stage <= WorldManager::GetStageStarsCount();
    return listed ? WorldManager::GetStageStars()[static_cast<size_t>(stage - 1)] : 0;
}

}  // namespace

void StageIcon::Describe(engine::Wiring& wiring) const {
    wiring.Needs(num1, num2, num3, num4, sprite, lockIcon, lockObject, star1, star2, star3);
}

void StageIcon::Init() {
    // If stageIconTotal were 15, icon 3 in a scene whose name ends in 2 would be stage 3 + 2 * 15
    // = 33.
    stageIndex =
        NumberIn(object().name) + NumberIn(engine::Scenes::LoadedName()) * StageSelectManager::stageIconTotal;
    stars = StarsOf(stageIndex);
    clearFlag = stars > 0;
    unlocked = stageIndex == 1 || StarsOf(stageIndex - 1) > 0;

    ShowNumber();
    ShowFrame();
    InitLock();
    ShowStars();
}

void StageIcon::ShowNumber() {
    const std::array digits{num1, num2, num3, num4};
    const size_t length = std::to_string(stageIndex).size();
    int rest = stageIndex;
    // Digits are taken from the ones up: stage 207 gives 7, 0 and 2, and the fourth sprite is
    // hidden because the length is 3.
    for (size_t i = 0; i < digits.size(); ++i, rest /= 10) {
        engine::Sprite& digit = *digits[i];
        digit.SetName(fmt::format("num_{}", rest % 10));
        digit.object().SetActive(unlocked && i < length);
        // Stage 42 uses the row for two digits, so the 2 goes to x 12 and the 4 to x -12, both at
        // num1's height.
        if (i < length && length <= kDigitPlaces.size())
            digit.transform().MoveTo({kDigitPlaces[length - 1][i], num1->transform().Position().y});
    }
}

void StageIcon::ShowFrame() {
    auto& lock = *lockIcon->Get<engine::Sprite>();
    if (WorldManager::worldMode == Mode::Normal) {
        // The looks repeat after four worlds: world 0 has frame_6_1, world 3 has frame_6_4 and
        // world 4 has frame_6_1 again.
        const int world = (stageIndex - 1) / WorldManager::kStagesPerWorld;
        sprite->SetName(fmt::format("frame_6_{}", world % kNormalLooks + 1));
        lock.SetName("frame_6_lock");
    } else if (WorldManager::worldMode == Mode::Difficult) {
        sprite->SetName(unlocked && clearFlag ? "frame_6_6" : "frame_6_5");
        lock.SetName("frame_6_lock2");
    } else {
        sprite->SetName("frame_6_7");
        lock.SetName("frame_6_lock3");
    }
}

void StageIcon::InitLock() {
    lockIcon->SetActive(!unlocked);
    // This follows the clear, not the lock: it shows once the stage has a star.
    lockObject->SetActive(clearFlag);

    auto& message = *object().Get<TouchMessage>();
    if (!unlocked)
        return message.Destroy();
    // The assignment below needs a first element. It replaces that one and leaves further
    // receivers alone.
    if (message.sendObjects.empty())
        message.sendObjects.emplace_back();
    message.sendObjects.front() = {object(), "LoadStage"};

    auto& report = object().Add<Harrowmere::Android::Analytics::AnalyticsButton>();
    report.category = "StageSelect";
    report.action = "Click";
    report.label = fmt::format("{}{:03}", WorldManager::GetStageName(), stageIndex);
}

void StageIcon::ShowStars() {
    int place = 0;
    for (const auto& star : {star1, star2, star3}) {
        star->object().SetActive(unlocked);
        // With 2 stars the first two sprites change and the third keeps the one it had.
        if (++place <= stars)
            star->SetName("star_1");
    }
}

void StageIcon::LoadStage() {
    WorldManager::SetStageNumber(stageIndex);
    engine::FindFirst<StageSelectManager>()->OpenReadyWindow(clearFlag);
}
