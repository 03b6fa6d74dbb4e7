#pragma once

#include "engine/scene/Object.h"

namespace Relay {

/// Whenever it is enabled, shows those of the store's entries for which a video is ready.
class MyStoreVideoReady : public engine::Component {
public:
    void MySetActive();
    /// The same, a frame later.
    engine::Routine SetVisible();

private:
    void OnEnable() override { MySetActive(); }

    engine::Ref<engine::Object> vipGift, xinshouGift, diamondGift, dashilibao, chaozhilibao, wuqichaozhi, pifuchaozhi;

    DESCRIBE(MyStoreVideoReady, (), vipGift, xinshouGift, diamondGift, dashilibao, chaozhilibao, wuqichaozhi,
             pifuchaozhi, MySetActive)
};

}  // namespace Relay
