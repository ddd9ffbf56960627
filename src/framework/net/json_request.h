#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/net/json_exchange.h"
#include "framework/net/json_reader.h"
#include "framework/net/request_form.h"

/// What the game server's and the ad table's operations share: a form that can be changed until it is sent,
/// and a reply that is read on demand.
class JsonRequest {
public:
    enum class Mode { None, Connect, Success, Failure };

    void AddWebForm(const FormPairs& pairs) { form.Add(pairs); }
    void RemoveAtWebForm(const std::vector<std::string>& keys) { form.Remove(keys); }

    /// Whether a reply has come that looks like a JSON object.
    bool IsJason() const { return web && web->IsJson(); }

    /// The reply's HTTP status, or 0 when none has come.
    int Status() const { return web ? web->Request().Status() : 0; }

    /// Logs the address, the error or the reply, and the form.
    void DebugLog() const;

    /// Tells whether a request has an address, and logs it when not.
    static bool CheckUrl(const std::string& url);
    /// What a request that finds no manager to make it logs.
    static void LogManagerMissing();

protected:
    JsonRequest(std::string url, RequestForm form) : url(std::move(url)), form(std::move(form)) {}

    /// Sends the form, unless the manager that would watch over it is gone or there is no address.
    bool Send(const engine::Handle& manager);

    /// Logs a request that is done, and tells whether it succeeded.
    Mode Judge() const;

    /// The record that `ParseReply` gave last, if it is a T.
    template <class T>
    std::shared_ptr<T> ParsedReply() const {
        const auto* record = std::any_cast<std::shared_ptr<T>>(&json);
        return record ? *record : nullptr;
    }

    template <class T>
    std::shared_ptr<T> ParseReply() {
        std::optional<T> record = JsonReader::Parse<T>(web->Request().Text());
        if (!record)
            return nullptr;
        return json.emplace<std::shared_ptr<T>>(std::make_shared<T>(std::move(*record)));
    }

    std::optional<JsonExchange> web;  ///< Absent until the request is sent.

private:
    std::string url;
    RequestForm form;
    std::any json;
};
