#pragma once

#include <string>
#include <string_view>

#include "engine/render/atlas.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Shows a named picture of an atlas. A picture with a border is sliced: only its middle stretches.
class Sprite : public Widget {
public:
    enum class Fill {
        Whole,
        Horizontal,  ///< From the left edge.
        Radial,      ///< Clockwise from twelve o'clock.
    };

    Fill fill = Fill::Whole;
    float fillAmount = 1;

    explicit Sprite(std::string_view name = {}, const Atlas& atlas = Atlas::Main());

    const std::string& Name() const { return name; }

    /// An empty name shows nothing. So does one that the atlas lacks, which is a fault.
    void SetName(std::string_view value);

    void Draw(Canvas& canvas) const override;
    void Describe(Wiring& wiring) const override;

private:
    Vec2 NaturalSize() const override { return frame ? frame->size : Vec2(0); }

    void DrawSliced(Canvas& canvas) const;
    void DrawRadial(Canvas& canvas, float amount) const;

    const Atlas* atlas;
    const Frame* frame = nullptr;
    std::string name;
};

}  // namespace engine
