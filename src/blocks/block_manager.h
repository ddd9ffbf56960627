#pragma once

#include <functional>

#include "blocks/block.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "play/stage/time_gauge.h"

/// The swap-and-match board. It owns the grid and the turn: swap, judge, release, refill, and judge again
/// until nothing moves. It has no goal of its own, and tells its scene what happens through hooks.
class BlockManager : public engine::Component {
public:
    using Type = BlockType;

    engine::Ref<Block> blockBase;  ///< The template, standing where the upper left cell is to be.
    engine::Ref<engine::Camera> eyeCamera;
    engine::Ref<TimeGauge> timeGauge;
    engine::Ref<engine::Sprite> hintMark;
    engine::Ref<engine::AudioSource> fallFinishSound;
    engine::Ref<engine::AudioSource> releaseSound;

    int blockTotalX = 9;
    int blockTotalY = 9;
    float blockOffsetX = 10;  ///< The pitch of the columns, and how far from a cell a touch still catches it.
    float blockOffsetY = 10;
    int blockColorTotal = 5;
    int blockReleaseCount = 5;        ///< The shortest run that bursts.
    int addTimeBlockProbability = 0;  ///< One new block in so many adds time; 0 for none.
    float addTimeBlockBonus = 20;
    int clearBlockExistMax = 0;
    Type debugCreateType = Type::Normal;  ///< Any other type is given to the next new block.

    float swapTime = 0.175f;
    float blockReleaseTime = 0.2f;
    float hintTime = 3;
    float gravity = -2000;
    float blockCreateHeight = 180;

    std::vector<std::string> spriteNames{"block_1_1", "block_2_1", "block_3_1", "block_4_1", "block_5_1"};
    std::vector<std::string> spriteNamesClearBlock{"block_8_1", "block_9_1", "block_10_1"};
    std::string spriteNameLineXRelease = "block_18_1";
    std::string spriteNameLineYRelease = "block_17_1";
    std::string spriteNameCrossRelease = "block_14_1";
    std::string spriteNameBomb = "block_16_1";
    std::string spriteNameAddTime = "block_15_1";
    std::string spriteNameHinderBlock = "block_11_1";
    std::string spriteNameHinderBlock2 = "block_20_1";
    std::string spriteNameLockBlock = "block_12_1";
    std::string spriteNameHideBlock = "block_7_1";
    std::string spriteNameSameColorRelease = "block_19_1";

    Block::Attribute::Materials particleMaterials;  ///< By colour.
    engine::ParticleMaterial sameColorReleaseParticeMaterial;
    engine::ParticleMaterial plateExplosionMaterial;
    engine::ParticleMaterial hinderExplosionMaterial;
    engine::ParticleMaterial hinder2ExplosionMaterial;
    engine::ParticleMaterial lockExplosionMaterial;

    std::vector<CallMethod> swapSuccessCallMethodList;
    std::vector<CallMethod> judgeTimingCallMethodList;
    std::vector<CallMethod> comboFinishCallMethodList;
    std::vector<std::function<void()>> blockReleaseFuncs;  ///< Called when a release has been completed.

    std::vector<Block::Attribute> blockAttributeList;  ///< By type; made by the first build.
    std::vector<engine::Ref<Block>> blocks;            ///< Row by row.

    // What is left to do. A total counts the clear blocks still to come as well as those on the board.
    int plateTotal = 0;
    int clearBlockATotal = 0;
    int clearBlockBTotal = 0;
    int clearBlockCTotal = 0;
    int clearBlockAExist = 0;
    int clearBlockBExist = 0;
    int clearBlockCExist = 0;
    int clearBlockExist = 0;

    // What is under way. The blocks keep these up as they move.
    int swapTotal = 0;
    int fallTotal = 0;
    int releaseTotal = 0;
    int releaseFinish = 0;
    int comboCount = 0;  ///< The releases completed in this cascade.
    bool releaseFlag = false;
    bool judgeFlag = false;
    bool stopFlag = false;  ///< Pauses the board; blocks that are moving finish their move.

