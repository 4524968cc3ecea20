/*
 * Makes the movie's copy when its object is switched on and runs a routine that first offers the
 * skip, then ends the movie. The endings go through `OnFinishStoryMovie` to the
 * `GameInitController`, which calls back into `SkipVideo` to clear up.
 */
#include "core/entry/MoviePlayer.h"

#include "core/entry/GameInitController.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "core/util/WaitForSec.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace XLQ::UI {

void MoviePlayer::Describe(Fields& fields) {
    fields.Required("movieTemplatePath", movieTemplatePath).Required("btnSkip", btnSkip);
    fields.Check(Template::Exists(movieTemplatePath), "movieTemplatePath", "names no template");
}

void MoviePlayer::OnEnabled() {
    btnSkip->SetActive(false);
    // The copy is the first child, so that the skip button is drawn over it.
    if (!movieObject) {
        movieObject = Template::Load(movieTemplatePath).Instantiate(Owner());
        movieObject->SetSiblingIndex(0);
    }
    // The movie's music starts with its copy, and is music: the player's music switch silences it.
    if (SoundManager::IsMuteMusic())
        for (const auto& music : movieObject->GetComponentsInChildren<AudioSource>(true))
            SoundManager::StopSound(*music);
    playMovieRoutine = StartRoutine(DoPlayMovieRoutine());
}

Routine MoviePlayer::DoPlayMovieRoutine() {
    co_await WaitForSec::Wait(SKIP_DELAY);
    btnSkip->SetActive(true);
    // Tied to this object: once `SkipVideo` has switched it off, the back key no longer runs this
    // entry.
    ApplicationHandler::AddBackPressListenner([this] { OnFinishStoryMovie(); }, Owner());
    // Counted from the moment the skip button shows, so the movie ends 2 + 30 = 32 seconds after
    // it was switched on.
    co_await WaitForSec::Wait(MOVIE_LENGTH);
    OnFinishStoryMovie();
}

void MoviePlayer::OnFinishStoryMovie() {
    if (const auto controller = Scenes::FindComponent<GameInitController>()) controller->OnSkipStory();
}

void MoviePlayer::SkipVideo() {
    CancelAllCalls();
    playMovieRoutine.Stop();
    Owner().SetActive(false);
    if (movieObject) {
        movieObject->SetActive(false);
        movieObject->Destroy();
    }
    // `OnEnabled` makes a copy only when this is empty, so clearing it lets the next showing start
    // from a new one.
    movieObject = nullptr;
}

}  // namespace XLQ::UI
