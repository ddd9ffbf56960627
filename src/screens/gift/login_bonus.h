#pragma once

#include <memory>
#include <vector>

#include "core/dialog/window.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/net/game_server.h"
#include "framework/net/json_reader.h"

/// Asks the server whether today's bonus is due. If so, it counts the day, grants its reward, and shows where
/// it stands in a grid of days that repeats.
class LoginBonus : public engine::Component {
public:
    enum class Items { None, Heart, Continue, Diamond };

    struct LoginBonusFlag {
        int bonus_flg = 0;   ///< 1 when today's bonus is due.
        int is_renzoku = 0;  ///< 1 when this login continues a run of days.
        bool eof = false;

        void Read(JsonReader& json);
    };

    engine::Ref<engine::Sprite> loginBonusLogo;  ///< Fades in before the window opens.
    engine::Ref<Window> window;
    engine::Ref<engine::Object> Filter;
    engine::Ref<engine::Object> animeFilter;  ///< While it is up the map is in motion, and the panel waits.
    engine::Ref<engine::Label> totalLabel, continueLabel;
    engine::Ref<engine::Object> bonusBase;  ///< The template of a day's cell.
    engine::Ref<engine::Object> particle;   ///< Sparkles on today's cell.
    engine::Vec3 offsetPos{0};              ///< From one cell to the next, and the cells' z.
    int bonusTotalY = 0;                    ///< The grid's rows.
    std::vector<Items> items;               ///< Each day's reward.
    int ContinuDay = 0;

    /// Hides the panel and asks the server.
    void InitOpenAnimation();
    void Open();
    void close();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<LoginBonus>& on);

private:
    void Start() override { InitOpenAnimation(); }
    void Update() override;

    void LoginBonusFlagSuccess();
    void CountDay(bool consecutive);
    void InitLoginBonus();
    engine::Object& AddCell(int column, int row, int perRow) const;
    void MarkToday(engine::Object& cell, Items reward);

    std::shared_ptr<JsonOperation> loginBonusOperation;
    bool loginBonusLogoFade = false;
    bool particleFlag = false;
};
