// Tells the player on the message panel when their progress cannot be saved (a full
// disk, another program holding the save file, a file that refuses the writes), while
// the store keeps trying, and tells them again once it is saved after all.
#pragma once
#include <string_view>

#include "names/Texts.h"
#include "platform/Component.h"
#include "platform/Store.h"

class SaveNotice : public Component {
public:
    // A failure shorter than this (another program's lock for a moment) is not told.
    static constexpr double kTellAfterSeconds = 1.0;
    // A failure that lasts is told again this often, so a player who missed the panel
    // still learns of it; never every frame.
    static constexpr double kRetellSeconds = 60.0;

    static constexpr std::string_view kSaved = texts::message::kSaved.english;
    static std::string_view TextOf(SaveProblem problem);

    void Update() override;

private:
    void Tell(std::string_view text);

    SaveProblem told_ = SaveProblem::None;
    double failingSince_ = -1.0;  // unscaled seconds; negative while saving works
    double toldAt_ = 0.0;
};
