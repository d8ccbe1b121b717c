// Builds the board from its level file.
#include "Classes/game/GameKernel.h"
#include "Classes/game/LevelFile.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Global.h"
#include "Classes/utils/PropSystem.h"
#include "engine/anim/Particles.h"

namespace {

// Taken off the file's moves in rank mode, after readLevel has set them.
constexpr int kRankMovesFewer = 3;
constexpr int kLastEarlyLevel = 150;
// Weights that allow a single colour leave no way round a match.
constexpr int kDrawsPerCell = 100;

// In rank mode this is a rank number, which currentLevelFile must translate before it names a map.
int currentLevel() {
    return key::rankMode.get() ? DataManager::getInstance()->getMaxLv(kRankMode)
                               : LevelScene::curLevel;
}

// A later object takes the place of an earlier one on the same layer.
template <class Slot, class T>
T* put(GameKernel& board, Grid<Slot*>& layer, T* node, int z, Cell cell) {
    // The old node has to leave the board before its slot is overwritten, or it would stay on
    // screen with no slot pointing to it.
    if (layer[cell]) layer[cell]->remove();
    layer[cell] = node;
    return board.place(node, z, cell);
}

// Creates the node only; the caller stores and places it.
BaseBox* pieceOf(const LevelObject& object) {
    using What = LevelObject::What;
    if (object.what == What::SugarBox) return SugarBox::create(TreatKind::kSugarBox, object.cell);
    if (object.what == What::BoxObstacle) {
        if (object.type == BoxKind::kBiscuit)
            return BaseBox::createBiscuit(object.level, object.cell);
        BaseBox* box = NutBox::create(object.type, object.cell);
        box->level = object.level;
        // setLevel takes no argument and so must follow the assignment to the field.
        box->setLevel();
        return box;
    }
    const bool colourBomb = object.what == What::ColourBomb;
    const auto special = colourBomb ? Special::ColourBomb : static_cast<Special>(object.level);
    BaseBox* piece = BaseBox::create(colourBomb ? PieceType::kBox : object.type, object.cell);
    // A level digit above the last special is ignored, and the piece stays as it was created.
    if (special <= Special::ColourBomb) piece->setSpecial(special);
    return piece;
}

Sprite* versusTile(int side) {
    Sprite* tile = Sprite::create(side == 2 ? "box/bgfen.png" : "box/bgdi.png");
    // The names run against the side numbers: side 2 is "pk1" and any other side is "pk2".
    tile->setName(side == 2 ? "pk1" : "pk2");
    tile->add(Particles::once("lizi/pk_bgxinxin.plist"), 0, Vec2(kCellSize / 2));
    return tile;
}

}  // namespace

std::string GameKernel::currentLevelFile() {
    const int level = currentLevel();
    return LevelFile::normalName(key::rankMode.get() ? LevelScene::levelOfRank(level) : level);
}

void GameKernel::initData() {
    m_level = currentLevel();
    const bool early = m_level <= kLastEarlyLevel;
    // When the file is refused, nothing after this runs: neither the moves nor the booster counts
    // are touched.
    if (!readLevel(currentLevelFile(), early ? kEarlyStarScores : kLateStarScores)) return;
    if (key::rankMode.get()) m_moves -= kRankMovesFewer;
    initToolCounts();
    Global::getInstance()->christmasNewBell = 0;
}

// Brings the stored booster counts into the board and writes the corrected ones back.
void GameKernel::initToolCounts() {
    PropSystem& props = *PropSystem::getInstance();
    const int reached = DataManager::getInstance()->getMaxLv(kNormalMode);
    for (int tool = 0; tool < kToolCount; ++tool) {
        // A negative stored count is raised to 0.
        props.tool(tool) = std::max(props.tool(tool), 0);
        const bool unlocked =
            key::toolUnlocked[tool].get() || reached >= PropSystem::kToolUnlockLevel[tool];
        m_toolCount[tool] = unlocked ? props.tool(tool) : Tool::kLocked;
    }
    props.SaveData();
}

bool GameKernel::readLevel(const std::string& file, const StarScores& defaultStars) {
    std::optional<LevelFile> level = LevelFile::load(file);
    // The board is still untouched at this point, so a refused file leaves it as it was.
    if (!level) return false;

    setBoardSize(level->cols, level->rows);
    // The pieces sit a little above the middle of their tiles.
    m_map = m_boardNode->add(TileMap::create(level->map), 0, m_boardCentre - Vec2(0, 2));
    m_map->setAnchor(kMiddle);
    // showTarget takes this flag down when it runs, so the opening plays once for each level read.
    m_introPending = true;
    m_moves = level->moves;
    m_targetCount = static_cast<int>(level->targets.size());
    for (int i = 0; i < m_targetCount; ++i) {
        m_targets[i] = level->targets[i];
        m_remaining[i] = m_targets[i].num;
    }
    m_sugarRate = level->sugarRate;
    m_eggRate = level->eggRate;
    m_hard = level->hard;
    m_grow = level->grow;
    // Each threshold falls back on its own: a file with 0, 5000 and 0 keeps its second and takes
    // the first and third from the defaults.
    for (size_t i = 0; i < m_starScore.size(); ++i)
        m_starScore[i] =
            static_cast<float>(level->stars[i] > 0 ? level->stars[i] : defaultStars[i]);
    // A file with fewer weights than ProbType has entries leaves the later entries as they were.
    std::ranges::copy(level->weights, ProbType.begin());
    // The level is moved away here, so all reads from it must stand above. initMap later takes the
    // objects from m_levelFile.
    m_levelFile = std::make_shared<LevelFile>(std::move(*level));
    return true;
}

