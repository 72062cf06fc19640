/*
 * Hands each line to a single replaceable sink under one mutex, so lines from several threads
 * arrive one after another.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Tarnvale::Log {
namespace {

void WriteToStandardError(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

std::mutex mutex;

// Made on first use, so it is ready even for static objects that log while starting.
Sink& CurrentSink() {
    static Sink sink = WriteToStandardError;
    return sink;
}

}  // namespace

Sink Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    // The mutex stays held during the call, so a sink must not itself call Write or Redirect.
    CurrentSink()(level, line);
}

}  // namespace Tarnvale::Log
