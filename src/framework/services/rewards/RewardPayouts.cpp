#include "framework/services/rewards/RewardPayouts.h"

#include "engine/base/Time.h"
#include "framework/core/save/SaveManager.h"
#include "framework/services/items/ItemSystem.h"
#include "framework/services/rewards/CurrencyFXUI.h"

namespace VeskLib {

using namespace engine;

void RewardPayouts::Awake() {
    InitSingleton(this);
    SaveManager::Instance().OnSettle.Add({this, &RewardPayouts::Settle}, SaveManager::kSettlePayouts);
}

void RewardPayouts::Pay(Order order) {
    m_payouts.push_back(std::make_shared<Payout>(Payout{std::move(order), Time::PreciseRealNow()}));
}

void RewardPayouts::Update() {
    // A copy, because whoever hears of the money may start or settle payouts.
    for (const std::shared_ptr<Payout>& payout : std::vector(m_payouts)) {
        PayDueShares(*payout);
        const Order& order = payout->order;
        if (payout->sharesPaid == order.shares && !(order.effect && order.effect->HasParticles())) Finish(payout);
    }
}

void RewardPayouts::PayDueShares(Payout& payout) {
    const Order& order = payout.order;
    const double elapsed = Time::PreciseRealNow() - payout.startTime;
    while (payout.sharesPaid < order.shares && elapsed >= order.flightTime + order.interval * payout.sharesPaid) {
        const bool isLast = ++payout.sharesPaid == order.shares;
        const int share = isLast ? order.amount - payout.amountPaid : order.amount / order.shares;
        payout.amountPaid += share;
        Inventory().AddMoney(order.currency, static_cast<float>(share));
        if (order.effect) order.effect->ShowLanding();
    }
}

void RewardPayouts::Finish(std::shared_ptr<Payout> payout) {
    if (std::erase(m_payouts, payout) == 0) return;
    const Order& order = payout->order;
    if (std::exchange(payout->sharesPaid, order.shares) < order.shares) {
        Guarded([&] { Inventory().AddMoney(order.currency, static_cast<float>(order.amount - payout->amountPaid)); });
    }
    if (order.onEnd) Guarded(order.onEnd);
}

void RewardPayouts::Settle() {
    while (IsPaying()) Finish(m_payouts.front());
}

}  // namespace VeskLib
