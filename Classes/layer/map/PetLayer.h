// The map's pet page. Carrots fed to the fox raise its intimacy, and each level of intimacy opens a
// gift; the costume shop dresses it. The page is locked until level 25 has been won.
#pragma once

#include "Classes/layer/widgets/VideoOffer.h"
#include "engine/ui/Widget.h"

class PetLayer : public Layer {
public:
    static PetLayer* create() { return make<PetLayer>(); }
    bool init() override;

    // Tries a costume on. One that is owned becomes the chosen one.
    void setskin(int costume);
    // Back to the chosen costume.
    void initSkin();
    // Clears the foot of the window for the costume shop, or fills it again.
    void makeRoomForShop(bool shopOpen);
    // The guide: step 0 explains intimacy, step 1 the costumes.
    void openPet(int step);
    // The carrot for a watched video. A costume's video earns one too.
    void videoResult();

private:
    // PetLayer.cpp
    void petLock();
    void initUi();
    void initPet();
    void playOnce(std::string_view animation);
    void openCostumeShop();
    ToastSpot toastSpot() const;

    // pet/Feeding.cpp
    void tapFeed();
    void feed();
    void flyLoBo();  // the carrots' flight
    void catchCarrot(int stillToCome);
    void setIntimacy(int carrots);
    void updata();  // the tick of the carrots' count and the red dots
    void showVideosLeft();

    // pet/LevelGift.cpp
    void getcoin(int index);  // gives and shows the gift for level `index` + 1
    void scatterGift(int index);
    void throwFromChest(const std::string& picture, int count, float scale,
                        std::function<void()> lastLanded = {});
    Vec2 chestPosition() const;

    static constexpr int kTopLevel = 10;

    int m_shownLevel = 0;
    int m_carrotsInFlight = 0;

    Node* m_panel = nullptr;  // null while the page is locked
    Node* m_meter = nullptr;
    Widget* m_chest = nullptr;
    Button* m_feedButton = nullptr;
    Skeleton* m_pet = nullptr;
};
