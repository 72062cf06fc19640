/*
 * Builds a scene for trying the backend's account and data calls by hand. BuildBackendDemo adds a
 * BackendDemoScript with a readout and two id lines, then stacks the login methods, the account
 * buttons and the function panels below them. The helpers store fields and panels in the script,
 * and Bind ties each button to one of its handlers. Panels of one group lie on top of each other,
 * so a choice in a dropdown can swap them without moving the rest of the page.
 */
#include "engine/text/Localization.h"
#include "game/devtools/demos/BackendDemoScript.h"
#include "scenes/devtools/DemoStage.h"

namespace Tarnvale::Hollowmere {
namespace {

using Backend::BackendDemoScript;

// The two heights size the cells and also the room kept for the overlapping panels, so a change
// here carries through to both.
constexpr float BackendFieldHeight = 88;
constexpr float BackendButtonHeight = 100;

// Only one of the panels that share a place is shown at a time.
Object& Panel(Object& panels, std::string name, int columns, float height, int rows) {
    Object& panel = Kit::ButtonGrid(panels, std::move(name), columns, height, rows);
    // Every panel is pinned to the top of its parent with the height its own grid came to. Panels
    // of one parent therefore overlap, and one with fewer rows just ends higher up.
    return panel.Place(Anchor::AlongTop, {}, {0, panel.size.y});
}

// The input fields of one way to log in, two abreast.
Object& MethodPanel(Object& panels, std::string name) {
    // Two columns by three rows give six cells. The m_gcenterObj panel fills all of them, so a
    // seventh field there needs a fourth row, here and in the height that AddMethodPanels keeps.
    return Panel(panels, std::move(name), 2, BackendFieldHeight, 3);
}

// The hint is the last part of a text key: "UserName" is looked up as "Demo/UserName". Fields are
// readable unless the caller passes true, as it does for passwords and tokens.
TextField& Field(Object& panel, std::string name, std::string hint, bool isSecret = false) {
    TextField& field = Kit::TextField(panel, std::move(name), {}, Term("Demo/" + hint));
    field.hidesText = isSecret;
    return field;
}

void AddMethodPanels(Object& body, BackendDemoScript& demo) {
    // Room for three rows and the two gaps between them: 3 * 88 + 2 * 18 = 300. The panels are
    // laid over one another, so the group needs the height of one and not the sum of all.
    Object& panels = Kit::Group(body, "methodPanels", Kit::Tall(3 * BackendFieldHeight + 2 * 18));
    // Each panel is stored before its fields are made, because the following lines reach it
    // through the script's own field.
    demo.m_normalLoginObj = MethodPanel(panels, "m_normalLoginObj");
    demo.m_usernameField = Field(*demo.m_normalLoginObj, "m_usernameField", "UserName");
    demo.m_passwordField = Field(*demo.m_normalLoginObj, "m_passwordField", "Password", true);

    demo.m_anonymousObj = MethodPanel(panels, "m_anonymousObj");
    demo.m_anonymousIDField = Field(*demo.m_anonymousObj, "m_anonymousIDField", "AnonymousId", true);
    demo.m_sessionTokenIDField = Field(*demo.m_anonymousObj, "m_sessionTokenIDField", "SessionToken", true);

    demo.m_socialNetworkObj = MethodPanel(panels, "m_socialNetworkObj");
    demo.m_socialNetworkIdField = Field(*demo.m_socialNetworkObj, "m_socialNetworkIdField", "Id");
    demo.m_socialNetworkAccessTokenField =
        Field(*demo.m_socialNetworkObj, "m_socialNetworkAccessTokenField", "AccessToken", true);

    demo.m_gservicePlayerObj = MethodPanel(panels, "m_gservicePlayerObj");
    demo.m_gservicePlayerIdField = Field(*demo.m_gservicePlayerObj, "m_gservicePlayerIdField", "Id");
    demo.m_gservicePlayerAccessTokenField =
        Field(*demo.m_gservicePlayerObj, "m_gservicePlayerAccessTokenField", "AuthCode", true);

    demo.m_gcenterObj = MethodPanel(panels, "m_gcenterObj");
    demo.m_gcenterIdField = Field(*demo.m_gcenterObj, "m_gcenterIdField", "Id");
    demo.m_gcenterPKUrlField = Field(*demo.m_gcenterObj, "m_gcenterPKUrlField", "KeyAddress");
    demo.m_gcenterSigField = Field(*demo.m_gcenterObj, "m_gcenterSigField", "Signature", true);
    demo.m_gcenterSaltField = Field(*demo.m_gcenterObj, "m_gcenterSaltField", "Salt", true);
    demo.m_gcenterTimeStampField = Field(*demo.m_gcenterObj, "m_gcenterTimeStampField", "TimeStamp");
    demo.m_gcenterBundleIDField = Field(*demo.m_gcenterObj, "m_gcenterBundleIDField", "BundleId");

    demo.m_xiaomiObj = MethodPanel(panels, "m_xiaomiObj");
    demo.m_xiaomiIdField = Field(*demo.m_xiaomiObj, "m_xiaomiIdField", "Id");
    demo.m_xiaomiLoginTokenField = Field(*demo.m_xiaomiObj, "m_xiaomiLoginTokenField", "LoginToken", true);
    // Toggle and label share one cell of the grid as a row. The toggle is 88 wide, and the label
    // is stretched over what remains.
    Object& debug = Kit::Row(*demo.m_xiaomiObj, "debugLine", {}, 20);
    // Starts the row at the left edge and centres it in height.
    debug.Get<RowLayout>().alignment = {0, 0.5f};
    demo.m_xiaomiDebug = Kit::Toggle(debug, "m_xiaomiDebug", Kit::Sized(88, 88));
    Kit::Stretch(
        Kit::Label(debug, "label", Kit::Plain(36, Kit::Ink, TextAlign::Left), {}, Term("Demo/Debug")).GetObject());

    demo.m_osSignInObj = MethodPanel(panels, "m_osSignInObj");
    demo.m_osSignInIdField = Field(*demo.m_osSignInObj, "m_osSignInIdField", "Id");
    demo.m_osSignInIdTokenField = Field(*demo.m_osSignInObj, "m_osSignInIdTokenField", "IdToken", true);

    demo.m_googleObj = MethodPanel(panels, "m_googleObj");
    demo.m_googleIdField = Field(*demo.m_googleObj, "m_googleIdField", "Id");
    demo.m_googleIdTokenField = Field(*demo.m_googleObj, "m_googleIdTokenField", "AuthCode", true);
}

void Bind(Button& button, BackendDemoScript& demo, void (BackendDemoScript::*handler)()) {
    // The lambda holds the script by reference, so the subscription is bound to the script's
    // lifetime and ends before that reference could dangle. The handler is copied, since the
    // parameter is gone once Bind returns. The brackets around demo.*handler are needed because a
    // call binds more tightly than the member pointer operator.
    button.OnClick().Subscribe(demo.UntilDestroyed(), [&demo, handler] { (demo.*handler)(); });
}

void AddAccountButtons(Object& body, BackendDemoScript& demo) {
    // Four columns by three rows make twelve cells. The ten buttons of the table and the quit
    // button take eleven, so there is room for one more.
    Object& grid = Kit::ButtonGrid(body, "accountButtons", 4, BackendButtonHeight, 3);
    // The text names the button object, and the member pointer is the script method that its click
    // runs. A new plain button needs only a row here.
    const std::pair<const char*, void (BackendDemoScript::*)()> buttons[] = {
        {"signUpButton", &BackendDemoScript::OnSignUpClicked},
        {"loginButton", &BackendDemoScript::OnLoginClicked},
        {"logoutButton", &BackendDemoScript::OnLogoutClicked},
        {"extendSessionButton", &BackendDemoScript::OnExtendSessionClicked},
        {"linkButton", &BackendDemoScript::OnLinkedClicked},
        {"unlinkButton", &BackendDemoScript::OnUnlinkedClicked},
        {"isLinkedButton", &BackendDemoScript::OnIsLinkedClicked},
        {"getUserIdButton", &BackendDemoScript::OnGetUserIdClicked},
        {"updateAuthDataButton", &BackendDemoScript::OnUpdateAuthDataClicked},
        {"checkAccountButton", &BackendDemoScript::OnCheckAccountAvailableClicked},
    };
    for (const auto& [name, handler] : buttons) Bind(Kit::DemoButton(grid, name), demo, handler);
    // Kept out of the table because it has a style of its own, which the rows have no column for.
    Bind(Kit::DemoButton(grid, "quitButton", Kit::Danger), demo, &BackendDemoScript::OnQuitClicked);
}

void AddFunctions(Object& body, BackendDemoScript& demo) {
    auto& list = Kit::Dropdown(body, "functionDropDown", Kit::Tall(BackendFieldHeight));
    // The tallest panels have two rows, so the height kept is 2 * 100 + 18 = 218. The server panel
    // has one row and leaves the lower part empty.
    Object& panels = Kit::Group(body, "functionPanels", Kit::Tall(2 * BackendButtonHeight + 18));

    demo.m_dataObj = Panel(panels, "m_dataObj", 2, BackendButtonHeight, 2);
    demo.m_dataField = Field(*demo.m_dataObj, "m_dataField", "Data");
    // An empty cell beside the data field, so that the fetch and save buttons start the second row
    // together.
    Kit::Group(*demo.m_dataObj, "gap");
    Bind(Kit::DemoButton(*demo.m_dataObj, "fetchDataButton"), demo, &BackendDemoScript::OnFetchDataClicked);
    Bind(Kit::DemoButton(*demo.m_dataObj, "saveDataButton", Kit::Confirm), demo, &BackendDemoScript::OnSaveDataClicked);

    demo.m_cloudObj = Panel(panels, "m_cloudObj", 2, BackendButtonHeight, 1);
    Bind(Kit::DemoButton(*demo.m_cloudObj, "serverDateButton"), demo, &BackendDemoScript::OnGetServerDateClicked);
    Bind(Kit::DemoButton(*demo.m_cloudObj, "randomUserIdButton"), demo, &BackendDemoScript::OnGetRandomUserIdClicked);

    demo.m_mergeObj = Panel(panels, "m_mergeObj", 3, BackendButtonHeight, 2);
    demo.m_userId1Field = Field(*demo.m_mergeObj, "m_userId1Field", "FirstUser");
    demo.m_userId2Field = Field(*demo.m_mergeObj, "m_userId2Field", "SecondUser");
    // Fills the third cell of the first row. The two user fields then stand alone above the three
    // buttons; without it the first button would move up beside them.
    Kit::Group(*demo.m_mergeObj, "gap");
    Bind(Kit::DemoButton(*demo.m_mergeObj, "checkLinkageButton"), demo, &BackendDemoScript::OnCheckLinkageClicked);
    Bind(Kit::DemoButton(*demo.m_mergeObj, "checkMergeButton"), demo, &BackendDemoScript::OnCheckMergeClicked);
    Bind(Kit::DemoButton(*demo.m_mergeObj, "mergeButton", Kit::Danger), demo, &BackendDemoScript::OnMergeClicked);

    // The order of the options sets the number that reaches ShowFunctions: 0 for user data, 1 for
    // server functions and 2 for merging. Reordering them changes what each choice sends.
    list.SetOptions({Translate("Demo/UserData"), Translate("Demo/ServerFunctions"), Translate("Demo/Merge")});
    list.Value().Subscribe(demo.UntilDestroyed(), [&demo](int index) { demo.ShowFunctions(index); });
}

void BuildBackendDemo(Object& scene) {
    const auto stage = Kit::DemoStage(scene, Term("Demo/BackendTitle"));
    // Has to exist before the controls, which are stored in its fields as they are made.
    auto& demo = scene.Add<BackendDemoScript>();
    demo.m_message = Kit::Readout(stage.body, "m_message", 190, 32);
    Object& ids = Kit::Surface(stage.body, "ids", Kit::Surfaces::Inset, Kit::Tall(110)).GetObject();
    // Insets of 8 above and below leave 110 - 16 = 94, exactly two lines of 47 with no spacing
    // between them.
    Object& idLines = Kit::Column(ids, "lines", Kit::Inside({24, 8, 24, 8}), 0);
    const TextStyle idStyle = Kit::Verbatim(Kit::Plain(32, Kit::Ink, TextAlign::Left));
    demo.m_objectIdField = Kit::Label(idLines, "m_objectIdField", idStyle, Kit::Tall(47));
    demo.m_userIdField = Kit::Label(idLines, "m_userIdField", idStyle, Kit::Tall(47));

    // Only the control is handed over. Its options and its change handler are not set in this
    // builder, unlike those of functionDropDown.
    demo.m_loginMethodDropDown = Kit::Dropdown(stage.body, "m_loginMethodDropDown", Kit::Tall(BackendFieldHeight));
    AddMethodPanels(stage.body, demo);
    AddAccountButtons(stage.body, demo);
    AddFunctions(stage.body, demo);
}

}  // namespace

void RegisterBackendDemo() {
    // Must match the scene in the "backend" row of the demonstration table.
    Templates::Register("BackendDemo", BuildBackendDemo);
}

}  // namespace Tarnvale::Hollowmere
