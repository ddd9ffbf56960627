#pragma once

#include <array>
#include <functional>
#include <numbers>
#include <vector>

#include "core/call_method.h"
#include "play/field/archery.h"
#include "play/field/bubble.h"
#include "play/field/layout_character.h"

/// The bubble field. It builds the current stage on its first frame, and from then on creates nothing: a turn
/// only shows, hides, moves and repaints what is there.
///
/// A turn takes three steps after the shot arrives. In the first it lands, and all that will leave is marked.
/// In the second the marked bubbles leave and score, and the launcher reloads. In the third the turn-end
/// hooks are sent. Each source file takes one topic: `_build`, `_cells`, `_aim`, `_queue`, `_landing`,
/// `_match` and
/// `_release`.
class BubbleManager : public engine::Component {
public:
    /// What can be chosen before a stage.
    enum class Item { Bomb, AllColor, SameColor, Reflection, Max };

    /// What a shot touches, and where. Row -1 is the roof.
    struct Arrival {
        Cell touched;
        bool isSameLine = false;
        bool isRight = false;

        bool operator==(const Arrival&) const = default;
    };

    /// Runs for every score event. `owner` tells one handler from another.
    struct ScoreHandler {
        engine::Ref<engine::Component> owner;
        std::function<void()> run;
    };

    // The field's bounds, in its own units.
    static constexpr float kWallX = 240;
    static constexpr float kRoofY = 290;
    static constexpr float kHighestFiringY = 320;
    static constexpr float kFloorY = -305;

    // The scene sets these.

    engine::Ref<Bubble> bubbleBase;  ///< The template of every bubble. It stands on cell (0, 0).
    int bubbleTotalX = 0;
    int bubbleTotalY = 0;
    float bubbleOffsetX = 0;  ///< The grid's pitch.
    float bubbleOffsetY = 0;
    int bubbleReleaseCount = 0;  ///< The smallest group that bursts.
    bool firstCreate = true;     ///< When clear, `bubbleUseY` rows of random kinds replace the layout.
    int bubbleUseY = 0;
    std::string ownLayout;  ///< When there is one, it takes the place of the current stage's.

    engine::Ref<Archery> archery;
    engine::Vec2 nextBubblePos{0};      ///< The shot's slot.
    engine::Vec2 nextNextBubblePos{0};  ///< The stock's.
    float nextBubbleRadius = 0;
    float bubbleSpeed = 0;
    float unforgiveAngle = 0;  ///< The sector at each side that cannot be aimed at, as a fraction of pi.

    int rayBubbleTotal = 0;                    ///< The guide's dots, unless one of the next four applies.
    std::vector<int> rayBubbleStageAndReduce;  ///< Pairs of a first Normal stage and a count.
    int rayBubbleTotalDifficult = 0;
    int rayBubbleTotalWednesday = 0;
    int rayBubblerayBubbleTotalReflection = 0;
    float rayBubbleOffset = 0;  ///< From one dot to the next.
    float rayBubbleScaleMin = 0;
    float rayBubbleScaleMax_Min = 0;       ///< How far a dot's scale pulses above the smallest.
    float shootBubbleRadiusCollision = 0;  ///< The radius of the guide's casts.

    engine::Ref<engine::Particles> particleBase;
    std::vector<engine::ParticleMaterial> particleMaterials;  ///< One for each kind.
    engine::ParticleMaterial starBubbleParticleMaterial;
    engine::Ref<engine::Object> Bubble5Left;           ///< A notice with a scale tween and an alpha tween.
    engine::Ref<engine::AudioSource> fallFinishSound;  ///< The template of each double's bounce.
    engine::Ref<engine::AudioSource> crashSound;
    engine::Ref<engine::AudioSource> shootSound;
    engine::Ref<engine::AudioSource> bounceSound;
    engine::Ref<engine::AudioSource> landSound;
    engine::Ref<engine::AudioSource> swapSound;

    std::vector<CallMethod> initTutorialCallMethodList;   ///< After the build, a swap or a turn's resolution.
    std::vector<CallMethod> shootSuccessCallMethodList;   ///< When a shot is fired.
    std::vector<CallMethod> collectFinishCallMethodList;  ///< After a support test.
    std::vector<CallMethod> diamondEndCallMethodList;     ///< At the end of a turn.

    // The controllers set these.

