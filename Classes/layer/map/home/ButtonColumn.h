// A column of the home page. Its shown buttons always fill its places from the top, in order.
#pragma once

#include "Classes/Prelude.h"
#include "engine/ui/Widget.h"

class ButtonColumn {
public:
    ButtonColumn() = default;
    // The places are where the column's children stand now.
    explicit ButtonColumn(Node* column);

    Node* node() const { return m_column; }
    Button* button(std::string_view name) const { return m_column->child<Button>(name); }
    void show(std::string_view name, bool shown);

private:
    Node* m_column = nullptr;
    std::vector<std::pair<Node*, Vec2>> m_places;  // with the child that each was made for
};
