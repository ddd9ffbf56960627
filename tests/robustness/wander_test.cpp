#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>

#include "core/save/save_data.h"
#include "core/world/stage_data.h"
#include "engine/device/application.h"
#include "engine/device/random.h"
#include "engine/scene/world.h"
#include "engine/widgets/text_input.h"
#include "play/field/bubble_manager.h"
#include "robustness/unruly_server.h"
#include "services/promotion/page_manager.h"
#include "support/play.h"

namespace {

using namespace std::chrono_literals;
using engine::Vec2;

constexpr int kSecond = engine::Time::kStepsPerSecond;

/// The scenes that a launch may open; the timed games and the block board have no menu that leads to them.
constexpr std::array<const char*, 5> kFirstScenes = {"", "Stage", "ClassicTime", "EndlessTime", "Blocks"};

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Random touches, keys, pauses and moves of the wall clock through every scene, mostly on buttons that a tap
/// reaches, with checks after each: no fault, no counter below zero, and always a way on.
/// `PLINKETT_SOAK_STEPS` sets how many steps of the game, and `PLINKETT_SOAK_SEED` which.
class Wander : public support::Play {
protected:
    void SetUp() override {
        withLoginBonus = withInterstitials = true;
        settings += "[servers]\ncontent = \"showcase\"\n";
    }

    /// Each step waits for the replies under way, unless `racing`, when most go on without them.
    void Run(bool racing) {
        this->racing = racing;
        const int wanted = FromEnvironment("PLINKETT_SOAK_STEPS", 3000);
        const auto started = std::chrono::steady_clock::now();
        Launch();
        while (steps < wanted && !testing::Test::HasFatalFailure()) {
            if (game->HasQuit())
                Launch();
            Act();
            Advance(random.Range(0, kSecond / 2));
            Check();
        }
        const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
        std::cout << "Wandered " << steps << " steps in " << took.count() << " s: " << actions << " actions, "
                  << launches << " launches, " << pressed.size() << " buttons, scenes:";
        for (const std::string& scene : scenes)
            std::cout << ' ' << scene;
        std::cout << '\n';
    }

    engine::RandomStream random{static_cast<uint64_t>(FromEnvironment("PLINKETT_SOAK_SEED", 1))};

private:
    void Launch() {
        ++launches;
        Note("launch");
        Start(random.Pick(kFirstScenes));
        if (random.Range(0, 3) == 0)
            Enrich();
    }

    /// Gives the player progress and goods, so that more of the map and the shops can be reached.
    void Enrich() {
        SaveData::Data& record = SaveData::instance->data;
        record.stageStars.resize(static_cast<size_t>(random.Range(0, StageData::stageTotal())));
        for (int& stars : record.stageStars)
            stars = random.Range(1, 4);
        for (int* goods : {&record.diamondPoint, &record.continuePoint, &record.starBubblePoint,
                           &record.allColorBubblePoint, &record.bombBubblePoint, &record.sameColorBubblePoint,
                           &record.reflectionPoint})
            *goods = random.Range(0, 40);
    }

    void Act() {
        ++actions;
        const drive::Look look = game->Look();
        scenes.insert(look.scene);
        const int choice = random.Range(0, 100);
        if (choice < 52 && !look.buttons.empty()) {
            TapAButton(look);
            return;
        }
        if (choice < 60 && !look.buttons.empty())
            return Hurry(look);
        if (choice < 70)
            return Drag();
        if (choice < 76) {
            Note("tap anywhere");
            return game->Tap(AnyPoint());
        }
        if (choice < 81) {
            Note("back");
            return game->Key(engine::Key::Back);
        }
        if (choice < 83) {
            Note("menu");
            return game->Key(engine::Key::Menu);
        }
        if (choice < 86) {
            Note("wheel");
            return game->Wheel(AnyPoint(), random.Range(-5.0f, 5.0f));
        }
        if (choice < 89 && engine::TextInput::Focused()) {
            Note("type");
            return game->Type(random.Pick(std::array<std::string, 5>{"", "Ada", "名前のある遊び手",
                                                                     "%s\"<&>'", std::string(300, 'W')}));
        }
        if (choice < 92)
            return StayAway();
        if (choice < 95) {
            Note("wait");
            return Advance(random.Range(kSecond, 8 * kSecond));
        }
        if (choice < 97)
            return MoveClock();
        if (choice == 99 && random.Range(0, 4) == 0) {
            Note("quit");
            game->Quit();
        }
    }

    drive::Look::Button TapAButton(const drive::Look& look) {
        drive::Look::Button button = random.Pick(look.buttons);
        pressed.insert(button.path);
        Note("tap " + button.path);
        game->Tap(button.at);
        return button;
    }

    /// Taps a button, then it again or another, before the first tap has done all that it does.
    void Hurry(const drive::Look& look) {
        const drive::Look::Button first = TapAButton(look);
        Advance(random.Range(0, 4));
        const drive::Look next = game->Look();
        if (random.Range(0, 2) == 0 || next.buttons.empty()) {
            Note("again");
            return game->Tap(first.at);
        }
        TapAButton(next);
    }

    /// A hold, a few moves and a release: a shot, a scroll or a swap.
    void Drag() {
        Note("drag");
        Vec2 at = AnyPoint();
        const Vec2 to = AnyPoint();
        game->Down(at);
        for (int moves = random.Range(0, 8); moves > 0; --moves) {
            at += (to - at) * random.Range(0.2f, 0.8f);
            game->Move(at);
        }
        Advance(random.Range(0, kSecond / 2));
        game->Up(to);
    }

