#pragma once
#include <functional>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/system/Services.h"

namespace rt {

class Container;
class Context;

// The desktop's yes/no question, drawn over the stage: a dim layer that takes every
// touch ("dialogLayer"), a panel with the title and message, and two buttons ("yesBtn",
// "noBtn"). A button closes it and reports its label; the back key closes it and
// reports "" (any other dismissal). The drawing is the stage's topmost child "dialog".
class StageDialog : public Dialog {
public:
    explicit StageDialog(Context& ctx);
    ~StageDialog() override;

    // A question asked while one is open replaces it; the old one reports "".
    void ask(const std::string& title, const std::string& message, const std::string& yesLabel,
             const std::string& noLabel, std::function<void(const std::string&)> done) override;
    bool isOpen() const override { return static_cast<bool>(view_); }
    Container* view() const { return view_.get(); }

private:
    void close(const std::string& label);

    Context& ctx_;
    Ref<Container> view_;
    Subscription backKey_;
    std::function<void(const std::string&)> done_;
};

}  // namespace rt
