/*
 * Drives curl's multi handle from the game's thread and keeps a map from each easy handle to the
 * transfer that owns it. Start adds to the live client's map, and a transfer leaves it through
 * Poll, EndSilentTransfers or the destructor. Waiting is Poll in a loop, with a sleep on curl's
 * sockets between rounds.
 */
#include "engine/net/web_client.h"

#include <curl/curl.h>

#include <stdexcept>

#include "engine/device/time.h"
#include "engine/net/web_transfer.h"

namespace engine {
namespace {

WebClient* live = nullptr;

constexpr float kLongestSilence = 60;  // Seconds.

}  // namespace

WebClient::WebClient() {
    if (live)
        throw std::logic_error("there is a web client already");
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init()))
        throw std::runtime_error("cannot start the network library");
    live = this;
}

WebClient::~WebClient() {
    live = nullptr;
    // Each handle leaves the multi handle before clear() destroys its transfer, whose destructor
    // marks an unfinished request as failed.
    for (const auto& [handle, transfer] : transfers)
        curl_multi_remove_handle(multi, handle);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void WebClient::Poll() {
    if (transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* ended = curl_multi_info_read(multi, &count)) {
        CURL* handle = ended->easy_handle;
        // Finish comes first: removing the handle invalidates `ended`, and erasing the transfer
        // frees the handle that Finish reads the status from.
        transfers.at(handle)->Finish(ended->data.result);
        curl_multi_remove_handle(multi, handle);
        transfers.erase(handle);
    }
}

void WebClient::EndSilentTransfers() {
    const int64_t now = Time::StepCount();
    for (auto transfer = transfers.begin(); transfer != transfers.end();) {
        // If a minute were 3000 steps, then at step 5000 a transfer that last moved at step 2000
        // or before would end.
        if (!transfer->second->IsSilentSince(now - Time::StepsIn(kLongestSilence))) {
            ++transfer;
            continue;
        }
        transfer->second->Finish(CURLE_OPERATION_TIMEDOUT, "No byte has moved for a minute");
        curl_multi_remove_handle(multi, transfer->first);
        transfer = transfers.erase(transfer);
    }
}

bool WebClient::Wait(std::chrono::milliseconds limit) {
    return WaitUntil([this] { return transfers.empty(); }, limit);
}

bool WebClient::WaitUntil(const std::function<bool()>& isOver, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    for (live->Poll(); !isOver(); live->Poll()) {
        // Rounding up keeps a remainder of 0.3 ms as a 1 ms wait; rounding down would give up
        // before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        curl_multi_poll(live->multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

void WebClient::Start(std::unique_ptr<WebTransfer> transfer) {
    if (!live)
        throw std::runtime_error("The network is not running");
    CURL* handle = transfer->Handle();
    if (const CURLMcode result = curl_multi_add_handle(live->multi, handle); result != CURLM_OK)
        throw std::runtime_error(curl_multi_strerror(result));
    live->transfers.emplace(handle, std::move(transfer));
}

}  // namespace engine
