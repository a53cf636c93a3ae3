#pragma once
#include <functional>
#include <string>
#include <vector>

namespace rt {

// A modal yes/no question; `done` gets the label chosen.
class Dialog {
public:
    virtual ~Dialog() = default;
    virtual void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
                     const std::string& noLabel, std::function<void(const std::string&)> done) = 0;
    virtual bool isOpen() const = 0;
};

// Opens an address in the system's browser; only http and https addresses are opened.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool open(const std::string& url) = 0;
    static bool isWebAddress(const std::string& url);
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setup(const std::string& trackingId) = 0;
    virtual void trackScreen(const std::string& name) = 0;
};

// Recording forms for tests and headless runs.
class RecordingDialog : public Dialog {
public:
    struct Question {
        std::string title, message, yes, no;
    };
    void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
             const std::string& noLabel, std::function<void(const std::string&)> done) override;
    bool isOpen() const override { return static_cast<bool>(pending_); }
    // Answers the open question with one of its labels.
    bool answer(const std::string& label);
    std::vector<Question> asked;

private:
    std::function<void(const std::string&)> pending_;
};

class RecordingBrowser : public Browser {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

class LogAnalytics : public Analytics {
public:
    void setup(const std::string& trackingId) override { this->trackingId = trackingId; }
    void trackScreen(const std::string& name) override;
    std::string trackingId;
    std::vector<std::string> screens;
};

}  // namespace rt
