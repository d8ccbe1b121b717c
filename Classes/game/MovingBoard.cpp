// The moving board: after every move each track carries its cells' contents one step on, and the
// last step's go back to the first.
#include "Classes/game/GameKernel.h"

// What rides on one step of a track.
struct TrackLoad {
    Cell from;
    Node* marker;
    Node* plate;
    BaseBox* piece;
    Obstacle* obstacle;
    Floor* floor;
    Cage* cage;
    PaoPao* bubble;
    Node* versusTile;
    int bubbleCount;
};

namespace {

struct Stop {
    Cell cell;
    std::string markerName;
};

// A track passes each cell once, whatever the file says.
std::vector<Stop> stopsOf(const GameKernel& board, int track) {
    std::vector<Stop> stops;
    for (int step = 0; step < board.m_trackLen[track]; ++step) {
        const Cell cell = board.m_trackCells[track][step];
        if (board.isOnBoard(cell) && !std::ranges::count(stops, cell, &Stop::cell))
            stops.push_back({cell, format("move_%d_%d", track, step + 1)});
    }
    return stops;
}

// Leaves a wall behind, until another load arrives.
TrackLoad lift(GameKernel& board, const Stop& stop) {
    const Cell cell = stop.cell;
    board.m_cellKind[cell] = CellKind::kWall;
    return {cell,
            board.m_pieceClip->find(stop.markerName),
            board.m_pieceClip->find(GameKernel::bubblePlateName(cell)),
            std::exchange(board.m_boxes[cell], nullptr),
            std::exchange(board.m_obstacles[cell], nullptr),
            std::exchange(board.m_floors[cell], nullptr),
            std::exchange(board.m_cages[cell], nullptr),
            std::exchange(board.m_paopaos[cell], nullptr),
            std::exchange(board.m_pkTiles[cell], nullptr),
            std::exchange(board.m_bubbleGen[cell], -1)};
}

// By an offset, so that a bounce or a nudge that is still running adds up with it.
Action ride(Cell from, Cell to) {
    const Vec2 offset = Vec2(to.col - from.col, to.row - from.row) * kCellSize;
    if (ringDistance(from, to) <= 1) return moveBy(0.3f, offset);
    return sequence(scaleTo(0.2f, 0), moveBy(0, offset), scaleTo(0.2f, 1));
}

}  // namespace

void GameKernel::initMoveBoard() {
    for (int track = 0; track < m_trackCount; ++track) {
        for (const Stop& stop : stopsOf(*this, track)) {
            if (!isNormal(stop.cell)) continue;
            place(Sprite::create("box/move_bg.png"), BoardZ::kGround, stop.cell)
                ->setName(stop.markerName);
            m_hasMovingBoard = true;
        }
    }
}

void GameKernel::moveBoard() {
    for (int track = 0; track < m_trackCount; ++track) {
        const std::vector<Stop> stops = stopsOf(*this, track);
        std::vector<std::pair<TrackLoad, Stop>> rides;
        for (size_t i = 0; i < stops.size(); ++i)
            if (isNormal(stops[i].cell))
                rides.emplace_back(lift(*this, stops[i]), stops[(i + 1) % stops.size()]);
        for (const auto& [load, stop] : rides) replaceBoard(load, stop.cell, stop.markerName);
    }
    turnStep(0.5f, [this] { fillBox(); });
}

void GameKernel::replaceBoard(const TrackLoad& load, Cell to, const std::string& markerName) {
    m_cellKind[to] = CellKind::kNormal;
    m_boxes[to] = load.piece;
    m_obstacles[to] = load.obstacle;
    m_floors[to] = load.floor;
    m_cages[to] = load.cage;
    m_paopaos[to] = load.bubble;
    m_pkTiles[to] = load.versusTile;
    m_bubbleGen[to] = load.bubbleCount;
    if (load.piece) load.piece->cell = to;
    if (load.marker) load.marker->setName(markerName);
    if (load.plate) load.plate->setName(bubblePlateName(to));

    for (Node* rider :
         std::initializer_list<Node*>{load.marker, load.plate, load.piece, load.obstacle,
                                      load.floor, load.cage, load.bubble, load.versusTile})
        if (rider) rider->run(ride(load.from, to));
}