    /// Leaves the game in the background, for a while of the wall clock or none.
    void StayAway() {
        Note("pause");
        game->Pause();
        Advance(random.Range(0, kSecond));
        if (random.Range(0, 2) == 0)
            MoveClock();
        Note("resume");
        game->Resume();
    }

    /// Mostly forwards by minutes to days, and now and then back, as a player who sets the system's clock.
    void MoveClock() {
        constexpr std::array<std::chrono::milliseconds, 6> kSpans = {1min, 31min, 5h, 24h, 9 * 24h, -26h};
        const std::chrono::milliseconds span = random.Pick(kSpans);
        Note("clock " + std::to_string(span.count() / 1000) + " s");
        game->MoveClock(span);
    }

    Vec2 AnyPoint() {
        const Vec2 half = engine::Application::ScreenSize() / 2.0f;
        return {random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
    }

    void Advance(int count) {
        for (int i = 0; i < count && !game->HasQuit(); ++i) {
            if (!racing || random.Range(0, 4) == 0)
                game->Game().Runtime().Web().Wait(2s);
            game->Step();
            ++steps;
        }
    }

    void Check() {
        ASSERT_THAT(engine::Log::Faults(), testing::IsEmpty()) << Recent();
        if (game->HasQuit())
            return;
        ASSERT_NO_FATAL_FAILURE(CheckCounters());
        if (game->Game().Runtime().IsPaused())
            return;
        for (int waited = 0; !HasAWayOn(); waited += kSecond / 10) {
            ASSERT_LT(waited, kWayOnWait) << "nothing to do in " << Shown() << Recent();
            Advance(kSecond / 10);
        }
    }

    void CheckCounters() {
        if (!SaveData::instance)
            return;
        const SaveData::Data& record = SaveData::instance->data;
        const std::pair<const char*, int> counters[] = {
            {"loginTotal", record.loginTotal},
            {"chancePoint", record.chancePoint},
            {"continuePoint", record.continuePoint},
            {"continueLoginTotal", record.continueLoginTotal},
            {"totalLoginDay", record.totalLoginDay},
            {"starBubblePoint", record.starBubblePoint},
            {"chanceMax", record.chanceMax},
            {"allColorBubblePoint", record.allColorBubblePoint},
            {"bombBubblePoint", record.bombBubblePoint},
            {"sameColorBubblePoint", record.sameColorBubblePoint},
            {"diamondPoint", record.diamondPoint},
            {"reflectionPoint", record.reflectionPoint},
            {"videoAdsHeartNum", record.videoAdsHeartNum},
            {"videoAdsDaily", record.videoAdsDaily},
            {"user_id", record.user_id},
        };
        for (const auto& [name, value] : counters)
            ASSERT_GE(value, 0) << name << Recent();
        ASSERT_GE(record.playTime, 0) << Recent();
        ASSERT_GE(record.addChanceTimer, 0) << Recent();
        ASSERT_THAT(record.stageStars, testing::Each(testing::Ge(0))) << Recent();
    }

    bool HasAWayOn() {
        if (game->HasQuit() || !game->Look().buttons.empty())
            return true;
        // The promotion page closes on a tap of its own area, or by itself.
        using Harrowmere::Behaviour::More::PageManager;
        const PageManager* page = engine::FindFirst<PageManager>();
        if (page && page->offset && page->offset->IsActiveInScene())
            return true;
        const BubbleManager* field = engine::FindFirst<BubbleManager>();
        return field && !field->stopFlag && !field->IsTurnUnderWay();
    }

    /// The scene, and the paths of what it shows.
    std::string Shown() const {
        const drive::Look look = game->Look();
        std::string text = look.scene + ", which shows";
        for (const drive::Look::Sprite& sprite : look.sprites)
            text += "\n  " + sprite.path + " (" + sprite.name + ")";
        for (const drive::Look::Label& label : look.labels)
            text += "\n  " + label.path + " \"" + label.text + "\"";
        return text;
    }

    void Note(std::string action) {
        recent.push_back(std::to_string(steps) + " " + std::move(action));
        if (recent.size() > 40)
            recent.pop_front();
    }

    std::string Recent() const {
        std::string text = "\nafter, with the step before each:";
        for (const std::string& action : recent)
            text += "\n  " + action;
        return text;
    }

    static constexpr int kWayOnWait = 10 * kSecond;

    bool racing = false;
    int steps = 0;
    int actions = 0;
    int launches = 0;
    std::deque<std::string> recent;
    std::set<std::string> scenes;
    std::set<std::string> pressed;
};

TEST_F(Wander, EveryScene) {
    Run(false);
}

/// With replies that come whole six times in ten, and are spoiled in every way the rest of the time.
class WanderUnruly : public Wander {
protected:
    void SetUp() override {
        Wander::SetUp();
        server.emplace(folder / "unruly.db", random.Next());
        settings = "[device]\ncountry = \"US\"\n[servers]\n";
        for (const char* name : {"game", "purchase", "analytics", "promotion"})
            settings += std::string(name) + " = \"" + server->Url() + "\"\n";
    }

    void TearDown() override {
        Wander::TearDown();
        std::cout << "Replies: " << server->Whole() << " whole, " << server->Spoiled() << " spoiled\n";
    }

    std::optional<support::UnrulyServer> server;
};

TEST_F(WanderUnruly, EveryScene) {
    Run(true);
}

}  // namespace
