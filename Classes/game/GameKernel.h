// The board: one layer that plays one level from its file to a win or a loss. Everything it knows
// is in this record, and each group of operations below lives in the source file that heads it.
//
// How a turn ends exactly once, however many passes and effects overlap (Turn.cpp):
//  - Every delayed step that marks cells, changes pieces or starts a pass is a `turnStep`, never a
//    plain `after` or a call in some other node's action. Pictures and sounds need no such care.
//  - `fillBox` and `resumePlay` only ask. When the last pending step has run, the board does the
//    weightiest thing that was asked for, once: a refill, else the settle loop, else taking moves.
//    So ask freely, twice or early; `doClear(true)` asks for the refill by itself.
//  - Whatever starts work clears `m_inputOn`; only the end of the turn sets it again.
#pragma once

#include <optional>

#include "Classes/app/Run.h"
#include "Classes/game/BaseBox.h"
#include "Classes/game/CellLayers.h"
#include "Classes/game/Obstacle.h"
#include "Classes/game/Scores.h"
#include "Classes/game/SoundGate.h"
#include "Classes/utils/MyUtils.h"

namespace engine {
class Button;
class ProgressBar;
}  // namespace engine

class FlyGauge;
struct LevelFile;
struct LevelObject;
struct TrackLoad;

// The shapes of equal pieces that pass through one cell.
struct Match {
    int across = 0;  // the lengths of its two runs
    int upright = 0;
    bool square = false;

    bool exists() const;
    // The special that they build, or `Status::Clear`.
    Status mark() const;
};

class GameKernel : public Layer {
public:
    using Cells = std::vector<Cell>;

    // GameKernel.cpp: set-up, geometry and scans.
    // Null when the level file is refused.
    static GameKernel* create() { return make<GameKernel>(); }
    ~GameKernel() override;
    bool init() override;
    virtual void initData();
    virtual void initUi();
    virtual void showWin();

    Vec2 getPoint(Cell cell) const;         // the cell's centre on the board node
    Vec2 getActualPoint(Vec2 point) const;  // a point of the board node on this layer
    Vec2 screenPoint(Cell cell) const { return getActualPoint(getPoint(cell)); }
    Vec2 centreOf(const Cells& cells) const;
    bool isOnBoard(Cell cell) const { return cell.isWithin(m_cols, m_rows); }
    bool isNormal(Cell cell) const {
        return isOnBoard(cell) && m_cellKind[cell] == CellKind::kNormal;
    }
    bool isIdle(Cell cell) const { return m_status[cell] == Status::Idle; }
    bool isMarked(Cell cell) const { return m_status[cell] >= Status::Clear; }
    bool isCovered(Cell cell) const { return m_cages[cell] || m_paopaos[cell]; }
    // Holds a piece that the player may move.
    bool isFree(Cell cell) const { return m_boxes[cell] && !isCovered(cell); }

    // Rows from the bottom, each from the left.
    const Cells& cellsByRow() const { return m_cellsByRow; }
    // Rows from the top, each from the left.
    const Cells& cellsFromTop() const { return m_cellsFromTop; }
    // Columns from the left, each from the bottom.
    const Cells& cellsByColumn() const { return m_cellsByColumn; }
    // By row.
    template <class Test>
    Cells cellsWhere(Test test) const {
        Cells found;
        std::ranges::copy_if(m_cellsByRow, std::back_inserter(found), test);
        return found;
    }
    // Adds a node to the piece clipping node at the cell's centre.
    template <class T>
    T* place(T* node, int z, Cell cell) {
        return m_pieceClip->add(node, z, getPoint(cell));
    }
    // Empties the cell at once; its piece leaves the screen after the action.
    void dismissPiece(Cell cell, Action exit);

    // Turn.cpp: the steps of a turn and the settle loop.
    void turnStep(float seconds, std::function<void()> step);
    // A late `setTarget`: the settle loop waits for it, the refill doesn't.
    void creditLater(float seconds, std::function<void()> credit);
    // Sets every status back to idle, lets the pieces fall, and runs the settle loop.
    void fillBox();
    // Shuffles when no move is left; otherwise starts the hint, turns input on and lets a charged
    // propeller launch.
    void resumePlay();
    bool isTurnRunning() const;
    bool takesMove() const { return m_inputOn && !m_won && !isTurnRunning(); }

