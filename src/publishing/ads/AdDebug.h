#pragma once

#include "publishing/core/PersistentSingleton.h"
#include "publishing/edition/GameTest.h"

namespace Relay {

/// Ad switches for trying out a scene. It removes itself in its first frame, so that one left behind does no harm.
class AdDebug : public PersistentSingleton<AdDebug> {
public:
    bool isAdReady = true;
    bool noAd = false;
    bool isPlayAgain = false;

private:
    void Start() override { engine::Destroy(&Owner()); }
    void OnDisable() override {
        if (Existing().Get() == this) GameTest::Switches().useAdDebug = false;
    }

    DESCRIBE(AdDebug, (), isAdReady, noAd, isPlayAgain)
};

}  // namespace Relay
