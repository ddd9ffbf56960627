#pragma once

#include <string>

#include "engine/widgets/hit_area.h"
#include "engine/widgets/scroll_panel.h"
#include "scenes/kit/node.h"

namespace scenes {

/// A sunken well in which rows scroll up and down, by drag and by wheel.
class List : public Node {
public:
    List(Node parent, std::string name, Vec2 at, Vec2 size);

    /// The panel that moves. Rows are its children.
    Node Rows() const { return rows; }
    engine::ScrollPanel& Scroller() const { return *rows.object().Get<engine::ScrollPanel>(); }
    float RowWidth() const;

    /// A card at place `index` from the top, where the places are `pitch` apart.
    Node AddRow(std::string name, float pitch, int index = 0) const;

private:
    Vec2 size;
    Node rows;
};

}  // namespace scenes
