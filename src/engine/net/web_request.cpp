/*
 * Starts a transfer that shares this request's state, so results written there show in every copy
 * of the request.
 */
#include "engine/net/web_request.h"

#include <stdexcept>

#include "engine/net/web_client.h"
#include "engine/net/web_transfer.h"
#include "engine/render/texture.h"

namespace engine {

WebRequest WebRequest::Get(std::string url, WebOptions options) {
    return WebRequest(std::move(url), std::nullopt, options);
}

WebRequest WebRequest::Post(std::string url, const WebForm& form) {
    return WebRequest(std::move(url), form.Encode(), {});
}

bool WebRequest::Wait(std::chrono::milliseconds limit) const {
    // A finished request answers without touching the client, so it can be waited on when none is
    // alive.
    return IsDone() || WebClient::WaitUntil([this] { return IsDone(); }, limit);
}

std::shared_ptr<Texture> WebRequest::Picture() const {
    return std::make_shared<Texture>(Image::Decode(Text()).value_or(Image::Placeholder()));
}

WebRequest::WebRequest(std::string url, const std::optional<std::string>& body, WebOptions options)
    : state(std::make_shared<State>(State{.url = std::move(url)})) {
    try {
        WebClient::Start(std::make_unique<WebTransfer>(*this, body, options));
    } catch (const std::runtime_error& refusal) {
        // A transfer dropped by a failed Start has already written a general error; this puts the
        // specific reason in its place.
        state->error = refusal.what();
        state->done = true;
    }
}

}  // namespace engine
