#pragma once

#include "engine/canvas/RectTransform.h"
#include "publishing/ads/AD.h"

namespace Relay {

/// Marks the rectangle of a screen in which the platform draws the cross-promotion ad.
class AdHutui : public engine::Component {
public:
    void OpenHutuiRect() { AD::OpenHutuiRect(engine::RectTransform::Of(Owner())); }
};

/// The same for the loading-message ad, which has a high place and a low one.
class AdLoadMsg : public engine::Component {
public:
    void OpenLoadMsgRect() { AD::OpenLoadMsgRect(engine::RectTransform::Of(Owner())); }
};
class AdLoadMsgH : public AdLoadMsg {};
class AdLoadMsgL : public AdLoadMsg {};

}  // namespace Relay
