#include "game/screens/missions/MissionRowScreen.h"

#include "engine/tween/Tweens.h"
#include "game/screens/missions/MissionRows.h"
#include "game/screens/rewards/RewardDisplay.h"
#include "game/world/hud/InputBlocker.h"

namespace game {

namespace {

constexpr float kEffectSpeed = 1.5f;
constexpr float kUnblockDelay = 0.2f;  // real seconds

void UnblockInputSoon() {
    InputBlocker* blocker = VeskLib::Get<InputBlocker>();
    if (!blocker) return;
    engine::Sequence::Create(blocker)
        .Wait(kUnblockDelay)
        .Call([blocker] { blocker->SetInputBlocked(false); })
        .RealTime();
}

}  // namespace

void MissionRowScreen::Collect(MissionRow& row, void (*finishQuest)(MissionHandler&)) {
    RewardBase::OverrideData data = row.RewardData();
    data.CurrencySpeedFactor = kEffectSpeed;
    Pay(*row.Handler()->MissionDefinition().Reward, data, row.CollectButton().Position(), row.Reward().Position(),
        [handler = row.Handler(), finishQuest] {
            finishQuest(*handler);
            UnblockInputSoon();
        });
    if (IsPayingCards()) row.Reward().HideAmount();
}

}  // namespace game
