/*
 * Announces what the opening of a Normal stage brings. `SetNextStageReadyWindow` calls
 * `CheckUnlock` at the end of the opening motion; it looks the current stage up in `kUnlocks` and
 * passes the matching texts and picture to `OpenUnlockWindow`. Nothing here writes an item's
 * counter.
 */
#include <algorithm>
#include <array>

#include "core/language.h"
#include "core/main_manager.h"
#include "core/world/world_manager.h"
#include "engine/scene/world.h"
#include "screens/map/stage_select_manager.h"

namespace {

/// What the opening of a Normal stage shows. Its gift, if any, came with the clear: see `StageGifts`.
struct Unlock {
    int stage;
    const char* sprite;
    // Null for the four items, whose pictures serve both languages.
    const char* japaneseSprite;  ///< For a picture with a caption in it.
    Phrase title;
    Phrase text;
};

// The search stops at the first match, so two entries for one stage would announce only the
// earlier one.
constexpr std::array<Unlock, 6> kUnlocks{{
    {.stage = StageSelectManager::UNLOCK_ALL_COLOR_BUBBLE,
     .sprite = "block_19_1",
     .title = {"虹バブル", "AllColorBubble"},
     .text = {"全ての色のバブルと同じとして扱います。", "The same as the bubble of all colors."}},
    {.stage = StageSelectManager::UNLOCK_BOMB_BUBBLE,
     .sprite = "block_18_1",
     .title = {"ボムバブル", "BombBubble"},
     .text = {"周りのバブルを破壊します。", "Destroy the bubble around."}},
    {.stage = 15,
     .sprite = "stage_icon_3",
     .japaneseSprite = "stage_icon_3_2",
     .title = {"イベントステージ開放！", "Event Stage open!"},
     .text = {"イベントステージが開放されました！", "Event stage has been unlocked!"}},
    {.stage = StageSelectManager::UNLOCK_SAME_COLOR_BUBBLE,
     .sprite = "block_22_1",
     .title = {"雷バブル", "SameColorBreakBubble"},
     .text = {"同じ色のバブルを全て破壊します。", "Destroy all bubbles of the same color."}},
    {.stage = StageSelectManager::UNLOCK_REFLECTION,
     .sprite = "reflect",
     .title = {"反射", "Reflection"},
     .text = {"ターゲットが壁に反射するようになります", "Target will be to reflect on the wall."}},
    {.stage = 80,
     .sprite = "stage_icon_2",
     .japaneseSprite = "stage_icon_2_2",
     .title = {"スペシャルステージ開放！", "Special Stage open!"},
     .text = {"クリア報酬のある\nスペシャルステージが開放されました！",
              "Special stage with a \n clear reward has been unlocked!"}},
}};

}  // namespace

void StageSelectManager::CheckUnlock() {
    if (WorldManager::worldMode != WorldManager::Mode::Normal)
        return;
    const auto unlock = std::ranges::find(kUnlocks, WorldManager::GetStageNumber(), &Unlock::stage);
    if (unlock != kUnlocks.end()) {
        // Without a captioned picture, the plain `sprite` is used in Japanese too, while the title
        // and text still follow the language.
        const bool japanese = unlock->japaneseSprite && MainManager::GetLanguageIsJapanese(true);
        OpenUnlockWindow(japanese ? unlock->japaneseSprite : unlock->sprite, unlock->title.Text(),
                         unlock->text.Text());
    }
    // Sent for every Normal stage that opens, whether or not it has an entry in the table.
    engine::Broadcast("Refresh");
}

void StageSelectManager::OpenUnlockWindow(const std::string& unlockItemSpriteName,
                                          const std::string& unlockItemItemName,
                                          const std::string& powerText) {
    // The window is filled before it opens, so it never shows the previous message.
    unlockItemSprite->SetName(unlockItemSpriteName);
    unlockItemName->SetText(unlockItemItemName);
    unlockPowerText->SetText(powerText);
    unlockWindow->Open();
}
