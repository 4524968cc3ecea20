#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/System.h"
#include "services/backend/client/BackendLink.h"
#include "services/backend/client/BackendService.h"

/// A scripted backend for tests. Every request is recorded; its answer is the next one scripted for its key (the
/// event key of a custom event, or "register", "authenticate", "social", "upload-url", "uploaded-file", "post" and
/// "get"), or a plain success when none is. Answers, pushed messages and availability reach the game on the next
/// `Deliver`, that is, in the next frame, unless `holding` keeps them back.
///
///     auto& fake = FakeBackendService::Install();
///     fake.Script("getLeaderBoard", {.data = {{"leaderboard", Json::array()}}});
class FakeBackendService final : public Services::Backend::BackendService {
public:
    using Json = Services::Backend::Json;
    using Reply = Services::Backend::Reply;
    using HttpResult = Services::Backend::HttpResult;

    /// A request as it was sent.
    struct Sent {
        std::string key;  ///< As for scripting.
        Json attributes;  ///< The event's attributes, or the request's own values ("userName", "url", ...).
        std::vector<Services::Backend::FormPart> form;
    };

    /// Puts a new fake in place of the run's backend and returns it; the run owns it.
    /// (Defined here, so that only the tests that use it link the backend link.)
    static FakeBackendService& Install(bool available = true) {
        auto fake = std::make_unique<FakeBackendService>();
        auto& result = *fake;
        Engine::GetSystem<Services::Backend::BackendLink>().Use(std::move(fake));
        if (available) result.SetAvailable(true);
        return result;
    }

    void Script(const std::string& key, Reply reply) { replies[key].push_back(std::move(reply)); }
    void ScriptHttp(const std::string& key, HttpResult result) { httpResults[key].push_back(std::move(result)); }
    /// Reports a change of availability at the next delivery.
    void SetAvailable(bool value);
    /// Pushes a message at the next delivery, after the answers waiting for it unless `beforeAnswers`.
    void Push(Json message, bool beforeAnswers = false);

    /// The requests sent with this key, oldest first.
    std::vector<Sent> SentWith(const std::string& key) const;
    std::size_t CountOf(const std::string& key) const { return SentWith(key).size(); }

    std::vector<Sent> sent;
    bool holding = false;  ///< Keeps every answer back while set.
    bool signedOut = false;

    void Register(std::string displayName, std::string userName, std::string password, ReplyCallback callback) override;
    void Authenticate(std::string userName, std::string password, ReplyCallback callback) override;
    void SignOut() override { signedOut = true; }
    void LogEvent(std::string eventKey, std::vector<Services::Backend::Attribute> attributes,
                  ReplyCallback callback) override;
    void GetUploadUrl(ReplyCallback callback) override;
    void GetUploadedFile(std::string uploadId, ReplyCallback callback) override;
    void PostForm(std::string url, std::vector<Services::Backend::FormPart> parts, HttpCallback callback) override;
    void Get(std::string url, HttpCallback callback) override;
    void SocialLogin(std::string name, std::string passphrase, ReplyCallback callback) override;
    void AddMessageListener(MessageListener listener) override { messageListeners.push_back(std::move(listener)); }
    void AddAvailabilityListener(AvailabilityListener listener) override;
    void Deliver() override;

private:
    void Answer(const std::string& key, Json attributes, ReplyCallback callback,
                std::vector<Services::Backend::FormPart> form = {});
    void AnswerHttp(const std::string& key, Json attributes, HttpCallback callback,
                    std::vector<Services::Backend::FormPart> form = {});

    std::map<std::string, std::deque<Reply>> replies;
    std::map<std::string, std::deque<HttpResult>> httpResults;
    std::deque<std::function<void()>> pending;
    std::vector<MessageListener> messageListeners;
    std::vector<AvailabilityListener> availabilityListeners;
    bool available = false;
};
