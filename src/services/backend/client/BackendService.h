#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services::Backend {

using Json = nlohmann::json;

/// A named attribute of a custom event: a text or an integer.
struct Attribute {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

/// What the backend answered. `errors` is an object when the request failed, with at least "message"; `data` is the
/// answer's own object (null when it has none). A request that never reached the backend fails the same way.
struct Reply {
    Json data;
    Json errors;

    bool HasErrors() const { return !errors.is_null(); }
    static Reply Failure(std::string message) { return {Json(), Json{{"message", std::move(message)}}}; }
};

/// The outcome of a plain HTTP request to an address the backend handed out.
struct HttpResult {
    bool ok = false;    ///< A 2xx answer arrived.
    int status = 0;     ///< 0 when no answer arrived at all.
    std::string body;   ///< The answer's bytes.
    std::string error;  ///< What went wrong, when not ok.
};

/// One part of a multipart form: a text field, or a file when `fileName` is set.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

/// The game's link to its game backend: accounts, custom events, the storage of uploaded files, and the social
/// login that vouches for an account. Every request runs off the main thread, under a time limit, and its callback
/// is called exactly once, on the main thread, from `Deliver`. Pushed messages and changes of availability arrive
/// the same way. Nothing here ever waits for the network.
class BackendService {
public:
    using ReplyCallback = std::function<void(const Reply&)>;
    using HttpCallback = std::function<void(const HttpResult&)>;
    using MessageListener = std::function<void(const Json& message)>;
    using AvailabilityListener = std::function<void(bool available)>;

    virtual ~BackendService() = default;

    /// A new account. The answer's data holds "displayName".
    virtual void Register(std::string displayName, std::string userName, std::string password,
                          ReplyCallback callback) = 0;
    /// Signs in; later requests act for this account. The answer's data holds "userId" and "displayName".
    virtual void Authenticate(std::string userName, std::string password, ReplyCallback callback) = 0;
    /// Forgets the signed-in account on this device.
    virtual void SignOut() = 0;

    /// A custom event of the signed-in account. The answer's data is the event's script data.
    virtual void LogEvent(std::string eventKey, std::vector<Attribute> attributes, ReplyCallback callback) = 0;
    /// An address that takes one file upload for the signed-in account, in data "url".
    virtual void GetUploadUrl(ReplyCallback callback) = 0;
    /// An address from which an upload of the signed-in account can be fetched, in data "url".
    virtual void GetUploadedFile(std::string uploadId, ReplyCallback callback) = 0;

    /// Plain requests to addresses that the backend handed out.
    virtual void PostForm(std::string url, std::vector<FormPart> parts, HttpCallback callback) = 0;
    virtual void Get(std::string url, HttpCallback callback) = 0;

    /// The social login: a name and its passphrase. The answer's data holds "userid", "name" and "token", an access
    /// token for that account that expires.
    virtual void SocialLogin(std::string name, std::string passphrase, ReplyCallback callback) = 0;

    /// Messages that the backend pushes, such as {"type": "UploadComplete", "data": {"uploadData": {...}}}.
    virtual void AddMessageListener(MessageListener listener) = 0;
    /// Called whenever the backend's availability changes, and once with the first finding.
    virtual void AddAvailabilityListener(AvailabilityListener listener) = 0;

    /// Runs the callbacks of answers that have arrived. Called once a frame on the main thread.
    virtual void Deliver() = 0;
    /// Whether a request is still under way or its answer waits for `Deliver`.
    virtual bool IsWaiting() const { return false; }
};

}  // namespace Services::Backend
