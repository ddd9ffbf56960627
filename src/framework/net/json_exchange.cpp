#include "framework/net/json_exchange.h"

#include "engine/device/time.h"
#include "framework/net/secrets.h"

using engine::Time;

JsonExchange::JsonExchange(engine::WebRequest request)
    : request(std::move(request)), startStep(Time::StepCount()) {}

JsonExchange::State JsonExchange::Poll(std::optional<float> timeLimit) const {
    if (!request.IsDone()) {
        const bool isLate = timeLimit && Time::StepCount() - startStep >= Time::StepsIn(*timeLimit);
        return isLate ? State::TimedOut : State::Waiting;
    }
    if (!request.Error().empty())
        return State::TransportError;
    return IsJson() ? State::Answered : State::NotJson;
}

bool JsonExchange::IsJson() const {
    return request.Text().starts_with('{') && request.Text().ends_with('}');
}

std::string JsonExchange::LogText() const {
    return Secrets::MaskReply(request.Text());
}
