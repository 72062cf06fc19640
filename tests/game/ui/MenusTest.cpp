/*
 * Opens and closes small menus on a working menu manager and checks the stack behind them. Ledger
 * and Letter have templates, Letter's is destroyed on close, and Unwritten has none. The back key
 * arrives as an input event, while the other steps call the menus directly.
 */
#include "engine/scene/Templates.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/popups/ConfirmationMenu.h"
#include "game/ui/popups/NotificationMenu.h"
#include "scenes/Game.h"
#include "scenes/ui/MenuContainers.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct Ledger : Menu<Ledger> {};
struct Letter : Menu<Letter> {};
struct Unwritten : Menu<Unwritten> {};

struct MenusTest : EngineTest {
    MenusTest() {
        RegisterTemplates();
        Templates::Register<Ledger>([](Object& root) { root.Add<Ledger>(); });
        Templates::Register<Letter>([](Object& root) { root.Add<Letter>().destroyOnClose = true; });

        // Built asleep, so that the audio setting and the menu manager are in place before
        // anything in it starts.
        Object& scene = Scene().AddSleepingChild("menus");
        scene.Add<AudioManager>().playAudioOnStart = false;
        manager = AddMenuManager(scene);
        scene.Wake();
    }

    void PressBack() {
        const InputEvent back{InputEvent::Kind::Back};
        host.RunFrame({&back, 1});
    }

    Ref<MenuManager> manager;
};

TEST_F(MenusTest, OnlyTheTopOfTheHighestPlacementCloses) {
    int answers = 0, emptied = 0;
    manager->OnStackEmpty().Subscribe(Forever(), [&] { ++emptied; });
    NotificationMenu::Open("Hello", [&] { ++answers; });
    Ledger::Open();
    // Has no effect: the notification lies in a higher placement, although it was opened first.
    Ledger::Close();
    EXPECT_TRUE(Ledger::IsOpen());

    // The first press closes the notification and calls its answer, the second closes the ledger,
    // and only then is the stack empty.
    PressBack();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(manager->hasMenu.Value());
    PressBack();
    EXPECT_FALSE(manager->hasMenu.Value());
    EXPECT_EQ(emptied, 1);
}

TEST_F(MenusTest, AMenuIsDestroyedOnlyByARealCloseAndLeavesNoEntry) {
    const Ref<Letter> letter = Letter::Open();
    // Adds no second entry, since a single close further down empties the stack.
    Letter::Open();
    Ledger::Open();
    // The ledger is on top, so this does nothing and the letter must outlive the frames.
    Letter::Close();
    RunFrames();
    EXPECT_TRUE(letter);

    Ledger::Close();
    Letter::Close();
    EXPECT_FALSE(manager->hasMenu.Value());
    // An opening right after the close must build a new letter and not hand back the one that is
    // on its way out.
    EXPECT_NE(&Letter::Open(), letter.Get());
    RunFrames();
    EXPECT_FALSE(letter);
    EXPECT_TRUE(Letter::IsOpen());
    EXPECT_EQ(manager->menuStack.Count(), 1);
}

TEST_F(MenusTest, UnderABlockerTheBackKeyOpensAndClosesOneQuitQuestion) {
    Ledger::Open();
    // With the key disabled the ledger stays, and a press asks whether to quit, but only once
    // onMenuInitialized was raised.
    manager->isBackButtonEnabled = false;
    PressBack();
    EXPECT_FALSE(ConfirmationMenu::IsOpen()) << "the main screen is not ready";

    SharedAssets::Event("onMenuInitialized").Raise();
    PressBack();
    EXPECT_TRUE(ConfirmationMenu::IsOpen());
    PressBack();
    // The entry left is the ledger.
    EXPECT_EQ(manager->menuStack.Count(), 1);
    EXPECT_FALSE(engine->IsQuitRequested());

    PressBack();
    ConfirmationMenu::Instance()->OnYesClicked();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(MenusTest, AMissingTemplateIsNamedAndPushesNothing) {
    EXPECT_THROW(Unwritten::Open(), std::logic_error);
    EXPECT_FALSE(manager->hasMenu.Value());
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
