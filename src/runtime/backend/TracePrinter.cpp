#include "runtime/backend/TracePrinter.h"

#include <nlohmann/json.hpp>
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

// A stored value as JSON: null, true, 3, 0.5, "text".
std::string jsonText(const StoreValue& v) {
    if (const bool* b = v.asBool()) return nlohmann::json(*b).dump();
    if (const std::int64_t* i = v.asInt()) return nlohmann::json(*i).dump();
    if (const double* d = v.asDouble()) return nlohmann::json(*d).dump();  // not finite: null
    if (const std::string* t = v.asText()) return nlohmann::json(*t).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "null";
}

}  // namespace

TracePrinter::TracePrinter(Context& ctx, std::FILE* out, std::function<std::uint64_t()> tick)
    : ctx_(ctx), out_(out), tick_(std::move(tick)) {
    Trace::setSink([this](std::string_view cat, std::string_view text) {
        std::fprintf(out_, "tick %llu %.*s %.*s\n", static_cast<unsigned long long>(tick_()),
                     static_cast<int>(cat.size()), cat.data(), static_cast<int>(text.size()), text.data());
        std::fflush(out_);
    });
    ctx_.stores().setFlushObserver([this](const LocalStore& s) {
        Trace::event("store", "flush " + s.name());
        auto& before = flushed_[s.name()];
        std::map<std::string, std::string> now;
        for (const std::string& key : s.keys()) {
            const std::string text = jsonText(s.get(key).value_or(StoreValue{}));
            auto it = before.find(key);
            if (it == before.end() || it->second != text) Trace::event("store", "wrote " + s.name() + " " + key + " " + text);
            now.emplace(key, text);
        }
        for (const auto& [key, text] : before)
            if (!now.contains(key)) Trace::event("store", "erased " + s.name() + " " + key);
        before = std::move(now);
    });
}

TracePrinter::~TracePrinter() {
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
