#pragma once

#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

namespace game {

/// For a button that leads to a web page.
class OpenURL : public engine::Component {
public:
    void OpenUrl() { engine::Device::Current().OpenUrl(m_url); }

private:
    std::string m_url;

    DESCRIBE(OpenURL, (), m_url, OpenUrl)
};

}  // namespace game
