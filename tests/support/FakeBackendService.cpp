/*
 * Stands in for the backend by recording each request and queueing its answer instead of calling
 * back at once. Tests script results per key, and a request without one gets a default success.
 * Answers, messages and availability changes share one queue, which Deliver runs in order, so a
 * test decides when the game hears of them.
 */
#include "FakeBackendService.h"

using Services::Backend::Attribute;
using Services::Backend::FormPart;

void FakeBackendService::SetAvailable(bool value) {
    // The comparison runs at delivery, not now, so that several queued changes are each judged
    // against the state the one before left. Setting the same value twice tells the listeners
    // once.
    pending.push_back([this, value] {
        if (available == value) return;
        available = value;
        // The loop runs over a copy, because a listener may add another one while it is being
        // called.
        for (const auto& listener : std::vector(availabilityListeners)) listener(value);
    });
}

void FakeBackendService::Push(Json message, bool beforeAnswers) {
    auto deliver = [this, message] {
        for (const auto& listener : std::vector(messageListeners)) listener(message);
    };
    // Messages pushed to the front come out in reverse: push A and then B, and B is delivered
    // first.
    beforeAnswers ? pending.push_front(deliver) : pending.push_back(deliver);
}

std::vector<FakeBackendService::Sent> FakeBackendService::SentWith(const std::string& key) const {
    std::vector<Sent> found;
    for (const auto& request : sent)
        if (request.key == key) found.push_back(request);
    return found;
}

void FakeBackendService::Answer(const std::string& key, Json attributes, ReplyCallback callback,
                                std::vector<FormPart> form) {
    sent.push_back({key, std::move(attributes), std::move(form)});
    Reply reply{Json::object(), Json()};
    // The scripted reply is taken when the request is made, not when it is delivered, so a script
    // must be in place before the call. Scripts under one key are used up in order, one per
    // request.
    if (auto found = replies.find(key); found != replies.end() && !found->second.empty()) {
        reply = std::move(found->second.front());
        found->second.pop_front();
    }
    pending.push_back([callback = std::move(callback), reply] {
        // Callers may pass an empty callback, and calling one would throw.
        if (callback) callback(reply);
    });
}

void FakeBackendService::AnswerHttp(const std::string& key, Json attributes, HttpCallback callback,
                                    std::vector<FormPart> form) {
    sent.push_back({key, std::move(attributes), std::move(form)});
    HttpResult result{.ok = true, .status = 200};
    if (auto found = httpResults.find(key); found != httpResults.end() && !found->second.empty()) {
        result = std::move(found->second.front());
        found->second.pop_front();
    }
    pending.push_back([callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void FakeBackendService::Register(std::string displayName, std::string userName, std::string password,
                                  ReplyCallback callback) {
    Answer("register", {{"displayName", displayName}, {"userName", userName}, {"password", password}},
           std::move(callback));
}

void FakeBackendService::Authenticate(std::string userName, std::string password, ReplyCallback callback) {
    // The flag clears at the call itself, before any answer is delivered.
    signedOut = false;
    Answer("authenticate", {{"userName", userName}, {"password", password}}, std::move(callback));
}

void FakeBackendService::LogEvent(std::string eventKey, std::vector<Attribute> attributes, ReplyCallback callback) {
    Json values = Json::object();
    // Each value keeps its own type in the JSON. If a name occurs twice, the last value wins.
    for (const auto& attribute : attributes)
        std::visit([&](const auto& value) { values[attribute.name] = value; }, attribute.value);
    Answer(eventKey, std::move(values), std::move(callback));
}

void FakeBackendService::GetUploadUrl(ReplyCallback callback) {
    Answer("upload-url", Json::object(), std::move(callback));
}

void FakeBackendService::GetUploadedFile(std::string uploadId, ReplyCallback callback) {
    Answer("uploaded-file", {{"uploadId", uploadId}}, std::move(callback));
}

void FakeBackendService::PostForm(std::string url, std::vector<FormPart> parts, HttpCallback callback) {
    // Unless scripted otherwise, a post of a file is answered as the backend does: with its new upload id.
    if (const auto file = std::ranges::find_if(parts, [](auto& part) { return !part.fileName.empty(); });
        file != parts.end() && httpResults["post"].empty())
        ScriptHttp("post",
                   {.ok = true, .status = 200, .body = Json{{"data", {{"uploadId", "new-" + file->fileName}}}}.dump()});
    AnswerHttp("post", {{"url", url}}, std::move(callback), std::move(parts));
}

void FakeBackendService::Get(std::string url, HttpCallback callback) {
    AnswerHttp("get", {{"url", url}}, std::move(callback));
}

void FakeBackendService::SocialLogin(std::string name, std::string passphrase, ReplyCallback callback) {
    Answer("social", {{"name", name}, {"passphrase", passphrase}}, std::move(callback));
}

void FakeBackendService::AddAvailabilityListener(AvailabilityListener listener) {
    availabilityListeners.push_back(listener);
    // A late listener still learns that the backend is up, but through the queue and not inside
    // this call.
    if (available) pending.push_back([listener] { listener(true); });
}

void FakeBackendService::Deliver() {
    if (holding) return;
    // The queue is emptied before any call runs, so requests made by a callback wait for the next
    // Deliver and cannot disturb or prolong this loop.
    auto ready = std::move(pending);
    pending.clear();
    for (auto& call : ready) call();
}
