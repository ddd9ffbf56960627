#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/ad_table/json_objects.h"

namespace Harrow {

/// Which slots show ads, and the odds of each company that may serve them.
class AdTable : public CommonJsonObject {
public:
    /// One slot's row.
    struct Status {
        int id = 0;
        int active = 0;
        // The percentages of the five companies of the slot's kind. The rest up to 100 means no ad.
        int state01 = 0;
        int state02 = 0;
        int state03 = 0;
        int state04 = 0;
        int state05 = 0;
        std::string string01;  ///< The link of a house ad, and of a dialog's neutral button.
        std::string string02;  ///< The neutral button's label.
        std::string string03;  ///< The positive button's label; empty keeps the scene's.
        std::string string04;  ///< The negative button's, likewise.
        std::string string05;

        void Read(JsonReader& json);
        bool operator==(const Status&) const = default;
    };

    /// A server may leave gaps, which keep their positions.
    using Rows = std::vector<std::optional<Status>>;

    // Added to a slot's id, these give the rows that take its place in some countries.
    static constexpr int kOutsideJapan = 1000;
    static constexpr int kTaiwan = 2000;

    Rows list;

    virtual ~AdTable() = default;

    virtual const Rows& List() const { return list; }
    virtual void List(Rows value) { list = std::move(value); }

    /// The first row with this id.
    std::optional<Status> Find(int id) const;

    /// Every field of every row, joined by commas. Nothing when a text holds a comma of its own, which would
    /// shift all that follows it.
    std::optional<std::string> ToText() const;

    /// A number that cannot be read is 0, and an unfinished last row is dropped.
    static AdTable FromText(std::string_view text);

    void Read(JsonReader& json);
};

/// The table of a game that has never reached the server.
class AdTableDefault : public AdTable {
public:
    AdTableDefault();

    using AdTable::List;
    const Rows& List() const override { return list.empty() ? _default : list; }

private:
    Rows _default;
};

}  // namespace Harrow
