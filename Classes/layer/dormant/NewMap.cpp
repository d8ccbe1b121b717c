/*
 * Unveils the area in stages: frames 0 to 35 show the panel, the title bar then fills for a
 * second, and frames 35 to 110 bring the buttons. The popup is busy from init until the last stage
 * ends, and both buttons ignore taps while it is.
 */
#include "Classes/layer/dormant/NewMap.h"

#include <algorithm>
#include <iterator>

#include "Classes/layer/map/MainLayer.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Areas.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/anim/Particles.h"
#include "engine/scene/ClippingNode.h"

namespace {

constexpr Frames kUnveiling{0, 35};
constexpr Frames kButtonsArriving{35, 110};
constexpr const char* kRankPicture = "xuanguan/chambg.png";

// The first levels of the areas that are unveiled: the early ones, and then every hundredth.
constexpr int kFirstLateArea = 501;
constexpr int kLastArea = 2001;

// A late area begins where the distance from 501 is a whole number of areas. With areas of a
// hundred levels, 701 is 200 away and passes, while 702 leaves a remainder of 1 and fails.
bool beginsArea(int level) {
    if (std::ranges::find(newplist_level, level) != std::end(newplist_level)) return true;
    return level >= kFirstLateArea && level <= kLastArea &&
           (level - kFirstLateArea) % kLateAreaLevels == 0;
}

}  // namespace

bool NewMap::init() {
    if (!BaseLayer::init()) return false;
    holdBusy(this);
    place("csb/Newmap.csb", {});
    m_root->play(kUnveiling.first, kUnveiling.last, [this] { fillTitle(); });
    m_root->child("background")->setScale(2 / MyUtils::narrowScale());
    m_panel = m_root->child("bg");
    m_panel->child("guangquan")->run(forever(rotateBy(4, -270)));
    add(Particles::once("lizi/newlevel.plist"), 100, windowSize().at(0.5f, 1));
    showArea();

    onTapUnlessBusy(m_panel->child<Button>("di/Button_x"), [this] { close(); });
    onTapUnlessBusy(m_panel->child<Button>("di/Button_fenxiang"), [this] { share(); });
    return true;
}

void NewMap::showArea() {
    m_title = m_panel->child<ProgressBar>("biaoti");
    m_title->setPercent(0);
    // Rank mode has one title for all its levels and no view of a backdrop.
    if (key::rankMode.get()) return m_title->setPicture("xuanguan/biaoticham.png");

    const int level = DataManager::getInstance()->getMaxLv();
    // At other levels the title and the frame keep what the layout gave them.
    if (!beginsArea(level)) return;
    // The titles are the names of the backdrops.
    const int backdrop = areaBackdrop(level);
    m_title->setPicture(format("xuanguan/biaoti%d.png", backdrop));
    Node* frame = m_panel->child("bgsprite");
    auto* view =
        frame->add(ClippingNode::create(Sprite::create(kRankPicture)), 100, frame->size().centre());
    view->setName("grade_clip");
    // The picture is a stencil: the backdrop shows only where the stencil is more than half
    // opaque, so its transparent corners cut the view.
    view->setAlphaThreshold(0.5f);
    // Shrinks a backdrop of the design width to exactly the frame's width.
    view->add(Sprite::create(format("level/bg%d.png", backdrop)))
        ->setScale(frame->size().width / kDesignSize.width);
}

void NewMap::fillTitle() {
    const auto bringButtons = [this] {
        m_root->play(kButtonsArriving.first, kButtonsArriving.last, [this] { releaseBusy(this); });
    };
    run(sequence(tween(1, [this](Node&, float done) { m_title->setPercent(100 * done); }),
                 call(bringButtons)));
}

void NewMap::share() {
    const SDKUtil* sdk = SDKUtil::getInstance();
    if (!sdk->isFacebookShare()) {
        return ToastSpot::at(m_panel->child("di/Button_fenxiang"))
            .above()
            .say("Sharing Failed! Facebook is not installed on your phone. Try it later.");
    }
    blockTouches();
    AudioUtils::playSound("music/daocao1.mp3");
    sdk->FacebookShare();
    // The popup closes a second after the request, whatever comes of the sharing, since no result
    // is awaited.
    after(1, [this] { close(); });
}

void NewMap::close() {
    // Busy again for the fade, so that neither button can start a second closing or a share.
    holdBusy(this);
    m_root->run(sequence(fadeOut(0.1f), call([this] {
                             releaseBusy(this);
                             remove();
                             // From here on the code uses no member of the popup, which has just
                             // been removed. The home page may be absent, hence the test before it
                             // is asked to open the stage.
                             MainLayer* home = LevelScene::homePage();
                             if (home && key::rankMode.get()) home->openstage();
                         })));
}
