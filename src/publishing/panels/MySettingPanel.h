#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"

namespace Relay {

/// What the edition adds to the settings screen: the legal pages, a contact, more games and the test tools.
class MySettingPanel : public engine::Component {
public:
    void OpenTools();

private:
    void Start() override;

    engine::Ref<engine::Button> yszcButton;  // the privacy policy
    engine::Ref<engine::Button> yhxyButton;  // the user agreement
    engine::Ref<engine::Button> moreBtn;
    engine::Ref<engine::Text> ContentsUs;
    engine::Ref<engine::Object> ToolsGo;

    DESCRIBE(MySettingPanel, (), yszcButton, yhxyButton, moreBtn, ContentsUs, ToolsGo, OpenTools)
};

}  // namespace Relay
