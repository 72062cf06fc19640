/*
 * Takes save files through their life in a real directory: saving, backup, damage, restore,
 * private files and the claim on the directory. Save changes only the entries in memory,
 * RequestWrite asks for a write, and the next frame writes the file and normally keeps the former
 * one as .bak. An unusable file goes aside as .damaged, and a restore can keep what it replaces as
 * .replaced, with a number added when the name is taken. The tests compare the bytes on disk as
 * well as what a fresh Open loads.
 */
#include "engine/storage/Storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/storage/DataDirectory.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    static std::shared_ptr<SaveFile> Open() { return Storage::Current().Open("save"); }

    void SaveCoins(SaveFile& file, const std::string& coins) {
        file.Save("coins", coins);
        file.RequestWrite();
        RunFrames();
    }

    std::string Stored(const std::string& suffix = "") const { return dataDirectory.Read("save.json" + suffix); }
};

TEST_F(StorageTest, RequestsOfOneFrameBecomeOneWriteOfItsEndState) {
    const auto file = Open();
    SaveCoins(*file, "1");
    file->Save("coins", "2");
    file->RequestWrite();
    file->RequestWrite();
    // Saved after the request yet part of the write, because the state is taken when the frame
    // writes it.
    file->Save("gems", "3");
    EXPECT_EQ(Stored(), R"({"coins":"1"})");

    RunFrames();
    EXPECT_EQ(Stored(), R"({"coins":"2","gems":"3"})");
    // Nothing has changed, so nothing is written; another write would have pushed the file with
    // coins 2 into .bak.
    SaveCoins(*file, "2");
    EXPECT_EQ(Stored(".bak"), R"({"coins":"1"})");
}

TEST_F(StorageTest, AQuitWritesAtOnceAndACrashWritesNothing) {
    Preferences::Current().SetInt("seen", 1);
    engine->Quit();
    ReplaceEngine();
    Preferences::Current().SetInt("seen", 2);
    // Without Quit and without a frame the 2 is lost, so the stored 1 comes back.
    ReplaceEngine();
    EXPECT_EQ(Preferences::Current().GetInt("seen"), 1);

    // A number must fill the whole text, so 1x yields the default -1 and not 1.
    Preferences::Current().SetString("seen", "1x");
    EXPECT_EQ(Preferences::Current().GetInt("seen", -1), -1);
    Preferences::Current().DeleteKey("seen");
    RunFrames();
    ReplaceEngine();
    EXPECT_FALSE(Preferences::Current().HasKey("seen"));
}

TEST_F(StorageTest, AnUnreadableFileIsMovedAsideAndItsBackupUsed) {
    dataDirectory.Write("save.json", R"({"coins":"2)");
    dataDirectory.Write("save.json.bak", R"({"coins":"1"})");
    // Occupies the usual name, so the damaged file has to become .damaged.2.
    dataDirectory.Write("save.json.damaged", "earlier");

    const auto file = Open();
    EXPECT_EQ(file->Load("coins"), "1");
    SaveCoins(*file, "3");
    // The broken file must not take the place of the good backup.
    EXPECT_EQ(Stored(".bak"), R"({"coins":"1"})");
    EXPECT_EQ(Stored(".damaged"), "earlier");
    EXPECT_EQ(Stored(".damaged.2"), R"({"coins":"2)");
}

TEST_F(StorageTest, WhatIsNoPlainFileIsMovedAsideUnopened) {
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "a pipe" : "a directory");
        for (const std::string& name : dataDirectory.Names()) std::filesystem::remove_all(dataDirectory.PathOf(name));
        const std::string path = dataDirectory.PathOf("save.json");
        // Opening a pipe for reading normally blocks until someone opens it for writing, so a
        // Storage that opened this one could hang the test.
        ASSERT_EQ(isPipe ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
        dataDirectory.Write("save.json.bak", R"({"coins":"1"})");

        const auto file = Open();
        EXPECT_EQ(file->Load("coins"), "1");
        SaveCoins(*file, "2");
        EXPECT_EQ(Stored(), R"({"coins":"2"})");
        struct stat status;
        ASSERT_EQ(stat(dataDirectory.PathOf("save.json.damaged").c_str(), &status), 0);
        EXPECT_EQ(S_ISFIFO(status.st_mode), isPipe);
    }
}

