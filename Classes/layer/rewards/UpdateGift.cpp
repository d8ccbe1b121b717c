/*
 * Invites the player to the page that gotoRate opens. Both buttons close the popup, and neither
 * grants the gift here.
 */
#include "Classes/layer/rewards/UpdateGift.h"

namespace {

constexpr Frames kOpening{0, 30};

}  // namespace

bool UpdateGift::init() {
    if (!BaseLayer::init()) return false;
    popIn("csb/UpdateLayer.csb", kOpening);
    onTap(m_root->child<Button>("bg/Button_x"), [this] { close(); });
    onTap(m_root->child<Button>("bg/Button_1"), [this] {
        SDKUtil::getInstance()->gotoRate();
        close();
    });
    joinQueue();
    return true;
}