void GameKernel::initMap() {
    // The file's objects and the big obstacles must be in place before the random fill, which
    // passes over cells that are already taken.
    for (const LevelObject& object : m_levelFile->objects) addObject(object);
    initBigObs();
    for (Cell cell : cellsByRow())
        if (isNormal(cell) && isIdle(cell) && !m_obstacles[cell] && !m_boxes[cell])
            addUnmatchedPiece(cell);
    // The Keep marks that addObject sets for empty cells are wiped once the fill has made its
    // choices.
    m_status.reset();
}

void GameKernel::addUnmatchedPiece(Cell cell) {
    int draws = 0;
    do {
        // The piece goes into its slot before the check, because matchItem is given only the cell.
        // A piece that makes a match is drawn again, up to 100 draws in all; the last one stays
        // even if it matches. Only the piece that is kept gets placed on the board.
        m_boxes[cell] = BaseBox::createRandomBox(cell);
    } while (matchItem(cell, false) && ++draws < kDrawsPerCell);
    place(m_boxes[cell], BoardZ::kPiece, cell);
}

void GameKernel::addObject(const LevelObject& object) {
    using What = LevelObject::What;
    const auto& [what, type, level, family, cell] = object;
    switch (what) {
        case What::Empty:
            // An empty cell also takes away a piece that an earlier object put there; its other
            // layers are left alone.
            m_status[cell] = Status::Keep;
            if (BaseBox* earlier = std::exchange(m_boxes[cell], nullptr)) earlier->remove();
            break;
        case What::Kind: m_cellKind[cell] = type; break;
        case What::Piece:
        case What::ColourBomb:
        case What::BoxObstacle:
        case What::SugarBox: {
            BaseBox* piece = pieceOf(object);
            put(*this, m_boxes, piece, piece->restingZ(), cell);
            break;
        }
        case What::Floor:
            put(*this, m_floors, Floor::create(type, level), BoardZ::kFloor, cell);
            break;
        case What::Obstacle:
            put(*this, m_obstacles, Obstacle::create(type, level, family), BoardZ::kObstacle, cell);
            break;
        // Only the id is noted here; initBigObs runs once all objects have been read.
        case What::BigObstacle: m_bigObsId[cell] = type; break;
        case What::Cage: put(*this, m_cages, Cage::create(level), BoardZ::kCage, cell); break;
        case What::Bubble:
            put(*this, m_paopaos, PaoPao::create(type, level), BoardZ::kBubble, cell);
            break;
        case What::Track:
            m_trackStep[cell] = level;
            // Steps may come in any order, since length and count only grow. "move_2_3" fills
            // m_trackCells[1][2], and makes track 2 at least 3 long and the track count at least
            // 2.
            m_trackCells[type - 1][level - 1] = cell;
            m_trackLen[type - 1] = std::max(m_trackLen[type - 1], level);
            m_trackCount = std::max(m_trackCount, type);
            break;
        case What::Task:
            m_taskType[cell] = type;
            m_taskNum[cell] = level;
            break;
        case What::VersusTile:
            put(*this, m_pkTiles, versusTile(type), BoardZ::kGround, cell);
            break;
        // The same cell can hold a separate value for each guide step.
        case What::Guide: m_guideMask[cell][type] = level; break;
        case What::PortalExit:
            // An exit is stored by cell and by id, an entrance only by cell. The id of an entrance
            // thus leads to its exit through m_portalExits, whichever of the two the file names
            // first. If two exits share an id, the later one is kept there.
            m_portalOut[cell] = type;
            m_portalExits[type] = cell;
            break;
        case What::PortalEntrance: m_portalIn[cell] = type; break;
        case What::SugarGround: m_sugarBg[cell] = true; break;
        case What::Dye: m_dye[cell] = type; break;
        case What::BubbleGenerator: addBubbleGenerator(cell); break;
        case What::PresetDrop: m_presetDrop[cell] = type; break;
        case What::DoubleTile: initDoubleBg(cell); break;
        case What::Grass: addGrassPicture(cell); break;
    }
}
