/*
 * Rearranges the native ads while a panel is enabled. The two MyPanelSet components note in
 * OnEnable what AD::State() reports before they close anything, and OnDisable decides from those
 * notes. MyActive keeps no such note and simply closes its ad.
 */
#include "publishing/panels/NativeAdPanels.h"

#include "publishing/ads/AD.h"

namespace Relay {
namespace {

void ShowLoadMsg(bool low) {
    low ? AD::ShowLoadMsgL() : AD::ShowLoadMsgH();
}

}  // namespace

void MyPanelSetAdsStatus::OnEnable() {
    m_hutuiWasOpen = AD::State().isHutuiOpened;
    if (m_hutuiWasOpen) AD::CloseHutui();
    if (!showLoadMsg) return;

    m_loadMsgWasOpen = AD::State().isLoadMsgOpened;
    // Only an ad open in the other place is moved: with showLoadMsgLow true, one showing high is
    // moved, and one already low stays.
    m_movedLoadMsg = m_loadMsgWasOpen && AD::State().isShowingH == showLoadMsgLow;
    if (m_movedLoadMsg) AD::CloseLoadMsg();
    if (m_movedLoadMsg || !m_loadMsgWasOpen) ShowLoadMsg(showLoadMsgLow);
}

void MyPanelSetAdsStatus::OnDisable() {
    if (m_hutuiWasOpen) AD::ShowHutui();
    if (!showLoadMsg) return;

    if (m_movedLoadMsg || !m_loadMsgWasOpen) AD::CloseLoadMsg();
    if (m_movedLoadMsg) ShowLoadMsg(!showLoadMsgLow);
}

void MyPanelSetLoadMsg::OnEnable() {
    m_loadMsgWasOpen = AD::State().isLoadMsgOpened;
    if (m_loadMsgWasOpen) AD::CloseLoadMsg();
}

void MyPanelSetLoadMsg::OnDisable() {
    if (m_loadMsgWasOpen) AD::ShowLoadMsgH();
}

engine::Routine MyActive::ShowOnceLaidOut() {
    co_yield engine::NextFrame();
    AD::ShowHutui();
}

void MyActive::OnDisable() {
    // Stopped first, or a panel closed within its first frame would still show the ad afterwards.
    m_showing.Stop();
    AD::CloseHutui();
}

}  // namespace Relay