    // LevelSetup.cpp. For `initData`; false, and `init` fails, when the file is refused.
    bool readLevel(const std::string& file, const StarScores& defaultStars);
    // The file of the normal or rank level that is about to be played.
    static std::string currentLevelFile();

    // Swap.cpp
    bool onTouchesBegan(const Touch& touch);
    void onTouchesMoved(const Touch& touch);
    void onTouchesEnded(const Touch& touch);
    void swapCenter(BaseBox* dragged, BaseBox* other);
    void swapCenter(BaseBox* tapped);
    void changeBoxWithBox(BaseBox* a, BaseBox* b);
    void setMove(int moves);

    // Matching.cpp. Without `mark` they only answer.
    int matchX(Cell cell, bool mark);
    int matchY(Cell cell, bool mark);
    bool matchSquare(Cell cell, bool mark);
    bool matchItem(Cell cell, bool mark);
    bool matchAuto(Cell cell, bool mark);
    bool matchAll(bool mark);
    bool checkSame(Cell cell, int type, int kind) const;
    Match matchAt(Cell cell);
    // The cells of the runs that match; where two cross, that cell comes twice.
    Cells runsThrough(Cell cell);
    Cells squareThrough(Cell start) const;  // none when there is no square

    // ClearPass.cpp
    void doClear(bool refill);
    void clearCage(Cell cell);
    void layJam(Cell cell, float startScale, float seconds);
    int getBoxType();  // of a random idle piece; -1 when there is none

    // Hints.cpp and Shuffle.cpp
    void startHints();
    void stopHints();
    void showTip();
    bool validateBox();
    void exchangeBox();

    // ObstacleDamage.cpp
    void markObstacle();
    void markObstacle(Cell cleared);

    // Dye.cpp, DoubleTiles.cpp, BigObstacles.cpp, BubbleGenerators.cpp, Grass.cpp
    void doRanSe();  // the dye; it goes on with the turn by itself
    bool doDouble(Cell cell, int type);
    Vec2 getBigObsPoint(int id) const;
    static std::string bubblePlateName(Cell cell);
    void setGrassBg(Cell cell);

    // ClearEffects.cpp. The type is that of what was hit.
    void boxAction(int type, Cell cell);
    void floorAction(int type, Cell cell);
    void obstacleAction(int type, Cell cell);
    void cageAction(int type, Cell cell);
    void paopaoAction(int type, Cell cell);
    void doCombo();

    // Specials.cpp
    void markAvail(Cell cell);  // one hit on the cell, by a special, a booster or a flyer
    // The seconds that the fired special needs; -1 when nothing fired.
    float matchSpecial(Cell cell, int type, bool fireColourBombs);

    // Combinations.cpp. `second` is null for a tap; false when the pair makes no special move.
    bool matchSuper(BaseBox* first, BaseBox* second);
    void markColAndCol(Cell cell);  // sweeps the cell's row and column

    // Comets.cpp: of a square, and of a hatched egg.
    void buildSquare(Cell cell, int type);
    void buildSquare2(Cell cell);

    // Targets.cpp, TargetBoard.cpp and Score.cpp
    // Credits one cleared thing; `picture` is what flies for a task item or a line special.
    bool setTarget(Cell cell, int code, Node* picture = nullptr);
    // A flight has reached the target's icon.
    void landOnTarget(int target);
    void Targetlizi(int target);  // ticks the target off
    void updateScore();

    // Hud.cpp and Intro.cpp. An `initUi` is `buildHud` and then `showTarget`.
    struct HudStyle {
        int backdrop = 1;
        int topPanelZ = -5;
        float topPanelScale = 1.05f;
        float movePanelMargin = 0;
        float scoreBarY = 155;
        bool toolBarShrinks = true;  // with the board
    };
    void buildHud(const HudStyle& style);
    void showTarget();  // the level's intro
    void initPause();
    void updatedog();  // the mascot's idle step
    bool hasSpecial() const;

    // Boosters.cpp
    void initTool();
    void useTool(Cell cell);
    void toolOver();
    void showToolTip();

