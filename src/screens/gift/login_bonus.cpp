/*
 * Asks the server whether a login bonus is due and, if so, counts the day, grants the reward and
 * opens the panel. CountDay must come before InitLoginBonus, because the length of the run picks
 * today's cell and with it the reward; the record is saved after both. Open only raises a flag:
 * Update waits until the map is still, fades the logo in and then opens the window.
 */
#include "screens/gift/login_bonus.h"

#include <fmt/format.h>

#include <array>

#include "core/global.h"
#include "core/language.h"
#include "core/save/save_data.h"
#include "engine/device/time.h"
#include "engine/scene/bind.h"
#include "engine/scene/wiring.h"
#include "framework/basic/string.h"
#include "play/effects/breath_move.h"

namespace {

using Items = LoginBonus::Items;

// Indexed by the value of Items, so the order must follow that enum. The entry for None is not
// read, since ShowDay skips the lookup.
constexpr std::array spriteItemNames{"", "life", "ball", "diamond"};
constexpr Phrase kDaysInARow{.jp = "連続ログイン{}日目", .en = "Day {} consecutive login."};
constexpr Phrase kDaysInAll{.jp = "通算ログイン{}日目", .en = "Day {} total login."};
constexpr float kParticleZ = -100;

void presentBonus(Items reward) {
    SaveData::Data& data = SaveData::instance->data;
    switch (reward) {
        case Items::Heart:
            return SaveData::AddTo(data.chancePoint, 1);
        case Items::Continue:
            return SaveData::AddTo(data.continuePoint, 1);
        case Items::Diamond:
            return SaveData::AddTo(data.diamondPoint, 1);
        case Items::None:
            return;
    }
}

/// Both days count from 0.
void ShowDay(engine::Object& cell, Items reward, int day, int today) {
    cell.FindChild("BonusDay")->Get<engine::Label>()->SetText(std::to_string(day + 1));
    cell.FindChild("BonusFilter")->SetActive(day < today);
    cell.FindChild("BonusCheck")->SetActive(day < today);

    engine::Object& icon = *cell.FindChild("BonusIcon");
    icon.SetActive(reward != Items::None);
    if (reward != Items::None)
        icon.Get<engine::Sprite>()->SetName(spriteItemNames.at(static_cast<size_t>(reward)));
    // The template carries BreathMove and so does each clone; only today's icon keeps it.
    if (day != today)
        icon.Get<BreathMove>()->Destroy();
}

}  // namespace

void LoginBonus::LoginBonusFlag::Read(JsonReader& json) {
    json("bonus_flg", bonus_flg);
    json("is_renzoku", is_renzoku);
    json("eof", eof);
}

void LoginBonus::Receivers(engine::ReceiverTable<LoginBonus>& on) {
    on("InitOpenAnimation", &LoginBonus::InitOpenAnimation);
    on("Open", &LoginBonus::Open);
    on("close", &LoginBonus::close);
}

void LoginBonus::Describe(engine::Wiring& wiring) const {
    wiring.Needs(loginBonusLogo, window, Filter, animeFilter, totalLabel, continueLabel, bonusBase, particle);
}

void LoginBonus::InitOpenAnimation() {
    close();
    loginBonusLogo->SetAlpha(0);
    // Open returns early while this flag is up, so it has to be down before a new opening.
    loginBonusLogoFade = false;
    window->Init();

    loginBonusOperation =
        JsonManager::Create(URL::UtilFlags(), engine::Bind(this, &LoginBonus::LoginBonusFlagSuccess),
                            {Post::DeviceID, Global::deviceId, Post::CountryCode,
                             Harrowmere::Basic::String::ToLower(Global::country)});
    if (loginBonusOperation)
        loginBonusOperation->Start();
}

void LoginBonus::LoginBonusFlagSuccess() {
    const auto loginBonusFlag = loginBonusOperation->GetJson<LoginBonusFlag>();
    // With no readable reply, or no bonus due, the panel stays hidden and the record stays as it
    // was.
    if (!loginBonusFlag || loginBonusFlag->bonus_flg != 1)
        return;
    CountDay(loginBonusFlag->is_renzoku == 1);
    InitLoginBonus();
    Open();
    SaveData::instance->data.videoAdsDaily = 0;
    SaveData::instance->Save();  // The server has counted the day, and will not give its bonus again.
}

