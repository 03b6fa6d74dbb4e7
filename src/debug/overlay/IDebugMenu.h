#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace debug {

/// A page of the debug overlay.
class IDebugMenu {
public:
    virtual ~IDebugMenu() = default;
    virtual std::string GetUIName() const = 0;
    virtual std::vector<std::string> GetUICategories() const = 0;
    /// Draws the page inside the overlay's box, once a frame while it is open.
    virtual void OnDebugGUI() = 0;
    virtual bool IsMenuUsable() const { return true; }
};

/// A page whose button has a colour of its own.
class IDebugMenuColored : public virtual IDebugMenu {
public:
    virtual engine::Color GetPrimaryColor() const = 0;
};

/// A page in one category.
class DebugMenu : public virtual IDebugMenu {
public:
    static constexpr const char* kTools = "Tools";
    static constexpr const char* kCheats = "Cheats";

    DebugMenu(std::string name, std::string category) : m_name(std::move(name)), m_category(std::move(category)) {}
    std::string GetUIName() const override { return m_name; }
    std::vector<std::string> GetUICategories() const override { return {m_category}; }

private:
    std::string m_name;
    std::string m_category;
};

using DebugMenus = std::vector<std::unique_ptr<IDebugMenu>>;

/// One of every page, in the order the overlay lists them.
DebugMenus MakeDebugMenus();

}  // namespace debug