    // FlyTool.cpp: the propeller.
    void InitFlyTool();
    void MatchFlyBox();  // launches a full charge

    // LevelEnd.cpp and BonusPhase.cpp
    bool checkGame();  // true when the turn must not go on
    bool checkWin() const;
    void doHarvest();  // one firing of the bonus phase
    // Steps of a `showWin`.
    void countStars();
    void addResultCover();
    void removeSkipOverlay();

    // Guides.cpp
    void showGrade();
    bool guideAllows(Cell cell) const;
    // Removes the guide step that shows on the board node, if there is one.
    void endGuideOverlay();

    // Continues.cpp and ExtraMoves.cpp
    void fuhuogift();  // the revive gift
    void showVideoOutofMove();
    void buySuccess(int item, int result);
    void hasVideo(int moves);
    void videoResult();
    void add3Step();
    void add5Step();
    void rewardGift(int kind);
    static constexpr int kColourBombGift = 2;

    // The spawn weights of piece types 1 to 9, and the level and weight of biscuits as LLWW.
    static inline std::array<int, kWeightCount> ProbType{};
    static inline const run::Remember forgotWithTheRun{ProbType};

    // The cells. The piece clipping node owns the nodes.
    int m_cols = 0;
    int m_rows = 0;
    Grid<BaseBox*> m_boxes;
    Grid<Status> m_status{Status::Idle};
    Grid<LayerHit> m_layerHit{LayerHit::None};
    Grid<int> m_cellKind;
    Grid<Floor*> m_floors;
    Grid<Obstacle*> m_obstacles;
    Grid<Cage*> m_cages;
    Grid<PaoPao*> m_paopaos;
    Grid<bool> m_sliding;  // into the cell where a special is being built
    Grid<int> m_trackStep;
    Grid<int> m_taskNum;
    Grid<int> m_taskType;
    Grid<std::array<int, kGuideSteps>> m_guideMask;
    Grid<bool> m_hintMark;
    Grid<int> m_portalIn;
    Grid<int> m_portalOut;
    Grid<std::array<Node*, 3>> m_growLinks;
    Grid<int> m_bigObsId;
    Grid<bool> m_sugarBg;
    Grid<int> m_dye;
    Grid<int> m_bubbleGen{-1};
    Grid<int> m_presetDrop;
    Grid<bool> m_doubleTile;
    Grid<Node*> m_doubleSprites;
    Grid<bool> m_grass;
    Grid<Node*> m_grassSprites;
    Grid<Node*> m_pkTiles;
    int m_trackCount = 0;
    std::array<int, kMaxTracks> m_trackLen{};
    std::array<std::array<Cell, kMaxTrackSteps>, kMaxTracks> m_trackCells{};
    std::array<std::optional<Cell>, kMaxPortals> m_portalExits{};
    std::array<int, kMaxCols> m_spawnCount{};

    // The level.
    int m_level = 0;
    int m_moves = 0;  // -1 during the bonus firing
    int m_movesUsed = 0;
    int m_targetCount = 0;
    std::array<CollectTarget, kMaxTargets> m_targets{};
    std::array<int, kMaxTargets> m_remaining{};
    std::array<float, 3> m_starScore{};
    int m_score = 0;
    int m_shownScore = 0;
    int m_sugarRate = 0;
    int m_eggRate = 0;
    int m_taskMax = 0;
    bool m_hard = false;
    bool m_grow = false;
    bool m_hasDye = false;
    bool m_hasMovingBoard = false;
    bool m_introPending = false;
    bool m_won = false;
    bool m_clearLock = false;  // the level's end is settled: the board stands still

    // The turn.
    bool m_inputOn = false;
    bool m_touchArmed = false;
    Vec2 m_touchStart{};
    Cell m_selCell = kNoCell;
    Cell m_swapCell = kNoCell;
    int m_cascade = 0;
    int m_shuffleCount = 0;
    bool m_stuckBombGiven = false;  // the board as it stands has had its colour bomb for no move
    float m_specialWait = 0;
    bool m_boardMoveDue = false;
    bool m_noGrowHit = false;
    bool m_growthDone = false;
    bool m_dyeDone = false;
    bool m_sugarBgDone = false;
    bool m_bubbleGenDone = false;
    bool m_colourBombBuilt = false;
    SoundGate m_clearSoundGate;
    SoundGate m_fruitSoundGate;