TEST_F(StorageTest, AFileWithABadEntryKeepsTheOthersAndIsCopiedAsideOnce) {
    const std::string text = R"({"coins": 5, "gems": "2"})";
    dataDirectory.Write("save.json", text);

    const auto file = Open();
    EXPECT_EQ(file->Load("coins", "none"), "none");
    EXPECT_EQ(file->Load("gems"), "2");
    file->KeepDamagedCopy();
    // Saving must not copy the damaged file again, or a .damaged.2 would be listed below.
    SaveCoins(*file, "1");
    EXPECT_THAT(dataDirectory.Names(), ElementsAre("save.json", "save.json.bak", "save.json.damaged"));
    EXPECT_EQ(Stored(".damaged"), text);
}

TEST_F(StorageTest, AFileWithoutASingleTextIsDamageAndItsBackupIsUsed) {
    // Both parse but hold no text value at all. One usable entry is enough to keep a file, as gems
    // shows in the test before.
    for (const char* text : {"{}", R"({"coins": 5, "gems": [2]})"}) {
        SCOPED_TRACE(text);
        for (const std::string& name : dataDirectory.Names()) std::remove(dataDirectory.PathOf(name).c_str());
        dataDirectory.Write("save.json", text);
        dataDirectory.Write("save.json.bak", R"({"coins":"1"})");

        const auto file = Open();
        EXPECT_EQ(file->Load("coins"), "1");
        SaveCoins(*file, "2");
        EXPECT_EQ(Stored(".damaged"), text);
        EXPECT_EQ(Stored(".bak"), R"({"coins":"1"})");
    }
}

TEST_F(StorageTest, AfterDamageTheBackupLendsItsEntriesAndOutlastsTheRun) {
    dataDirectory.Write("save.json", R"({"coins": 5, "gems": "2", "ships": "none"})");
    dataDirectory.Write("save.json.bak", R"({"coins":"1","ships":"3"})");

    const auto file = Open();
    EXPECT_EQ(file->Load("coins"), "1");
    // LoadBackup reads the backup even where the main file has a value of its own, here the text
    // none.
    EXPECT_EQ(file->LoadBackup("ships"), "3");
    EXPECT_EQ(file->LoadBackup("gems"), "");
    SaveCoins(*file, "6");
    // A second save would normally move the first into .bak. After damage the backup stays put
    // until the file has been opened afresh.
    SaveCoins(*file, "7");
    EXPECT_EQ(Stored(), R"({"coins":"7","gems":"2","ships":"none"})");
    EXPECT_EQ(Stored(".bak"), R"({"coins":"1","ships":"3"})");

    // Once the file loads soundly, writes take turns with the backup again.
    SaveCoins(*Open(), "8");
    EXPECT_EQ(Stored(".bak"), R"({"coins":"7","gems":"2","ships":"none"})");
}

TEST_F(StorageTest, ARestoreIsCheckedAndTheOldFileCannotUndoIt) {
    const auto file = Open();
    for (const char* text : {"", "{}", "[]", "<html>", R"({"coins":5})"}) {
        EXPECT_FALSE(Storage::Current().WriteRawText("save", text)) << text;
    }
    file->Save("coins", "1");
    file->RequestWrite();

    EXPECT_TRUE(Storage::Current().WriteRawText("save", R"({ "coins": "9" })"));
    // A SaveFile that was already open keeps its entries. Neither its pending write nor a later
    // one may replace the restored text, and the state it held before the restore ends up in .bak.
    EXPECT_EQ(file->Load("coins"), "1");
    SaveCoins(*file, "2");
    EXPECT_EQ(Stored(), R"({ "coins": "9" })");
    EXPECT_EQ(Stored(".bak"), R"({"coins":"1"})");
    EXPECT_EQ(Open()->Load("coins"), "9");
}

