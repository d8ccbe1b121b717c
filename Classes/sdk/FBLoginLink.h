// The popup that follows a new user's login: it fetches the cloud copy of the save document, takes
// it over, and pays the reward for the first login.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/sdk/Observer.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Widget.h"

class FBLoginLink : public ColorLayer, public Observer {
public:
    static FBLoginLink* create() { return make<FBLoginLink>(); }
    FBLoginLink() : ColorLayer(kBlack.withAlpha(160)) {}
    ~FBLoginLink() override;

    bool init() override;
    void OnNotify(int event, const char* text) override;

    // The cloud's numbers replace the local ones, and its marks are added to the local marks.
    static void synchronizeData(const std::string& text);

private:
    void reward();
    void showReward();

    Skeleton* linkAnimation = nullptr;
    Button* closeButton = nullptr;
};
