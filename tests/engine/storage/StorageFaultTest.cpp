/*
 * Replays saves, loads and restores against a folder held in memory, failing one file operation
 * after another. FailEachOperation goes through the start states and moves the fault one operation
 * further with each run. FaultyFolder passes its operations to Fault, which throws FileError when
 * the planned one comes. What survives is judged by opening the remaining files with a fresh
 * Storage that meets no fault.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/storage/Storage.h"

namespace Tarnvale {
namespace {

using Files = std::map<std::string, std::string>;

// Counts the file operations and fails one of them. Failing for good leaves what a kill at that moment would.
struct Fault {
    // Number of the operation to fail, counted from 0; -1 fails none.
    int at = -1;
    bool forGood = false;
    int operations = 0;

    void Pass() {
        const int number = operations++;
        if (at >= 0 && (number == at || (forGood && number > at))) throw FileError("the disk failed");
    }
};

class FaultyFolder : public Folder {
public:
    FaultyFolder(Files& held, Fault& planned) : files(held), fault(planned) {}

    bool Has(const std::string& name) override {
        fault.Pass();
        return files.contains(name);
    }

    std::optional<std::string> Read(const std::string& name) override {
        return Has(name) ? std::optional(files[name]) : std::nullopt;
    }

    void Write(const std::string& name, const std::string& bytes) override {
        fault.Pass();
        files[name] = bytes.substr(0, bytes.size() / 2);
        // A failure here leaves half the bytes, so {"coins":"new"} is cut to {"coins. The fault
        // point before it leaves the old content whole.
        fault.Pass();
        files[name] = bytes;
    }

    void Rename(const std::string& from, const std::string& to) override {
        // Has is the one point of failure, so a rename happens wholly or not at all.
        if (!Has(from)) throw FileError("no such file");
        files[to] = files[from];
        files.erase(from);
    }

    void Remove(const std::string& name) override {
        fault.Pass();
        files.erase(name);
    }

    void Sync() override { fault.Pass(); }

private:
    Files& files;
    Fault& fault;
};

const std::string Old = R"({"coins":"old"})";
const std::string Older = R"({"coins":"older"})";
const std::string CutShort = R"({"coins":"dama)";
// Still parses, so its coins count although gems holds no text, whereas CutShort does not parse at
// all.
const std::string BadEntry = R"({"coins":"old","gems":["dama"]})";

const Files Starts[] = {
    {{"save.json", Old}},
    {{"save.json", Old}, {"save.json.bak", Older}, {"save.json.tmp", "{"}},
    {{"save.json.bak", Old}},
    {{"save.json", CutShort}, {"save.json.bak", Old}},
    {{"save.json", BadEntry}, {"save.json.bak", Older}},
};

// Takes a copy, since opening may move files aside and the caller goes on to inspect its own.
std::string CoinsAtNextStart(Files files) {
    Fault none;
    return Storage(std::make_unique<FaultyFolder>(files, none)).Open("save")->Load("coins");
}

bool HoldsDamage(const Files& files) {
    return std::ranges::any_of(files,
                               [](const auto& file) { return file.second == CutShort || file.second == BadEntry; });
}

// Runs `check(start, fault)` with each operation failing in turn, until a run ends before it reaches the fault.
template <class Check>
void FailEachOperation(bool forGood, Check check) {
    for (const Files& start : Starts) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(testing::Message() << "start " << &start - Starts << ", operation " << at);
            Fault fault{at, forGood};
            check(start, fault);
            // If a run needs 6 operations, numbers 0 to 5 fail in turn, and the run with at = 6
            // meets no fault and is the last.
            if (fault.operations <= at) break;
        }
    }
}

void SaveNewCoins(Storage& storage) {
    const auto file = storage.Open("save");
    file->Save("coins", "new");
    file->RequestWrite();
    storage.WriteRequested();
}

TEST(StorageFaults, TheOldOrTheNewFileLoadsWhicheverOperationFails) {
    for (const bool forGood : {false, true}) {
        FailEachOperation(forGood, [](const Files& start, Fault& fault) {
            Files files = start;
            Storage storage(std::make_unique<FaultyFolder>(files, fault));
            SaveNewCoins(storage);
            EXPECT_THAT(CoinsAtNextStart(files), testing::AnyOf("old", "new"));
            // Damaged bytes have to survive somewhere, if only under another name, and a start
            // without them must not gain them.
            EXPECT_EQ(HoldsDamage(files), HoldsDamage(start));
        });
    }
}

TEST(StorageFaults, AWriteThatFailedOnceIsMadeUpForAtTheQuit) {
    FailEachOperation(false, [](Files files, Fault& fault) {
        Storage storage(std::make_unique<FaultyFolder>(files, fault));
        SaveNewCoins(storage);
        // The second attempt. With a single fault it must succeed whichever operation failed
        // before.
        storage.WriteOutstanding();
        EXPECT_EQ(CoinsAtNextStart(files), "new");
    });
}

TEST(StorageFaults, OneFaultDoesNotChangeWhatIsLoaded) {
    FailEachOperation(false, [](Files files, Fault& fault) {
        EXPECT_EQ(Storage(std::make_unique<FaultyFolder>(files, fault)).Open("save")->Load("coins"), "old");
    });
}

TEST(StorageFaults, ARestoreReportsWhatTheNextStartWillLoad) {
    for (const bool forGood : {false, true}) {
        FailEachOperation(forGood, [](Files files, Fault& fault) {
            Storage storage(std::make_unique<FaultyFolder>(files, fault));
            storage.Open("save");
            const bool isRestored = storage.WriteRawText("save", R"({"coins":"new"})", true);
            EXPECT_EQ(CoinsAtNextStart(files), isRestored ? "new" : "old");
            if (isRestored) {
                // This holds for the start with BadEntry too: the kept copy consists of the
                // entries that were loaded, not of the bytes in the file.
                EXPECT_EQ(files["save.json.replaced"], Old);
            }
        });
    }
}

}  // namespace
}  // namespace Tarnvale
