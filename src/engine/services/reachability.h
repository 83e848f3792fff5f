#pragma once
// Whether the game may count on a network. It answers from what the machine knows and sends nothing.
namespace engine {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool online() const = 0;
};

// A fixed answer: --offline, the drive tool, tests.
class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(bool online) : online_(online) {}
    void set(bool online) { online_ = online; }
    bool online() const override { return online_; }

private:
    bool online_;
};

// Online while a network interface other than loopback is up and has an address.
class SystemReachability final : public Reachability {
public:
    bool online() const override;
};

}  // namespace engine
