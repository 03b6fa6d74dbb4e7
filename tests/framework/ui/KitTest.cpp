/*
 * Exercises the ready-made interface pieces, first all together in one view and then as a popup in
 * a playable scene. The first test instantiates each template, shows the view, plays the button
 * feedback and hides it again, so a broken template or a missing sound comes to light. The second
 * goes through a session as a player would, and checks that the popup pauses the game, blocks what
 * lies behind it and closes without leaving errors.
 */
#include "UiRun.h"
#include "engine/audio/Audio.h"
#include "engine/base/Build.h"
#include "engine/base/Time.h"
#include "framework/ui/buttons/UIButton.h"
#include "framework/ui/localisation/I18n.h"
#include "framework/ui/preview/UI3DImage.h"
#include "playtest/Session.h"

namespace VeskLib {
namespace {

TEST(Kit, EveryPieceLoadsAndLivesThroughAShowAndAHide) {
    test::UiRun run;
    UIView& view = run.SpawnView();
    for (const char* file : {"buttons", "labels", "layouts", "panels", "widgets"}) {
        const std::string path = std::string("templates/ui/") + file;
        // The pieces are read from the documents themselves, so a new one is covered without a
        // change here. A new document has to be added to the list above.
        for (const engine::Node& piece : engine::Content::Document(path).Entries()) {
            engine::Instantiate(engine::Content::Template(path + ":" + piece.Key()), &view.Owner());
        }
    }
    view.Show();
    run.Wait(3);
    for (const engine::Ref<UIButton>& button : view.Owner().GetComponentsInChildren<UIButton>()) {
        for (const auto& [type, feedback] : button->FeedbackDefinitions()) {
            // Checked before playing, and the message names the missing sound.
            EXPECT_TRUE(engine::Audio::Exists(feedback.m_clickSound)) << feedback.m_clickSound;
            button->PlayFeedback(type);
        }
    }
    view.Hide();
    run.Wait(1);
}

TEST(Kit, TapsOpenAndCloseAPopupWhosePreviewTurnsDuringThePause) {
    playtest::Session session(
        {.scene = "KitMainScene", .assetFolders = {engine::Build::SourceFolder() / "tests/assets"}});
    session.Wait(0.5f);
    session.Tap("Offer");
    session.Wait(0.5f);
    const engine::Ref<UIView> popup = Get<UIViewManager>()->GetView("KitOffer");
    UI3DImage& preview = test::Part<UI3DImage>(*popup, "Preview");
    // Takes a screenshot to the data folder and returns the pixels of the preview's own texture,
    // so that other movement on the screen cannot affect the comparison.
    const auto photograph = [&] {
        session.Shot(engine::Device::Current().DataFolder() / "popup.png");
        return preview.InstancedRenderTexture()->ReadPixels();
    };
    const auto before = photograph();
    session.Wait(1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The game time stands still, so the pictures can differ just if the preview turns on unscaled
    // time.
    EXPECT_TRUE(photograph() != before);
    // The popup covers the bag, so the session must refuse the tap instead of reaching through.
    EXPECT_THROW(session.Tap("Bag"), playtest::Failure);

    session.Tap("Close");
    session.Wait(0.5f);
    EXPECT_FALSE(popup->Owner().IsActive());
    EXPECT_THAT(I18n::MissingKeys(), testing::IsEmpty());
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace VeskLib
