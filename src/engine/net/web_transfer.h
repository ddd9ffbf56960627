#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/web_request.h"

namespace engine {

/// The working side of a `WebRequest`: one curl transfer, and the rules on where it may go.
class WebTransfer {
public:
    /// Prepares a POST of `body`, or a GET when there is none. Throws `std::runtime_error` for an address
    /// that is not allowed.
    WebTransfer(const WebRequest& request, const std::optional<std::string>& body, WebOptions options);

    /// A request whose transfer is dropped half-way fails, so nobody waits for it for ever.
    ~WebTransfer();

    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    /// The curl easy handle.
    void* Handle() const { return handle.get(); }

    /// Hands the outcome to the request. `result` is the transfer's `CURLcode`; `reason`, when given, says
    /// why the game broke it off.
    void Finish(int result, std::string reason = {});

    /// Whether no byte has moved either way since the step `step` of the game's clock. The first call, and
    /// each that finds bytes moved since the last, note the step.
    bool IsSilentSince(int64_t step);

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);

    WebRequest request;
    WebOptions options;
    std::string received;
    std::string refusal;  ///< Why this side broke the transfer off, if it did.
    int64_t bytesMoved = 0;
    std::optional<int64_t> lastMove;  ///< The step when `bytesMoved` was last seen to change.
    std::unique_ptr<void, void (*)(void*)> handle;
};

}  // namespace engine
