// The first scene of every run. It loads what play should not wait for, reads the save document,
// and once the host lets it, leads a new player into level 1 and anyone else to the title.
#pragma once

#include <thread>

#include "Classes/Prelude.h"
#include "engine/scene/ProgressBar.h"

class LoadingScene : public Layer {
public:
    static LoadingScene* create() { return make<LoadingScene>(); }
    static Scene* createScene() { return Scene::holding(create()); }

    bool init() override;

private:
    void buildScreen();
    void showProgress();

    // The worker thread's body.
    static void updateInfo();

    // The steps, in the order in which each starts the next.
    void plistImageAsyncCallback();
    void loadImage();
    void loadingCallBack();
    void loadAnimature();
    void loadComplete();
    void updataInit();  // waits for the host
    void goteGame();    // leaves for the first scene of play

    ProgressBar* progressBar = nullptr;
    std::vector<std::string> m_armatures;  // the smallest first
    int imageIndex = 0;
    int imagesLoaded = 0;
    int armatureIndex = 0;
    int sheetIndex = 0;
    std::jthread m_soundWorker;  // joined when the scene dies
};
