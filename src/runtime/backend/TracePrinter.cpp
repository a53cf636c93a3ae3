/*
 * Routes trace events, store flushes and mixer log entries through one trace sink, installed by
 * the constructor and removed by the destructor. Flushes and sounds are raised as trace events
 * rather than printed directly, so they share the line format and tick number. The mixer log is
 * polled: sounds() starts where its last call stopped.
 */
#include "runtime/backend/TracePrinter.h"

#include <string>

#include "runtime/audio/SoundMixer.h"
#include "runtime/core/Context.h"
#include "runtime/core/Trace.h"
#include "runtime/store/LocalStore.h"

namespace rt {

namespace {

const char* soundAction(SoundLogEntry::Action a) {
    switch (a) {
        case SoundLogEntry::Action::Play: return "play";
        case SoundLogEntry::Action::Stop: return "stop";
        case SoundLogEntry::Action::Volume: return "volume";
        case SoundLogEntry::Action::StopAll: return "stopall";
    }
    return "";
}

}  // namespace

TracePrinter::TracePrinter(Context& ctx, std::FILE* out, std::function<std::uint64_t()> tick)
    : ctx_(ctx), out_(out), tick_(std::move(tick)) {
    Trace::setSink([this](std::string_view cat, std::string_view text) {
        std::fprintf(out_, "tick %llu %.*s %.*s\n", static_cast<unsigned long long>(tick_()),
                     static_cast<int>(cat.size()), cat.data(), static_cast<int>(text.size()), text.data());
        // Flushed after each line so that the output is complete up to the last event even if the
        // run dies.
        std::fflush(out_);
    });
    ctx_.stores().setFlushObserver([](const LocalStore& s) { Trace::event("store", "flush " + s.name()); });
}

TracePrinter::~TracePrinter() {
    // The sink captures this, so it must not outlive the object.
    Trace::setSink({});
    ctx_.stores().setFlushObserver({});
}

void TracePrinter::sounds() {
    const auto& log = ctx_.mixer().log().entries();
    for (; soundLogSeen_ < log.size(); ++soundLogSeen_) {
        const auto& e = log[soundLogSeen_];
        char vol[32];
        std::snprintf(vol, sizeof vol, "%.3g", e.volume);
        Trace::event("sound", std::string(soundAction(e.action)) + " " + e.asset +
                                  (e.action == SoundLogEntry::Action::StopAll ? "" : std::string(" ") + vol));
    }
}

}  // namespace rt
