#pragma once

#include "framework/core/registry/Singleton.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/ImmediateGUIManager.h"

namespace test {

/// A registered overlay that draws a page in a box, as the debug overlay does.
class Overlay : public engine::Tracked, public VeskLib::IImmediateGUIHandler {
public:
    explicit Overlay(std::function<void()> page) : m_page(std::move(page)) {
        VeskLib::Get<VeskLib::ImmediateGUIManager>()->RegisterHandler(this);
    }

    bool ShouldShow() override { return shown; }
    void DrawGUINoAlloc() override {
        VeskLib::BetterGUI::BeginBetter(0, 0);
        const engine::gui::Box box;
        m_page();
        VeskLib::BetterGUI::EndBetter();
    }

    bool shown = true;

private:
    std::function<void()> m_page;
};

}  // namespace test
