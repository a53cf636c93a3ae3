#pragma once
#include <string>

// What the launcher calls on a module's main object ("Intro", "Yoppa"), and nothing else.
// The module's main clip implements it alongside rt::Clip; the launcher reaches it with
// dynamic_cast from the object the class space created.
class HostedModule {
public:
    virtual ~HostedModule() = default;

    // Once, right after the object has been created and added, before Main(); code is a
    // store code ("GP" in this build).
    virtual void setPortal(const std::string& code = "GP") = 0;
    // Once, after setPortal() and after the preloader has gone; the object is the
    // launcher's child by then.
    virtual void Main() = 0;
    // On every back key while the launcher's GameState is "play".
    virtual void onBackPressed_Game() = 0;

protected:
    HostedModule() = default;
    HostedModule(const HostedModule&) = default;
    HostedModule& operator=(const HostedModule&) = default;
};
