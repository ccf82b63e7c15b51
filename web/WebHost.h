// The host application of the page: the desktop's simulated adverts, with the same
// callbacks and the same stop of the game while one shows, and the page showing each
// over the canvas (the canvas does not draw the game's interface yet). "QuitGame" has
// nothing to close on a page: the game goes on.
#pragma once
#include <string>

#include "bridge/DesktopHost.h"

class WebHost : public DesktopHost {
public:
    void Tick(float unscaledDt) override;
    bool quitRequested() const override { return false; }

private:
    // Hands the advert's texts to the page when they change; none once it is over.
    void ShowOnPage();

    std::string shown_;  // the texts on the page now, empty when no advert shows
};
