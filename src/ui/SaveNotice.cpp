#include "ui/SaveNotice.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "ui/UIManager.h"

const char* SaveNotice::TextOf(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return "Progress not saved: the disk is full. Trying again";
        case SaveProblem::Locked:
            return "Progress not saved: another program holds the save file. Trying again";
        case SaveProblem::Refused:
            return "Progress not saved: the save file refuses it. Trying again";
        case SaveProblem::StorageRefused:
            return "Progress not saved: the browser's storage refuses it. Trying again";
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
    if (problem == told_ && now - toldAt_ < kRetellSeconds) return;
    Tell(TextOf(problem));
    told_ = problem;
    toldAt_ = now;
}

void SaveNotice::Tell(const char* text) {
    if (UIManager* ui = UIManager::_Instance.get()) ui->ShowMessage(text);
}
