#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class WebTransfer;

/// Carries every `WebRequest`, side by side, on the game's own thread. One is alive at a time; requests still
/// under way when it goes end with an error.
class WebClient {
public:
    WebClient();
    ~WebClient();

    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Moves the transfers on as far as they go without waiting. Costs nothing when there are none.
    void Poll();

    /// Ends with an error each transfer on which no byte has moved for a minute of the game's clock, such as
    /// one whose server took it and never answered. A reply that is still arriving has no time limit.
    void EndSilentTransfers();

    /// The number of transfers under way.
    int Pending() const { return static_cast<int>(transfers.size()); }

    /// Blocks until every transfer has ended or `limit` has passed, and tells whether they all ended.
    bool Wait(std::chrono::milliseconds limit);

private:
    friend class WebRequest;

    /// Gives a transfer to the live client. Throws `std::runtime_error` when it cannot start.
    static void Start(std::unique_ptr<WebTransfer> transfer);

    /// Moves the live client's transfers on until `isOver` says so, or `limit` has passed.
    static bool WaitUntil(const std::function<bool()>& isOver, std::chrono::milliseconds limit);

    void* multi = nullptr;
    std::map<void*, std::unique_ptr<WebTransfer>> transfers;  ///< By curl handle.
};

}  // namespace engine