    bool stopFlag = false;      ///< The whole field stands still.
    bool stopGearFlag = false;  ///< Only aiming and firing do.
    bool continueFlag = false;  ///< The next step is skipped, so that a window's closing tap does not fire.
    std::vector<ScoreHandler> bubbleReleaseFuncs;

    // And read these.

    bool createSuccess = false;
    HexGrid grid;
    std::vector<Bubble::Attribute> bubbleAttributeList;
    engine::Ref<Bubble> nextBubble;      ///< The shot.
    engine::Ref<Bubble> nextNextBubble;  ///< The stock.
    std::vector<engine::Ref<Bubble>> rayBubbles;
    int diamondNum = 0;             ///< Collectibles left.
    int addScoreValue = 0;          ///< The points of the score event that is being announced.
    bool ballUnderMaxFlag = false;  ///< The field has lost the stage.
    bool starBubbleFlag = false;    ///< The shot is a break bubble.
    bool swapFlag = false;          ///< The player has swapped at least once.
    bool reflectFlag = false;       ///< The guide's dots go on past the walls.
    float angleArchery = std::numbers::pi_v<float> / 2;

    /// The items for the next build, which clears them. They outlast the scene that chose them.
    static inline std::array<bool, static_cast<size_t>(Item::Max)> itemUseFlag{};
    static void SetItemUseFlag(Item itemNo, bool useFlag) {
        itemUseFlag.at(static_cast<size_t>(itemNo)) = useFlag;
    }

    /// The bubble that rests in a cell of the grid. The cell is empty while it is hidden.
    Bubble& At(Cell cell) const { return *bubbles.at(grid.IndexOf(cell)); }
    engine::Vec2 PositionOf(Cell cell) const;

    /// The lines on which the shot's centre turns, and stops.
    float WallLine() const { return kWallX - bubbleOffsetX / 2; }
    float RoofLine() const { return kRoofY - bubbleOffsetY / 2; }

    /// The bubble that the guide has marked for the shot to touch; null when the shot is bound for the roof.
    Bubble* Target() const { return target.Get(); }

    /// From the firing of a shot until the turn-end hooks have been sent.
    bool IsTurnUnderWay() const { return bShoot || notExplosionTime > 0; }

    void Init() { stopFlag = stopGearFlag = false; }
    void SetStarBubble();
    void SwapNextBubble();
    void SetBubble5Left();
    void FinishBubble5Left() { Bubble5Left->SetActive(false); }

    /// Where a shot in this direction would arrive, by the casts of the guide. It changes nothing.
    Arrival Foresee(engine::Vec2 heading) const;

    /// Lands the shot against the bubble of a cell; row -1 is the roof.
    void correctBubble(Cell touched, bool bSameLine, bool bRight);

    /// The cell that such a landing would take now. It may be occupied, or lie below the last row.
    Cell LandingCell(Cell touched, bool bSameLine, bool bRight) const;

    void Describe(engine::Wiring& wiring) const override;
    static void Receivers(engine::ReceiverTable<BubbleManager>& on);

private:
    friend class Bubble;

    using Bubbles = std::vector<engine::Ref<Bubble>>;
    using Colors = SmallList<Kind, normalBubbleNum>;

    /// Where one straight leg of a shot's path ends: on a bubble, at a wall, or else at the roof.
    struct LegEnd {
        engine::Vec2 hitPos;
        Bubble* bubble = nullptr;
        bool isHitWall = false;
    };

    /// How far the guide has come along the shot's path.
    struct Guide {
        engine::Vec2 origin;
        engine::Vec2 direction;
        float remainderDistance;  ///< From `origin` to the next dot.
        size_t cntRayBubble = 0;  ///< The next dot.
    };

    void Start() override { CreateBubbles(); }
    void Update() override;

    // The build.
    void CreateBubbles();
    void ChooseDotCount();
    Bubble& CloneBubble(std::string name, engine::Layer layer, bool collides) const;
    engine::Particles& CloneParticle(std::string name) const;
    void CreateCell(Cell cell);
    void LayOut();
    void SetItem();
    void CreateGuide();
    void CreateLauncher();
    void initPlayParticle();

