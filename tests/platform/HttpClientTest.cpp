/*
 * Exercises HttpGet against a local TestHttpServer and two raw socket helpers. Together they check
 * the request sent, the body returned, and how these become an HttpResult failure kind and error
 * text: statuses outside 2xx, redirects, cancellation, throwing callbacks, body and header limits,
 * and transport errors. Each TEST_F gets a fresh server from the fixture. Routes are registered
 * before the call, and the server's recorded requests are inspected after it. Progress is watched
 * through HttpProgress callbacks, which ProgressLog turns into an ordered event list. RefusingPort
 * and ResettingPort produce connection failures without any HTTP server.
 */
#include "app/platform/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScopedEnv.h"
#include "tests/support/TestHttpServer.h"

namespace trelio {
namespace {

using test::PatternBody;
using test::ScopedEnv;
using test::TestHttpServer;

// The progress notifications of one transfer, in order: 'B' for work begin,
// 'W' for work.
struct ProgressLog {
  // Pairs of kind and byte value in arrival order; the callbacks append here, so the log must
  // outlive every HttpGet call that uses them.
  std::vector<std::pair<char, int64_t>> events;
  // The lambdas capture this, so the returned HttpProgress is only usable while this log is alive
  // at the same address.
  HttpProgress Callbacks() {
    HttpProgress p;
    p.workBegin = [this](int64_t n) { events.emplace_back('B', n); };
    p.work = [this](int64_t n) { events.emplace_back('W', n); };
    return p;
  }
};

// A port on which a socket is bound but not listening: connecting is refused.
class RefusingPort {
 public:
  // The zero-initialized sin_port asks the system for any free loopback port, and getsockname
  // reads the chosen one back into a. Without listen, a connect to it is refused, and the port
  // stays taken while fd_ is open.
  RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // fd_ is tested first, so bind and getsockname are never called on a failed socket.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      throw std::runtime_error("cannot bind a local port");
    }
    port_ = ntohs(a.sin_port);
  }
  // Closing releases the port, so it stays refusing for exactly this object's lifetime.
  ~RefusingPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// A port that takes one connection, reads the request and resets the
// connection instead of answering.
class ResettingPort {
 public:
  // Same binding as RefusingPort, plus listen with a backlog of one, so the client's connect
  // succeeds and its request can be sent.
  ResettingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0 || listen(fd_, 1) != 0) {
      throw std::runtime_error("cannot listen on a local port");
    }
    port_ = ntohs(a.sin_port);
    // The thread serves one connection only: it waits in accept, reads once so the request has
    // arrived, then closes.
    thread_ = std::thread([this] {
      const int c = accept(fd_, nullptr, nullptr);
      // If accept fails the thread ends at once, so the destructor's join still returns.
      if (c < 0) return;
      char request[4096];
      (void)recv(c, request, sizeof request, 0);
      // l_onoff 1 with l_linger 0 makes close abort the connection with a reset instead of an
      // orderly end, which the client sees as ECONNRESET.
      const linger reset{1, 0};
      setsockopt(c, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      close(c);
    });
  }
  // Joining comes before closing fd_, since the thread may still be in accept on it; join waits
  // for one connection to be taken, so the object must be connected to before it is destroyed.
  ~ResettingPort() {
    thread_.join();
    close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
  std::thread thread_;
};

// Fixture giving each TEST_F its own local server; tests needing no server use the plain
// HttpClientFailureTest suite.
class HttpClientTest : public ::testing::Test {
 protected:
  TestHttpServer server;
};

// The target must pass through unchanged, including the escaped space and the unescaped URL in the
// query, and the multiset proves the request has exactly these four headers, each once.
TEST_F(HttpClientTest, SendsTheFixedRequestHeadersAndNothingElse) {
  server.Serve("/trelio/a.php", "OK");
  const HttpResult r =
      HttpGet(server.Url("/trelio/a.php?a=add&n=a%20b&l=http://x.example/f"), test::kWholeAnswer);
  ASSERT_TRUE(r.ok()) << r.error;

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const test::RecordedRequest& q = requests[0];
  EXPECT_EQ(q.method, "GET");
  EXPECT_EQ(q.version, "HTTP/1.1");
  EXPECT_EQ(q.target, "/trelio/a.php?a=add&n=a%20b&l=http://x.example/f");
  EXPECT_EQ(q.query, "a=add&n=a%20b&l=http://x.example/f");
  EXPECT_EQ(q.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(q.Header("Accept"), "text/html, */*");
  EXPECT_EQ(q.Header("Content-Type"), "text/html");
  EXPECT_EQ(q.Header("Host"), server.Host());
  std::multiset<std::string> names;
  for (const auto& h : q.headers) names.insert(h.first);
  EXPECT_EQ(names, (std::multiset<std::string>{"Accept", "Content-Type", "Host", "User-Agent"}));
}

TEST_F(HttpClientTest, ReturnsTheBodyByteForByte) {
  // Three bodies: empty, eight bytes holding a NUL, CR LF, 0xFF and 0x1A, and 3 << 20 = 3145728
  // pattern bytes; the length 8 keeps the string constructor from stopping at the NUL.
  const std::string bodies[] = {"", std::string("a\0b\r\n\xff;\x1a", 8), PatternBody(3 << 20)};
  for (size_t i = 0; i < std::size(bodies); ++i) {
    const std::string path = "/body" + std::to_string(i);
    server.Serve(path, bodies[i], 200, "text/csv");
    const HttpResult r = HttpGet(server.Url(path), test::kWholeAnswer);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.error.empty());
    // Comparing with == inside EXPECT_TRUE avoids printing a multi-megabyte body when it fails.
    EXPECT_TRUE(r.body == bodies[i]) << "body " << i << " differs, size " << r.body.size();
  }
}

// r.error must equal the whole status line, reason phrase included, and r.status keeps the code
// even though the call failed.
TEST_F(HttpClientTest, AnyStatusOutside2xxIsAnErrorNamedByItsStatusLine) {
  struct Case {
    int status;
    const char* error;
  } const cases[] = {
      {404, "HTTP/1.1 404 Not Found"},
      {500, "HTTP/1.1 500 Internal Server Error"},
      {403, "HTTP/1.1 403 Forbidden"},
  };
  for (const Case& c : cases) {
    const std::string path = "/status" + std::to_string(c.status);
    server.Serve(path, "page text", c.status);
    const HttpResult r = HttpGet(server.Url(path), test::kWholeAnswer);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
  }
  // A path never registered also gets 404 from the test server, and is reported the same way.
  const HttpResult missing = HttpGet(server.Url("/nothing/here"), test::kWholeAnswer);
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
}

// 301 and 302 both end the call as errors carrying their status.
TEST_F(HttpClientTest, DoesNotFollowRedirects) {
  server.Serve("/new", "moved here");
  struct Case {
    int status;
    const char* error;
  } const cases[] = {{302, "HTTP/1.1 302 Found"}, {301, "HTTP/1.1 301 Moved Permanently"}};
  for (const Case& c : cases) {
    const std::string path = "/old" + std::to_string(c.status);
    server.Redirect(path, server.Url("/new"), c.status);
    const HttpResult r = HttpGet(server.Url(path), test::kWholeAnswer);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
  }
  // No recorded request is for /new, so neither redirect was followed; the two requests are one
  // per case.
  for (const auto& q : server.Requests()) EXPECT_NE(q.path, "/new");
  EXPECT_EQ(server.RequestCount(), 2u);
}

// Eight chunks of 64 << 10 = 65536 bytes give total = 524288; ServeStream also gets a 2 ms delay
// so progress arrives in several steps.
TEST_F(HttpClientTest, ReportsTheExpectedLengthFirstThenTheGrowingCount) {
  const std::vector<std::string> chunks(8, PatternBody(64 << 10));
  const int64_t total = 8 * (64 << 10);
  struct Case {
    const char* path;
    bool announceLength;
    int64_t expected;
  } const cases[] = {{"/sized", true, total}, {"/chunked", false, 0}};
  for (const Case& c : cases) {
    server.ServeStream(c.path, chunks, c.announceLength, std::chrono::milliseconds(2));
    ProgressLog log;
    const HttpResult r = HttpGet(server.Url(c.path), test::kWholeAnswer, log.Callbacks());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(static_cast<int64_t>(r.body.size()), total);

    // More than two events means one begin and at least two work reports, so the count is seen to
    // grow.
    ASSERT_GT(log.events.size(), 2u) << c.path;
    EXPECT_EQ(log.events.front(), std::make_pair('B', c.expected)) << c.path;
    int64_t last = 0;
    // Every event after the first must be work with a strictly rising count, ending at total, for
    // example at 524288 for /sized.
    for (size_t i = 1; i < log.events.size(); ++i) {
      EXPECT_EQ(log.events[i].first, 'W') << c.path << " event " << i;
      EXPECT_GT(log.events[i].second, last) << c.path << " event " << i;
      last = log.events[i].second;
    }
    EXPECT_EQ(last, total) << c.path;
  }
}

// The first work callback sets the flag while the held stream sends nothing more, so only a check
// of the flag while waiting can end the call.
TEST_F(HttpClientTest, CancelFlagEndsATransferWhileTheServerIsSilent) {
  server.ServeStream("/slow", {"first part", "never read"}, true);
  server.HoldStreams();
  std::atomic<bool> cancel = false;
  HttpProgress p;
  p.work = [&](int64_t) { cancel = true; };
  p.cancel = &cancel;

  const HttpResult r = HttpGet(server.Url("/slow"), test::kWholeAnswer, p);
  // Released after the call returns, so the server's held stream can finish.
  server.ReleaseStreams();
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.failure, HttpFailure::Cancelled);
  EXPECT_FALSE(r.error.empty());
  // The bytes received before the cancel stay in the body.
  EXPECT_EQ(r.body, "first part");
}

