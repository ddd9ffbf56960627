#pragma once

#include "engine/widgets/sprite.h"
#include "play/field/flip_book.h"

class BubbleManager;

/// The launcher: a bow that follows the aim, and the holder of the stock bubble beside it.
class Archery : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprite;  ///< The bow. It is its parent that turns.
    engine::Ref<engine::Sprite> stockSprite;
    engine::Ref<BubbleManager> bubbleManager;

    void StartAnimation() { anime.Start(*sprite); }
    void StartstockAnimation() { stockAnime.Start(*stockSprite); }

    void Describe(engine::Wiring& wiring) const override;

private:
    void Update() override;

    void UpdateSprite() { anime.Advance(*sprite); }
    void UpdateStockSprite() { stockAnime.Advance(*stockSprite); }

    FlipBook anime{"archery", {1, 2, 3, 4, 5, 6, 3}, 0.035f};
    FlipBook stockAnime{"stock", {1, 2, 3, 4, 2}, 0.05f};
};
