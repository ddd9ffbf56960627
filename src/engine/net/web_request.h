#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/web_form.h"

namespace engine {

class Texture;

struct WebOptions {
    bool allowPlainHttp = false;  ///< Lets unencrypted `http` leave the machine.
};

/// A view of one web request, cheap to copy. The transfer runs in the live `WebClient` and goes on when every
/// view of it is dropped. Certificates are always verified. Connecting has a time limit, and a transfer on
/// which no byte moves for a minute of the game's clock ends; a reply that keeps arriving has no limit.
class WebRequest {
public:
    /// Starts a request. One that cannot start, for a bad address say, is done at once and has an error.
    static WebRequest Get(std::string url, WebOptions options = {});
    static WebRequest Post(std::string url, const WebForm& form);

    bool IsDone() const { return state->done; }

    /// Blocks the game until the request is done or `limit` has passed, and tells whether it is done.
    bool Wait(std::chrono::milliseconds limit) const;

    /// Why the request failed, or empty text. A status of 400 or more is a failure.
    const std::string& Error() const { return state->error; }

    /// The reply's HTTP status, or 0 when none came.
    int Status() const { return state->status; }

    /// The bytes of the reply, whatever its status. Empty until all of them have arrived.
    const std::string& Text() const { return state->text; }

    /// The reply read as a picture; `Image::Placeholder` when it is none.
    std::shared_ptr<Texture> Picture() const;

    /// The address, as it was given.
    const std::string& Url() const { return state->url; }

private:
    friend class WebTransfer;

    struct State {
        std::string url;
        std::string text;
        std::string error;
        int status = 0;
        bool done = false;
    };

    WebRequest(std::string url, const std::optional<std::string>& body, WebOptions options);

    std::shared_ptr<State> state;
};

}  // namespace engine
