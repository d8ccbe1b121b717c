// Dye cells: once a move, each turns the piece on it into a colour, a biscuit or a special.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"

namespace {

// Lower codes are piece types, higher ones this plus a special.
constexpr int kBiscuitDye = 10;
constexpr int kEffectZ = 19;

constexpr std::array kColourTroughs{
    "guojiangcaohuangse", "guojiangcaochengse", "guojiangcaohongse",    "guojiangcaolanse",
    "guojiangcaolvse",    "guojiangcaozise",    "guojiangcaoqianlanse", "guojiangcaofense",
};

// False when the piece already is what the dye makes, or can't be dyed.
bool dye(BaseBox& piece, int code) {
    // Refusing a piece that has the colour already keeps doRanSe from splashing it again on every
    // move.
    if (!piece.isColour() || piece.type == code) return false;
    if (code < kBiscuitDye) {
        piece.setType(code, true);
    } else if (code > kBiscuitDye) {
        // The special's number is what the code has above 10: code 12 means special 2. Numbers
        // past the colour bomb are refused, as is the special that the piece already has.
        const auto special = static_cast<Special>(code - kBiscuitDye);
        if (special == piece.special || special > Special::ColourBomb) return false;
        piece.setSpecial(special);
    } else if (piece.isPlain()) {
        piece.type = PieceType::kBox;
        piece.level = 1;
        piece.sugared = false;
        // setLevel() is given no value, so type and level have to be set before it.
        piece.setLevel();
    }
    return true;
}

void showSplash(Node* board, Vec2 point, int code) {
    if (code == kBiscuitDye)
        removeAfter(1, board->add(playingArmature("candy_aoliao", Play::Once), kEffectZ, point));
    else
        playPooledParticles(board, kEffectZ, point,
                            format("lizi/%d.png", std::min(code, kBiscuitDye + 1)));
}

}  // namespace

void GameKernel::addDyeTrough(Cell cell) {
    const int code = m_dye[cell];
    m_hasDye = true;
    place(Sprite::create(code == kBiscuitDye ? "box/aoliao11.png" : "box/aocao.png"),
          BoardZ::kTrough, cell);
    if (code == kBiscuitDye || code == PieceType::kTreat) return;

    // Colours count from 1, so codes 1 to 8 fit the table's eight names. Any other code up to 10
    // has to return above, or this reads outside the table.
    const char* name = code > kBiscuitDye ? "guojiangcaoniunai" : kColourTroughs[code - 1];
    Skeleton* syrup = place(armatures::create(name), BoardZ::kGround, cell);
    syrup->setScale(0.9f);
    // A random start between 0 and 0.7 s keeps the troughs from moving in step.
    syrup->after(0.1f * static_cast<float>(randomBelow(8)),
                 [syrup] { syrup->playFirst(Play::Loop); });
}

void GameKernel::doRanSe() {
    bool splashed = false;
    for (Cell cell : cellsByColumn()) {
        BaseBox* piece = m_boxes[cell];
        // The order matters: dye() changes the piece, so it must come last, after the checks for a
        // trough and a piece.
        if (m_dye[cell] <= 0 || !piece || !dye(*piece, m_dye[cell])) continue;
        piece->run(ease(Ease::elasticOut(), scaleTo(1, 1)));
        showSplash(m_boardNode, getPoint(cell), m_dye[cell]);
        splashed = true;
    }
    if (splashed) AudioUtils::playSound("music/shuichao.mp3");
    m_inputOn = false;
    if (matchAll(false)) playClearSound(kSwapSoundGap);
    // Runs even if nothing was dyed or matched, since the turn goes on only through this request.
    turnStep(0.5f, [this] { askFor(TurnPhase::AfterDye); });
}