    // What a cell holds.
    Bubble& DoubleOf(Cell cell) const { return *fallBubbles.at(grid.IndexOf(cell)); }
    void Vacate(Bubble& bubble);
    void Fill(Bubble& bubble, Kind kind);
    void Count(Kind kind);
    void SetOtherBlock(char data, Cell cell);
    void TakeRole(Bubble& bubble, LayoutCharacter::Role role);
    void SetBaseBubble(Cell cell);
    void SetRandomBubbles();
    void EndRandomRole(Bubble& bubble);
    void SetTimeLimitBubbles();
    void RunOut(Bubble& counter);
    std::optional<Cell> DrawEmptyNeighbour(Cell cell) const;
    bool checkRandomRotationAndCreateBother(Cell spawner);
    bool checkRandomRotationAndCreateBase(Cell spawner);

    // Aiming and firing.
    void Catch();
    void Fire();
    std::optional<LegEnd> CastLeg(engine::Vec2 origin, engine::Vec2 heading) const;
    Arrival ArrivalAt(const Bubble& bubble, engine::Vec2 hitPos) const;
    Arrival ArrivalAtRoof(float x) const;
    void updateRay();
    bool recursionSphereRay(Guide& guide, bool showsDots);
    void PlaceDots(Guide& guide, float distance, float margin);
    void checkHitBubble(Bubble& bubble, engine::Vec2 hitPos);
    void ClearTarget();
    void invisibleRay(size_t firstDot = 0);

    // The launcher's queue.
    Colors PresentColors() const;
    Kind GetRandomBubbles() const;
    Kind DrawOr(Kind fallback) const;
    Kind KeepOrDraw(Kind kind) const;
    void Seat(Bubble& bubble, engine::Vec2 slot) const;
    void initNextBubble();
    void SupplementNextBubble();
    void SetNextBubble();

    // The shot's arrival.
    void ReachRoof();
    void ReachBubble(Bubble& touched);
    void Break(Bubble* touched);
    void Provoke(Cell touched);
    void Place(Cell cell, Kind kind);
    void FillIfEmpty(Cell cell);
    void checkWidthCreate(int y);
    void checkHeightCreate(Cell from);
    void checkGrowthBubble(Cell sprouter, bool bSameLine, bool bRight);
    void GrowthBubble(Cell cell);

    // Marking what leaves.
    void checkBubbleStart(Cell landed, bool bInfection);
    void checkBubble(Cell from, Kind color);
    void checkBubbleState(Cell cell, Kind color);
    void releaseBubble();
    void checkBreak(Cell cell);
    void checkBubbleBreak(Cell cell);
    bool SetSpechialBubbleFunc(Cell cell);
    void checkBomb(Cell cell);
    void checkBombBreak(Cell cell);
    void checkWidthBreak(int y);
    void checkHeightBreak(int x);
    void checkSameColorBreak(Kind color);
    void checkBubbleColorful(Cell landed);
    void checkBubbleColorfulState(Cell cell);
    void MarkToBurst(Bubble& bubble);
    void CheckCeilingStart();
    void checkCeilingAll();
    void checkCeiling(Cell from);
    void checkCeilingState(Cell cell);
    void releaseBubbleCeiling();

    // Leaving.
    void AwaitResolution();
    void updateRelease();
    void Resolve(Bubble& bubble);
    Bubble& HandToDouble(Cell cell);
    void releaseBubbleOne(Cell cell);
    void releaseBubbleCeilingOne(Cell cell);
    void stoneBreakOne(Cell cell);
    void colofulBreakOne(Cell cell);
    void addScore(int addValue);
    void playParticle(Cell cell) { playParticle(At(cell)); }
    void playParticle(const Bubble& bubble);
    void playParticleNextBubble();

    Bubbles bubbles;
    Bubbles fallBubbles;  ///< Each cell's double, which plays its burst or fall while the cell is free again.
    std::vector<engine::Ref<engine::Particles>> particleList;
    engine::Ref<engine::Particles> nextParticle;
    engine::Ref<Bubble> nextBubbleBuff;  ///< Carries the stock's colour up while the shot is away.

    Bubbles stoneBubbles;  ///< They hold others up, as the roof does.
    Bubbles randomBubbles;
    Bubbles randomBotherBubbles;
    Bubbles timeLimitBubbles;
    Bubbles normalBubbles;  ///< The layout's plain colours, where an item may go.
    std::array<int, kKindCount> bubbleNum{};

    engine::Vec2 direction{0, 1};
    engine::Ref<Bubble> target;
    bool bShoot = false;  ///< From the firing until the turn is resolved.

    Kind breakColor = Kind::Red;  ///< What landed in this turn.
    int countColor = 0;           ///< The size of its group.
    bool releaseCheckFlag = false;
    int notExplosionTime = -1;  ///< Steps until the turn ends.
};
