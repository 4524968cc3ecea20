#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "services/backend/client/BackendService.h"

namespace Services::Backend {

struct HttpBackendOptions {
    /// Such as "http://127.0.0.1:8750" or "https://backend.example:443".
    std::string url;
    /// For https: a file of the authorities whose certificates are trusted; empty for the machine's own.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds requestTimeout{10000};
    /// How often an unreachable backend is tried again.
    std::chrono::milliseconds retryAvailability{5000};
};

/// The backend over HTTP or HTTPS (certificates checked). Requests go to a few worker threads; their answers wait
/// in a queue until `Deliver`, on the main thread.
class HttpBackendService final : public BackendService {
public:
    explicit HttpBackendService(HttpBackendOptions options);
    ~HttpBackendService() override;

    void Register(std::string displayName, std::string userName, std::string password, ReplyCallback callback) override;
    void Authenticate(std::string userName, std::string password, ReplyCallback callback) override;
    void SignOut() override;
    void LogEvent(std::string eventKey, std::vector<Attribute> attributes, ReplyCallback callback) override;
    void GetUploadUrl(ReplyCallback callback) override;
    void GetUploadedFile(std::string uploadId, ReplyCallback callback) override;
    void PostForm(std::string url, std::vector<FormPart> parts, HttpCallback callback) override;
    void Get(std::string url, HttpCallback callback) override;
    void SocialLogin(std::string name, std::string passphrase, ReplyCallback callback) override;
    void AddMessageListener(MessageListener listener) override;
    void AddAvailabilityListener(AvailabilityListener listener) override;
    void Deliver() override;
    bool IsWaiting() const override;

    const std::string& Url() const { return options.url; }

private:
    /// Posts `body` to the backend's `path` from a worker; on the main thread `adjust` may change a successful reply
    /// before `callback` has it.
    void Request(std::string path, Json body, ReplyCallback callback, std::function<void(Reply&)> adjust = {});
    /// Turns the path that the backend handed out into an address.
    void MakeAbsolute(Reply& reply) const;
    /// A JSON request to the backend's own address, run on a worker.
    Reply Call(const std::string& path, const Json& body, const std::string& session);
    HttpResult Send(const std::string& url, const std::string& method, const std::string& body,
                    const std::string& contentType, const std::string& session,
                    const std::vector<FormPart>* form = nullptr);
    void Ping();
    void FetchMessages(const std::string& session);

    void RunOnWorker(std::function<void()> job);
    void AnswerOnMain(std::function<void()> call);
    /// Called on the main thread with what the last request found.
    void SetAvailable(bool value);
    /// Whether a request of this result reached the backend.
    static bool Reached(int status) { return status != 0; }
    void NoteReach(const Reply& reply);

    HttpBackendOptions options;
    std::string session;  ///< The signed-in account's session; main thread only.

    std::vector<MessageListener> messageListeners;
    std::vector<AvailabilityListener> availabilityListeners;
    std::optional<bool> available;
    std::chrono::steady_clock::time_point nextPing;
    bool pinging = false;

    mutable std::mutex mutex;
    int running = 0;  ///< Jobs taken or queued and not yet done.
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::deque<std::function<void()>> answers;
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace Services::Backend