// A flag already set before the call also ends it as Cancelled.
TEST_F(HttpClientTest, CancelFlagSetBeforehandEndsTheTransfer) {
  server.Serve("/index.csv", "rows");
  std::atomic<bool> cancel = true;
  HttpProgress p;
  p.cancel = &cancel;
  const HttpResult r = HttpGet(server.Url("/index.csv"), test::kWholeAnswer, p);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.failure, HttpFailure::Cancelled);
}

// The exception's what() text becomes r.error, and the failure kind is Callback rather than
// Transport.
TEST_F(HttpClientTest, ACallbackThatThrowsEndsTheTransferWithItsText) {
  server.Serve("/index.csv", "rows");
  HttpProgress p;
  p.workBegin = [](int64_t) { throw std::runtime_error("no room for the progress"); };
  const HttpResult r = HttpGet(server.Url("/index.csv"), test::kWholeAnswer, p);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.failure, HttpFailure::Callback);
  EXPECT_EQ(r.error, "no room for the progress");
}

// Status 0 means no status line was received; the error must name the host and the system's text
// for ECONNREFUSED.
TEST(HttpClientFailureTest, RefusedConnectionIsAnErrorWithoutStatus) {
  RefusingPort port;
  const std::string url = "http://127.0.0.1:" + std::to_string(port.port()) + "/trelio/index.csv";
  const HttpResult r = HttpGet(url, test::kWholeAnswer);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.failure, HttpFailure::Transport);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("127.0.0.1"), std::string::npos) << r.error;
  // The system's text of the error, in whatever language the process speaks.
  EXPECT_NE(r.error.find(std::strerror(ECONNREFUSED)), std::string::npos) << r.error;
}

