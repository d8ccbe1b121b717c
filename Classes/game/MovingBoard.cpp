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

// The track's steps in order. A file that skips steps leaves them all on one cell, which the track
// then passes more than once; that cell keeps one marker, named after its first step.
std::vector<Stop> stopsOf(const GameKernel& board, int track) {
    std::vector<Stop> stops;
    for (int step = 0; step < board.m_trackLen[track]; ++step) {
        const Cell cell = board.m_trackCells[track][step];
        const auto earlier = std::ranges::find(stops, cell, &Stop::cell);
        stops.push_back({cell, earlier != stops.end() ? earlier->markerName
                                                      : format("move_%d_%d", track, step + 1)});
    }
    return stops;
}

// Leaves a wall behind, until another load arrives. What it takes keeps no name of the cell, so
// that a load arriving later is the one found there.
TrackLoad lift(GameKernel& board, const Stop& stop) {
    const Cell cell = stop.cell;
    board.m_cellKind[cell] = CellKind::kWall;
    Node* marker = board.m_pieceClip->find(stop.markerName);
    Node* plate = board.m_pieceClip->find(GameKernel::bubblePlateName(cell));
    for (Node* named : {marker, plate})
        if (named) named->setName("");
    return {cell,
            marker,
            plate,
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
            if (!isNormal(stop.cell) || m_pieceClip->find(stop.markerName)) continue;
            place(Sprite::create("box/move_bg.png"), BoardZ::kGround, stop.cell)
                ->setName(stop.markerName);
            m_hasMovingBoard = true;
        }
    }
}

void GameKernel::moveBoard() {
    for (int track = 0; track < m_trackCount; ++track) {
        // From the last step back to the first, each step's load moves on to the step after it,
        // and the last step's wraps round to the first.
        const std::vector<Stop> stops = stopsOf(*this, track);
        const auto onBoard = [this](const Stop& stop) { return isOnBoard(stop.cell); };
        // The level reader keeps every track on the board; one that left it would stand still.
        if (stops.empty() || !std::ranges::all_of(stops, onBoard)) continue;
        std::optional<TrackLoad> last;
        if (isNormal(stops.back().cell)) last = lift(*this, stops.back());
        for (size_t step = stops.size() - 1; step-- > 0;) {
            if (!isNormal(stops[step].cell)) continue;
            const Stop& next = stops[step + 1];
            replaceBoard(lift(*this, stops[step]), next.cell, next.markerName);
        }
        if (last) replaceBoard(*last, stops.front().cell, stops.front().markerName);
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
