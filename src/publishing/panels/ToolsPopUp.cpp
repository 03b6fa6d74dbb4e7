/*
 * Hooks up the testers' buttons on enable and unhooks them on disable. The money and level buttons
 * parse their text field into an optional number, and do nothing without one. The ad button
 * changes only m_adsOn and its label until OnDisable copies the choice to the switches.
 */
#include "publishing/panels/ToolsPopUp.h"

#include "engine/base/Log.h"
#include "engine/base/ParseNumber.h"
#include "framework/core/save/SaveManager.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/levels/VLevelManager.h"
#include "framework/ui/localisation/I18n.h"
#include "publishing/ads/AD.h"
#include "publishing/bridge/Unlocks.h"
#include "publishing/edition/GameTest.h"

namespace Relay {

using namespace engine;
using namespace VeskLib;

namespace {

std::optional<int> ReadField(const TextField& field, const char* name) {
    Log::Info("{}.text=>{}", name, field.text);
    return ParseNumber(field.text);
}

void AddMoney(Ref<GCurrency> currency, std::optional<int> amount) {
    if (!amount) return;
    Inventory().AddMoney(currency, static_cast<float>(*amount));
    SaveManager::Instance().SaveGame();
}

void GoToLevel(std::optional<int> index) {
    // An empty optional compares as less than any number, so this one test rejects both unparsed
    // text and negative numbers before the dereference.
    if (index >= 0) LevelManager().SetCurrentLevelIndex(*index);
}

}  // namespace

void ToolsPopUp::OnEnable() {
    // A visit that leaves the ad button alone must not write the switches on closing. m_adsOn
    // itself is kept from one opening to the next.
    m_adsToggled = false;
    ShowAdState();
    _btnAd->onClick.Add(this, [this] {
        m_adsOn = !m_adsOn;
        m_adsToggled = true;
        ShowAdState();
    });
    _btnGold->onClick.Add(this, [this] { AddMoney(MainCurrency(), ReadField(*_textGold, "_textGold")); });
    _btnDiamond->onClick.Add(this, [this] { AddMoney(HardCurrency(), ReadField(*_textDiamond, "_textDiamond")); });
    _btnLevel->onClick.Add(this, [this] { GoToLevel(ReadField(*_textLevel, "_textLevel")); });
    _unlockAllWeapon->onClick.Add(this, bridge::UnlockForTesting);
}

void ToolsPopUp::OnDisable() {
    if (m_adsToggled) {
        GameTest::SwitchBoard& switches = GameTest::Switches();
        switches.isSkipVideoAd = switches.isSkipPlaqueAd = switches.skipLoadmsg = AD::State().noAd = !m_adsOn;
    }
    // OnEnable adds the handlers each time, so without this a second opening would make one click
    // add the money twice.
    for (Button* button : {_btnAd, _btnGold, _btnDiamond, _btnLevel, _unlockAllWeapon}) {
        if (button) button->onClick.RemoveAll(this);
    }
}

void ToolsPopUp::ShowAdState() {
    _textAd->SetText(I18n::GetString(m_adsOn ? "tools_ads_on" : "tools_ads_off"));
}

}  // namespace Relay
