#pragma once

#include <optional>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/services/backend/BECode.h"
#include "game/services/backend/BackendDefinition.h"

namespace Backend {

// The ways to log in that the bench offers, in the order of its drop-down.
enum class LoginMethod { Normal, Anonymous, SocialNetwork, GServicePlayer, GameCenter, XiaoMi, OsSignIn, Google };
ENUM_NAMES(LoginMethod, Normal, Anonymous, SocialNetwork, GServicePlayer, GameCenter, XiaoMi, OsSignIn, Google);

// The account type that a method stands for; none for a user name and password.
std::optional<BackendAccountType> AccountTypeOf(LoginMethod method);

// A one-screen test bench for every operation of the backend: a method is picked in a drop-down, its fields are filled
// and a button pressed, and one status text shows the last result. Secrets are shown masked.
class BackendDemoScript : public Tarnvale::Component {
public:
    using Text = Tarnvale::Text;
    using TextField = Tarnvale::TextField;
    template <class T>
    using Link = Tarnvale::Link<T>;

    std::string msg;
    Link<Text> m_message;
    Link<Text> m_objectIdField;
    Link<Text> m_userIdField;
    Link<Tarnvale::Dropdown> m_loginMethodDropDown;

    Link<Tarnvale::Object> m_normalLoginObj;
    Link<TextField> m_usernameField;
    Link<TextField> m_passwordField;
    Link<Tarnvale::Object> m_anonymousObj;
    Link<TextField> m_anonymousIDField;
    Link<TextField> m_sessionTokenIDField;
    Link<Tarnvale::Object> m_socialNetworkObj;
    Link<TextField> m_socialNetworkIdField;
    Link<TextField> m_socialNetworkAccessTokenField;
    Link<Tarnvale::Object> m_gservicePlayerObj;
    Link<TextField> m_gservicePlayerIdField;
    Link<TextField> m_gservicePlayerAccessTokenField;
    Link<Tarnvale::Object> m_gcenterObj;
    Link<TextField> m_gcenterIdField;
    Link<TextField> m_gcenterPKUrlField;
    Link<TextField> m_gcenterSigField;
    Link<TextField> m_gcenterSaltField;
    Link<TextField> m_gcenterTimeStampField;
    Link<TextField> m_gcenterBundleIDField;
    Link<Tarnvale::Object> m_xiaomiObj;
    Link<TextField> m_xiaomiIdField;
    Link<Tarnvale::Toggle> m_xiaomiDebug;
    Link<TextField> m_xiaomiLoginTokenField;
    Link<Tarnvale::Object> m_osSignInObj;
    Link<TextField> m_osSignInIdField;
    Link<TextField> m_osSignInIdTokenField;
    Link<Tarnvale::Object> m_googleObj;
    Link<TextField> m_googleIdField;
    Link<TextField> m_googleIdTokenField;

    Link<TextField> m_dataField;
    Link<TextField> m_userId1Field;
    Link<TextField> m_userId2Field;
    Link<Tarnvale::Object> m_dataObj;
    Link<Tarnvale::Object> m_cloudObj;
    Link<Tarnvale::Object> m_mergeObj;

    LoginMethod m_loginMethod = LoginMethod::Normal;
    bool m_needUpdateLogin = false;
    bool m_needFetchData = false;

    void OnSignUpClicked();
    void OnLoginClicked();
    void OnLogoutClicked();
    void OnIsLinkedClicked();
    void OnLinkedClicked();
    void OnUnlinkedClicked();
    void OnUpdateAuthDataClicked();
    void OnCheckAccountAvailableClicked();
    void OnGetUserIdClicked();
    void OnExtendSessionClicked();
    void OnFetchDataClicked();
    void OnSaveDataClicked();
    void OnGetServerDateClicked();
    void OnGetRandomUserIdClicked();
    void OnCheckLinkageClicked();
    void OnCheckMergeClicked();
    void OnMergeClicked();
    void OnQuitClicked();

    // Shows the panel of that function alone: 0 for the user data, 1 for the server functions, 2 for the merge.
    void ShowFunctions(int index);

private:
    void OnStarted() override;
    void OnUpdate() override;

    void UpdateLoginMethod();
    void FetchData(bool appends);
    // The method's own panel, and the field that holds its id.
    Tarnvale::Object& PanelOf(LoginMethod method) const;
    std::string IdOf(LoginMethod method) const;
    // The status of a method that cannot do it.
    bool IsSupported(bool supported);

    onBEDelegate Result(std::string label, bool updatesLogin, bool fetchesData);
    void OnMergeResult(BECode code, BackendErrorCode error, const std::string& reply);
};

}  // namespace Backend
