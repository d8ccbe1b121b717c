/*
 * Shows a layer as one sprite whose picture follows type and level; after changing `level`, a
 * caller must run setLevel to redraw it.
 */
#include "Classes/game/CellLayers.h"

CellLayer::CellLayer(const char* picturePattern, int type, int level)
    : level(level), type(type), m_picturePattern(picturePattern), m_picture(add(Sprite::create())) {
    setCascadeOpacity(true);
    setLevel();
}

void CellLayer::setLevel() {
    m_picture->setPicture(format(m_picturePattern, type, level));
}

void Cage::click() {
    run(sequence(rotateTo(0.1f, 10), rotateTo(0.1f, -12), rotateTo(0.1f, 0)));
}
