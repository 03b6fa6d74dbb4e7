#pragma once

#include "debug/overlay/IDebugMenu.h"

namespace debug {

/// A change of slot takes effect at the next start, because the managers keep the records that they found.
class SaveManagerDebugMenu : public DebugMenu {
public:
    SaveManagerDebugMenu() : DebugMenu("Save", kTools) {}
    void OnDebugGUI() override;

private:
    std::string m_newSlotName;
};

}  // namespace debug
