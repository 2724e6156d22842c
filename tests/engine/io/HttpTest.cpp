/*
 * Runs the HTTP client against a real server on this machine. A transfer goes on beside the
 * frames, but its answer is delivered only within one, so Fetch sends, waits for the transfer and
 * then steps. The "/held" route blocks until the fixture is torn down, which gives the tests a
 * request that hangs. Failures come back as status 0 with a reason in the error text.
 */
#include "engine/io/http/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "support/EngineTest.h"
#include "support/Listening.h"
#include "support/Shell.h"

namespace korvel {
namespace {

using httplib::Request;
using httplib::Response;

// clang-tidy 14 takes the implicit destructor, which is public, for a protected one.
class HttpTest : public EngineTest {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
protected:
    HttpTest() {
        // The server closes each connection after one request, so none is kept open for reuse.
        server.set_keep_alive_max_count(1);
        server.Post("/echo", [this](const Request& request, Response& response) {
            ++posts;
            response.status = 403;
            response.body = request.get_header_value("Content-Type") + " " + request.body;
        });
        server.Get("/long", [](const Request&, Response& out) { out.body.assign(100000, 'x'); });
        server.Get("/held", [this](const Request&, Response&) { released.wait(); });
        server.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        site.emplace(server);
    }
    // This body runs before the members are destroyed, so a handler still waiting in "/held"
    // returns before the server goes down.
    ~HttpTest() override { release.set_value(); }

    HttpAnswer Fetch(const HttpRequest& request) {
        std::vector<HttpAnswer> answers;
        Http::Send(request, owner, [&](const HttpAnswer& answer) { answers.push_back(answer); });
        Http::WaitForTransfers();
        // The transfer is over by now, yet the callback must not have run outside a frame.
        EXPECT_TRUE(answers.empty()) << "answers come only in a frame";
        Step(2);
        EXPECT_EQ(answers.size(), 1u);
        // If no answer came, at() throws, where an index would read past the end of the list.
        return answers.at(0);
    }

    Object owner;
    std::atomic<int> posts = 0;
    std::promise<void> release;
    // Must follow release, whose future it takes when it is built. Being shared, it can let
    // several held requests go at once.
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    // Declared last and so destroyed first, while the server it refers to still exists.
    std::optional<Listening> site;
};

TEST_F(HttpTest, PostsAFormAndHandsOverAnyStatus) {
    // A space becomes %20, the two UTF-8 bytes of é become %C3%A9 and ~ stays as it is. The empty
    // value still sends its key, as "c=".
    const HttpAnswer answer = Fetch({site->Url("/echo"), Form{{"a b", "é&=+~"}, {"c", ""}}});
    EXPECT_EQ(answer.status, 403);
    EXPECT_FALSE(answer.IsSuccess());
    EXPECT_EQ(answer.body, "application/x-www-form-urlencoded a%20b=%C3%A9%26%3D%2B~&c=");
}

TEST_F(HttpTest, AGetFollowsARedirection) {
    // The limit equals the length of the answer, which is still allowed; 99999 is refused in the
    // next test.
    const HttpAnswer answer = Fetch({.url = site->Url("/to?url=/long"), .maxAnswerBytes = 100000});
    EXPECT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.body.size(), 100000u);
}

TEST_F(HttpTest, WhatGivesNoWholeAnswerFailsWithAReason) {
    // The file address is tried directly and as the target of a redirection, since each hop has to
    // keep to the permitted protocols.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = site->Url("/held"), .timeout = 0.05f}, "Timeout"},
        {{.url = site->Url("/long"), .maxAnswerBytes = 99999}, "too long"},
        {{"file:///etc/hostname"}, "protocol"},
        {{site->Url("/to?url=file:///etc/hostname")}, "protocol"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{""}, "URL"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpAnswer answer = Fetch(request);
        EXPECT_EQ(answer.status, 0) << request.url;
        EXPECT_EQ(answer.body, "");
        EXPECT_THAT(answer.error, testing::HasSubstr(reason));
    }

    environment.reachable = false;
    EXPECT_EQ(Fetch({site->Url("/echo"), Form{}}).status, 0);
    // The count shows that the request was never sent, not merely that its answer was dropped.
    EXPECT_EQ(posts, 0);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::string pem = dataFolder.Path() + "/site.pem";
    // Makes a certificate signed with its own key, which no authority stands behind. Both files
    // must exist before the server below loads them.
    Shell(
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
                    "-keyout '{0}.key' -out '{0}' 2>&1",
                    pem));
    httplib::SSLServer secure(pem.c_str(), (pem + ".key").c_str());
    ASSERT_TRUE(secure.is_valid());
    const Listening secureSite(secure);
    EXPECT_THAT(Fetch({secureSite.Url("/", "https")}).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, FramesGoOnWhileARequestHangsAndQuittingAbandonsIt) {
    Http::Get(site->Url("/held"), owner, [](const HttpAnswer&) { ADD_FAILURE(); });
    Step(5);
    EXPECT_FALSE(Http::IsIdle());
    // The request is still held by the server here, so quitting can't wait for its answer.
    Relaunch();
    EXPECT_TRUE(Http::IsIdle());
}

TEST_F(HttpTest, ALostOwnerIsNotToldAndACallbackMayAskAgain) {
    auto lost = std::make_unique<Object>();
    Http::Post(site->Url("/echo"), {}, *lost, [](const HttpAnswer&) { ADD_FAILURE(); });
    // The owner goes while its request is under way. The server still counts that post, but the
    // callback must not run.
    lost.reset();
    Http::Get(site->Url("/long"), owner,
              [&](const HttpAnswer&) { Http::Post(site->Url("/echo"), {}, owner, {}); });
    // The second post is only sent when the first answer is delivered in a frame, so one wait
    // isn't enough. The posts are the lost owner's and the callback's.
    while (!Http::IsIdle()) {
        Http::WaitForTransfers();
        Step();
    }
    EXPECT_EQ(posts, 2);
}

}  // namespace
}  // namespace korvel
