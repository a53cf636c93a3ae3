/*
 * Decides what counts as a web address and implements the services by recording calls in public
 * vectors instead of reaching a desktop. The dialog holds one question at a time: ask() stores the
 * callback, whose presence marks the dialog as open, and answer() consumes it.
 */
#include "runtime/system/Services.h"

#include <cctype>
#include <string_view>

#include "runtime/core/Log.h"

namespace rt {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // Only `s` is lowered, so the prefix must already be in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Browser::isWebAddress(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    std::string_view rest(url);
    if (startsWithNoCase(rest, "http://")) rest.remove_prefix(7);
    else if (startsWithNoCase(rest, "https://")) rest.remove_prefix(8);
    else return false;
    // The host: the authority up to the path, without user information and port.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the user information: "a@b:80" becomes "b:80" here and "b" below.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host contains colons itself, so it is not cut at the first one.
    if (host.empty() || host.front() != '[') host = host.substr(0, host.find(':'));
    return !host.empty() && host != "[]";
}

bool RecordingBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warn("browser: refused to open \"" + url + "\", not an http(s) address");
        refused.push_back(url);
        return false;
    }
    opened.push_back(url);
    return true;
}

void RecordingDialog::ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                          const std::string& noLabel, std::function<void(const std::string&)> done) {
    if (isOpen()) {
        Log::warn("dialog: \"" + title + "\" refused, \"" + asked.back().title + "\" is still open");
        return;
    }
    asked.push_back(Question{title, message, yesLabel, noLabel});
    // An empty `done` becomes a no-op, because an empty pending_ would read as no open question.
    pending_ = done ? std::move(done) : [](const std::string&) {};
}

bool RecordingDialog::answer(const std::string& label) {
    if (!isOpen()) return false;
    const Question& q = asked.back();
    if (label != q.yes && label != q.no) return false;
    // Closed before the call, so `done` may ask the next question.
    auto done = std::move(pending_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for
    // isOpen().
    pending_ = nullptr;
    done(label);
    return true;
}

void LogAnalytics::trackScreen(const std::string& name) {
    screens.push_back(name);
    Log::info("screen view: " + name);
}

}  // namespace rt
