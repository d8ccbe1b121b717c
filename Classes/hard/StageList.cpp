// The hard track's list of stages, and the claiming of their rewards.
#include "Classes/hard/Hard.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "engine/anim/Particles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr Vec2 kPrizesAboveButton{0, 500};
// Where one, two or three prizes stand, the main one first.
constexpr float kPrizePlaces[3][3] = {{0}, {-75, 75}, {0, 150, -150}};

// What differs between the two columns: the names of their nodes and the pattern of their card
// pictures.
struct ColumnNames {
    Column column;
    const char* button;
    const char* indicator;
    const char* card;  // by stage; that of stage 11 is the empty one
};
// namesOf indexes this by the enum's value, so the entries must stay in the order of Column.
constexpr ColumnNames kColumns[] = {{Column::Paid, "Button_vip", "claim_2", "hard/t%d.png"},
                                    {Column::Free, "Button_nol", "claim_1", "hard/g%d.png"}};
constexpr int kEmptyCard = 11;

const ColumnNames& namesOf(Column column) {
    return kColumns[static_cast<int>(column)];
}

ShownItem shown(const HardPrize& prize) {
    return {prize.picture(), timesText(prize.count())};
}

}  // namespace

// Runs on entry and again after the purchase, so it starts from an empty list. Each row must be
// appended before rewardButton can find its buttons.
void Hard::initList() {
    m_list->setScrollBar(kRust);
    m_list->clear();
    for (int row = 0; row < kHardStages; ++row) {
        Node* item = m_list->append(m_root->instantiate("listmode"));
        item->setVisible(true);
        item->child<Label>("level")->setNumber(row + 1);
        ShowVipRwe(row, rewardButton(Column::Paid, row));
        ShowNolRwe(row, rewardButton(Column::Free, row));
        for (Column column : {Column::Paid, Column::Free}) {
            MyUtils::onTapUnlessBusy(rewardButton(column, row),
                                     [this, column, row] { tapReward(column, row); });
            showClaimState(column, row);
        }
    }
    updateIndicators();
    // The number of the next stage is also the index of the row after it. With progress 7 this
    // aims at row 7, stage 8, which leaves stage 7 in view above it.
    bringIntoView(m_progress);
}

Button* Hard::rewardButton(Column column, int row) const {
    return m_list->item(row)->child<Button>(namesOf(column).button);
}

// Rows with extra prizes have a card picture of their own, such as hard/t1.png for stage 1. The
// others share the empty card, with the main prize and its amount laid on top. Each call adds a
// card, so it is made once per new button.
void Hard::showPrize(Column column, int row, Button* button) {
    const bool drawnWhole = hasExtraPrizes(row);
    Sprite* card = Sprite::create(format(namesOf(column).card, drawnWhole ? row + 1 : kEmptyCard));
    button->add(card, -1, button->size().centre());
    if (drawnWhole) return;
    const ShownItem prize = shown(mainPrize(column, row));
    card->add(Sprite::create(prize.picture), 0, card->size().centre());
    card->add(Label::create(prize.amount, kDigitsFont), 1, card->size().at(0.5f, 1.0f / 3));
}

// A button is in one of three states: locked, waiting to be claimed, or claimed. Only a claimed
// one stops taking touches; a locked one still answers, so that tapReward can explain what is
// missing.
void Hard::showClaimState(Column column, int row) {
    Button* button = rewardButton(column, row);
    const bool claimed = isOpen(column, row) && isClaimed(column, row);
    const bool waiting = isOpen(column, row) && !claimed;
    auto* seal = button->child<ImageView>("type");
    seal->setPicture(claimed ? "hard/gou1.png" : "hard/suo1.png");
    seal->setVisible(!waiting);
    button->child("claim")->setVisible(waiting);
    button->setTouchable(!claimed);
    // Removed first, so that a refresh neither doubles the sparkle nor leaves it on a claimed
    // button.
    button->removeChild("lizi");
    if (!waiting) return;
    button->add(Particles::once("lizi/effectstar.plist"), 20, button->size().centre())
        ->setName("lizi");
}

void Hard::updateIndicators() {
    for (const ColumnNames& names : kColumns) {
        bool waiting = false;
        for (int row = 0; row < kHardStages; ++row) {
            waiting |= isOpen(names.column, row) && !isClaimed(names.column, row);
        }
        m_panel->child(names.indicator)->setVisible(waiting);
    }
}

bool Hard::isOpen(Column column, int row) const {
    // A row opens once its stage is won. With progress 7, row 5 (stage 6) is open because 6 < 7,
    // and row 6 is not; at 51 the last row opens too.
    return row + 1 < m_progress && (column == Column::Free || m_hasPass);
}

void Hard::tapReward(Column column, int row) {
    // Asked first, so without the pass a paid reward leads to the offer even on a stage not yet
    // won.
    if (column == Column::Paid && !m_hasPass) return say("You need to buy the Treasure Map !");
    if (!isOpen(column, row)) return say("Get props through more levels!");
    getReward(column, row);
}

void Hard::getReward(Column column, int row) {
    AudioUtils::playSound("music/get_coin.mp3");
    // The prizes are granted and saved before the flight begins, which is only for show. The claim
    // must also be noted before the two refreshes below, since both read it.
    flyToPlayButton(claimPrizes(column, row));
    showClaimState(column, row);
    updateIndicators();
}

void Hard::flyToPlayButton(const std::vector<HardPrize>& prizes) {
    const Vec2 target = m_playButton->position();
    Node* holder = m_panel->add(Node::create(), 2, target + kPrizesAboveButton);
    holdBusy(holder);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The number of prizes picks the line of places, so there must be one to three. With
        // three, the main one stands at 0 and the others at 150 and -150.
        holder->add(createShiningItem(shown(prizes[i])), 0,
                    {kPrizePlaces[prizes.size() - 1][i], 0});
    }
    // The screen stays busy from the start of the flight until the prizes land on the button.
    const auto land = [this, holder] {
        catchOn(m_playButton);
        releaseBusy(holder);
    };
    holder->setScale(0);
    holder->run(sequence(delay(0.1f), together(moveBy(0.5f, {0, 150}), popTo(0.5f, 1.3f)),
                         delay(0.5f),
                         together(scaleTo(0.5f, 0.8f), ease(Ease::backIn, moveTo(0.5f, target))),
                         call(land), removeSelf()));
}

// The row just peeps in at the bottom of the list; the last one shows whole.
void Hard::bringIntoView(int row, float seconds) {
    // Chosen before the row is clamped, because afterwards row 50, which means all are won, could
    // not be told from row 49.
    const Vec2 rowAnchor{0.5f, row < kHardStages ? 0.9f : 0};
    row = std::min(row, kHardStages - 1);
    if (seconds > 0) return m_list->scrollToItem(row, seconds, {}, rowAnchor);
    m_list->jumpToItem(row, {}, rowAnchor);
}
