// The unveiling of a new area of the map, which the player may share. Nothing opens it yet.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "engine/scene/ProgressBar.h"

class NewMap : public Popup {
public:
    bool init() override;

private:
    void showArea();
    void fillTitle();
    void share();
    void close();

    Node* m_panel = nullptr;
    ProgressBar* m_title = nullptr;
};
