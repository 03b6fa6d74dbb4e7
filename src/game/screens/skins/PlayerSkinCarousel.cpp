/*
 * Lays out a row of skin figures and turns scrolling into a choice of skin. The row is built on
 * the first show and kept. From then on VisibleUpdate drives it each frame: it scales and turns
 * the figures by their distance from the middle, finds the closest one, updates buttons, pose and
 * texts for it, and puts its skin on once the row is at rest. Arrows and FocusOnSkin only start a
 * move; the skin follows through the same path when the move ends. Dragging, the move tween and
 * the settling all shift the same holder, so each move first stops the scroll's velocity.
 */
#include "game/screens/skins/PlayerSkinCarousel.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "framework/core/input/InputHelper.h"
#include "framework/ui/localisation/TranslateText.h"
#include "framework/ui/views/UIViewManager.h"
#include "game/Shortcuts.h"
#include "game/combat/skins/PlayerAppearanceReplicator.h"
#include "game/combat/skins/PlayerSkin.h"
#include "game/combat/skins/PlayerSkinReference.h"
#include "game/screens/skins/UnlockPlayerSkinButton.h"
#include "publishing/gifts/MyGameDataManager.h"

namespace game {

using namespace engine;
using namespace Shortcuts;
using enum EPlayerSkinType;

namespace {

// Canvas units.
constexpr float kSpacing = 514;
constexpr float kFootLevel = -130;
constexpr float kRestingSpeed = 250;  // a second

constexpr float kReach = 0.4f;  // of the screen's width: this far from the middle a figure is at its smallest
// A figure goes from smallest to full size within a quarter of the screen's width, so it is full
// from 0.15 off the middle inwards.
constexpr float kGrowthPerScreen = 4;
constexpr float kSmallestScale = 0.3f;
// The two yaws lie evenly around 180, which is what a figure in the middle gets.
constexpr float kRightmostYaw = 140;
constexpr float kLeftmostYaw = 220;
constexpr float kSettleRate = 6;
constexpr float kMoveSeconds = 0.3f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kBackgroundSeconds = 0.2f;
constexpr const char* kVipView = "IAPSubsFullscreen";
constexpr const char* kUnselected = "Unselected";

bool IsCharacter(EPlayerSkinType skin) {
    return PlayerSkin::GetSkinCategory(skin) == EPlayerSkinCategory::MESH;
}

/// In widths of the screen; positive to the left.
float OffsetFromMiddle(const Component& figure) {
    return 0.5f - figure.Position().x / Screen::Size().x;
}

int Percent(float multiplier) {
    // Rounds because a float multiplier may fall just short: 1.15 gives about 14.999998, which
    // would be cut to 14.
    return RoundToInt((multiplier - 1) * 100);
}

}  // namespace

const char* PlayerSkinCarousel::GetAnimProperty(EPlayerSkinType skin) {
    switch (skin) {
        case DEFAULT: return "Default";
        case CYBORG: return "Cyborg";
        case PIRATE: return "Pirate";
        case RAMBO: return "Rambo";
        case FUTURISTIC_FEMALE: return "FuturisticFemale";
        case NINJA: return "Ninja";
        case VIP: return "VIP";
        // Init asks once for each figure, so the warning isn't repeated every frame. Such a figure
        // simply stays in its unselected pose.
        default: Log::Warning("Player Skin menu animation doesn't exist for {}", EnumName(skin)); return kUnselected;
    }
}

void PlayerSkinCarousel::Awake() {
    InitSingleton(this);
}

void PlayerSkinCarousel::Init() {
    std::vector<EPlayerSkinType> skins{DEFAULT};
    std::ranges::copy_if(Get<PlayerSkinReference>()->InventoryPlayerSkinOrder, std::back_inserter(skins), IsCharacter);
    // Must come before the loop, where SkinOf dresses the first figure in this colour.
    if (!IsCharacter(SaveData().CurrentPlayerSkin)) m_lastColorSkinSelected = SaveData().CurrentPlayerSkin;

    const float width = UIView()->RectTransform().Size().x;
    // Leaves half a view's width beyond the first and the last figure, so that these can reach the
    // middle too. With a width of 1080 and three skins the holder is 2108 wide and the figures
    // stand at 540, 1054 and 1568.
    m_skinHolder->SetSize({width + kSpacing * float(skins.size() - 1), m_skinHolder->Size().y});
    for (const EPlayerSkinType skin : skins) {
        auto& replicator = Instantiate(*m_playerSkinPlaceholderTemplate, &m_skinHolder->Owner());
        Object& figure = replicator.Owner();
        figure.SetLocalPosition({width / 2 + kSpacing * float(m_instancedSkins.size()), kFootLevel, 0});
        // The template's scale is kept because Arrange overwrites the figure's own and must start
        // from the same base each frame.
        m_instancedSkins.push_back(
            {skin, &replicator, figure.LocalScale(), replicator.GetAnimator(), GetAnimProperty(skin)});
        replicator.ApplySkin(SkinOf(m_instancedSkins.back()));
    }
}

void PlayerSkinCarousel::OnShow() {
    if (m_instancedSkins.empty()) Init();
    for (const InstancedSkin& figure : m_instancedSkins) figure.Animator->Advance(0);
    // With no previous figure, the next VisibleUpdate counts the closest one as new, and sets its
    // pose, name and bonus text again.
    m_prevClosestItem.reset();  // the figures forgot their poses while they were hidden
    FocusOnSkin(SaveData().CurrentPlayerSkin, true);
    Tweens::Tint(*m_backgroundColor, kWhite, kBackgroundSeconds).From(kWhite.WithAlpha(0)).RealTime();
    ScaleFigures(0, 1);

    m_vipView = Get<VeskLib::UIViewManager>()->GetView(kVipView);
    if (!m_vipView) return;
    m_vipView->OnShow.Add(this, &PlayerSkinCarousel::OnVipShown);
    m_vipView->OnHidden.Add(this, &PlayerSkinCarousel::OnVipHidden);
}

void PlayerSkinCarousel::OnHiding() {
    ScaleFigures(m_scaleFactor, 0);  // they don't fade with the view
    if (!m_vipView) return;
    // OnShow adds both handlers each time, so without this they would pile up and also fire while
    // the row is hidden.
    m_vipView->OnShow.RemoveAll(this);
    m_vipView->OnHidden.RemoveAll(this);
}

void PlayerSkinCarousel::OpenVip() {
    Get<VeskLib::UIViewManager>()->ShowView(kVipView);
}

void PlayerSkinCarousel::OnVipShown(bool) {
    m_scaleTween.Kill();
    // The figures vanish at once when the VIP view opens over them, and OnVipHidden lets them grow
    // back.
    m_scaleFactor = 0;
}

void PlayerSkinCarousel::ScaleFigures(float from, float to) {
    // A running tween would go on writing m_scaleFactor against the new one.
    m_scaleTween.Kill();
    m_scaleFactor = from;
    m_scaleTween = Tweens::Field(this, m_scaleFactor, to, kScaleSeconds).Ease(EasingType::BACK_OUT).RealTime();
}

void PlayerSkinCarousel::VisibleUpdate() {
    // A disabled scroll view also makes IsAtRest false, so no skin is put on while the view opens
    // or closes.
    m_scrollRect->SetEnabled(!UIView()->IsShowing() && !UIView()->IsHiding());
    for (const InstancedSkin& figure : m_instancedSkins) Arrange(figure);
    if (m_instancedSkins.empty()) return;

    const int closest = ClosestIndex();
    const InstancedSkin& figure = m_instancedSkins[std::size_t(closest)];
    // Runs every frame and not just on a change of focus, so that a skin unlocked in the meantime
    // loses its button.
    RefreshButtons(figure.Skin);
    // An empty m_prevClosestItem differs from any index, so the first frame after a show gets
    // here.
    if (closest != m_prevClosestItem) MoveFocusTo(closest);
    if (IsAtRest()) SettleOn(figure);
}

void PlayerSkinCarousel::Arrange(const InstancedSkin& figure) const {
    const float offset = OffsetFromMiddle(*figure.Replicator);
    // At an offset of 0.15 the factor is 1 and the size 1; at 0.275 it is 0.5 and the size 0.65;
    // at 0.4 it is 0 and the size 0.3.
    const float size = Lerp(kSmallestScale, 1.0f, (kReach - std::abs(offset)) * kGrowthPerScreen);
    Object& object = figure.Replicator->Owner();
    // BACK_OUT overshoots its goal, so on the way to 0 the factor dips below it, and a negative
    // scale would turn the figures inside out.
    object.SetLocalScale(figure.Scale * size * std::max(m_scaleFactor, 0.0f));
    object.SetLocalRotation(Euler(0, Lerp(kRightmostYaw, kLeftmostYaw, InverseLerp(-kReach, kReach, offset)), 0));
}

int PlayerSkinCarousel::ClosestIndex() const {
    const auto distance = [](const InstancedSkin& figure) { return std::abs(OffsetFromMiddle(*figure.Replicator)); };
    // Of two figures equally far away the earlier one wins. An empty row gives 0, which
    // MoveToTargetIndex rejects by its range check.
    return int(std::ranges::min_element(m_instancedSkins, {}, distance) - m_instancedSkins.begin());
}

EPlayerSkinType PlayerSkinCarousel::SkinOf(const InstancedSkin& figure) const {
    return IsCharacter(figure.Skin) ? figure.Skin : m_lastColorSkinSelected;
}

void PlayerSkinCarousel::RefreshButtons(EPlayerSkinType skin) {
    const bool isLocked = IsCharacter(skin) && !PlayerSkin::IsUnlocked(skin);
    const bool isForSale = isLocked && skin != VIP;
    // At most one of the two buttons shows: the VIP skin is had through the VIP view, other locked
    // characters are for sale, and colour skins get neither here.
    m_vipButton->SetActive(isLocked && skin == VIP && !Relay::MyGameDataManager::inst().VipUnlocked());
    m_unlockPlayerSkinButton->Owner().SetActive(isForSale);
    if (isForSale) m_unlockPlayerSkinButton->Setup(skin);
}

void PlayerSkinCarousel::MoveFocusTo(int index) {
    const InstancedSkin& figure = m_instancedSkins[std::size_t(index)];
    // Each trigger is cleared before its opposite is set, so that a quick swipe back and forth
    // doesn't leave a stale one waiting.
    figure.Animator->ResetTrigger(kUnselected);
    figure.Animator->SetTrigger(figure.AnimProperty);
    if (const auto before = std::exchange(m_prevClosestItem, index)) {
        const InstancedSkin& previous = m_instancedSkins[std::size_t(*before)];
        previous.Animator->ResetTrigger(previous.AnimProperty);
        previous.Animator->SetTrigger(kUnselected);
    }
    // The bonus goes by the figure and the name by the skin it wears: all colours share the first
    // figure, which has no bonus.
    UpdateSkinBonusText(figure.Skin);
    ShowName(SkinOf(figure));
}

void PlayerSkinCarousel::ShowName(EPlayerSkinType skin) {
    m_nameText->SetTextFast(Get<PlayerSkinReference>()->Of(skin).nameKey);
}

void PlayerSkinCarousel::UpdateSkinBonusText(EPlayerSkinType skin) {
    const auto& perks = GameParameters();
    VeskLib::TranslateText& text = *m_bonusSkinText;
    text.Owner().SetActive(IsCharacter(skin));
    switch (skin) {
        case CYBORG: return text.SetTextFast("ui_skin_bonus_cyborg", perks.CyborgSkinAdditionalHealth.Value());
        case PIRATE: return text.SetTextFast("ui_skin_bonus_pirate", Percent(perks.PirateSkinCoinMultiplier));
        case RAMBO: return text.SetTextFast("ui_skin_bonus_soldier", Percent(perks.SoldierSkinDamageMultiplier));
        case FUTURISTIC_FEMALE:
            return text.SetTextFast("ui_skin_bonus_futuristic_female",
                                    Percent(perks.FuturisticFemaleSkinSpeedMultiplier));
        case NINJA: return text.SetTextFast("ui_skin_bonus_ninja", Percent(perks.NinjaSkinFireRateMultiplier));
        case VIP:
            return text.SetTextFast("ui_skin_bonus_vip", Percent(perks.VIPSkinDamageMultiplier),
                                    Percent(perks.VIPSkinFireRateMultiplier));
        default: return;
    }
}

bool PlayerSkinCarousel::IsAtRest() const {
    // All four must hold: no finger down, scrolling enabled, little speed left and no move under
    // way. Otherwise settling would pull against the player or the tween.
    return !VeskLib::InputHelper::IsTouch(0) && m_scrollRect->IsEnabled() &&
           std::abs(m_scrollRect->velocity.x) < kRestingSpeed && !m_moveTween.IsActive();
}

void PlayerSkinCarousel::FocusOnTransform(const Object& target, float speed) {
    m_scrollRect->velocity = Vec2(0);
    m_skinHolder->SetAnchoredPosition(Lerp(m_skinHolder->AnchoredPosition(), CentringPosition(target), Clamp01(speed)));
}

void PlayerSkinCarousel::SettleOn(const InstancedSkin& figure) {
    // At 60 frames a second the share is 0.1, so each frame covers a tenth of what is left. A
    // frame of a sixth of a second or longer jumps all the way.
    FocusOnTransform(figure.Replicator->Owner(), kSettleRate * Time::RealDelta());
    // Keeps ApplySkin from running every frame at rest. A locked figure may stay in the middle
    // while the player goes on wearing the last valid skin. The check is by figure, so a new
    // colour on the one already put on leads to no call here.
    if (figure.Skin == m_lastValidSkin || !PlayerSkin::IsUnlocked(figure.Skin)) return;
    Get<PlayerSkin>()->ApplySkin(SkinOf(figure));
    m_lastValidSkin = figure.Skin;
}

Vec2 PlayerSkinCarousel::CentringPosition(const Object& figure) const {
    const float middle = RectTransform::Of(m_scrollRect->Owner()).Size().x / 2;
    // The figure's place in the holder plus the holder's position must come to the middle. In a
    // view 1080 wide, a figure at 1568 needs 540 - 1568 = -1028.
    return {middle - figure.LocalPosition().x, m_skinHolder->AnchoredPosition().y};
}

void PlayerSkinCarousel::MoveToTargetIndex(int index, bool instantaneous) {
    if (index < 0 || index >= int(m_instancedSkins.size())) return;
    m_scrollRect->velocity = Vec2(0);
    // The old move would otherwise go on pulling the holder to its own goal.
    m_moveTween.Kill();
    const Vec2 goal = CentringPosition(m_instancedSkins[std::size_t(index)].Replicator->Owner());
    m_moveTween = Tweens::MoveAnchored(*m_skinHolder, goal, instantaneous ? 0 : kMoveSeconds).RealTime();
}

void PlayerSkinCarousel::FocusOnSkin(EPlayerSkinType skin, bool instantaneous) {
    const auto figure = std::ranges::find(m_instancedSkins, IsCharacter(skin) ? skin : DEFAULT, &InstancedSkin::Skin);
    // Before the row is built there is nothing to focus on; Init later takes the colour from the
    // save.
    if (figure == m_instancedSkins.end()) return;
    if (!IsCharacter(skin)) {
        m_lastColorSkinSelected = skin;
        figure->Replicator->ApplySkin(skin);
        // If the first figure is already in focus, MoveFocusTo won't run for it, so the new
        // colour's name has to be shown here.
        if (m_prevClosestItem == 0) ShowName(skin);
    }
    MoveToTargetIndex(int(figure - m_instancedSkins.begin()), instantaneous);
}

}  // namespace game