// A body past the request's limit, announced or not, ends the transfer and
// nothing of it is kept; a limit that drops the body keeps nothing at all.
// A limit that takes the first bytes only ends it there too, with those
// bytes as the answer.
TEST_F(HttpClientTest, NoRequestTakesMoreBodyThanItsLimit) {
  // sized is 1000 bytes sent with a length; chunked is two 600-byte chunks, 1200 bytes, without
  // one; /endless never ends.
  const std::string sized = PatternBody(1000);
  const std::string chunked = PatternBody(600) + PatternBody(600);
  server.Serve("/sized", sized);
  server.ServeStream("/chunked", {PatternBody(600), PatternBody(600)}, false);
  server.ServeEndless("/endless");
  // By the cases, the limit's fields run maxBytes, keep, firstBytesOnly. Example: /sized with 999
  // and keep fails as too large and keeps 0 bytes, while the same limit with firstBytesOnly
  // succeeds with the first 999 bytes.
  struct Case {
    const char* path;
    HttpBodyLimit limit;
    HttpFailure failure;
    size_t kept;
  } const cases[] = {
      {"/sized", {1000, true}, HttpFailure::None, 1000},
      {"/sized", {999, true}, HttpFailure::BodyTooLarge, 0},
      {"/chunked", {1200, true}, HttpFailure::None, 1200},
      {"/chunked", {1000, true}, HttpFailure::BodyTooLarge, 0},
      {"/endless", {8 << 20, true}, HttpFailure::BodyTooLarge, 0},
      {"/sized", {1000, false}, HttpFailure::None, 0},
      {"/endless", {8 << 20, false}, HttpFailure::BodyTooLarge, 0},
      {"/sized", {1000, true, true}, HttpFailure::None, 1000},
      {"/sized", {999, true, true}, HttpFailure::None, 999},
      {"/chunked", {1000, true, true}, HttpFailure::None, 1000},
      {"/chunked", {600, true, true}, HttpFailure::None, 600},
      {"/endless", {8 << 20, true, true}, HttpFailure::None, 8 << 20},
      {"/endless", {8 << 20, false, true}, HttpFailure::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit.maxBytes) +
                 (c.limit.keep ? " kept" : " dropped") +
                 (c.limit.firstBytesOnly ? " first bytes" : ""));
    int64_t counted = 0;
    HttpProgress p;
    p.work = [&](int64_t n) { counted = n; };
    const HttpResult r = HttpGet(server.Url(c.path), c.limit, p);
    EXPECT_EQ(r.failure, c.failure);
    EXPECT_EQ(r.ok(), c.failure == HttpFailure::None) << r.error;
    EXPECT_EQ(r.body.size(), c.kept);
    // Progress never reports more than maxBytes, so the client stops counting at the limit in
    // every case.
    EXPECT_LE(counted, c.limit.maxBytes);
    if (c.failure == HttpFailure::BodyTooLarge) {
      EXPECT_EQ(r.error, "The server's answer was too large");
    }
    // /endless has no fixed text to compare; for the other paths the kept bytes must be a prefix
    // of what was served.
    if (std::string_view(c.path) != "/endless") {
      const std::string& served = std::string_view(c.path) == "/sized" ? sized : chunked;
      EXPECT_TRUE(r.body == served.substr(0, c.kept));
    }
  }
  // The server saw every endless answer end.
  for (int i = 0; i < 1000 && server.EndlessAnswersEnded() < 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Four cases use /endless; the loop above waits up to 1000 × 10 ms = 10 s for the server to see
  // each of them closed.
  EXPECT_EQ(server.EndlessAnswersEnded(), 4u);
}