    // The stage.
    Size m_visSize;
    float m_boardScale = 1;
    Vec2 m_boardHome{};
    Node* m_boardNode = nullptr;
    Node* m_pieceClip = nullptr;
    Node* m_map = nullptr;

    // The display.
    Sprite* m_background = nullptr;
    Sprite* m_topPanel = nullptr;
    Skeleton* m_mascot = nullptr;
    Sprite* m_movePanel = nullptr;
    Label* m_movesLabel = nullptr;
    Label* m_scoreLabel = nullptr;
    ProgressBar* m_scoreBar = nullptr;
    std::array<Sprite*, 3> m_starMarks{};
    int m_starsLit = 0;
    int m_stars = 0;
    std::array<int, kMaxTargets> m_shownRemaining{};  // follows `m_remaining` flight by flight
    std::array<Sprite*, kMaxTargets> m_targetIcons{};
    std::array<Label*, kMaxTargets> m_targetLabels{};
    std::array<Vec2, kMaxTargets> m_targetPos{};
    Skeleton* m_bonusBanner = nullptr;

    // The booster bar.
    Sprite* m_toolBar = nullptr;
    Button* m_pauseButton = nullptr;
    FlyGauge* m_flyButton = nullptr;
    std::array<Button*, kToolCount> m_toolButtons{};
    std::array<Sprite*, kToolCount> m_toolIcons{};
    std::array<Sprite*, kToolCount> m_toolBadges{};
    std::array<Label*, kToolCount> m_toolLabels{};
    std::array<int, kToolCount> m_toolCount{};
    int m_selectedTool = Tool::kNone;
    Node* m_toolShade = nullptr;
    SpoonMode m_spoonMode = SpoonMode::Nothing;
    bool m_toolShuffle = false;

    // Guides and offers.
    bool m_guideOn = false;
    int m_guideStep = 0;
    bool m_guideSkipped = false;
    bool m_toolGuidePending = false;
    int m_continues = 0;
    bool m_reviveOffered = false;
    bool m_plus5Offered = false;
    Button* m_plus5Button = nullptr;

private:
    // What may follow a turn's last pending step, in rising order of weight.
    enum class TurnPhase { Nothing, Input, Resume, AfterDye, Settle, Refill };

    static constexpr float kSwapSoundGap = 0.15f;
    static constexpr float kCascadeSoundGap = 0.08f;

    // GameKernel.cpp and LevelSetup.cpp
    void initClip();
    void setClip();
    void setBoardSize(int cols, int rows);
    void initToolCounts();
    void initMap();
    void addObject(const LevelObject& object);
    void addUnmatchedPiece(Cell cell);

    // Turn.cpp
    void countUntil(int& pending, float seconds, std::function<void()> step);
    void askFor(TurnPhase phase);
    void advanceTurn();
    void settle();
    void settleAfterDye();
    void cascade();
    void markMatches();
    void playClearSound(float gapSeconds);
    void endMove();
    bool comesToRest();
    void openInput();
    void takeMoves();

    // Swap.cpp
    void initListen();
    void addTouchListen();
    bool touchWithTool(Vec2 point);
    void select(Vec2 point);
    void slidePast(BaseBox* a, BaseBox* b, Ease curve);
    void judgeSwap(BaseBox* dragged, BaseBox* other);
    void spendMove();
    void spendSpecialMove();

    // Matching.cpp
    template <class Visit>
    int walkRun(Cell start, Cell axis, Visit visit) const;
    Cells runThrough(Cell start, Cell axis) const;
    void markRuns(Cell cell, const Match& match);
    void buildEff(Cell cell, const Match& match);
    bool matchAutoSquare(Cell cell) const;

    // ClearPass.cpp
    float doSpecial(bool fireColourBombs);
    void hitLayers();
    void clearFloor(Cell cell);
    bool slideIntoBuildCells();
    float clearPiece(Cell cell);
    void creditPiece(const BaseBox& piece);
    void makeCombine(Cell cell, Status mark);
    void dongyidong(Cell cell, Cell direction);  // nudges the neighbour of a cleared piece

