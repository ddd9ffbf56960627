#include "engine/net/web_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/device/time.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr size_t kLargestReply = 16 << 20;
constexpr long kConnectSeconds = 60;
constexpr long kMostRedirects = 10;
constexpr long kFirstErrorStatus = 400;

/// Why a request may not go to `url`, or empty text when it may.
std::string Objection(const std::optional<Url>& url, WebOptions options) {
    if (!url)
        return "Not an http or https address";
    if (!url->IsPrivate() && !options.allowPlainHttp)
        return "Plain http is allowed to this machine only";
    return {};
}

/// Keeps curl from doing slow work on the game's thread.
void AvoidStalls(CURL* curl) {
    // Without this, giving up on a name look-up waits for the thread that makes it.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);

    // The certificate bundle is parsed whole for each connection, which takes several frames. The folder
    // holds the same authorities and is read one at a time, on demand.
    const char* folder = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
}

}  // namespace

WebTransfer::WebTransfer(const WebRequest& request, const std::optional<std::string>& body,
                         WebOptions options)
    : request(request), options(options), handle(curl_easy_init(), curl_easy_cleanup) {
    const std::optional<Url> url = Url::Parse(request.Url());
    if (const std::string objection = Objection(url, options); !objection.empty())
        throw std::runtime_error(objection);

    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url->Text().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, OnConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    AvoidStalls(curl);
    if (url->IsLoopback())
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (body)
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body->c_str());
}

WebTransfer::~WebTransfer() {
    if (!request.IsDone())
        Finish(CURLE_ABORTED_BY_CALLBACK);
}

void WebTransfer::Finish(int result, std::string reason) {
    if (!reason.empty())
        refusal = std::move(reason);
    WebRequest::State& state = *request.state;
    state.done = true;
    if (result != CURLE_OK) {
        state.error = refusal.empty() ? curl_easy_strerror(static_cast<CURLcode>(result)) : refusal;
        return;
    }

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    state.status = static_cast<int>(status);
    if (status >= kFirstErrorStatus)
        state.error = fmt::format("HTTP status {}", status);
    state.text = std::move(received);
}

bool WebTransfer::IsSilentSince(int64_t step) {
    curl_off_t down = 0;
    curl_off_t up = 0;
    long headers = 0;
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_UPLOAD_T, &up);
    curl_easy_getinfo(Handle(), CURLINFO_HEADER_SIZE, &headers);
    if (const int64_t moved = down + up + headers; !lastMove || moved != bytesMoved) {
        bytesMoved = moved;
        lastMove = Time::StepCount();
    }
    return *lastMove <= step;
}

size_t WebTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const size_t length = size * count;
    if (transfer.received.size() + length > kLargestReply) {
        transfer.refusal = "The reply is too large";
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.received.append(data, length);
    return length;
}

// Runs before each request of a chain of redirects is sent, so a redirect obeys the first address's rules.
int WebTransfer::OnConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const char* address = "";
    curl_easy_getinfo(transfer.Handle(), CURLINFO_EFFECTIVE_URL, &address);
    transfer.refusal = Objection(Url::Parse(address), transfer.options);
    return transfer.refusal.empty() ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

}  // namespace engine
