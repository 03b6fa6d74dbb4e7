#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Build.h"
#include "engine/scene/Scene.h"
#include "playtest/Elements.h"
#include "playtest/Session.h"
#include "publishing/local/LocalPlatform.h"

namespace test {

/// A player in front of the publishing layer's buttons, without the game. Errors that are not taken fail the test.
class Kiosk : public testing::Test {
protected:
    static constexpr double kVideoSeconds = 3.2;

    Kiosk() { session.Wait(0.5); }
    ~Kiosk() override { EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()); }

    static Relay::LocalPlatform::Script& Script() { return Relay::LocalPlatform::Current().script; }
    template <class T>
    static T& On(const std::string& object) {
        return *engine::Scenes::Find(object, engine::Search::IncludeInactive)->GetComponentInChildren<T>();
    }
    void Watch(const std::string& button) {
        session.Tap(button);
        session.Wait(kVideoSeconds);
    }

    playtest::Session session{
        {.scene = "KioskMainScene", .assetFolders = {engine::Build::SourceFolder() / "tests/assets"}}};
};

}  // namespace test
