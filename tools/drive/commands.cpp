/*
 * Turns one line of text into one call on the driver and one line of JSON. Execute wraps the line
 * in a Words reader, and Run takes the first word and looks it up in three tables. The table that
 * holds the name decides whether the remaining words are parsed as arguments or must be absent.
 * Handlers report trouble by throwing, and Execute alone writes answers, so a handler never
 * touches the output.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "core/save/save_data.h"
#include "engine/device/log.h"
#include "play/stage/stage_mode_manager.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name. Each read throws when it is not what the command needs.
class Words {
public:
    // Between calls `rest` is empty or starts at a word, which is why End can take trailing blanks
    // for nothing. It is a view, so the line must outlive this object and its copies.
    explicit Words(std::string_view line) : rest(line) { SkipSpaces(); }

    // Of "tap 10 20" this returns "tap" and leaves "10 20". At the end of the line it returns an
    // empty word and does not throw, so the caller has to judge that.
    std::string_view Next() {
        const std::string_view word = rest.substr(0, rest.find_first_of(kSpaces));
        rest.remove_prefix(word.size());
        SkipSpaces();
        return word;
    }

    template <class Number>
    Number NextNumber(Number lowest, Number highest) {
        const std::string_view word = Next();
        Number value{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // A missing word fails in from_chars, and "12px" or a whole number given as "1.5" fails
        // because reading stops before the word's end. The range test is written as a negation so
        // that "nan", which from_chars accepts for floating types, is refused too.
        if (error != std::errc() || end != word.end() || !(value >= lowest && value <= highest))
            throw std::invalid_argument(
                fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
        return value;
    }

    /// A number that ends the line.
    template <class Number>
    Number LastNumber(Number lowest, Number highest) {
        const Number value = NextNumber(lowest, highest);
        End();
        return value;
    }

    engine::Vec2 LastPoint() {
        constexpr float kFar = 10000;
        // Read by itself, since only the second number may demand the end of the line.
        const float x = NextNumber(-kFar, kFar);
        return {x, LastNumber(-kFar, kFar)};
    }

    // Keeps the spaces within and after the text, for names and typed text that hold them, and
    // cuts at a carriage return, so that lines ending in CRLF work.
    std::string Rest() const { return std::string(rest.substr(0, rest.find('\r'))); }

    void End() const {
        if (!rest.empty())
            throw std::invalid_argument(fmt::format("\"{}\" is more than the command takes", rest));
    }

private:
    static constexpr std::string_view kSpaces = " \t\r";

    // With nothing but blanks left the search gives npos, which min brings down to the size;
    // removing more than the view holds would be undefined.
    void SkipSpaces() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kSpaces))); }

    std::string_view rest;
};

Json LookAnswer(Driver& driver) {
    const Look look = driver.Look();
    // The lists start as empty arrays, so a scene without buttons answers `[]` and not null.
    Json answer{{"scene", look.scene},
                {"labels", Json::array()},
                {"sprites", Json::array()},
                {"buttons", Json::array()}};
    for (const auto& [path, text] : look.labels)
        answer["labels"].push_back({{"path", path}, {"text", text}});
    for (const auto& [path, name] : look.sprites)
        answer["sprites"].push_back({{"path", path}, {"name", name}});
    // Rounded to whole units, so 12.5 is told as 13.
    for (const auto& [path, at] : look.buttons)
        answer["buttons"].push_back({{"path", path}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
    return answer;
}

Json FieldAnswer(Driver& /*driver*/) {
    const BubbleManager* field = engine::FindFirst<BubbleManager>();
    if (!field || !field->createSuccess)
        throw std::runtime_error("no bubble field is in play");

    Json cells = Json::array();
    Json collectibles = Json::array();
    for (const Cell cell : field->grid.Cells()) {
        const Bubble& bubble = field->At(cell);
        // Indexing a JSON array past its end grows it, and pushing onto the null found there makes
        // it an array, so each row appears with its first cell. A cell without a shown bubble
        // still gets its -1, which keeps the later ones in their columns.
        cells[static_cast<size_t>(cell.y)].push_back(bubble.IsShown() ? static_cast<int>(bubble.bubbleColor)
                                                                      : -1);
        if (bubble.IsShown() && bubble.diamondFlag)
            collectibles.push_back({cell.x, cell.y});
    }
    const StageModeManager* stage = engine::FindFirst<StageModeManager>();
    const Score* score = engine::FindFirst<Score>();
    // Without a stage manager `shotsLeft` is null, which tells "no limit known" from 0 shots left;
    // a missing score is simply 0.
    return {{"cells", cells},
            {"collectibles", collectibles},
            {"shot", field->nextBubble->bubbleColor},
            {"stock", field->nextNextBubble->bubbleColor},
            {"shotsLeft", stage ? Json(stage->restTouch()) : Json()},
            {"score", score ? score->currentValue : 0},
            {"stopped", field->stopFlag},
            {"lost", field->ballUnderMaxFlag}};
}

