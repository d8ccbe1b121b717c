// The back key closes one popup that the player can see, or else leaves for the title.
#include <algorithm>
#include <ranges>
#include <span>

#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/sdk/SDKUtil.h"

namespace {

// These have to be answered with their own buttons.
constexpr int kUnskippable[] = {PopupTag::ChestOpening, PopupTag::Daily, PopupTag::Costumes};
// So has the coin shop, when it stands in for one of these.
constexpr int kShopOpeners[] = {PopupTag::ChestProgress, PopupTag::Purchase, PopupTag::LevelStart};
constexpr int kClosingOrder[] = {PopupTag::FreeGifts, PopupTag::CoinShop,  PopupTag::ChestProgress,
                                 PopupTag::Purchase,  PopupTag::Offer,     PopupTag::Settings,
                                 PopupTag::Activity,  PopupTag::LevelStart};

bool hasAny(const Node& map, std::span<const int> tags) {
    return std::ranges::any_of(tags, [&map](int tag) { return map.findByTag(tag) != nullptr; });
}

}  // namespace

void LevelScene::onKeyReleased(Key key) {
    if (key != Key::Back || rewarding || m_cover->isVisible()) return;
    if (m_exiting || hasAny(*this, kUnskippable)) return;

    if (Node* popup = popupToClose()) {
        if (popup->tag() == PopupTag::CoinShop && hasAny(*this, kShopOpeners)) return;
        UIManager::getInstance()->dismiss(popup);
        return;
    }
    // The update gift has no tag and stays, and so do the popups that wait behind it.
    if (UIManager::getInstance()->GetListSize() > 1) return;
    m_exiting = true;
    SDKUtil::getInstance()->hideIconAd();
    JumpScene::leaveTo(StartScene::createScene);
}

Node* LevelScene::popupToClose() const {
    for (int tag : kClosingOrder) {
        for (Node* child : children() | std::views::reverse) {
            if (child->tag() == tag && child->isVisible()) return child;
        }
    }
    return nullptr;
}