TEST_F(StorageTest, ARestoreCanKeepWhatItReplacesWhereNothingOverwritesIt) {
    Storage& storage = Storage::Current();
    EXPECT_EQ(storage.ReplacedName("save"), "save.json.replaced");
    SaveCoins(*Open(), "1");
    ASSERT_TRUE(storage.WriteRawText("save", R"({"coins":"9"})", true));
    EXPECT_EQ(Stored(".replaced"), R"({"coins":"1"})");

    EXPECT_EQ(storage.ReplacedName("save"), "save.json.replaced.2");
    const auto file = Open();
    // No write is requested, yet the kept copy holds 10: it is made from the entries of the open
    // file, not from the 9 on disk.
    file->Save("coins", "10");
    ASSERT_TRUE(storage.WriteRawText("save", R"({"coins":"11"})", true));
    EXPECT_EQ(Stored(".replaced"), R"({"coins":"1"})");
    EXPECT_EQ(Stored(".replaced.2"), R"({"coins":"10"})");
    SaveCoins(*Open(), "12");
    EXPECT_EQ(Stored(".replaced.2"), R"({"coins":"10"})");

    // Without room for the kept copy, nothing is replaced.
    dataDirectory.Write("save.json.replaced.3.tmp/obstacle", "");
    // The obstacle makes save.json.replaced.3.tmp a directory, which blocks the temporary file of
    // the copy.
    EXPECT_FALSE(storage.WriteRawText("save", R"({"coins":"13"})", true));
    EXPECT_EQ(Open()->Load("coins"), "12");
}

TEST_F(StorageTest, AScratchFileLeavesNothingBehind) {
    Storage& storage = Storage::Current();
    storage.WriteRawText("temporary", R"({"version":"1"})");
    // A second write can leave a backup of the first, which Delete has to remove too.
    storage.WriteRawText("temporary", R"({"version":"2"})");
    EXPECT_EQ(storage.LoadFrom("temporary", "version"), "2");
    EXPECT_TRUE(storage.Delete("temporary"));
    EXPECT_EQ(storage.LoadFrom("temporary", "version", "none"), "none");
    EXPECT_THAT(dataDirectory.Names(), ElementsAre());
}

TEST_F(StorageTest, APrivateFileIsItsOwnersAloneAndStaysInTheDirectory) {
    // The length is given because the bytes contain a zero, which would otherwise end the string
    // after one character.
    const std::string bytes("a\0\xff", 3);
    // A leftover lies at the temporary name, and the finished file must still come out as 0600.
    dataDirectory.Write("secret.dat.tmp", "left over, and readable by all");
    EXPECT_TRUE(Storage::Current().WritePrivateFile("secret.dat", bytes));
    EXPECT_EQ(Storage::Current().ReadPrivateFile("secret.dat"), bytes);

    struct stat status;
    ASSERT_EQ(stat(dataDirectory.PathOf("secret.dat").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_FALSE(Storage::Current().WritePrivateFile("../secret.dat", bytes));
}

TEST(DataDirectory, IsMadeAndClaimedByOneCopyAtATime) {
    TempDirectory home;
    const std::string path = home.PathOf("share/game");
    std::optional<DataDirectory> first(path);
    EXPECT_THAT([&] { DataDirectory second(path); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    // Deleting the lock file does not free the directory while first still holds it.
    std::filesystem::remove(path + "/.lock");
    EXPECT_THAT([&] { DataDirectory second(path); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(DataDirectory second(path));

    home.Write("file", "");
    EXPECT_THAT([&] { DataDirectory none(home.PathOf("file")); },
                ThrowsMessage<FileError>(HasSubstr("cannot be written")));
}

}  // namespace
}  // namespace Tarnvale
