/*
 * Opens, unlocks and draws an overlay of debug pages. Update turns taps or a key into the open
 * flag, which ShouldShow reports. DrawGUINoAlloc then shows the lock, the categories, one
 * category's pages or a single page, depending on m_locked, m_currentCategory and
 * m_currentDebugMenu. Awake must run before Tags() is used, because it loads them; the unlocked
 * mark and the size go into these tags and are read back in Start.
 */
#include "debug/overlay/DebugManager.h"

#include "engine/base/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Layout.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "framework/core/input/InputHelper.h"
#include "framework/gui/BetterGUI.h"
#include "framework/gui/DebugColors.h"
#include "framework/gui/ImmediateGUIManager.h"

namespace debug {

using namespace engine;
using namespace VeskLib;

namespace {

constexpr const char* kSizeTag = "dm_ui_size";
constexpr float kMinSizeFactor = 0.9f;
constexpr float kMaxSizeFactor = 1.7f;
constexpr float kZoomSpeed = 0.6f;  // a second
constexpr float kSmallButton = 22;
constexpr std::size_t kPagesInRow = 2;

}  // namespace

void DebugManager::Awake() {
    InitSingleton(this);
    m_debugManagerSaveData = DebugManagerSaveData::LoadOrDefault();
}

void DebugManager::Start() {
    m_locked = !Tags().DebugManagerTag.contains(kUnlockedTag);
    // The size in use is the fallback, and a stored one is brought into range: 2.0 would become
    // 1.7.
    BetterGUI::SetUISizeFactor(
        Clamp(Tags().GetFloat(kSizeTag, BetterGUI::UISizeFactor()), kMinSizeFactor, kMaxSizeFactor));
    Get<ImmediateGUIManager>()->RegisterHandler(this);
}

void DebugManager::Update() {
    // After the last match the step equals the array's size, and MatchTap would read past the end.
    if (m_openStep < s_touchCorners.size() && InputHelper::IsTouchDown(0)) MatchTap(InputHelper::GetTouchPosition(0));
    // The call repeats each frame while the step stands at its end, so CloseDebugManager has to
    // zero the step, or the overlay would reopen at once.
    if ((Input::WasPressed(Key::D) && !gui::HasKeyboard()) || m_openStep == s_touchCorners.size()) OpenDebugManager();
    if (!InputHelper::IsTouch(0)) m_zoomDirection = 0;
}

// A wrong tap starts the sequence over, but still counts as its first step if it lies in the first
// quarter: upper left, upper right, upper left leaves the step at 1, not 0.
void DebugManager::MatchTap(Vec2 point) {
    const Vec2 middle = Screen::Size() / 2.0f;
    const std::pair corner{point.x >= middle.x ? 1 : -1, point.y >= middle.y ? 1 : -1};
    if (corner == s_touchCorners[m_openStep]) {
        ++m_openStep;
    } else {
        m_openStep = corner == s_touchCorners.front() ? 1 : 0;
    }
}

void DebugManager::CloseDebugManager() {
    m_debugManagerOpen = false;
    m_openStep = 0;
}

// Runs at the first unlocked draw, when m_menus is still empty. The categories hold bare pointers
// to pages that m_menus owns, so the two must change together. A page that names several
// categories is listed under each.
void DebugManager::InitDebugMenus() {
    m_menus = MakeDebugMenus();
    for (const auto& menu : m_menus) {
        for (const std::string& category : menu->GetUICategories()) m_categories[category].push_back(menu.get());
    }
    OnDebugManagerInitialized();
}

void DebugManager::DrawGUINoAlloc() {
    BetterGUI::BeginBetter(0, 0);
    const gui::Box box;
    if (m_locked) {
        DrawLock();
    } else {
        if (m_menus.empty()) InitDebugMenus();
        Tags().Set(kUnlockedTag, true);
        DrawHeader();
        BetterGUI::BigSeparator();
        if (m_currentDebugMenu) {
            const gui::Column page(m_currentDebugMenu->GetUIName());
            m_currentDebugMenu->OnDebugGUI();
        } else {
            m_currentCategory ? DrawPagesOfCategory() : DrawCategories();
        }
    }
    BetterGUI::EndBetter();
}

void DebugManager::DrawLock() {
    const gui::Row row;
    gui::PasswordField("Password", m_password);
    // Compared at each draw, with no button to confirm. The empty check keeps an unset password
    // from matching an untouched field.
    m_locked = m_password.empty() || m_password != Get<DebugManagerSettings>()->DebugManagerPassword;
    // A player who opens it by accident must be able to get rid of it.
    if (BetterGUI::ColoredButton("X", DebugColors::RUBY_RED, {.width = kSmallButton})) CloseDebugManager();
}

void DebugManager::DrawHeader() {
    const gui::Row row("Header");
    const std::string title =
        m_currentDebugMenu ? m_currentDebugMenu->GetUIName() : m_currentCategory.value_or("Debug Menu");
    if (m_currentCategory && gui::Button("<", {.width = kSmallButton})) {
        // The first press leaves the page for its category, the second leaves the category for the
        // list.
        if (!std::exchange(m_currentDebugMenu, nullptr)) m_currentCategory.reset();
    }
    gui::Label("<b>" + title + ":</b>", {.width = gui::kFit, .title = true});
    gui::FlexibleSpace();
    DrawSizeButtons();
    gui::Space(8);
    if (BetterGUI::ColoredButton("X", DebugColors::RUBY_RED, {.width = kSmallButton})) CloseDebugManager();
}

void DebugManager::DrawSizeButtons() {
    const float factor = BetterGUI::UISizeFactor();
    const auto held = [](std::string_view label, bool enabled) {
        return BetterGUI::ColoredRepeatButton(label, DebugColors::GREEN_PIGMENT,
                                              {.width = kSmallButton, .enabled = enabled});
    };
    if (held("-", factor < kMaxSizeFactor)) m_zoomDirection = 1;
    if (held("+", factor > kMinSizeFactor)) m_zoomDirection = -1;
    if (m_zoomDirection == 0) return;
    // With a frame of 0.02 s, one draw moves the factor by 0.6 * 0.02 = 0.012.
    const float step = static_cast<float>(m_zoomDirection) * kZoomSpeed * Time::RealDelta();
    BetterGUI::SetUISizeFactor(Clamp(factor + step, kMinSizeFactor, kMaxSizeFactor));
    Tags().Set(kSizeTag, BetterGUI::UISizeFactor());
}

void DebugManager::DrawCategories() {
    for (const auto& [category, pages] : m_categories) {
        if (gui::Button(category)) m_currentCategory = category;
    }
}

void DebugManager::DrawPagesOfCategory() {
    // A copy, because the filter drops pages that are unusable now but may be usable at a later
    // draw.
    std::vector<IDebugMenu*> pages = m_categories.at(*m_currentCategory);
    std::erase_if(pages, [](const IDebugMenu* page) { return !page->IsMenuUsable(); });
    for (std::size_t first = 0; first < pages.size(); first += kPagesInRow) {
        const gui::Row row;
        for (std::size_t i = first; i < std::min(first + kPagesInRow, pages.size()); ++i) {
            const auto* colored = dynamic_cast<const IDebugMenuColored*>(pages[i]);
            const Color color = colored ? colored->GetPrimaryColor() : DebugColors::DODGER_BLUE;
            if (BetterGUI::ColoredButton(pages[i]->GetUIName(), color)) m_currentDebugMenu = pages[i];
        }
    }
}

}  // namespace debug
