#pragma once

#include "engine/canvas/Text.h"

namespace Relay {

/// The toast. It hides two real seconds after it appeared; a notice that comes meanwhile only changes the text.
class MyGameTips : public engine::Component {
public:
    void ShowTip(const std::string& text);

private:
    engine::Ref<engine::Object> Tipgo;
    engine::Ref<engine::Text> desText;

    DESCRIBE(MyGameTips, (), Tipgo, desText)
};

}  // namespace Relay
