/*
 * Polls the store's save problem once a frame and turns it into messages on UIManager's panel.
 * Update keeps three values between frames: the problem last told, when the failure began and when
 * it was last told. They decide whether this frame speaks.
 */
#include "ui/SaveNotice.h"

#include "platform/Engine.h"
#include "names/Texts.h"
#include "platform/Time.h"
#include "ui/UIManager.h"

std::string_view SaveNotice::TextOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return texts::message::kNotSavedDiskFull.english;
        case SaveProblem::Locked:
            return texts::message::kNotSavedLocked.english;
        case SaveProblem::Refused:
            return texts::message::kNotSavedRefused.english;
        case SaveProblem::StorageRefused:
            return texts::message::kNotSavedStorage.english;
        case SaveProblem::None:
            break;
    }
    return kSaved;
}

// Unscaled time: the win panel stops the game's clock, not the saving.
void SaveNotice::Update() {
    const SaveProblem problem = Engine::Current().store().saveProblem();
    const double now = Time::unscaledTime();
    if (problem == SaveProblem::None) {
        if (told_ != SaveProblem::None) Tell(kSaved);
        told_ = SaveProblem::None;
        failingSince_ = -1.0;
        return;
    }
    if (failingSince_ < 0.0) failingSince_ = now;
    if (now - failingSince_ < kTellAfterSeconds) return;
    // A failure that starts at 10.0 is told at about 11.0 and again at about 71.0; a change to
    // another problem in between is told at once, as failingSince_ still counts from 10.0.
    if (problem == told_ && now - toldAt_ < kRetellSeconds) return;
    Tell(TextOf(problem));
    told_ = problem;
    toldAt_ = now;
}

void SaveNotice::Tell(std::string_view text) {
    if (UIManager* ui = UIManager::_Instance.get()) ui->ShowMessage(text);
}
