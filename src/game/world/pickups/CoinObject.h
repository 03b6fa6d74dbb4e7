#pragma once

#include <functional>
#include <string>

#include "game/world/pickups/Item.h"

namespace VeskLib {
class GCurrency;
}

namespace game {

class ZombieInfo;

/// A coin or a gem on the floor.
class CoinObject : public Item {
public:
    /// A stream of pickups from one place.
    struct Flow {
        engine::Ref<VeskLib::GCurrency> currency;
        int count = 0;
        engine::Vec3 position{0};
        bool isOutdoor = false;
        std::function<void()> onComplete{};
        float ejectionX = 1;  ///< Factors on the sideways and upward toss.
        float ejectionY = 1;
        float timeScale = 1;
        float grabTimeFactor = 1;
        float interval = 0.02f;  ///< Seconds between two.
    };

    /// Drops what a killed zombie is worth.
    static void StartZombieCoinFlow(const ZombieInfo& zombie);
    /// The first pickup comes at once.
    static engine::Routine SpawnCoinFlow(Flow flow);
    static CoinObject& SpawnCoin(engine::Ref<VeskLib::GCurrency> currency, engine::Vec3 position, float ejectionX,
                                 float ejectionY);

    void RefreshCoinValue();
    float GetCoinValue() const { return m_coinValue; }

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void DestroyItem() override;
    void CollectItemEffect() override;
    float MagnetDistance() const override;
    float GrabDistance() const override;

    bool IsGem() const;
    void Credit() const;

    engine::Ref<VeskLib::GCurrency> m_currency;
    std::string m_getCoinSound;

    bool m_isOutdoorCoin = false;  // dropped outside every room
    float m_coinValue = 1;

    DESCRIBE(CoinObject, (Item), m_currency, m_getCoinSound)
};

}  // namespace game
