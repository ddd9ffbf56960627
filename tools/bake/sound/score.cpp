/*
 * Reads a sound's TOML file and a file of shared instruments into a `Score`. `ReadScore` goes
 * through the tables by way of `Fields`, whose readers leave a default in place where a key is
 * absent and whose `Of` then refuses the keys that were not asked for. Instruments, phrases, tempo
 * and bar are gathered in a `Setting` first, because `ReadTrack` needs them. Problems found at a
 * node go through `Fail`, which puts the file name and line before the message.
 */
#include "bake/sound/score.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <set>
#include <stdexcept>

namespace bake {
namespace {

using Instruments = std::map<std::string, Instrument>;

[[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) {
    const std::filesystem::path file = where.path ? *where.path : "";
    throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), where.begin.line, problem));
}

toml::table ParseFile(const std::filesystem::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        Fail(error.source(), error.description());
    }
}

// The reference points into `node`, so it is good only as long as the parsed file is.
template <class T>
const T& As(const toml::node& node, std::string_view expected) {
    if (!node.is<T>())
        Fail(node.source(), fmt::format("expected {}", expected));
    return *node.as<T>();
}

template <class T>
T Value(const toml::node& node) {
    // The library converts whole numbers, so `tempo = 120` serves as a double.
    const std::optional<T> value = node.value<T>();
    if (!value)
        Fail(node.source(), "a value of the wrong type");
    return *value;
}

/// The keys of one table. It remembers which were asked for, so that a misspelt one is an error.
class Fields {
public:
    /// Lets `read` ask for the keys it knows, and refuses the rest.
    template <class Reader>
    static void Of(const toml::node& node, Reader read) {
        Fields fields(As<toml::table>(node, "a table"));
        read(fields);
        // `known` is complete only once `read` has returned. A key becomes known by being asked
        // for, whether it is there or not.
        for (const auto& [key, value] : fields.table) {
            if (!fields.known.contains(key.str()))
                Fail(value.source(), fmt::format("unknown key '{}'", key.str()));
        }
    }

    const toml::node* Find(std::string_view key) {
        known.insert(key);
        return table.get(key);
    }

    /// An absent key leaves `value` as it is.
    template <class T>
    Fields& Read(std::string_view key, T& value) {
        if (const toml::node* node = Find(key))
            value = Value<T>(*node);
        return *this;
    }

    Fields& Read(std::string_view key, double& value, double least, double most) {
        Read(key, value);
        // The test is negated so that NaN, which TOML can write and which fails both comparisons,
        // is refused too. A default left in place is checked as well.
        if (!(value >= least && value <= most))
            Fail(table.source(), fmt::format("'{}' must be from {:g} to {:g}", key, least, most));
        return *this;
    }

    template <class Reader>
    void Table(std::string_view key, Reader read) {
        if (const toml::node* node = Find(key))
            Of(*node, read);
    }

    const toml::array& List(std::string_view key) {
        // Static, so that the reference handed out for an absent key stays valid after the return.
        static const toml::array kEmpty;
        const toml::node* node = Find(key);
        return node ? As<toml::array>(*node, "a list") : kEmpty;
    }

    /// A table whose keys are names of the author's choosing.
    const toml::table& Named(std::string_view key) {
        static const toml::table kEmpty;
        const toml::node* node = Find(key);
        return node ? As<toml::table>(*node, "a table") : kEmpty;
    }

private:
    explicit Fields(const toml::table& table) : table(table) {}

    const toml::table& table;
    // Views, not copies: the keys passed in must outlive this object, as string literals do.
    std::set<std::string_view> known;
};

Instrument::Partial ReadPartial(const toml::node& node) {
    const auto& numbers = As<toml::array>(node, "[ratio, level, decay]");
    if (numbers.size() != 3)
        Fail(node.source(), "expected [ratio, level, decay]");
    return {Value<double>(numbers[0]), Value<double>(numbers[1]), Value<double>(numbers[2])};
}

