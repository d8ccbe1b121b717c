/*
 * Opens a popup's layout, closes it once and hands over to whatever comes next. `playClosing` and
 * `popOut` share one flag, so whichever comes first wins and the other's callback is dropped. The
 * queued ways of closing build on these two and add the touch cover, the dimming and the handover
 * to the next popup.
 */
#include "Classes/layer/widgets/Popup.h"

#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Motions.h"

namespace {

Layout* addLayout(Node* parent, const std::string& file, int z) {
    return parent->add(Layout::load(file), z, windowSize().centre());
}

}  // namespace

void popInPlaying(Node* root, Layout* layout, Frames opening) {
    // `root` may be a node that holds the layout, so the pop and the timeline are started
    // separately.
    layout->play(opening.first, opening.last);
    MyUtils::popLayer(root);
}

Layout* popInLayout(Node* parent, const std::string& file, Frames opening, int z) {
    Layout* layout = addLayout(parent, file, z);
    popInPlaying(layout, layout, opening);
    return layout;
}

void Popup::popIn(const std::string& file, Frames opening) {
    m_root = popInLayout(this, file, opening);
}

void Popup::place(const std::string& file, Frames opening, Vec2 offCentre) {
    m_root = addLayout(this, file, 0);
    m_root->play(opening.first, opening.last);
    shift(m_root, offCentre);
    m_root->setScale(MyUtils::narrowScale());
}

void Popup::playClosing(Frames closing, std::function<void()> then) {
    if (std::exchange(m_closing, true)) return;
    m_root->play(closing.first, closing.last, std::move(then));
}

void Popup::playClosingBusy(Frames closing, std::function<void()> then) {
    holdBusy(this);
    playClosing(closing, [this, then = std::move(then)] {
        // Released before `then`, which may remove this popup.
        releaseBusy(this);
        then();
    });
}

void Popup::popOut(std::function<void()> then, float pause) {
    if (std::exchange(m_closing, true)) return;
    m_root->run(sequence(MyUtils::hideLayer(pause), call(std::move(then))));
}

void Popup::closeBusy(Frames closing, bool flyInFollows) {
    // Noted before the test for closing, so that a reward given while the popup already closes
    // still counts: the callback below reads the flag only when the timeline has ended.
    m_flyInFollows = m_flyInFollows || flyInFollows;
    if (m_closing) return;
    blockTouches();
    Close();
    holdBusy(this);
    playClosing(closing, [this] {
        m_flyInFollows ? handBusyToFlyIn(this) : releaseBusy(this);
        leaveQueue();
    });
}

void Popup::popOutOfQueue() {
    if (m_closing) return;
    blockTouches();
    Close();
    popOut([this] { leaveQueue(); });
}

void Popup::blockTouches() {
    // The highest z puts the cover above everything in the popup.
    add(MyUtils::touchCover(), std::numeric_limits<int>::max());
}

void Popup::leaveQueue() {
    UIManager::getInstance()->NextUIShow();
    // Last, since nothing of this popup should be used after its removal.
    remove();
}

void Popup::showShopInstead(Node* scene, int z) {
    // Without a scene no shop opens, and this popup then stays visible.
    if (auto* shop = openPopup(scene, ShopLayer2::create(), PopupTag::CoinShop, z)) {
        shop->frontLayer(this);
        setVisible(false);
    }
}
