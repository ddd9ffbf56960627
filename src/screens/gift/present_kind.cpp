/*
 * Turns a present's type code into an icon and into a change of the player's record. One table
 * serves both, so a type that has an icon also has a grant. Its last column decides the kind of
 * grant: a counter in the save data goes up, or the first stages of a mode receive stars and the
 * scene is loaded again to show their map.
 */
#include "screens/gift/present_kind.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <variant>

#include "core/save/save_data.h"
#include "core/scene/scene_manager2.h"
#include "core/world/world_manager.h"
#include "engine/scene/scenes.h"
#include "framework/basic/debug.h"
#include "screens/map/stage_select_manager.h"
#include "screens/shop/buy_button.h"

namespace {

using Category = BuyButton::Category;
using Data = SaveData::Data;
using Mode = WorldManager::Mode;

struct PresentKind {
    Category type;
    std::string_view icon;
    std::variant<int Data::*, Mode> gift;  ///< The counter that rises, or the mode whose stages open.
};

constexpr std::array<PresentKind, 11> kKinds{{
    {Category::ContinueTicket, "ball", &Data::continuePoint},
    {Category::LifeUp, "life", &Data::chancePoint},
    {Category::StarBubble, "block_26_1", &Data::starBubblePoint},
    {Category::LifeLimitPlus, "add_life", &Data::chanceMax},
    {Category::BombBubble, "block_18_1", &Data::bombBubblePoint},
    {Category::AllColorBubble, "block_19_1", &Data::allColorBubblePoint},
    {Category::SameColorBubble, "block_22_1", &Data::sameColorBubblePoint},
    {Category::Diamond_1, "diamond", &Data::diamondPoint},
    {Category::StageUnlock, "frame_6_1", Mode::Normal},
    {Category::DifficultStageUnlock, "frame_6_6", Mode::Difficult},
    {Category::WednesdayEventStageUnlock, "frame_6_7", Mode::Wednesday},
}};

// Bounds on what a reply can ask for. Without this one a huge volume would grow the list of stars
// and write a row for each stage.
constexpr int kMostStages = 10'000;
constexpr int kMostStars = 3;

const PresentKind* FindKind(int type) {
    // The code comes from the server and may match no row; both callers take the null result as an
    // unknown type.
    const auto kind = std::ranges::find(kKinds, static_cast<Category>(type), &PresentKind::type);
    return kind == kKinds.end() ? nullptr : &*kind;
}

void GiveStars(Mode mode, int stages, int stars) {
    SaveData& save = *SaveData::instance;
    const int gameMode = static_cast<int>(mode);
    std::vector<int>& earned = save.StarsOf(gameMode);
    // The list only grows: 50 entries stay 50 when 20 stages are given, while 10 become 20, the
    // new ones at 0.
    if (std::ssize(earned) < stages)
        earned.resize(static_cast<size_t>(stages));

    // One transaction: a row at a time, thousands of them would freeze the game.
    save.SaveWith([&] {
        for (int stage = 1; stage <= stages; ++stage) {
            int& best = earned[static_cast<size_t>(stage - 1)];
            // A better result is kept: with 2 stars given, a stage at 3 stays at 3 and one at 0
            // rises to 2.
            best = std::max(best, stars);
            save.oRMAccess->UpdateStage(gameMode, stage, best);
        }
    });
}

void ShowMap(Mode mode) {
    // Set before the load, because icons on the map choose their frames by this mode.
    WorldManager::worldMode = mode;
    StageSelectManager::firstFlag = true;
    SceneManager2::instance->Load(engine::Scenes::LoadedName());
}

}  // namespace

std::optional<std::string_view> PresentIcon(int type) {
    const PresentKind* kind = FindKind(type);
    return kind ? std::optional(kind->icon) : std::nullopt;
}

void GrantPresent(int type, int volume, int stars) {
    const PresentKind* kind = FindKind(type);
    if (!kind)
        return;
    if (const Mode* mode = std::get_if<Mode>(&kind->gift)) {
        GiveStars(*mode, std::min(volume, kMostStages), std::clamp(stars, 0, kMostStars));
        return ShowMap(*mode);
    }

    // The amount comes from the server, which must not take away what the player has, bought or not.
    if (volume <= 0) {
        Debug::LogWarning(
            fmt::format("GetGift : presentType {} with elementVolume {} gives nothing", type, volume));
        return;
    }
    Data& data = SaveData::instance->data;
    // The variant must hold a counter here, since the case of a mode has returned above.
    SaveData::AddTo(data.*std::get<int Data::*>(kind->gift), volume);
    // A higher limit comes with the lives to fill it, so a volume of 2 goes to both chanceMax and
    // chancePoint.
    if (kind->type == Category::LifeLimitPlus)
        SaveData::AddTo(data.chancePoint, volume);
}
