/*
 * Ends the flight: the enemy's tag is restored at once, the shell goes 0.1 s later.
 */
#include "turrets/Test3.h"

void Test3::DisBull() {
    ReleaseTarget();
    RemoveAfterHit();
}
