/*
 * Runs requests over one libcurl multi handle that the transfers share. Send lists a Transfer and
 * starts it; Step, by way of Pump, lets curl go on without blocking, marks what has finished, and
 * then makes the callbacks. Starting and finishing only store an answer, so a callback runs from
 * Step and never inside Send or WaitForTransfers.
 */
#include "engine/io/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Environment.h"

namespace korvel {
namespace {

constexpr const char* protocols = "http,https";
constexpr long maxRedirections = 5;
constexpr int pollMilliseconds = 100;

/// A proxy cannot reach a server on this very computer.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

// curl_global_init has to come before the other curl calls, and cleaning up goes in reverse. Http
// declares its connections before its transfers, so the transfers are destroyed first and still
// find the multi handle alive.
struct Http::Connections {
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

class Http::Transfer {
public:
    Transfer(CURLM* multi, Callback onAnswer) : multi(multi), onAnswer(std::move(onAnswer)) {}
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // A request that fails here is only marked as done, so its owner hears of it in Step like of
    // any other.
    void Start(const HttpRequest& request) {
        if (!Environment::Current().IsReachable()) return Fail("there is no network");
        maxBytes = request.maxAnswerBytes;
        if (!Configure(request) || curl_multi_add_handle(multi, easy) != CURLM_OK)
            Fail("the request cannot be made");
    }

    void Finish(CURLcode result) {
        // Receive turns down bytes beyond the limit, which curl reports as a write error. A 404,
        // however, is CURLE_OK to curl and keeps its status and body.
        if (result == CURLE_WRITE_ERROR) return Fail("the answer is too long");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        answer.status = static_cast<int>(status);
        done = true;
    }

    bool Uses(const CURL* handle) const { return easy == handle; }
    bool IsDone() const { return done; }
    void Answer() const { onAnswer(answer); }

private:
    template <class T>
    bool Set(CURLoption option, T value) {
        return curl_easy_setopt(easy, option, value) == CURLE_OK;
    }

    bool Configure(const HttpRequest& request) {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // To curl 0 means no limit, so less than a millisecond is raised to one: 15 seconds give
        // 15000, 0.0004 give 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        Set(CURLOPT_FOLLOWLOCATION, request.form ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, maxRedirections);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // This option makes curl copy the text, which it must, as the encoded string is gone after
        // the call.
        if (request.form && !Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str()))
            return false;
        return Set(CURLOPT_PROTOCOLS_STR, protocols) &&
               Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols) && Set(CURLOPT_URL, request.url.c_str());
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than were offered makes curl break off the transfer. A body of
        // exactly maxBytes still passes.
        if (transfer.answer.body.size() + count > transfer.maxBytes) return 0;
        transfer.answer.body.append(bytes, count);
        return count;
    }

    void Fail(std::string reason) {
        answer = {.error = std::move(reason)};
        done = true;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    Callback onAnswer;
    size_t maxBytes = 0;
    HttpAnswer answer;
    bool done = false;
};

Http::Http() = default;

Http::~Http() = default;

void Http::Send(const HttpRequest& request, Object& owner, Callback onAnswer) {
    Http& http = Current();
    if (!http.connections) http.connections = std::make_unique<Connections>();
    if (!onAnswer) onAnswer = [](const HttpAnswer&) {};
    // Listed before it starts, so that a request that fails at once is answered too.
    http.transfers.push_back(
        std::make_unique<Transfer>(http.connections->multi, Guard(owner, std::move(onAnswer))));
    http.transfers.back()->Start(request);
}

void Http::Get(std::string url, Object& owner, Callback onAnswer) {
    Send({std::move(url)}, owner, std::move(onAnswer));
}

void Http::Post(std::string url, Form form, Object& owner, Callback onAnswer) {
    Send({std::move(url), std::move(form)}, owner, std::move(onAnswer));
}

void Http::WaitForTransfers() {
    Http& http = Current();
    while (http.Pump())
        curl_multi_poll(http.connections->multi, nullptr, 0, pollMilliseconds, nullptr);
}

void Http::Step() {
    Pump();
    // Set apart first, since a callback may send more.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (std::unique_ptr<Transfer>& transfer : transfers) {
        if (transfer->IsDone()) finished.push_back(std::move(transfer));
    }
    std::erase(transfers, nullptr);
    for (const std::unique_ptr<Transfer>& transfer : finished) transfer->Answer();
}

bool Http::Pump() {
    // Before the first request there are no connections to ask.
    if (transfers.empty()) return false;
    int running = 0;
    int queued = 0;
    curl_multi_perform(connections->multi, &running);
    // Finish leaves the handle with curl. It is removed when Step destroys the transfer, after its
    // callback has run.
    while (const CURLMsg* message = curl_multi_info_read(connections->multi, &queued)) {
        for (const std::unique_ptr<Transfer>& transfer : transfers) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    return running > 0;
}

}  // namespace korvel
