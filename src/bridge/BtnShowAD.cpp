/*
 * Gives the button's message a handler that does nothing.
 */
#include "bridge/BtnShowAD.h"

void BtnShowAD::BtnShowInsAd() {}
