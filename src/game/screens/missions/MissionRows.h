#pragma once

#include "engine/assets/EventList.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/meta/missions/MissionList.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace VeskLib {
class TranslateText;
}

namespace game {

class RewardDisplay;

/// One mission or achievement on its screen: what it asks, how far it has come and what it pays.
class MissionRow : public engine::Component {
public:
    /// None frees the row, which keeps its looks.
    void Init(std::shared_ptr<MissionHandler> handler);
    /// A free row is left alone.
    virtual void UpdateUI(bool updateDescription);

    const std::shared_ptr<MissionHandler>& Handler() const { return m_handler; }
    /// The factors and the random value with which the reward is both shown and paid.
    RewardBase::OverrideData RewardData() const;
    RewardDisplay& Reward() const;
    engine::Object& CollectButton() const;

protected:
    bool CanCollect() const;
    void ShowFinished(engine::Color background);

private:
    engine::Ref<engine::Text> m_text, m_progressText;
    engine::Ref<RewardDisplay> m_reward;
    engine::Ref<engine::Image> m_background, m_progressBar;
    engine::Ref<engine::Object> m_collectButton;
    engine::Color m_claimColor, m_progressBarClaim;  // of the background and the bar, once finished

    struct Colors {
        engine::Color background, progressBar;
    };
    std::optional<Colors> m_originalColors;
    std::shared_ptr<MissionHandler> m_handler;

    DESCRIBE(MissionRow, (), m_text, m_progressText, m_reward, m_background, m_progressBar, m_collectButton,
             m_claimColor, m_progressBarClaim)
};

class MissionWidget : public MissionRow {
public:
    void CollectReward();

    DESCRIBE(MissionWidget, (MissionRow), CollectReward)
};

/// It stays on its screen after the claim.
class AchievementWidget : public MissionRow {
public:
    void UpdateUI(bool updateDescription) override;
    void CollectReward();

private:
    void ShowClaimed();

    engine::EventList m_onClaimed;
    engine::Color m_claimedColor;

    DESCRIBE(AchievementWidget, (MissionRow), m_onClaimed, m_claimedColor, CollectReward)
};

/// A place that waits for its next mission.
class MissionTimeWidget : public engine::Component {
public:
    VeskLib::TranslateText& Text() const;

private:
    engine::Ref<VeskLib::TranslateText> m_text;

    DESCRIBE(MissionTimeWidget, (), m_text)
};

}  // namespace game