// Answers from the save data in memory, not from a file. The keys come out in the order written
// here, as ordered_json keeps it.
Json RecordAnswer(Driver& /*driver*/) {
    const SaveData::Data& data = SaveData::instance->data;
    const SaveData::StageStarsData& stars = SaveData::instance->stageStarsData;
    Json scores = Json::array();
    for (const RankRow& row : data.localScoreList) {
        scores.push_back({{"point", row.point},
                          {"userName", row.userName},
                          {"countryCode", row.countryCode},
                          {"insertTime", row.insertTime}});
    }
    return {{"user_id", data.user_id},
            {"deviceId", data.deviceId},
            {"userName", data.userName},
            {"stageStars", data.stageStars},
            {"localScoreList", scores},
            {"playTime", data.playTime},
            {"loginTotal", data.loginTotal},
            {"chancePoint", data.chancePoint},
            {"addChanceTimer", data.addChanceTimer},
            {"logoutTime", data.logoutTime},
            {"continuePoint", data.continuePoint},
            {"continueLoginTotal", data.continueLoginTotal},
            {"totalLoginDay", data.totalLoginDay},
            {"muteFlag", data.muteFlag},
            {"notificationFlag", data.notificationFlag},
            {"starBubblePoint", data.starBubblePoint},
            {"chanceMax", data.chanceMax},
            {"allColorBubblePoint", data.allColorBubblePoint},
            {"bombBubblePoint", data.bombBubblePoint},
            {"sameColorBubblePoint", data.sameColorBubblePoint},
            {"diamondPoint", data.diamondPoint},
            {"reflectionPoint", data.reflectionPoint},
            {"videoAdsHeartNum", data.videoAdsHeartNum},
            {"videoAdsDaily", data.videoAdsDaily},
            {"difficult", stars.difficult},
            {"wednesday", stars.wednesday},
            {"eventStage1", stars.eventStage1}};
}

void PressKey(Driver& driver, Words words) {
    const std::string_view name = words.Next();
    words.End();
    if (name != "back" && name != "menu")
        throw std::invalid_argument("the keys are \"back\" and \"menu\"");
    driver.Key(name == "back" ? engine::Key::Back : engine::Key::Menu);
}

void MoveClock(Driver& driver, Words words) {
    // In seconds, with years of 365 days: 630,720,000. The bound keeps the milliseconds well
    // within 64 bits; 1.5 becomes 1500 of them.
    constexpr double kTwentyYears = 20 * 365 * 86400.0;
    driver.MoveClock(
        std::chrono::milliseconds(std::llround(words.LastNumber(-kTwentyYears, kTwentyYears) * 1000)));
}

void SaveScreenshot(Driver& driver, Words words) {
    // Encoded before the file is opened, so a screenshot that throws leaves an existing file as it
    // was.
    const std::string png = driver.Screenshot().EncodePng();
    // The flush belongs to the test: without it a full disk might show only when the stream
    // closes, where nobody looks.
    if (!(std::ofstream(words.Rest(), std::ios::binary) << png << std::flush))
        throw std::runtime_error("cannot write \"" + words.Rest() + "\"");
}

/// Commands that take arguments and answer `{"ok": true}`.
const std::map<std::string_view, void (*)(Driver&, Words)> kActions{
    {"step", [](Driver& driver, Words words) { driver.Step(words.LastNumber(0, 100'000'000)); }},
    {"down", [](Driver& driver, Words words) { driver.Down(words.LastPoint()); }},
    {"move", [](Driver& driver, Words words) { driver.Move(words.LastPoint()); }},
    {"up", [](Driver& driver, Words words) { driver.Up(words.LastPoint()); }},
    {"tap", [](Driver& driver, Words words) { driver.Tap(words.LastPoint()); }},
    {"press", [](Driver& driver, Words words) { driver.Press(words.Rest()); }},
    {"type", [](Driver& driver, Words words) { driver.Type(words.Rest()); }},
    {"key", PressKey},
    {"clock", MoveClock},
    {"screenshot", SaveScreenshot},
};

/// Commands that take nothing and answer `{"ok": true}`.
const std::map<std::string_view, void (Driver::*)()> kSwitches{
    {"pause", &Driver::Pause},
    {"resume", &Driver::Resume},
    {"quit", &Driver::Quit},
};

/// Commands that take nothing and have an answer of their own.
const std::map<std::string_view, Json (*)(Driver&)> kQuestions{
    {"settle",
     [](Driver& driver) {
         // Running out of time is an answer of false, not an error.
         return Json{{"settled", driver.Settle()}};
     }},
    {"look", LookAnswer},
    {"field", FieldAnswer},
    {"record", RecordAnswer},
    {"errors",
     [](Driver&) {
         return Json{{"errors", engine::Log::Faults()}};
     }},
};

Json Run(Driver& driver, Words words) {
    const std::string_view name = words.Next();
    if (const auto action = kActions.find(name); action != kActions.end()) {
        // The action gets a copy that stands at its arguments, and must itself refuse what it does
        // not use.
        action->second(driver, words);
        return {{"ok", true}};
    }
    // Checked ahead of End, so that a misspelt command with arguments is told by its name. An
    // empty line ends here too, as the command "".
    if (!kSwitches.contains(name) && !kQuestions.contains(name))
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));

    // Must come before the call, so that "quit now" is refused without quitting.
    words.End();
    if (kQuestions.contains(name))
        return kQuestions.at(name)(driver);
    (driver.*kSwitches.at(name))();
    return {{"ok", true}};
}

}  // namespace

void Execute(Driver& driver, std::string_view line, std::ostream& answers) {
    const auto say = [&answers](const Json& answer) {
        // Bytes that are not UTF-8 are replaced, where the default would throw; an error may quote
        // the input as it came. The endl flushes, so a program on the other end of a pipe can wait
        // for this answer before it sends more.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    };
    Json answer;
    try {
        if (!driver.HasQuit())
            answer = Run(driver, Words(line));
    } catch (const engine::Unrecoverable& error) {
        // The game cannot go on after it, and the driver is the game.
        say({{"error", error.what()}});
        throw;
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Asked again after the run, as the command itself may have ended the game; this then replaces
    // its answer or error. A line that comes after the end runs nothing and gets the same.
    if (driver.HasQuit())
        answer = {{"quit", true}};
    say(answer);
}

}  // namespace drive
