#pragma once

#include "framework/ui/views/UIBehaviour.h"

namespace VeskLib {

/// Shows the level's number through the `TranslateText` on its object.
class LevelText : public UIBehaviour {
public:
    void UpdateText();

private:
    void OnShow() override { UpdateText(); }

    int m_offset = 0;  // -1 on a victory screen, where the index has already moved on
    bool m_displayPrefix = true;

    DESCRIBE(LevelText, (), m_offset, m_displayPrefix)
};

}  // namespace VeskLib