// libcurl reports a header line longer than it keeps as "Out of memory"; a
// header of many lines has no bound of libcurl's own.
TEST_F(HttpClientTest, AHugeResponseHeaderIsAnAnswerTooLarge) {
  // ServeLargeHeader gets 1 << 20 with either a single 1 MiB line or 8 KiB lines; both must map to
  // HeaderTooLarge with the same text as an oversized body.
  const struct {
    const char* path;
    size_t lineBytes;
  } cases[] = {{"/one-line", 1 << 20}, {"/many-lines", 8 << 10}};
  for (const auto& c : cases) {
    server.ServeLargeHeader(c.path, 1 << 20, c.lineBytes);
    const HttpResult r = HttpGet(server.Url(c.path), test::kWholeAnswer);
    EXPECT_EQ(r.failure, HttpFailure::HeaderTooLarge) << c.path << ": " << r.error;
    EXPECT_EQ(r.error, "The server's answer was too large") << c.path;
  }
}

// The reset's text must appear exactly once: a second search starting just past the first match
// must find nothing.
TEST(HttpClientFailureTest, AResetConnectionNamesTheSystemsReasonOnce) {
  ResettingPort port;
  const std::string url = "http://127.0.0.1:" + std::to_string(port.port()) + "/trelio/index.csv";
  const HttpResult r = HttpGet(url, test::kWholeAnswer);
  EXPECT_EQ(r.failure, HttpFailure::Transport);
  const std::string reason = std::strerror(ECONNRESET);
  const size_t first = r.error.find(reason);
  ASSERT_NE(first, std::string::npos) << r.error;
  EXPECT_EQ(r.error.find(reason, first + 1), std::string::npos) << r.error;
}

// https, ftp and a string that is no URL all fail before any request reaches the server.
TEST_F(HttpClientTest, OnlyPlainHttpIsSpokenAndNoProxyIsUsed) {
  server.Serve("/trelio/version.txt", "101");
  for (const std::string& url : {"https://" + server.Host() + "/x", "ftp://" + server.Host() + "/x",
                                 std::string("not a url")}) {
    const HttpResult r = HttpGet(url, test::kWholeAnswer);
    EXPECT_FALSE(r.ok()) << url;
    EXPECT_FALSE(r.error.empty()) << url;
  }
  EXPECT_EQ(server.RequestCount(), 0u);

  // http_proxy points at a refusing port, yet the answer still arrives, so the variable was not
  // used.
  RefusingPort proxy;
  const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy.port());
  ScopedEnv env;
  env.Set("http_proxy", proxyUrl.c_str());
  const HttpResult r = HttpGet(server.Url("/trelio/version.txt"), test::kWholeAnswer);
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "101");
}

// Each body differs in length and suffix, so an answer crossed between threads fails the
// comparison.
TEST_F(HttpClientTest, ConcurrentGetsEachGetTheirOwnAnswer) {
  constexpr int kThreads = 8;
  for (int i = 0; i < kThreads; ++i) {
    server.Serve("/p" + std::to_string(i), PatternBody(1000 + i) + std::to_string(i));
  }
  // results is sized before the threads start, and each thread writes only its own slot.
  std::vector<HttpResult> results(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back(
        [&, i] { results[i] = HttpGet(server.Url("/p" + std::to_string(i)), test::kWholeAnswer); });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_TRUE(results[i].ok()) << results[i].error;
    EXPECT_TRUE(results[i].body == PatternBody(1000 + i) + std::to_string(i)) << i;
  }
}

}  // namespace
}  // namespace trelio
