/*
 * Turns backend calls into HTTP jobs for worker threads and brings their outcomes back to the main
 * thread. A job waits in one queue, runs through Send on a worker and leaves a closure in a second
 * queue, which Deliver empties. The mutex guards both queues, the running count and the stop flag;
 * the session, the listeners and the availability are touched on the main thread only, so worker
 * code must not read them. Deliver has to be called regularly, since it also starts the repeated
 * pings.
 */
#include "services/backend/client/HttpBackendService.h"

#include <httplib.h>

namespace Services::Backend {

namespace {

constexpr int WORKERS = 3;

/// "https://host:port" and "/path?query" of an address; the path is "/" when it has none.
std::pair<std::string, std::string> SplitUrl(const std::string& url) {
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (slash == std::string::npos) return {url, "/"};
    return {url.substr(0, slash), url.substr(slash)};
}

// A text becomes a JSON string and an integer a JSON number. When a name comes twice, the later
// value replaces the earlier.
Json AttributesObject(const std::vector<Attribute>& attributes) {
    Json object = Json::object();
    for (const auto& attribute : attributes)
        std::visit([&](const auto& value) { object[attribute.name] = value; }, attribute.value);
    return object;
}

}  // namespace

// Closing slashes are trimmed because every path added later begins with one. The parameter hides
// the member and has been moved from, hence `this->options` in the body.
HttpBackendService::HttpBackendService(HttpBackendOptions options) : options(std::move(options)) {
    while (!this->options.url.empty() && this->options.url.back() == '/') this->options.url.pop_back();
    for (int i = 0; i < WORKERS; ++i)
        workers.emplace_back([this] {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(mutex);
                    // The condition is tested again on every wake, so a wake without work does no
                    // harm. Stopping comes before waiting jobs: whatever is still queued at
                    // shutdown is not run.
                    wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                    if (stopping) return;
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
                // Runs without the lock, so a slow request holds up neither the other workers nor
                // the main thread.
                job();
                // The count drops only after the job has queued its answer, so IsWaiting sees no
                // gap between the two.
                std::lock_guard lock(mutex);
                --running;
            }
        });
    Ping();
}

// The flag is set under the lock so that a worker about to sleep cannot miss the wake. Joining
// waits for requests already under way, which keeps the members they use alive until they end.
HttpBackendService::~HttpBackendService() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& worker : workers) worker.join();
}

void HttpBackendService::RunOnWorker(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        // Raised together with the push, so a job counts as waiting before any worker has taken
        // it.
        ++running;
    }
    wake.notify_one();
}

void HttpBackendService::AnswerOnMain(std::function<void()> call) {
    std::lock_guard lock(mutex);
    answers.push_back(std::move(call));
}

void HttpBackendService::Deliver() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex);
        // The answers are taken out under the lock but called without it, because a callback may
        // start a new request, which locks the same mutex. Answers that arrive during the loop
        // wait for the next call.
        ready.swap(answers);
    }
    for (auto& call : ready) call();
    // An empty `available` does not equal false, so nothing is retried here before the first
    // finding.
    if (available == false && !pinging && std::chrono::steady_clock::now() >= nextPing) Ping();
}

bool HttpBackendService::IsWaiting() const {
    std::lock_guard lock(mutex);
    return running > 0 || !answers.empty();
}

void HttpBackendService::Ping() {
    // Set before the job is queued and cleared on the main thread with its answer, so Deliver
    // starts no second ping meanwhile.
    pinging = true;
    RunOnWorker([this] {
        const auto result = Send(options.url + "/v1/ping", "GET", "", "", "");
        AnswerOnMain([this, result] {
            pinging = false;
            SetAvailable(result.ok);
        });
    });
}

void HttpBackendService::SetAvailable(bool value) {
    // Every failure, not just the first, moves the next ping back; with the default setting it
    // comes 5 seconds after the latest one.
    if (!value) nextPing = std::chrono::steady_clock::now() + options.retryAvailability;
    // Listeners hear of changes only. The first finding always differs from the empty value, so it
    // is told even when it is false.
    if (available == value) return;
    available = value;
    // Walks a copy, since a listener may add another and so move the vector's storage.
    for (const auto& listener : std::vector(availabilityListeners)) listener(value);
}

