#pragma once

#include "blocks/block_attribute.h"
#include "engine/tween/ease.h"
#include "engine/widgets/sprite.h"

class BlockManager;

/// One cell of the block board. The cell never moves: blocks fall and swap by handing their contents from
/// cell to cell, and the picture then travels from where it was to where it belongs.
class Block : public engine::Component {
public:
    using Attribute = BlockAttribute;

    enum class Status { Wait, Swap, Fall };

    static inline bool muteFlag = false;

    engine::Ref<BlockManager> blockManager;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Sprite> hideSprite;  ///< Shows the type's marker.
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Particles> particle;
    engine::Ref<engine::Particles> bonusParticle;
    engine::Ref<engine::Sprite> plateSprite;        ///< A cell without one has no plates.
    engine::Ref<engine::Particles> plateExplosion;  ///< Also shows a hinder or a lock breaking.

    int indexX = 0;
    int indexY = 0;  ///< From the top.

    BlockType type = BlockType::Normal;
    int blockColor = 0;
    Status status = Status::Wait;
    bool releaseFlag = false;                  ///< It bursts, and waits for the board to complete that.
    bool xReleaseFlag = false;                 ///< The judge under way found it in a row run.
    BlockType changeType = BlockType::Normal;  ///< What this release turns it into; Normal for nothing.

    const Attribute& attribute() const;

    /// Neither moving nor on its way off the board.
    bool IsAtRest() const { return status == Status::Wait && !leaving; }

    void ChangeBlockColor(int color);
    void SetType(BlockType value);
    /// Normal, or one of the types that new blocks have a chance of being.
    void TypeRandom();

    /// The picture's offset from the cell.
    engine::Vec2 blockPos() const { return blockPosValue; }
    void SetBlockPos(engine::Vec2 offset);
    /// Gives the picture its own size and no turn.
    void Straighten();
    void SetSpriteScale(float scale);

    int plateLife() const { return plateLayers; }
    void SetPlateLife(int point);
    void AddPlateLife(int point);

    /// Starts to fall from `height` above where its picture is now.
    void Drop(float height);

    /// With success, the board has exchanged the contents already and the picture slides in from the
    /// partner's cell. Without, it goes there and comes back.
    void SwapStart(Block& partner, bool success, engine::Ease ease = engine::Ease::InOutCubic);

    // Both are ignored by a block that is being released already, which is what ends a chain of specials.
    void ReleaseTweenStart();
    void TypeChangeTweenStart(BlockType newType, bool specialReleaseFlag = true);

    /// The sparks of a completed release, as its type has them.
    void PlayReleaseEffects();
    /// The sparks of its colour, whatever its type.
    void PlayColorBurst();

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<Block>& on);

private:
    void Start() override { SetPlateLife(plateLayers); }
    void Update() override;
    void AfterUpdate() override;

    void UpdatePlateColor();

    void Fall();
    void Land();

    engine::Vec2 WayToPartner() const;
    void Bounce();
    void SwapFinish();

    bool BeginRelease();
    void ReleaseTweenEnd();

    void LeaveIfAtBottom();
    void ClearBlockTweenStart();
    void ClearBlockTweenEnd();

    // block_specials.cpp
    void SpecialRelease();
    void ReleaseColor(int color);
    void ResolvePair(Block& partner);

    engine::Vec2 blockPosValue{0};
    float posMoveY = 0;
    engine::Ref<Block> swapBlock;  ///< The partner of its last swap.
    bool swapSuccess = false;
    bool fillsHole = false;  ///< Its swap is a slide into a hole.
    float swapTimer = 0;
    int plateLayers = 0;
    bool leaving = false;
};
