/*
 * Sends scores and achievement progress to the platform and keeps the progress known for each
 * achievement in m_achievementList, so that a report that adds nothing is answered without a
 * platform call. That list is fed by the platform's own records, by successful reports and by a
 * comma-separated text from the native side. Requests to the platform need a signed-in player:
 * without one they are refused at once, while the platform's results are handed on through
 * later().
 */
#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "game/services/LogText.h"
#include "game/services/gameservices/GServiceBase.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "game/services/gameservices/GameAgent.h"
#include "game/services/gameservices/NativeText.h"

namespace Corvantis::GService {

using namespace Tarnvale;
using Platform::Achievement;
using Platform::GameServices;

namespace {

// An id, a percentage, a true/false flag and a date, in this order.
constexpr size_t PIECES_PER_ACHIEVEMENT = 4;

// Ignores case, so "True" reads as true; any other word gives nothing rather than false.
std::optional<bool> ToFlag(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != "true" && lower != "false") return std::nullopt;
    return lower == "true";
}

// From "yyyy MM dd HH mm ss".
std::optional<DateTime> ToDate(std::string_view text) {
    const auto parts = NativeText::Split(text, ' ');
    if (parts.size() != 6) return std::nullopt;
    return DateTime::Parse(
        fmt::format("{}-{}-{}T{}:{}:{}", parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]));
}

// Stops at the first piece that cannot be read.
bool ReadAchievement(std::span<const std::string_view> pieces, Achievement& record) {
    const auto take = [](const auto& value, auto& field) {
        if (value) field = *value;
        return value.has_value();
    };
    // Set before the readings that can fail, so the caller's warning can name the record.
    record.id = pieces[0];
    return take(NativeText::ToNumber<double>(pieces[1]), record.percentCompleted) &&
           take(ToFlag(pieces[2]), record.completed) && take(ToDate(pieces[3]), record.lastReportedDate);
}

}  // namespace

void GServiceBase::submitScore(Text id, std::int64_t score, const ScoreCallback& callback) {
    if (!isLogined()) return callback(GSCode::NOT_LOGINED, id, score);
    const bool success = GameServices::Current().ReportScore(id, score);
    later([=] { callback(CodeOf(success), id, score); });
}

bool GServiceBase::canGetAchievements() const {
    if (!isLogined()) Log::Warning("getAchievements during Not Logined Account!");
    return isLogined();
}

bool GServiceBase::getAchievements() {
    if (!canGetAchievements()) return false;
    // The records are fetched now and held by the task, so the progress list and the event work
    // from the same snapshot.
    later([this, records = GameServices::Current().Achievements()] {
        if (GServiceSetting::isLogging()) Log::Info("Load Achievements Count: {}", records.size());
        for (const Achievement& record : records) setAchievementProgress(record.id, record.percentCompleted);
        GameAgent::Instance().invokeAchievementLoaded(records);
    });
    return true;
}

void GServiceBase::reportAchievement(Text achvId, double percent, const TextCallback& callback) {
    if (!isLogined()) return callback(GSCode::NOT_LOGINED, achvId);
    // The caller passes a fraction and the platform gets a percentage: 0.25 becomes 25.
    const double progress = percent * 100;
    const auto known = m_achievementList.find(achvId);
    const bool isKnown = known != m_achievementList.end();
    if (GServiceSetting::isLogging()) {
        std::string pairs;
        for (const auto& [id, stored] : m_achievementList) pairs += fmt::format(" [{}, {}]", id, stored);
        Log::Info("Achievement {} is known: {};{}", achvId, LogText::Of(isKnown), pairs);
    }
    // With 50 stored, 0.5 gives 50 and stops here, while 0.75 gives 75 and goes on.
    if (isKnown && known->second >= progress) return callback(GSCode::ALREADY_REPORTED, achvId);

    const bool success = GameServices::Current().ReportProgress(achvId, progress);
    later([=, this] {
        // A failed report leaves the stored progress as it was, so the same value can be sent
        // again.
        if (success) setAchievementProgress(achvId, progress);
        callback(CodeOf(success), achvId);
    });
}

void GServiceBase::setAchievementsFromNative(Text content) {
    const auto pieces = NativeText::Split(content, ',');
    // Nine pieces make two records and the ninth is ignored; an empty text is one empty piece and
    // makes no record.
    std::vector<Achievement> records(pieces.size() / PIECES_PER_ACHIEVEMENT);
    for (size_t index = 0; Achievement & record : records) {
        // Record 1 starts at piece 4. The pieces are views into content, not copies.
        if (ReadAchievement(std::span(pieces).subspan(PIECES_PER_ACHIEVEMENT * index++), record)) {
            m_achievementList.emplace(record.id, record.percentCompleted);
        } else {
            Log::Warning("The achievement {} cannot be read", record.id);
        }
    }
    // Raised after the loop, so a listener that reports progress at once is compared with the
    // filled list.
    GameAgent::Instance().invokeAchievementLoaded(records);
}

}  // namespace Corvantis::GService