    // The drag under way and the last one: the block that was caught, and the neighbour that it was taken to.
    engine::Ref<Block> catchBlock;
    engine::Ref<Block> swapBlock;
    engine::Ref<Block> catchBlockPrev;
    engine::Ref<Block> swapBlockPrev;

    // A swap that would succeed, while the board is calm.
    engine::Ref<Block> hintBlockA;
    engine::Ref<Block> hintBlockB;
    bool cantSameCheckFlag = true;  ///< The board has changed since it was searched for one.

    /// The scene calls this once, and gets the chosen stage's layout, if any. After that it reshuffles.
    void CreateBlocks();

    /// Null off the board.
    Block* Find(int x, int y) const;
    Block& At(int x, int y) const { return *blocks[y * blockTotalX + x]; }
    const Block::Attribute& AttributeOf(Type type) const {
        return blockAttributeList[static_cast<size_t>(type)];
    }

    /// Nothing falls, bursts or swaps, and no judge is due.
    bool IsCalm() const { return fallTotal == 0 && releaseTotal == 0 && swapTotal == 0 && !judgeFlag; }

    /// Whether swapping the two would make a run or a special pair.
    bool SwapSuccess(Block& blockA, Block& blockB) const;
    bool SameCheck(const Block& center) const;
    static void BlockSwap(Block& blockA, Block& blockB);

    /// Completes the release of one cell: its block changes type, or leaves and the column closes up.
    void BlockReleaseAndCreate(int idxX, int idxY);
    /// Refills a hole, unless that would pull down a block in mid-swap or mid-burst. False when it has to
    /// wait.
    bool RefillIfSteady(Block& hole);
    /// Counts off a clear block that has left, and refills its cell.
    void TakeClearBlock(Block& block);

    void AddTimeBlockBonus() { timeGauge->AddTime(addTimeBlockBonus); }

    void InitSwap();
    void InitJudge();
    void InitBlockRelease();
    void InitCombo() { comboCount = 0; }
    void InitHint();
    void InitStop() { stopFlag = false; }

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BlockManager>& on);

private:
    enum class Axis { Row, Column };

    /// The counters of one colour of clear blocks.
    struct ClearCount {
        int& total;
        int& exist;
    };

    void Update() override;

    void EndCascade();
    void UpdateHint();
    void SearchHint();
    void ShowHint();
    float Pulse() const;
    ClearCount ClearCountOf(int color);

    // block_manager_rules.cpp
    void BuildRules();

    // block_manager_build.cpp
    void MakeCell(int x, int y);
    void PlaceCell(Block& block) const;
    void DrawColor(Block& block) const;
    bool EndsRun(const Block& block, int stepX, int stepY) const;
    void ApplyLayout(Block& block, char character);
    void PutClearBlock(Block& block, int color);

    // block_manager_input.cpp
    void UpdateInput();
    void Catch(engine::Vec2 pointer);
    void SwapJudge(engine::Vec2 pointer);
    void StartSwap(Block& blockA, Block& blockB, bool success, engine::Ease ease);
    void EndDrag();
    Block& Nearest(engine::Vec2 pointer) const;
    float ScreenDistance(const Block& block, engine::Vec2 pointer) const;

    // block_manager_judge.cpp
    void UpdateJudge();
    void Judge();
    void JudgeLine(Axis axis, int line);
    void BlockReleaseStartX(int x, int y, int same);
    void BlockReleaseStartY(int x, int y, int same);
    void ReleaseRun(Axis axis, const Block& last, int length);
    std::optional<Type> SpecialFor(Axis axis, int length, bool meetsRow) const;

    // block_manager_refill.cpp
    void UpdateRelease();
    void ReleaseFinish();
    bool IsBesideBurst(const Block& block) const;
    void CreateBlock(Block& cell);
    Block* NextAbove(const Block& cell) const;
    bool FillVertically();
    void FillDiagonally();

    bool firstCreate = true;
    engine::Vec2 catchPos{0};
    float catchCurve = 0;
    float fallWaitTime = 0;
    float releaseWaitTime = 0;
    float hintTimer = 0;
};
