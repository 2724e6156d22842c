#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/io/http/Form.h"

namespace korvel {

struct HttpRequest {
    /// Only http and https are spoken, and certificates are always checked.
    std::string url;
    /// Makes it a POST. Only a GET follows redirections.
    std::optional<Form> form = {};
    /// Real seconds for the whole transfer.
    float timeout = 15;
    size_t maxAnswerBytes = 4 << 20;
};

struct HttpAnswer {
    bool IsSuccess() const { return status >= 200 && status < 300; }

    /// 0, with an empty body, when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
};

/// Requests that never hold up a frame. Each is answered once, on the main thread, before the
/// updates of a later frame. If its owner is gone by then, it still goes out but nobody is told.
/// While the environment has no network, every request fails.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpAnswer&)>;

    Http();
    /// Abandons what is in flight.
    ~Http();

    static void Send(const HttpRequest& request, Object& owner, Callback onAnswer);
    static void Get(std::string url, Object& owner, Callback onAnswer);
    static void Post(std::string url, Form form, Object& owner, Callback onAnswer);

    /// Whether every request has been answered.
    static bool IsIdle() { return Current().transfers.empty(); }
    /// Blocks until nothing is in flight; the next frame then gives the answers in the order of
    /// asking. Called between frames, it makes a run on a simulated clock repeatable.
    static void WaitForTransfers();

    void Step();

private:
    class Transfer;
    struct Connections;

    /// Whether anything is still in flight.
    bool Pump();

    /// Made for the first request.
    std::unique_ptr<Connections> connections;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace korvel
