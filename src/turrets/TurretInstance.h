// `_Instance` of a turret kind: the turret of that kind created last (set on creation,
// never cleared; reads empty once that turret is removed). A kind whose projectiles
// read values through it (a blast radius, a kill chance) names them in `Kept`, and has
// `static Kept KeepOf(const T&)`; values() gives them from the live turret, or once it
// is gone from the copy taken the last time it applied a level row.
#pragma once
#include <type_traits>

#include "common/SceneInstance.h"

// The Kept of a kind whose projectiles read nothing through `_Instance`.
struct NoKeptValues {};

template <typename T, typename Kept = NoKeptValues>
class TurretInstance : public SceneInstance<T> {
public:
    using SceneInstance<T>::operator=;

    // Takes the copy of `turret`'s values when it is the kind's last-created turret.
    void Remember(const T& turret) {
        if constexpr (!std::is_same_v<Kept, NoKeptValues>)
            if (this->Is(&turret)) kept_ = T::KeepOf(turret);
    }

    // The values the kind's projectiles read; zero before any turret of the kind existed.
    Kept values() const {
        if (const T* live = this->get()) return T::KeepOf(*live);
        return kept_;
    }

private:
    Kept kept_{};
};