void LoginBonus::CountDay(bool consecutive) {
    SaveData::Data& data = SaveData::instance->data;
    // Zero here, so that the shared increment below starts a broken run again at day 1.
    if (!consecutive)
        data.continueLoginTotal = 0;
    SaveData::AddTo(data.continueLoginTotal, 1);
    SaveData::AddTo(data.totalLoginDay, 1);
    ContinuDay = data.continueLoginTotal;
    // The pattern depends on the language, so fmt cannot check it at compile time. A translation
    // with more placeholders than arguments would throw here.
    continueLabel->SetText(fmt::format(fmt::runtime(kDaysInARow.Text()), ContinuDay));
    totalLabel->SetText(fmt::format(fmt::runtime(kDaysInAll.Text()), data.totalLoginDay));
}

void LoginBonus::InitLoginBonus() {
    particleFlag = false;
    const int days = static_cast<int>(items.size());
    // Whole rows only: 28 rewards in 4 rows give 7 to a row. With no rows or no rewards this is 0,
    // so the loop does not run and the remainder by days is never taken.
    const int perRow = bonusTotalY > 0 ? days / bonusTotalY : 0;
    for (int day = 0; day < perRow * bonusTotalY; ++day) {
        // A run longer than the grid wraps around: with 28 rewards, day 30 gives (30 - 1) % 28 =
        // 1, the second cell.
        const int today = (ContinuDay - 1) % days;
        const Items reward = items[static_cast<size_t>(day)];
        engine::Object& cell = AddCell(day % perRow, day / perRow, perRow);
        ShowDay(cell, reward, day, today);
        // This also grants the reward, so building the grid twice for one day would grant it
        // twice.
        if (day == today)
            MarkToday(cell, reward);
    }
    // Hidden only after the loop, because the cells are cloned from it and nothing here switches
    // them on.
    bonusBase->SetActive(false);
}

engine::Object& LoginBonus::AddCell(int column, int row, int perRow) const {
    // Integer halves place the cells around the template: 7 columns run from -3 to 3, and 4 rows
    // from 2 down to -1.
    const engine::Vec2 fromBase(column - perRow / 2, bonusTotalY / 2 - row);
    const engine::Vec2 at =
        engine::Vec2(bonusBase->transform().Position()) + fromBase * engine::Vec2(offsetPos);
    engine::Object& cell = bonusBase->Clone();
    cell.name = fmt::format("bonus_{}_{}", column, row);
    cell.transform().SetPosition({at, offsetPos.z});
    return cell;
}

void LoginBonus::MarkToday(engine::Object& cell, Items reward) {
    cell.FindChild("BonusFrame")->Get<engine::Sprite>()->SetName("login_bonus_frame_2");
    particle->transform().SetPosition({engine::Vec2(cell.transform().Position()), kParticleZ});
    particleFlag = reward != Items::None;
    presentBonus(reward);
}

void LoginBonus::Open() {
    if (loginBonusLogoFade)
        return;
    loginBonusLogoFade = true;
    object().SetActive(true);
    // While animeFilter is up this filter stays down; Update raises it once the map is still.
    Filter->SetActive(!animeFilter->IsActive());
}

void LoginBonus::close() {
    object().SetActive(false);
    Filter->SetActive(false);
}

void LoginBonus::Update() {
    if (!loginBonusLogoFade || animeFilter->IsActive())
        return;
    Filter->SetActive(true);
    loginBonusLogo->SetAlpha(loginBonusLogo->Alpha() + engine::Time::kDelta);
    if (loginBonusLogo->Alpha() < 1)
        return;
    // Dropping the flag at full alpha ends the fade, so the window opens once for each Open.
    loginBonusLogoFade = false;
    window->Open();
    particle->SetActive(particleFlag);
}
