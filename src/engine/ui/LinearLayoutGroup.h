#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tikkel {

// Children in one row or one column, `spacing` apart. With childControl the group sets their size
// along that axis from their preferred sizes; with childForceExpand they share the space left over.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;
    void Arrange() override;
    size_t Settings() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace tikkel
