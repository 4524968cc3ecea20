/*
 * Puts the game backend on HTTP or HTTPS: requests become calls on `Accounts`, and the `Answer`
 * that comes back is written as a status and a JSON body. The constructor does the whole start-up
 * in order: accounts, server, limits, error handlers, routes, then binding and a listening thread.
 * JSON routes share one wrapper that checks size and shape, while uploads, downloads and feedback
 * read the request themselves. Handlers capture `this` and run on other threads, so the object
 * must outlive them, which `Stop` ensures by joining.
 */
#include "services/backend/server/BackendServer.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "services/backend/server/Accounts.h"

namespace Services::Backend {

namespace {

void Send(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body.dump(), "application/json");
}

// Gives "" when the header is missing or names another scheme, leaving it to `Accounts` to answer
// an empty token. The match is case-sensitive: "Bearer abc" gives "abc", "bearer abc" gives "".
std::string Bearer(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view prefix = "Bearer ";
    return header.starts_with(prefix) ? header.substr(prefix.size()) : "";
}

}  // namespace

BackendServer::BackendServer(ServerOptions serverOptions) : options(std::move(serverOptions)) {
    accounts = std::make_unique<Accounts>(options);
    if (!options.certFile.empty() && !options.keyFile.empty())
        server = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
    else
        server = std::make_unique<httplib::Server>();
    // `SSLServer` does not throw on a bad certificate or key; it only becomes invalid, so this
    // must be asked before any further set-up.
    if (!server->is_valid()) throw std::runtime_error("The backend's certificate or key could not be read");

    // The extra 64 KiB leaves room for the multipart wrapping around a file of the largest size:
    // by default 4194304 + 65536 = 4259840 bytes. The cap holds for every route, hence the smaller
    // one in the JSON wrapper.
    server->set_payload_max_length(options.maxUploadBytes + 64 * 1024);
    server->set_read_timeout(10, 0);
    server->set_write_timeout(10, 0);
    server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Send(response, Answer::Error(500, "The server failed to answer this request"));
    });

    // What httplib refuses by itself (too large, no such path) is answered in the same form as the rest.
    server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also comes here for error statuses set by a route. A body that is already there
        // is that route's own answer and must not be replaced.
        if (!response.body.empty()) return;
        const int status = response.status;
        Send(response, Answer::Error(status, status == 413   ? "The request is too large"
                                             : status == 404 ? "There is nothing here"
                                                             : "The request was refused"));
    });

    // A JSON request: bounded, and an object, or it is refused before anything else looks at it.
    auto json = [this](auto handle) {
        // `handle` is captured by copy because the routes live on after the constructor's locals
        // are gone.
        return [this, handle](const httplib::Request& request, httplib::Response& response) {
            if (request.body.size() > options.maxRequestBytes)
                return Send(response, Answer::Error(413, "The request is too large", "TOO_LARGE"));
            // With exceptions off, malformed text gives a discarded value, which is not an object;
            // so broken JSON and a valid non-object such as `[1]` both end in the 400 below.
            const Json body = Json::parse(request.body, nullptr, false);
            if (!body.is_object()) return Send(response, Answer::Error(400, "The request is not readable", "BAD_JSON"));
            Send(response, handle(request, body));
        };
    };

    server->Get("/v1/ping", [](const httplib::Request&, httplib::Response& response) {
        Send(response, Answer::Data({{"ok", true}}));
    });
    server->Post("/social/login", json([this](auto&, const Json& body) { return accounts->SocialLogin(body); }));
    server->Post("/v1/register", json([this](auto&, const Json& body) { return accounts->Register(body); }));
    server->Post("/v1/authenticate", json([this](auto&, const Json& body) { return accounts->Authenticate(body); }));
    server->Post("/v1/event", json([this](const httplib::Request& request, const Json& body) {
                     return accounts->Event(Bearer(request), body);
                 }));
    server->Post("/v1/upload-url", json([this](const httplib::Request& request, const Json&) {
                     return accounts->UploadUrl(Bearer(request));
                 }));
    server->Post("/v1/uploaded-file", json([this](const httplib::Request& request, const Json& body) {
                     return accounts->UploadedFile(Bearer(request), body);
                 }));
    server->Post("/v1/messages", json([this](const httplib::Request& request, const Json&) {
                     return accounts->Messages(Bearer(request));
                 }));
    // The pattern takes exactly 64 lowercase hex digits; any other path matches no route and gets
    // the error handler's 404.
    server->Post(R"(/v1/upload/([0-9a-f]{64}))", [this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_file("file")) return Send(response, Answer::Error(400, "No file in the form", "NO_FILE"));
        const auto file = request.get_file_value("file");
        Send(response, accounts->StoreUpload(request.matches[1], file.filename, file.content));
    });
    server->Get(R"(/v1/download/([0-9a-f]{64}))", [this](const httplib::Request& request, httplib::Response& response) {
        const auto bytes = accounts->Download(request.matches[1]);
        if (!bytes) return Send(response, Answer::Error(404, "Nothing to fetch here", "NO_UPLOAD"));
        response.set_content(*bytes, "application/octet-stream");
    });
    // The feedback form of the settings: plain form fields.
    server->Post("/feedback", [this](const httplib::Request& request, httplib::Response& response) {
        Json fields = Json::object();
        for (const char* name : {"email", "feedback", "platform", "version", "model"}) {
            if (request.has_param(name)) fields[name] = request.get_param_value(name);
            // The form may arrive URL-encoded or as multipart, so both places are read; a
            // multipart part wins if both hold the name, and absent fields are left out.
            if (request.has_file(name)) fields[name] = request.get_file_value(name).content;
        }
        Send(response, accounts->Feedback(fields));
    });

    // Binding happens on the caller's thread, so a taken port throws from the constructor and
    // `Port` is right as soon as it returns. `bind_to_any_port` gives a negative number on
    // failure, which the next test catches.
    port = options.port == 0 ? server->bind_to_any_port(options.listen) : options.port;
    if (port <= 0 || (options.port != 0 && !server->bind_to_port(options.listen, options.port)))
        throw std::runtime_error("The backend cannot listen on " + options.listen + ":" + std::to_string(options.port));
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before the server runs would be lost, so it is running before anyone can ask for one.
    for (int wait = 0; !server->is_running() && wait < 5000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

BackendServer::~BackendServer() {
    Stop();
}

// Can be called again, since a joined thread is no longer joinable. A request handler must not
// call it: the join waits for the listening thread, which itself waits for running handlers.
void BackendServer::Stop() {
    if (server) server->stop();
    if (thread.joinable()) thread.join();
}

// Works on the database file directly through a temporary `Accounts`, without opening a port.
bool BackendServer::GrantAdmin(const std::filesystem::path& database, const std::string& userName) {
    ServerOptions options;
    options.database = database;
    return Accounts(options).GrantAdmin(userName);
}

}  // namespace Services::Backend
