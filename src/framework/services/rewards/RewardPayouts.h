#pragma once

#include "engine/scene/Component.h"

namespace VeskLib {

class CurrencyFXUI;
class GCurrency;

/// Credits rewards share by share on real time. It lives for the whole run, so that a reward survives the view that
/// shows it, and it pays everything outstanding before the slot is saved when the player leaves.
class RewardPayouts : public engine::Component {
public:
    struct Order {
        engine::Ref<GCurrency> currency;
        int amount = 0;
        int shares = 1;        ///< Equal ones; the last takes the remainder.
        float interval = 0;    ///< Seconds between shares.
        float flightTime = 0;  ///< Seconds until the first share.
        engine::Ref<CurrencyFXUI> effect;
        std::function<void()> onEnd;
    };

    void Pay(Order order);
    /// Credits what is outstanding and calls each `onEnd`, at once.
    void Settle();
    bool IsPaying() const { return !m_payouts.empty(); }

private:
    struct Payout {
        Order order;
        double startTime;
        int sharesPaid = 0;
        int amountPaid = 0;
    };

    void Awake() override;
    void Update() override;
    void PayDueShares(Payout& payout);
    void Finish(std::shared_ptr<Payout> payout);

    std::vector<std::shared_ptr<Payout>> m_payouts;
};

}  // namespace VeskLib
