/*
 * Builds a scene for trying the game service, backend and cloud calls by hand. BuildCloudDemo adds
 * a CloudDemo with a log and an id line, then three headed sections of controls and a footer with
 * the button to the game. Section supplies the heading and the grid, and the functions that call
 * it fill the cells in order and store each control in the component. No click handlers are
 * attached here.
 */
#include "game/devtools/demos/CloudDemo.h"
#include "game/root/startup/SplashScreen.h"
#include "scenes/devtools/DemoStage.h"

namespace Tarnvale::Hollowmere {
namespace {

using Tools::CloudWrapper::Demo::CloudDemo;

constexpr float CloudButtonHeight = 92;
constexpr float CloudFieldHeight = 84;

// One name serves three ends: "cloud" gives a label called "cloudHeading", the text key
// "Demo/cloud" and a grid called "cloud". Renaming a section therefore also calls for a text under
// the new key.
Object& Section(Object& body, std::string name, int rows) {
    Kit::Label(body, name + "Heading", Kit::Plain(34, Kit::FadedInk, TextAlign::Left), Kit::Tall(40),
               Term("Demo/" + name));
    // The name is moved only here, after its last other use; moved any earlier, the heading could
    // be built from an emptied string.
    return Kit::ButtonGrid(body, std::move(name), 4, CloudButtonHeight, rows);
}

void AddGameService(Object& body, CloudDemo& demo) {
    // Six buttons in four columns: a full row and a second one with two cells left over.
    Object& grid = Section(body, "gameService", 2);
    demo.loginButton = Kit::DemoButton(grid, "loginButton");
    demo.logoutButton = Kit::DemoButton(grid, "logoutButton");
    demo.isLoggedInButton = Kit::DemoButton(grid, "isLoggedInButton");
    demo.getAccountIdButton = Kit::DemoButton(grid, "getAccountIdButton");
    demo.getAccountNameButton = Kit::DemoButton(grid, "getAccountNameButton");
    demo.getAuthDataButton = Kit::DemoButton(grid, "getAuthDataButton");
}

void AddBackend(Object& body, CloudDemo& demo) {
    // Ten buttons and two text fields fill the twelve cells of the three rows exactly, so another
    // control needs a fourth row.
    Object& grid = Section(body, "backend", 3);
    demo.checkBackendSignedInButton = Kit::DemoButton(grid, "checkBackendSignedInButton");
    demo.checkBackendLinkedButton = Kit::DemoButton(grid, "checkBackendLinkedButton");
    demo.signInButton = Kit::DemoButton(grid, "signInButton");
    demo.signOutButton = Kit::DemoButton(grid, "signOutButton");
    demo.linkToGSButton = Kit::DemoButton(grid, "linkToGSButton");
    demo.isAccountNullButton = Kit::DemoButton(grid, "isAccountNullButton");
    demo.syncCurrentUserButton = Kit::DemoButton(grid, "syncCurrentUserButton");
    demo.saveUserDataButton = Kit::DemoButton(grid, "saveUserDataButton", Kit::Confirm);
    demo.getUserDataButton = Kit::DemoButton(grid, "getUserDataButton");
    demo.setUserDataButton = Kit::DemoButton(grid, "setUserDataButton");
    demo.userDataKey = Kit::TextField(grid, "userDataKey", {}, Term("Demo/Key"));
    demo.userDataValue = Kit::TextField(grid, "userDataValue", {}, Term("Demo/Value"));
}

void AddCloud(Object& body, CloudDemo& demo) {
    // Twelve buttons fill three rows of four. The last row holds the two text fields with a gap
    // between them and one cell to spare.
    Object& grid = Section(body, "cloud", 4);
    demo.autoConnectGSButton = Kit::DemoButton(grid, "autoConnectGSButton");
    demo.forceConnectGSButton = Kit::DemoButton(grid, "forceConnectGSButton");
    demo.signUpGuestButton = Kit::DemoButton(grid, "signUpGuestButton");
    demo.connectUsingGameServiceButton = Kit::DemoButton(grid, "connectUsingGameServiceButton");
    demo.cloudIsLoggedInButton = Kit::DemoButton(grid, "cloudIsLoggedInButton");
    demo.cloudGetUserIdButton = Kit::DemoButton(grid, "cloudGetUserIdButton");
    demo.cloudDownloadData = Kit::DemoButton(grid, "cloudDownloadData");
    demo.cloudUploadData = Kit::DemoButton(grid, "cloudUploadData", Kit::Confirm);
    demo.cloudGetUserData = Kit::DemoButton(grid, "cloudGetUserData");
    demo.cloudSetUserData = Kit::DemoButton(grid, "cloudSetUserData");
    demo.cloudSyncRemoteConfig = Kit::DemoButton(grid, "cloudSyncRemoteConfig");
    demo.cloudGetConfig = Kit::DemoButton(grid, "cloudGetConfig");
    demo.cloudUserDataField = Kit::TextField(grid, "cloudUserDataField", {}, Term("Demo/CloudData"));
    // Takes the second cell of the last row, which puts the key field in the third, under
    // cloudSyncRemoteConfig, while the data field stays under cloudGetUserData.
    Kit::Group(grid, "gap");
    demo.cloudRemoteConfigKey = Kit::TextField(grid, "cloudRemoteConfigKey", {}, Term("Demo/Key"));
}

void BuildCloudDemo(Object& scene) {
    const auto stage = Kit::DemoStage(scene, Term("Demo/CloudTitle"));
    auto& demo = scene.Add<CloudDemo>();
    // Names the start-up scene and not "Main". It is the same constant that Launch uses when no
    // demonstration is asked for, and that scene is where the start-up services are added.
    demo.gameSceneName = SplashScreen::SceneName;
    demo.logText = Kit::Readout(stage.body, "logText", 170, 32);
    demo.objectId =
        Kit::Label(stage.body, "objectId", Kit::Verbatim(Kit::Plain(32, Kit::Ink, TextAlign::Left)), Kit::Tall(44));
    AddGameService(stage.body, demo);
    AddBackend(stage.body, demo);
    AddCloud(stage.body, demo);
    // A grid of one cell, so the button to the game spans the full width and, at 104, stands
    // taller than the 92 of the sections.
    Object& footer = Kit::ButtonGrid(stage.body, "footer", 1, 104, 1);
    demo.goToGameButton = Kit::DemoButton(footer, "goToGameButton", Kit::Golden);
}

}  // namespace

void RegisterCloudDemo() {
    // Must match the scene in the "cloud" row of the demonstration table, or the request to load
    // it would name no registered scene.
    Templates::Register("CloudDemo", BuildCloudDemo);
}

}  // namespace Tarnvale::Hollowmere
