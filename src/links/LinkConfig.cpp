/*
 * Turns the JSON link file into a Config and holds the current one for the whole program.
 * loadConfig reads the file and picks out the fields through small helpers that replace a missing
 * or mistyped value with an empty one, so one bad entry does not spoil the rest. reloadConfig puts
 * the result in place of the old config, and config() hands out a reference to it.
 */
#include "links/LinkConfig.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/system/Services.h"

namespace links {

namespace {

using json = nlohmann::json;

// The first call creates an empty Config, so config() has an object to return even before a file
// was read.
std::shared_ptr<const Config>& current() {
    static std::shared_ptr<const Config> c = std::make_shared<const Config>();
    return c;
}

// A checked address: "" for an absent or empty value; a value that is not a web
// address is dropped with one line naming its key.
std::string address(const json& parent, std::string_view key, const std::string& where) {
    auto it = parent.find(key);
    if (it == parent.end() || it->is_null()) return "";
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        // An empty text is accepted without a warning, since it means that there is no page.
        if (s.empty() || rt::Browser::isWebAddress(s)) return s;
    }
    rt::Log::warn("links: " + where + " dropped: not an http(s) address");
    return "";
}

// Tells a missing key from an empty one: a missing key gives nullopt, while null, "" or a rejected
// value gives "", which later clears the address in use.
std::optional<std::string> optionalAddress(const json& parent, std::string_view key, const std::string& where) {
    if (!parent.contains(key)) return std::nullopt;
    return address(parent, key, where);
}

std::string text(const json& parent, std::string_view key) {
    auto it = parent.find(key);
    return it != parent.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> texts(const json& parent, std::string_view key) {
    std::vector<std::string> out;
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_array()) return out;
    for (const json& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

const json& object(const json& parent, std::string_view key) {
    // The result is a reference, so the fallback has to outlive the call. A found object belongs
    // to the parent document, which must stay alive while it is used.
    static const json empty = json::object();
    auto it = parent.find(key);
    return it != parent.end() && it->is_object() ? *it : empty;
}

}  // namespace

const std::string& Config::socialPage(std::string_view clip) const {
    static const std::string none;
    auto it = socialPages.find(clip);
    return it == socialPages.end() ? none : it->second;
}

// Counts from 1: n = 1 gives the first title, and 0 or a number past the end gives "".
const std::string& Config::relatedApp(int n) const {
    static const std::string none;
    return n >= 1 && n <= static_cast<int>(relatedApps.size()) ? relatedApps[static_cast<std::size_t>(n - 1)] : none;
}

Config loadConfig(const std::string& path) {
    Config c;
    // The size limit handed to the reader is 1 MiB.
    constexpr std::size_t kMaxBytes = std::size_t(1) << 20;
    const rt::files::ReadResult read = rt::files::readRegular(path, kMaxBytes);
    if (read.status != rt::files::ReadResult::Status::Ok) {
        rt::Log::warn("links: cannot read " + path + (read.why.empty() ? "" : " (" + read.why + ")") +
                      "; links open nothing");
        return c;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const json doc = json::parse(read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        rt::Log::warn("links: " + path + " is not a JSON object; links open nothing");
        return c;
    }

    c.companySite = address(doc, "companySite", "companySite");
    c.gamesSite = address(doc, "gamesSite", "gamesSite");
    c.familyPage = address(doc, "familyPage", "familyPage");
    for (const auto& [code, pages] : object(doc, "portals").items()) {
        // An entry that is not an object is skipped, so its code is treated like an unknown one.
        if (!pages.is_object()) continue;
        const std::string at = "portals." + code + ".";
        c.portals[code] = PortalPages{optionalAddress(pages, "moreApps", at + "moreApps"),
                                      optionalAddress(pages, "download", at + "download"),
                                      optionalAddress(pages, "mainSite", at + "mainSite"),
                                      optionalAddress(pages, "social", at + "social")};
    }
    c.categories = texts(doc, "categories");
    c.familyCategory = text(doc, "familyCategory");
    const json& social = object(doc, "socialPages");
    for (const auto& item : social.items()) c.socialPages[item.key()] = address(social, item.key(), "socialPages." + item.key());
    c.thisApp = text(doc, "thisApp");
    c.relatedApps = texts(doc, "relatedApps");
    for (const auto& [title, entries] : object(doc, "catalogue").items()) {
        if (!entries.is_object()) continue;
        Config::Row row;
        for (const auto& item : entries.items())
            row[item.key()] = address(entries, item.key(), "catalogue." + title + "." + item.key());
        c.catalogue.emplace(title, std::move(row));
    }
    return c;
}

std::string configPath() {
    if (auto* ctx = rt::Context::currentOrNull()) return ctx->settings().resolvedAssetsDir() + "/links.json";
    return "links.json";
}

// The reference holds only until the next reloadConfig, which releases the old object; fetch it
// again after a reload.
const Config& config() { return *current(); }

// The new config is complete before it replaces the old one. A failed read also replaces it, with
// an empty config.
void reloadConfig() { current() = std::make_shared<const Config>(loadConfig(configPath())); }

}  // namespace links
