// The two popups that tell how far away the next chest is, when none is ready to be opened.
#pragma once

#include "Classes/layer/widgets/Popup.h"

inline constexpr int kLevelsPerChest = 10;
inline constexpr int kStarsPerChest = 20;

class ChestProgressPopup : public Popup {
protected:
    // Builds the popup round its count and joins the queue.
    void open(const std::string& layout, const std::string& count);

private:
    void close();
};

class LevelChestLayer : public ChestProgressPopup {
public:
    static LevelChestLayer* create() { return make<LevelChestLayer>(); }
    bool init() override;
};

class StarChestLayer : public ChestProgressPopup {
public:
    static StarChestLayer* create() { return make<StarChestLayer>(); }
    bool init() override;
};