    // Gravity.cpp
    void initTpHole();  // the portals' arrows
    float refill();
    bool fill(Cell cell);
    bool fillDown(Cell cell);
    bool CheckColBoard(Cell from) const;
    void Replare(Cell to, Cell from);  // moves a piece in the model
    void addNewBox(Cell cell);

    // Hints.cpp and Shuffle.cpp
    int checkAILv(Cell cell);  // grades the match through the cell
    void matchTipSquare(Cell cell);
    bool checkSwap(BaseBox* a, BaseBox* b, int grade);
    bool checkTip(bool show, int grade);
    bool checkCanMatch(bool show, int grade);
    void showTipAction(BaseBox* a, BaseBox* b);
    void recolour();
    void judgeShuffle();

    // ObstacleDamage.cpp and Growth.cpp
    void clearPaoPao(Cell cell);
    void clearObstacle(Cell cell);
    void takeHit(Cell cell);
    void hitObstacle(Obstacle& obstacle, Cell cell);
    void hitPlainObstacle(Obstacle& obstacle, Cell cell);
    bool checkGiftBox(int type);
    void obstacleUi();  // the connectors of linked obstacles
    void removeObstacleUi(Cell cell);
    bool extendObstacle();
    bool extendObstacle(Cell cell, int type, Cell direction);

    // MovingBoard.cpp, Dye.cpp, DoubleTiles.cpp
    void initMoveBoard();
    void moveBoard();
    void replaceBoard(const TrackLoad& load, Cell to, const std::string& markerName);
    void addDyeTrough(Cell cell);
    void initDoubleBg(Cell cell);

    // Sprays.cpp, Sugar.cpp, BubbleGenerators.cpp, Eggs.cpp
    bool sprayPopcorn();
    void doCar();
    void initSugarBg();
    void doSugar(Cell sugarBox);
    void sugarLizi(Cell cell, int type);  // the sparkle of a fresh coat
    void doSugarBg();
    void addBubbleGenerator(Cell cell);
    void doPPBg();
    bool doNut();

    // TaskItems.cpp; an "orange" is any task item.
    void initOrange();
    Vec2 getOrangePoint(int number) const;
    void doOrange();
    void checkOrange(int number);

    // BigObstacles.cpp
    void initBigObs();
    void setBigObjCan();  // lets each take its next hit
    bool doBigObj();
    void resetBigObs(const Obstacle* big);

    // Grass.cpp
    void grassX(Cell cell);
    void grassY(Cell cell);
    void grassS(Cell cell);
    void matchSquareGrass(Cell cell);
    Node* addGrassPicture(Cell cell);
    bool isGrassBoxDue(Cell cell) const;
    float fireGrassBox(Cell cell);
    bool doGrass();

    // Specials.cpp
    void matchRow(Cell cell, int type, bool token);
    void matchCol(Cell cell, int type, bool token);
    void matchArea(Cell centre);
    void sweep(Cell from, Cell step);
    void showSweep(Cell from, Cell step);
    void sendLineToken(Cell cell, int type, Special line);
    void fireBomb(BaseBox* bomb, Cell cell);
    void showBlast(Cell cell, int z, float scale, float seconds);
    void joltBoard(int times);
    enum class Shock { Sideways, Upright, Hop };
    void MapShock(Shock shock);

    // Combinations.cpp
    void fireAlone(BaseBox* special);
    void combineBlasts(BaseBox* first, BaseBox* second);
    void combineColourBombs(BaseBox* first, BaseBox* second);
    void showMerge(BaseBox* first, BaseBox* second, Vec2 meeting);
    void markAreaAndCol(Cell centre);
    void markAreaAndArea(Cell centre);
    void shakeAll(Cell centre);
    void hitLater(float seconds, Cell cell);

    // ColourBomb.cpp
    struct Conversion;
    float matchColor(Cell bomb, int type, int kind);
    void markColorAndCol(Cell bomb, int type);
    void markColorAndArea(Cell bomb, int type);
    void convertColour(Cell bomb, int type, const Conversion& conversion);
    void convert(Cell target, Special special);
    void fireConverted();
    void showColourEffect(Cell bomb, float seconds, float lingers);
    void sendBeam(Cell from, Cell to);
    BaseBox* spotlight(Cell target, int z, float seconds);

