/*
 * Drives the game-services agents through sign-in, account identity, cloud saves, achievements,
 * the OS sign-in and change notices, and checks what they hand to callbacks. The fixture's
 * callbacks append lines to one shared list; Answers() runs frames so that pending calls arrive,
 * then returns the list and empties it, so an expectation covers what came since the previous one.
 * What must outlive an engine lies in dataDirectory, so a test imitates a second launch by
 * replacing the engine and signing in again.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "game/services/dispatch/CorvantisUtils.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "game/services/gameservices/GameAgent.h"
#include "game/services/gameservices/os/CloudKvAgent.h"
#include "game/services/gameservices/os/OsSignInAgent.h"
#include "support/EngineTest.h"

namespace Corvantis::GService {
namespace {

using namespace Tarnvale;
using testing::ElementsAre;

const std::string ID_FILE = "Z3NlcnZpY2VfaWQ=.dat";

class GameServicesTest : public EngineTest {
protected:
    static GameAgent& Agent() { return GameAgent::Instance(); }

    // The callback captures the fixture, so it may be called some frames later but not after the
    // test has ended.
    CodeCallback Note() {
        return {Forever(), [this](GSCode code) { answers.emplace_back(EnumName(code)); }};
    }

    TextCallback NoteText() {
        return {Forever(), [this](GSCode code, const std::string& text) {
                    answers.push_back(std::string(EnumName(code)) + " " + text);
                }};
    }

    // The exchange leaves an empty list behind, so a second call with nothing new in between
    // returns nothing.
    std::vector<std::string> Answers() {
        RunFrames();
        return std::exchange(answers, {});
    }

    // `jsonId` is pasted in as raw JSON, so a string must bring its own quotes and escapes: the
    // argument "\"ada\"" gives {"secret": "s", "id": "ada"}. The account is written after the
    // engine is replaced and before signing in, so that the sign-in finds the new one.
    void SignInAs(const std::string& jsonId) {
        ReplaceEngine();
        dataDirectory.Write("account.json", R"({"secret": "s", "id": )" + jsonId + "}");
        SignIn();
    }

    void SignIn() {
        Agent().setupClient();
        Agent().connect(Note());
        EXPECT_THAT(Answers(), ElementsAre("SUCCESS"));
    }

    std::vector<std::string> answers;
};

// With auto login on, setupClient alone begins a sign-in. No frame runs before connect and logout,
// so both find it in progress and are turned away. The third callback is withdrawn before it can
// be answered, which is why there are two answers and not three.
TEST_F(GameServicesTest, ASilentSignInTurnsOthersAwayAndLeavesNoTrace) {
    GServiceSetting::Instance().isUseAutoLogin = true;
    Agent().setupClient();
    Agent().connect(Note());
    Agent().logout(Note());
    const CodeCallback withdrawn = Note();
    Agent().addExtraLoginCallback(withdrawn);
    Agent().removeExtraLoginCallback(withdrawn);
    EXPECT_THAT(Answers(), ElementsAre("LOGGING_IN", "LOGGING_IN"));
    EXPECT_TRUE(Agent().isLogined());
    EXPECT_FALSE(dataDirectory.Has(ID_FILE) || Preferences::Current().HasKey("GplayNowSignIn"));
}

TEST_F(GameServicesTest, TellsWhetherTheAccountIsThatOfTheLastSignIn) {
    // Each pass compares with the id stored by the pass before and then replaces it. The first
    // "ada" has nothing to differ from and counts as the same; the first "bob" differs from "ada",
    // and the second matches the first.
    for (const auto& [id, isSame] :
         {std::pair{"\"ada\"", true}, {"\"ada\"", true}, {"\"bob\"", false}, {"\"bob\"", true}}) {
        SignInAs(id);
        EXPECT_EQ(Agent().isSameAccount(), isSame) << id;
    }
    // A damaged file cannot confirm anyone, so even the returning "bob" counts as another account.
    // The unreadable text is moved aside rather than lost, and the same sign-in stores a fresh id,
    // which makes the next comparison succeed.
    dataDirectory.Write(ID_FILE, "damaged");
    SignInAs("\"bob\"");
    EXPECT_FALSE(Agent().isSameAccount());
    EXPECT_EQ(dataDirectory.Read(std::string(ID_FILE) + ".damaged"), "damaged");
    EXPECT_TRUE(TestLog::Contains("is damaged, and is kept aside"));
    SignInAs("\"bob\"");
    EXPECT_TRUE(Agent().isSameAccount());
}

TEST_F(GameServicesTest, AuthDataNeedsASignInAndEscapesItsValues) {
    Agent().getAuthData(NoteText(), false);
    EXPECT_THAT(Answers(), ElementsAre("NOT_LOGINED Not Logged In"));
    SignInAs(R"("a\"b")");
    // The flag selects the id that is reported: false gives the account's own, true one that
    // begins with "player-". The account id a"b must come out as a\"b, or the quote would end the
    // JSON string early. StartsWith leaves the auth code itself open.
    Agent().getAuthData(NoteText(), false);
    EXPECT_THAT(Answers(), ElementsAre(testing::StartsWith(R"(SUCCESS {"id": "a\"b","auth_code": ")")));
    Agent().getAuthData(NoteText(), true);
    EXPECT_THAT(Answers(), ElementsAre(testing::StartsWith(R"(SUCCESS {"id": "player-a\"b",)")));
}

TEST_F(GameServicesTest, SavedDataIsEncryptedAndOneWriteIsPendingAtATime) {
    GServiceSetting::Instance().isUseCloudSave = true;
    SignIn();
    // Stored before encryption is switched on, so that the loop below has a readable slot to
    // reject.
    Agent().saveCloudData("clear", "not encrypted", Note());
    EXPECT_THAT(Answers(), ElementsAre("SUCCESS"));

    GServiceSetting::Instance().isUseCloudSaveEncrypted = true;
    // Three calls give two answers. The empty text is refused as BAD_INPUT, "the kingdom" becomes
    // the pending write, and "ignored" arrives while that is pending and is dropped without any
    // answer.
    Agent().saveCloudData("slot", "", Note());
    Agent().saveCloudData("slot", "the kingdom", Note());
    Agent().saveCloudData("slot", "ignored", Note());
    EXPECT_THAT(Answers(), ElementsAre("BAD_INPUT", "SUCCESS"));
    EXPECT_EQ(dataDirectory.Read("game-services.json").find("the kingdom"), std::string::npos);
    // A slot that was never written is a success with an empty text, hence the trailing space from
    // NoteText. The unencrypted "clear" is an error with an empty text, so its contents are not
    // passed on.
    for (const auto& [slot, answer] :
         {std::pair{"slot", "SUCCESS the kingdom"}, {"empty", "SUCCESS "}, {"clear", "ENCRYPTION_ERROR "}}) {
        Agent().loadCloudData(slot, NoteText());
        EXPECT_THAT(Answers(), ElementsAre(answer));
    }
}

TEST_F(GameServicesTest, AchievementsComeBackAndUnreadableOnesStayUnknown) {
    SignIn();
    GameAgent::Achievements loaded;
    Agent().reportAchievement("builder", 1, {});
    Agent().getAchievements({Forever(), [&](const GameAgent::Achievements& records) { loaded = records; }});
    RunFrames();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0].completed);
    EXPECT_EQ(loaded[0].lastReportedDate, DateTime::From(2027, 1, 4, 9));

    GServiceBase plain;
    // A record takes four fields: id, percentage, completed flag and date. The lone "trailing"
    // makes no full record, so two are loaded. They reach `loaded` without a frame, although the
    // callback was given to Agent() and not to `plain`.
    plain.setAchievementsFromNative("a,50,False,2027 01 04 09 00 00,b,50,perhaps,2027 01 04 09 00 00,trailing");
    EXPECT_EQ(loaded.size(), 2u);
    // The fraction 0.5 equals the stored 50 percent, so "a" has nothing new to report. The flag
    // "perhaps" cannot be read, so the progress of "b" counts as unknown and the same report goes
    // through.
    plain.reportAchievement("a", 0.5, NoteText());
    plain.reportAchievement("b", 0.5, NoteText());
    EXPECT_THAT(Answers(), ElementsAre("ALREADY_REPORTED a", "SUCCESS b"));
}

TEST_F(GameServicesTest, TheOsUserIsStoredEncryptedUntilItsCredentialIsRevoked) {
    GServiceSetting::Instance().isLoggingEnabled = true;
    OsSignInAgent::LoginCompletedCallback(true, R"({"userId": "u1", "email": "ada@example.org", "idToken": "old"})");
    // This answer has no e-mail, and the one from the first answer must survive it, while the
    // token is replaced.
    OsSignInAgent::LoginCompletedCallback(true, R"({"userId": "u1", "idToken": "it's secret"})");
    EXPECT_EQ(OsSignInAgent::Instance().GetEmail(), "ada@example.org");
    OsSignInAgent::Instance().Login(NoteText());
    OsSignInAgent::LoginCompletedCallback(true, "rubbish");
    EXPECT_THAT(Answers(), ElementsAre("FAIL rubbish"));
    // The searched text begins after the apostrophe, so it would match the token whether or not
    // the apostrophe was escaped.
    EXPECT_FALSE(TestLog::Contains("s secret"));
    EXPECT_EQ(dataDirectory.Read("preferences.json").find("s secret"), std::string::npos);

    // The new engine has only the stored preferences to read the user from. The failed "rubbish"
    // answer must therefore not have overwritten them.
    ReplaceEngine();
    EXPECT_EQ(OsSignInAgent::Instance().GetAuthData(), R"({'id':'u1','idToken':'it\'s secret'})");
    OsSignInAgent::CheckCredentialCompletedCallback("", UserCredentialState::Revoked);
    EXPECT_FALSE(OsSignInAgent::Instance().GetUserId() || Preferences::Current().HasKey("SIWA_CRED"));
}

TEST_F(GameServicesTest, AChangeNoticeIsReadByItsLengthsOrDropped) {
    std::vector<CloudKvExternalChange> heard;
    CloudKvAgent& agent = CloudKvAgent::Instance();
    agent.ExternalChanges = {Forever(), [&](const CloudKvExternalChange& change) { heard.push_back(change); }};
    // One case for each way to be malformed: missing fields, an unknown reason, a negative count,
    // a huge count, text too short for the key and value, a value length past the end, an unknown
    // type, an integer that is not a number, and text left over.
    for (const char* malformed : {"", "0", "9.0.", "0.-1.", "0.4000000000.1.0.0.k", "0.1.5.3.2.keyab", "0.1.1.3.9.kab",
                                  "0.1.1.7.1.ka", "0.1.1.1.2.kab", "0.1.1.3.1.kab"}) {
        agent.KeyValueStoreDidChangeExternally(malformed);
        EXPECT_TRUE(heard.empty()) << malformed;
    }

    // Reason 3 and count 4 are followed by three numbers per change: key length, value type and
    // value length. Thus 3.3.3 takes "k.y" and the string "é.b", 1.0.9 takes "n" with no value and
    // ignores the 9, 1.1.2 takes "i" and -7, and 1.2.3 takes "f" and 1.5. Lengths count characters
    // and not UTF-8 bytes, as "é.b" has four bytes; dots inside keys and values are therefore
    // harmless.
    agent.KeyValueStoreDidChangeExternally("3.4.3.3.3.1.0.9.1.1.2.1.2.3.k.yé.bni-7f1.5");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Reason, CloudKvChangeReason::CloudKvAccountChange);
    const auto& changes = heard[0].ChangedKeyValues;
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].Key + "=" + std::get<std::string>(changes[0].NewValue), "k.y=é.b");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(changes[1].NewValue));
    EXPECT_EQ(std::get<std::int32_t>(changes[2].NewValue), -7);
    EXPECT_EQ(std::get<float>(changes[3].NewValue), 1.5f);
}

TEST_F(GameServicesTest, ThePublishersTextHelpersAgreeWithKnownValues) {
    using namespace Common::CorvantisUtils;
    EXPECT_EQ(getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Text becomes 16-bit units with the low byte first, so U+20AC gives AC 20. Five bytes cannot
    // be split into such units, and GetString then returns no text.
    EXPECT_EQ(GetBytes(u"\u20ac"), (Bytes{'\xac', '\x20'}));
    EXPECT_EQ(GetString(GetBytes(u"\u20ac\uff01")), u"\u20ac\uff01");
    EXPECT_FALSE(GetString(Bytes(5)));
}

}  // namespace
}  // namespace Corvantis::GService
