#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace XLQ::UI {

/// Plays the intro movie: a copy of the template at `movieTemplatePath`, which runs by itself once it is made.
/// After `SKIP_DELAY` seconds the skip button shows and the back key ends the movie too; `MOVIE_LENGTH` seconds
/// after that the movie ends by itself. Either way the title scene's `GameInitController` is told (`OnSkipStory`).
/// It plays again whenever its object is switched on.
class MoviePlayer final : public Engine::Component {
public:
    static constexpr float SKIP_DELAY = 2;
    static constexpr float MOVIE_LENGTH = 30;

    void Describe(Engine::Fields& fields) override;

    /// Stops the movie and removes its copy, and switches this object off.
    void SkipVideo();
    /// Ends the movie as the skip button does.
    void OnFinishStoryMovie();

    bool IsPlaying() const { return playMovieRoutine.IsRunning(); }

private:
    void OnEnabled() override;
    Engine::Routine DoPlayMovieRoutine();

    std::string movieTemplatePath;
    Engine::Ref<Engine::SceneObject> movieObject;
    Engine::RoutineHandle playMovieRoutine;
    Engine::Ref<Engine::SceneObject> btnSkip;
};

}  // namespace XLQ::UI