void ReadInstrument(Fields& fields, Instrument& out) {
    fields.Read("attack", out.attack, 0, 60).Read("release", out.release, 0, 60).Read("chorus", out.chorus);
    fields.Table("string", [&](Fields& string) {
        double position = 0.3, decay = 2, damping = 0.1;
        string.Read("position", position, 0.01, 0.5).Read("decay", decay).Read("damping", damping, 0, 10);
        // This replaces the whole list, so it has to come before the listed partials, which are
        // then added to those of the string.
        out.partials = PluckedString(position, decay, damping);
    });
    for (const toml::node& partial : fields.List("partials"))
        out.partials.push_back(ReadPartial(partial));
    fields.Table("fm", [&](Fields& fm) {
        fm.Read("ratio", out.fm.ratio).Read("depth", out.fm.depth).Read("decay", out.fm.decay);
    });
    fields.Table("noise", [&](Fields& noise) {
        noise.Read("ratio", out.noise.ratio, 0.01, 100).Read("focus", out.noise.focus, 0.1, 100);
        noise.Read("level", out.noise.level).Read("decay", out.noise.decay);
    });
    fields.Table("bend", [&](Fields& bend) { bend.Read("from", out.bend.from).Read("time", out.bend.time); });
    fields.Table("vibrato", [&](Fields& vibrato) {
        vibrato.Read("depth", out.vibrato.depth).Read("rate", out.vibrato.rate);
        vibrato.Read("delay", out.vibrato.delay);
    });
}

void AddInstruments(Instruments& instruments, const toml::table& table) {
    for (const auto& [name, node] : table) {
        // Starting from a blank instrument means that a sound's own one replaces a shared one of
        // the same name whole, with nothing inherited.
        Instrument& instrument = instruments[std::string(name)] = {};
        Fields::Of(node, [&](Fields& fields) { ReadInstrument(fields, instrument); });
    }
}

/// What the tracks of one sound share.
struct Setting {
    Instruments instruments;
    Phrases phrases;
    double tempo = 60;
    double beatsPerBar = 4;
};

Track ReadTrack(const toml::node& node, const Setting& setting) {
    Track track;
    std::string instrument, notes;
    double step = 1;
    Fields::Of(node, [&](Fields& fields) {
        fields.Read("instrument", instrument).Read("notes", notes).Read("step", step, 0.001, 64);
        fields.Read("volume", track.volume).Read("pan", track.pan, -1, 1).Read("reverb", track.reverb);
        fields.Read("transpose", track.transpose).Read("strum", track.strum, 0, 1);
    });
    // An absent `instrument` key leaves the name empty, which is looked up like any other.
    if (!setting.instruments.contains(instrument))
        Fail(node.source(), fmt::format("there is no instrument '{}'", instrument));
    track.instrument = setting.instruments.at(instrument);
    // With `step` 0.25 and `tempo` 120, a step lasts 0.25 * 60 / 120 = 0.125 seconds, and a bar of
    // 4 beats has 4 / 0.25 = 16 steps.
    track.stepSeconds = step * 60 / setting.tempo;
    try {
        track.melody = ParseMelody(notes, setting.phrases, setting.beatsPerBar / step);
    } catch (const std::runtime_error& error) {
        // The parser knows no line numbers, so its message is given that of the track.
        Fail(node.source(), error.what());
    }
    return track;
}

// One is added on either side instead of subtracting, since the lengths are unsigned and a
// difference could wrap round. 44100 and 44101 samples pass; 44100 and 44102 do not.
void CheckSameLength(const Track& track, const Track& first, const toml::source_region& where) {
    // Tracks with different steps may round to neighbouring samples.
    if (track.Length() > first.Length() + 1 || first.Length() > track.Length() + 1)
        Fail(where, "every track of a loop must be as long as the first");
}

}  // namespace

Score ReadScore(const std::filesystem::path& soundFile, const std::filesystem::path& instrumentsFile) {
    Score score;
    Setting setting;
    AddInstruments(setting.instruments, ParseFile(instrumentsFile));
    // The parsed table is a temporary that lives until this whole call ends, so what is kept from
    // it must be copied, as the phrases are.
    Fields::Of(ParseFile(soundFile), [&](Fields& fields) {
        fields.Read("loop", score.loop).Read("loudness", score.loudness).Read("room", score.room, 0.05, 20);
        fields.Read("tempo", setting.tempo, 1, 10000).Read("bar", setting.beatsPerBar, 1, 64);
        AddInstruments(setting.instruments, fields.Named("instrument"));
        for (const auto& [name, text] : fields.Named("phrases"))
            setting.phrases.emplace(name, Value<std::string>(text));
        for (const toml::node& node : fields.List("track")) {
            score.tracks.push_back(ReadTrack(node, setting));
            if (score.loop)
                CheckSameLength(score.tracks.back(), score.tracks.front(), node.source());
        }
    });
    // Rests count towards the length, so a melody of rests alone passes here.
    if (score.tracks.empty() || score.tracks.front().Length() == 0)
        throw std::runtime_error("it has no notes");
    return score;
}

}  // namespace bake
