/*
 * Builds the general popups and registers each under its menu type. A builder asks the kit for a
 * popup frame, fills the body and footer, and adds the menu component to the root. Where a menu
 * has a view, the view is filled with links to the controls first and then handed to the menu;
 * simpler menus hold the links themselves or need none.
 */
#include "game/ui/popups/ComingSoonMenu.h"
#include "game/ui/popups/ConfirmationMenu.h"
#include "game/ui/popups/CreditsMenu.h"
#include "game/ui/popups/GeneralErrorMenu.h"
#include "game/ui/popups/GenericFeedbackMenu.h"
#include "game/ui/popups/NotificationMenu.h"
#include "game/ui/popups/ProfitMultiplierFeedbackMenu.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The frame gets no title term and the paragraph no text, since both depend on the question; the
// view links to them so they can be filled in. The "No" button goes into the footer before "Yes".
void BuildConfirmationMenu(Object& root) {
    auto popup = Kit::Popup(root, {.height = 960});
    Kit::Portrait(popup.body, "Characters/quill/dry");

    auto& view = root.Add<ConfirmationView>();
    view.titleText = popup.title;
    view.descriptionText = Kit::Paragraph(popup.body, "descriptionText");
    view.noButton = Kit::Button(popup.footer, "noButton", Term("No"), Kit::Quiet);
    view.yesButton = Kit::Button(popup.footer, "yesButton", Term("Yes"), Kit::Confirm);

    Kit::AddMenu<ConfirmationMenu>(root).view = view;
}

void BuildNotificationMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Notification/Title"), .height = 1000});
    Kit::Portrait(popup.body, "Characters/quill/neutral");

    auto& view = root.Add<NotificationView>();
    // The title is fixed by a term, but the message is left open and reached through the view.
    view.messageText = Kit::Paragraph(popup.body, "messageText");
    view.okayButton = Kit::Button(popup.footer, "okayButton", Term("OK"), Kit::Confirm);

    Kit::AddMenu<NotificationMenu>(root).view = view;
}

void BuildGeneralErrorMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("GeneralError/Title"), .height = 900});
    Kit::Picture(popup.body, "picture", "Illustrations/oops", Kit::Sized(420, 340));
    // Picture and message are the same for any error, so the view needs no link to them and holds
    // just the button.
    Kit::Paragraph(popup.body, "message", Term("GeneralError/Message"));

    auto& view = root.Add<GeneralErrorView>();
    view.button = Kit::Button(popup.footer, "button", Term("OK"), Kit::Quiet);

    Kit::AddMenu<GeneralErrorMenu>(root).view = view;
}

void BuildCreditsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Credits/Title"), .height = 1280});
    Kit::Portrait(popup.body, "Characters/king/proud");
    Kit::Paragraph(popup.body, "credits", Term("Credits/Text")).SetFontSize(36);

    // No view here: the menu links to its button directly.
    Kit::AddMenu<CreditsMenu>(root).closeButton = Kit::Button(popup.footer, "closeButton", Term("Close"), Kit::Quiet);
}

void BuildComingSoonMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("ComingSoon/Title"), .height = 860});
    Kit::Picture(popup.body, "picture", "Illustrations/coming_soon", Kit::Sized(420, 340));
    Kit::Paragraph(popup.body, "message", Term("ComingSoon/Message"));

    auto& close = Kit::Button(popup.footer, "closeButton", Term("Close"), Kit::Quiet);
    // The click is wired here because the menu keeps no link to the button. The subscription is
    // bound to the root's lifetime and so ends with the popup.
    close.OnClick().Subscribe(root.UntilDestroyed(), ComingSoonMenu::Close);
    Kit::AddMenu<ComingSoonMenu>(root);
}

// The middle of a popup, lit from behind.
Object& AddStage(Object& body) {
    // The glow is 440 high in a stage of 380, so it reaches past the stage by 60 units in all. It
    // goes in before the caller's own content, which therefore lies over it.
    Object& stage = Kit::Group(body, "stage", Kit::Tall(380));
    Kit::Glory(stage, Kit::Sized(440, 440));
    return stage;
}

void BuildGenericFeedbackMenu(Object& root) {
    auto popup = Kit::Popup(root, {.height = 760});

    // The menu is added before its controls are made, as it holds the links itself and there is no
    // view to complete first.
    auto& menu = Kit::AddMenu<GenericFeedbackMenu>(root);
    menu.title = popup.title;
    menu.icon = Kit::Picture(AddStage(popup.body), "icon", "", Kit::Sized(220, 220));
    menu.button = Kit::Button(popup.footer, "button", Term("Splendid"), Kit::Confirm);
}

void BuildProfitMultiplierFeedbackMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("ProfitMultiplier/Title"), .height = 760});

    auto& view = root.Add<ProfitMultiplierFeedbackView>();
    // The amount is built inside the lit stage, and the view links to it so that the number can be
    // set when the popup opens.
    view.coinText = Kit::Amount(AddStage(popup.body), "coinText", "Icons/coin", Kit::Loud(130, Kit::Gold));
    view.closeButton = Kit::Button(popup.footer, "closeButton", Term("Splendid"), Kit::Confirm);

    Kit::AddMenu<ProfitMultiplierFeedbackMenu>(root).view = view;
}

}  // namespace

// A popup missing from this list has no builder tied to its menu type, so a new one needs both a
// builder above and a line here.
void RegisterPopups() {
    Templates::Register<ConfirmationMenu>(BuildConfirmationMenu);
    Templates::Register<NotificationMenu>(BuildNotificationMenu);
    Templates::Register<GeneralErrorMenu>(BuildGeneralErrorMenu);
    Templates::Register<CreditsMenu>(BuildCreditsMenu);
    Templates::Register<ComingSoonMenu>(BuildComingSoonMenu);
    Templates::Register<GenericFeedbackMenu>(BuildGenericFeedbackMenu);
    Templates::Register<ProfitMultiplierFeedbackMenu>(BuildProfitMultiplierFeedbackMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
