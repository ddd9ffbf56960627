#pragma once

#include <string>

#include "scenes/kit/button.h"
#include "scenes/kit/list.h"
#include "screens/ranking/ranking_index.h"
#include "screens/ranking/request_notice.h"

namespace scenes {

/// A screen that is one sheet of parchment, under a heading and a back button. As a node it is the whole
/// screen, so what is added to it is placed in the screen's units. It leaves the bottom free for a banner.
class Page : public Node {
public:
    // The clear part of the sheet.
    static constexpr float kTop = 318;
    static constexpr float kBottom = -340;
    static constexpr float kWidth = 420;

    /// Reports its view as `name`, and answers the back key.
    Page(std::string name, std::string_view background, const Phrase& heading);

    /// It stays within reach while a request runs. The screen says what it does.
    Button Back() const { return back; }

    /// A list as wide as the sheet, between two heights.
    List AddList(std::string name, float top, float bottom = kBottom) const;

private:
    Button back;
};

/// A button of a row of which one is chosen. Its caption is drawn over its filter, to stay readable.
class Tab : public Button {
public:
    static constexpr float kHeight = 58;

    /// The one at `index`, from the left, of `count` that share the width of a page.
    Tab(Node parent, std::string name, int index, int count, float y, Tone tone = Tone::Blue);

    /// Dims the tab, and is to be hidden while the tab is the chosen one.
    Node Filter() const { return *Face().object().FindChild("Filter"); }
};

/// The hidden row of which a ranking's rows are copies.
RankingIndex& AddRankingRow(const List& list, float pitch);

/// Hidden at first: what a ranking list shows while it has no rows.
Node AddEmptyNote(const List& list);

/// The line for `OwnRankText`, 36 units high. Its object holds all of it.
engine::Label& AddOwnRank(Node parent, float y);

/// Closed at first. While it blocks, only the page's back button can be reached.
RequestNotice& AddRequestNotice(Node page);

}  // namespace scenes