    // Comets.cpp
    Cells cometTargets() const;
    void sendComet(Cell from, Cells targets, Special special, bool fromEgg);
    void showFlash(Cell cell);

    // Targets.cpp, TargetBoard.cpp and Score.cpp
    void credit(int target, Cell cell, int code, Node* picture);
    void boxCollect(int target, Cell cell, int code, Node* flyer, float wait = 0);
    void initTarget();
    void initAniTarget(Skeleton* intro);
    void initStar();
    void rollScore();

    // Hud.cpp and Intro.cpp
    void initMascot();
    void initMovePanel(const HudStyle& style);
    void initBottomBar(const HudStyle& style);
    Vec2 toolBarSlot(float eighths) const;
    Vec2 movesCounterPoint() const;
    void startPlay();
    void unlockPassedTools();

    // Boosters.cpp and Spoon.cpp
    void showToolCount(int tool);
    void onToolPressed(int tool);
    void perpareTool();  // shows `m_selectedTool` as selected
    void initToolBg();
    void useSpoon(Cell cell);
    void knockOut(Cell cell);
    void sendKnockedOutAway();
    void useHammer(Cell cell);
    void useWindmill(Cell cell);
    void catchUpToolCounts();
    int toolToSuggest() const;
    enum class BarMove { In = 0, MakeRoom = 1, Out = 3 };
    void popTool(BarMove move);
    static void countToolForQuest();

    // FlyTool.cpp
    void UpdataFlyTool(int units, const BaseBox* piece);  // charges it
    void UpdataFlyToolTime();
    void ShowFlyTool();
    void SearchTarget();
    void SearchTarget(int code, Cells& cells) const;
    bool helpsTarget(Cell cell, int code) const;
    void UseFlyTool(Cell cell, int flyer);
    void endFlight();
    Vec2 curveStart(Vec2 start, Cell cell) const;

    // BonusPhase.cpp
    void levelComplete();
    void showBonusBanner();
    void harvestTime();
    void sendBonusComet(Cell cell, Special special);
    void payUnusedMoves();
    void TapToSkip();
    void skipBonus();

    // PreLevelBoosters.cpp. Each answers the seconds until it is over.
    float initBringTools();
    float setBoots(Special special, Cell cell, int order);
    float setbringBoots(float start);
    static bool spendPreLevelBooster(int booster);

    // Guides.cpp
    struct Guide;
    const Guide* levelGuide() const;
    bool unlocksToolByGuide() const;
    void showToolGuide(const Guide& guide);
    void showGuideStep(const Guide& guide);
    void openTools(int tool);
    bool guideAllowsTool(int tool) const;
    bool isKeptForGuide(Cell cell) const;  // a step that is still to come shows it
    void endToolButtonGuide();

    // Continues.cpp and ExtraMoves.cpp
    void watchVideoForMoves();
    void removeVideoButton();
    void flyInMoves(int count, const std::string& icon, float start);
    void dropColourBomb();
    // Plain pieces that nothing covers and nothing else is on its way to.
    Cells unclaimedPieces() const;
    bool isUnclaimed(Cell cell) const;

    int m_pendingSteps = 0;
    int m_pendingCredits = 0;
    TurnPhase m_nextPhase = TurnPhase::Nothing;
    std::shared_ptr<const LevelFile> m_levelFile;
    std::vector<std::pair<const BaseBox*, int>> m_portalTrips;  // of the running refill
    std::vector<Ptr<BaseBox>> m_hinted;
    Vec2 m_boardCentre{};
    Cells m_cellsByRow;
    Cells m_cellsFromTop;
    Cells m_cellsByColumn;
    SoundGate m_swapSoundGate;
    SoundGate m_lineSoundGate;
    SoundGate m_bombSoundGate;
    SoundGate m_collectSoundGate;
    SoundGate m_cometSoundGate;
    int m_obstacleSoundCount = 0;
    bool m_shockBusy = false;
    int m_flyersOut = 0;
};
