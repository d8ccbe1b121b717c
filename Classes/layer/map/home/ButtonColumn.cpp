/*
 * Closes the gaps in a column by dealing its recorded places out again, in order, whenever a
 * button is shown or hidden.
 */
#include "Classes/layer/map/home/ButtonColumn.h"

ButtonColumn::ButtonColumn(Node* column) : m_column(column) {
    for (Node* child : column->children()) m_places.emplace_back(child, child->position());
}

void ButtonColumn::show(std::string_view name, bool shown) {
    button(name)->setVisible(shown);
    auto free = m_places.begin();
    for (const auto& [child, home] : m_places) {
        // A hidden child is put on the next free place without using it up, so the following one
        // gets the same place.
        child->setPosition(free->second);
        if (child->isVisible()) ++free;
    }
}
