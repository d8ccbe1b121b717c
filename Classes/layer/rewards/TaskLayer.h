// The daily quests: win levels, use boosters, watch videos. Each pays carrots for the pet, and all
// three together a bonus.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class TaskLayer : public Popup {
public:
    static TaskLayer* create() { return make<TaskLayer>(); }
    bool init() override;

private:
    void initUi();
    Node* row(int quest);
    void showProgress(int quest);
    void updateTime();

    void tapQuest(int quest);
    void getReward(int quest);
    void videoResult();
    void close();

    Node* m_panel = nullptr;
    Node* m_bonus = nullptr;
};