// A refusal such as a failed sign-in still proves that the backend answered. Only the
// "unreachable" mark set by Call counts against it.
void HttpBackendService::NoteReach(const Reply& reply) {
    SetAvailable(!reply.errors.is_object() || !reply.errors.value("unreachable", false));
}

// Runs on a worker and turns standard exceptions into an error text, as one that escaped the
// thread would end the program. The status stays 0 unless an answer came, which is how Call tells
// an unreachable backend from a refusal. When `form` is given, `method`, `body` and `contentType`
// are not used.
HttpResult HttpBackendService::Send(const std::string& url, const std::string& method, const std::string& body,
                                    const std::string& contentType, const std::string& sessionToken,
                                    const std::vector<FormPart>* form) {
    HttpResult outcome;
    try {
        const auto [origin, path] = SplitUrl(url);
        httplib::Client client(origin);
        if (!client.is_valid()) {
            outcome.error = "Unusable address: " + origin;
            return outcome;
        }
        const auto connect = std::chrono::duration_cast<std::chrono::microseconds>(options.connectTimeout);
        const auto request = std::chrono::duration_cast<std::chrono::microseconds>(options.requestTimeout);
        client.set_connection_timeout(0, connect.count());
        client.set_read_timeout(0, request.count());
        client.set_write_timeout(0, request.count());
        if (origin.starts_with("https://")) {
            client.enable_server_certificate_verification(true);
            if (!options.caFile.empty()) client.set_ca_cert_path(options.caFile);
        }
        httplib::Headers headers;
        if (!sessionToken.empty()) headers.emplace("Authorization", "Bearer " + sessionToken);

        httplib::Result result{nullptr, httplib::Error::Unknown};
        if (form) {
            httplib::MultipartFormDataItems items;
            for (const auto& part : *form) items.push_back({part.name, part.content, part.fileName, part.contentType});
            result = client.Post(path, headers, items);
        } else if (method == "GET") {
            result = client.Get(path, headers);
        } else {
            result = client.Post(path, headers, body, contentType);
        }
        if (!result) {
            outcome.error = httplib::to_string(result.error());
            return outcome;
        }
        outcome.status = result->status;
        outcome.body = result->body;
        outcome.ok = result->status >= 200 && result->status < 300;
        if (!outcome.ok) outcome.error = "HTTP " + std::to_string(result->status);
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
    return outcome;
}

Reply HttpBackendService::Call(const std::string& path, const Json& body, const std::string& sessionToken) {
    const auto result = Send(options.url + path, "POST", body.dump(), "application/json", sessionToken);
    if (!Reached(result.status)) {
        auto reply = Reply::Failure("Server not reachable: " + result.error);
        reply.errors["unreachable"] = true;
        return reply;
    }
    // Parsing with exceptions off yields a discarded value for bad text, which is no object. A 500
    // with an HTML page thus becomes "Unreadable answer from the server (HTTP 500)".
    const Json answer = Json::parse(result.body, nullptr, false);
    if (!answer.is_object()) return Reply::Failure("Unreadable answer from the server (" + result.error + ")");
    // Looked at before the HTTP status, so the backend's own error details win over a bare "HTTP
    // 400". An errors object fails the request even with a 200.
    if (answer.contains("errors") && answer["errors"].is_object()) {
        Reply reply{Json(), answer["errors"]};
        if (!reply.errors.contains("message")) reply.errors["message"] = "Request failed";
        return reply;
    }
    if (!result.ok) return Reply::Failure(result.error);
    return {answer.value("data", Json()), Json()};
}

void HttpBackendService::Request(std::string path, Json body, ReplyCallback callback,
                                 std::function<void(Reply&)> adjust) {
    // The token is copied now, on the main thread. The worker never reads `session`, and a later
    // sign-in or sign-out does not change the account this request acts for.
    RunOnWorker([this, path = std::move(path), body = std::move(body), token = session, callback = std::move(callback),
                 adjust = std::move(adjust)]() mutable {
        auto reply = Call(path, body, token);
        AnswerOnMain(
            [this, reply = std::move(reply), callback = std::move(callback), adjust = std::move(adjust)]() mutable {
                // Availability listeners hear the news before the request's own callback, and
                // `adjust` has finished by the time the caller sees the reply.
                NoteReach(reply);
                if (adjust && !reply.HasErrors()) adjust(reply);
                if (callback) callback(reply);
            });
    });
}

void HttpBackendService::Register(std::string displayName, std::string userName, std::string password,
                                  ReplyCallback callback) {
    Request("/v1/register", {{"displayName", displayName}, {"userName", userName}, {"password", password}},
            std::move(callback));
}

// The session is stored just before the callback runs, so a request made from inside that callback
// already carries it.
void HttpBackendService::Authenticate(std::string userName, std::string password, ReplyCallback callback) {
    Request("/v1/authenticate", {{"userName", userName}, {"password", password}}, std::move(callback),
            [this](Reply& reply) {
                // The session stays with the link; callers see only the account.
                session = reply.data.value("session", "");
                reply.data.erase("session");
            });
}

void HttpBackendService::SignOut() {
    // Requests already queued keep their own copy of the token.
    session.clear();
}

void HttpBackendService::LogEvent(std::string eventKey, std::vector<Attribute> attributes, ReplyCallback callback) {
    Request("/v1/event", {{"eventKey", eventKey}, {"attributes", AttributesObject(attributes)}}, std::move(callback));
}

void HttpBackendService::GetUploadUrl(ReplyCallback callback) {
    Request("/v1/upload-url", Json::object(), std::move(callback), [this](Reply& reply) { MakeAbsolute(reply); });
}

void HttpBackendService::GetUploadedFile(std::string uploadId, ReplyCallback callback) {
    Request("/v1/uploaded-file", {{"uploadId", uploadId}}, std::move(callback),
            [this](Reply& reply) { MakeAbsolute(reply); });
}

void HttpBackendService::MakeAbsolute(Reply& reply) const {
    reply.data["url"] = options.url + reply.data.value("path", "");
}

void HttpBackendService::PostForm(std::string url, std::vector<FormPart> parts, HttpCallback callback) {
    RunOnWorker([this, url, parts, token = session, callback = std::move(callback)] {
        // The form itself goes out without the session token; that is kept for fetching the
        // messages afterwards.
        auto result = Send(url, "POST", "", "", "", &parts);
        // Queued before the messages are fetched, so the upload's callback runs ahead of the
        // listeners told about it.
        AnswerOnMain([callback, result] {
            if (callback) callback(result);
        });
        // The backend tells of a stored upload by a message; fetch it now that there is one to tell.
        if (result.ok && url.starts_with(options.url)) FetchMessages(token);
    });
}

// Calls Send directly because it already runs on a worker. A failed or oddly shaped answer is
// dropped without a word to anyone, and each message becomes an answer of its own, in the order
// received.
void HttpBackendService::FetchMessages(const std::string& token) {
    const auto result = Send(options.url + "/v1/messages", "POST", "{}", "application/json", token);
    if (!result.ok) return;
    const Json answer = Json::parse(result.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].contains("messages")) return;
    for (const auto& message : answer["data"]["messages"])
        AnswerOnMain([this, message] {
            for (const auto& listener : std::vector(messageListeners)) listener(message);
        });
}

// Sends no session token and leaves the availability as it is, whatever the outcome.
void HttpBackendService::Get(std::string url, HttpCallback callback) {
    RunOnWorker([this, url, callback = std::move(callback)] {
        auto result = Send(url, "GET", "", "", "");
        AnswerOnMain([callback, result] {
            if (callback) callback(result);
        });
    });
}

void HttpBackendService::SocialLogin(std::string name, std::string passphrase, ReplyCallback callback) {
    // Nothing is adjusted here, so the token in the answer reaches the caller and the backend
    // session stays as it was.
    Request("/social/login", {{"name", name}, {"passphrase", passphrase}}, std::move(callback));
}

void HttpBackendService::AddMessageListener(MessageListener listener) {
    messageListeners.push_back(std::move(listener));
}

void HttpBackendService::AddAvailabilityListener(AvailabilityListener listener) {
    // Copied and not moved, because the next line may still call it. A listener added after the
    // first finding is told the current state at once, inside this call.
    availabilityListeners.push_back(listener);
    if (available) listener(*available);
}

}  // namespace Services::Backend
